// Creating and dropping a database file (the demo tool and the test fixtures).
#pragma once

#include <string>

namespace ibx {

// Creates the database with the given default character set and page size
// defaults; raises EIBInterBaseError with the server's text on failure.
void CreateDatabaseFile(const std::string& path, const std::string& characterSet,
                        const std::string& userName);
// Drops the database; raises when it cannot be attached or is in use.
void DropDatabaseFile(const std::string& path, const std::string& userName);

}  // namespace ibx
