#include "platform/vcl/QtText.h"

#include "platform/rtl/SysUtils.h"

namespace vcl {

QString ToQString(const std::string& text) {
    return QString::fromStdString(rtl::CodePageToUtf8(text));
}

std::string FromQString(const QString& text) { return rtl::Utf8ToCodePage(text.toStdString()); }

}  // namespace vcl
