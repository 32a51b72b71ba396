// A throwaway embedded database for tests: a database file with a unique
// name in the temporary directory, made through the client library, set up
// by SQL scripts, and dropped at the end.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ibx/IBDatabase.h"

namespace testsupport {

class TempDatabase {
public:
    // Creates the file (DEFAULT CHARACTER SET WIN1250) and runs `setupSql`,
    // an isql-style script, committed.
    explicit TempDatabase(const std::string& setupSql = std::string());
    // The same for a database of the given name, a server's for instance,
    // reached with `password`; the client library creates it with the
    // password in ISC_PASSWORD.
    TempDatabase(std::string name, std::string password, const std::string& setupSql);
    ~TempDatabase();
    TempDatabase(const TempDatabase&) = delete;
    TempDatabase& operator=(const TempDatabase&) = delete;

    const std::string& Path() const { return FPath; }

    // Points a connection at this database with the program's parameters
    // (user_name=SYSDBA, lc_ctype=WIN1250, the password); does not connect.
    void Configure(ibx::TIBDatabase& database) const;

    // Runs a script on the checking attachment and commits it.
    void Run(const std::string& script);
    // Rows of a query, each column as text (NULL as empty), read on a second
    // attachment in a fresh transaction: what others have committed.
    std::vector<std::vector<std::string>> Query(const std::string& sql);
    // The first column of the first row of Query; empty when there is none.
    std::string Scalar(const std::string& sql);

private:
    ibx::TIBDatabase& Checker();

    std::string FPath;
    std::string FPassword;
    std::unique_ptr<ibx::TIBDatabase> FChecker;
};

// A unique path for a database file that does not exist yet.
std::string UniqueDatabasePath(const std::string& stem = "korvane-test");

}  // namespace testsupport
