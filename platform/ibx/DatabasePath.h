// Which file a database name opens. The command line upper-cases local names,
// so a local name that no file carries exactly finds the one file whose path
// matches in every letter but case.
#pragma once

#include <string>

namespace ibx {

// True for a name the client library sends to a server: "host:path" and its
// other remote forms ("host/port:path", "inet://host/path", ...).
bool IsServerDatabaseName(const std::string& name);

// The name itself when a file of that exact name exists, when it names a
// server database, or when no file matches; else the one file that matches
// each path component without regard to ASCII case. Raises EIBClientError
// when several files match.
std::string ResolveDatabasePath(const std::string& name);

}  // namespace ibx
