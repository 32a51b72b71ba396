// Text crossing between the program and Qt (QString): text is bytes in the
// connection's code page, file names are the file system's bytes.
#pragma once

#include <string>

#include <QString>

namespace vcl {

QString ToQString(const std::string& text);
std::string FromQString(const QString& text);

// A file name goes to the system unchanged, whatever the code page holds.
QString FileNameToQString(const std::string& fileName);
std::string FileNameFromQString(const QString& fileName);

}  // namespace vcl
