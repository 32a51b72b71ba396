/*
 * Creates a database, fills and queries it over one connection of its own, and drops it at the
 * end. The constructor creates the database and passes the setup script to Run. Run and Query both
 * get their connection from Checker, which opens it on first use and keeps it open until the
 * destructor. Configure gives that connection and the ones under test the same parameters.
 */
#include "tests/support/TempDatabase.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <random>
#include <utility>

#include "platform/ibx/DatabaseFile.h"
#include "platform/ibx/IBSQL.h"
#include "platform/ibx/SqlScript.h"

namespace testsupport {
namespace {

constexpr const char* kUser = "SYSDBA";

}  // namespace

// A name looks like korvane-test-4242-0-98765.fdb. The counter separates names within a process,
// the process id those of programs running side by side, and the random number those left by
// earlier runs.
std::string UniqueDatabasePath(const std::string& stem) {
    static std::atomic<unsigned> counter{0};
    std::random_device random;
    auto name = stem + "-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + "-" +
                std::to_string(random()) + ".fdb";
    return (std::filesystem::temp_directory_path() / name).string();
}

// The embedded engine checks no password; any will do.
TempDatabase::TempDatabase(const std::string& setupSql)
    : TempDatabase(UniqueDatabasePath(), "masterkey", setupSql) {}

TempDatabase::TempDatabase(std::string name, std::string password, const std::string& setupSql)
    : FPath(std::move(name)), FPassword(std::move(password)) {
    // From here on only FPath holds the name, since the parameter has been moved from.
    ibx::CreateDatabaseFile(FPath, "WIN1250", kUser);
    if (!setupSql.empty()) Run(setupSql);
}

TempDatabase::~TempDatabase() {
    // The object's own attachment has to go first, because Firebird does not drop a database that
    // is in use.
    FChecker.reset();
    try {
        ibx::DropDatabaseFile(FPath, kUser);
    } catch (const std::exception&) {
        // still attached somewhere: the file goes all the same
    }
    // With an error code, remove does not throw for a failure in the file system, such as a name
    // that is already gone after the drop.
    std::error_code ignored;
    std::filesystem::remove(FPath, ignored);
}

void TempDatabase::Configure(ibx::TIBDatabase& database) const {
    database.SetDatabaseName(FPath);
    database.Params().SetValues("user_name", kUser);
    database.Params().SetValues("password", FPassword);
    database.Params().SetValues("lc_ctype", "WIN1250");
}

ibx::TIBDatabase& TempDatabase::Checker() {
    if (!FChecker) {
        FChecker = std::make_unique<ibx::TIBDatabase>(nullptr);
        Configure(*FChecker);
    }
    if (!FChecker->Connected()) FChecker->Open();
    return *FChecker;
}

void TempDatabase::Run(const std::string& script) { ibx::RunSqlScript(Checker(), script); }

std::vector<std::vector<std::string>> TempDatabase::Query(const std::string& sql) {
    ibx::TIBTransaction transaction(nullptr);
    transaction.SetDefaultDatabase(&Checker());
    transaction.StartTransaction();
    std::vector<std::vector<std::string>> rows;
    {
        // The inner block destroys the query before the commit, so no statement is still using the
        // transaction when it ends.
        ibx::TIBSQL query(nullptr);
        query.SetDatabase(&Checker());
        query.SetTransaction(&transaction);
        query.SetSQL(sql);
        for (query.ExecQuery(); !query.Eof(); query.Next()) {
            std::vector<std::string> row;
            for (int i = 0; i < query.FieldCount(); ++i) row.push_back(query.FieldAsString(i));
            rows.push_back(std::move(row));
        }
    }
    transaction.Commit();
    return rows;
}

std::string TempDatabase::Scalar(const std::string& sql) {
    auto rows = Query(sql);
    // No row and a NULL in the first column both give an empty string, so a caller cannot tell
    // them apart.
    return rows.empty() || rows.front().empty() ? std::string() : rows.front().front();
}

}  // namespace testsupport
