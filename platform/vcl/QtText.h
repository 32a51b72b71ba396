// Text crossing between the program (bytes in the connection's code page)
// and Qt (QString).
#pragma once

#include <string>

#include <QString>

namespace vcl {

QString ToQString(const std::string& text);
std::string FromQString(const QString& text);

}  // namespace vcl
