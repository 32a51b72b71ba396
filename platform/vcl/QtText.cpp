/*
 * Converts text between the code page and QString by way of UTF-8, while file names use QFile's
 * own encoding and bypass the code page.
 */
#include "platform/vcl/QtText.h"

#include <QFile>

#include "platform/rtl/SysUtils.h"

namespace vcl {

QString ToQString(const std::string& text) {
    return QString::fromStdString(rtl::CodePageToUtf8(text));
}

std::string FromQString(const QString& text) { return rtl::Utf8ToCodePage(text.toStdString()); }

QString FileNameToQString(const std::string& fileName) {
    return QFile::decodeName(QByteArray::fromStdString(fileName));
}

std::string FileNameFromQString(const QString& fileName) {
    return QFile::encodeName(fileName).toStdString();
}

}  // namespace vcl
