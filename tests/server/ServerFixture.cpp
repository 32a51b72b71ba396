/*
 * Keeps one server for the whole test program and gives the fixtures databases on it. A global
 * test environment starts the server before the first test, or keeps the reason why it could not.
 * RequireServer hands that server out, and ServerDatabase uses it without a null check, so a
 * fixture calls RequireServer first and skips the test on null.
 */
#include "tests/server/ServerFixture.h"

#include <cstdlib>

#include "utils/CmdLine.h"

namespace servertest {
namespace {

const char* const kPageSchema = R"(
CREATE TABLE CUSTOMER (ID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(30));
INSERT INTO CUSTOMER VALUES (1, 'Adams');
INSERT INTO CUSTOMER VALUES (2, 'Baker');
INSERT INTO CUSTOMER VALUES (3, 'Clark');
)";

// Only the exact text "true" counts. The null test comes first because a std::string must not be
// built from a null pointer.
bool UnderCi() {
    const char* ci = std::getenv("CI");
    return ci != nullptr && std::string(ci) == "true";
}

// Starts the server once for the whole program and stops it at the end.
class ServerEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        Reason = FirebirdServer::Unavailable();
        if (!Reason.empty()) return;
        try {
            Server = std::make_unique<FirebirdServer>();
            // The client library reads the same configuration: a connect gives up in seconds.
            setenv("FIREBIRD", Server->RootFolder().c_str(), 1);
            Server->Start();
        } catch (const std::exception& error) {
            // A failed start ends like a missing server: the message is kept for the skip text,
            // and Server is null.
            Reason = error.what();
            Server.reset();
        }
    }
    void TearDown() override { Server.reset(); }

    std::unique_ptr<FirebirdServer> Server;
    std::string Reason;
};

// GoogleTest owns the registered environment, so this pointer is never deleted here.
ServerEnvironment* const Environment =
    static_cast<ServerEnvironment*>(::testing::AddGlobalTestEnvironment(new ServerEnvironment));

}  // namespace

FirebirdServer* RequireServer() {
    FirebirdServer* server = Environment->Server.get();
    if (!server) {
        if (UnderCi()) ADD_FAILURE() << "CI=true: the server tests must run, but " << MissingServerReason();
        return nullptr;
    }
    // A test that failed half-way may have left it stopped.
    server->Start();
    return server;
}

std::string MissingServerReason() { return "no Firebird server for the tests: " + Environment->Reason; }

std::unique_ptr<testsupport::TempDatabase> ServerDatabase(const std::string& setupSql) {
    // The counter gives each database of a run its own name: korvane-1.fdb, then korvane-2.fdb.
    static int count = 0;
    FirebirdServer& server = *Environment->Server;
    return std::make_unique<testsupport::TempDatabase>(
        server.DatabaseName("korvane-" + std::to_string(++count) + ".fdb"), server.Password(), setupSql);
}

ServerPageTest::ServerPageTest() : PageTest(kPageSchema) {}

void ServerPageTest::SetUp() {
    FServer = RequireServer();
    if (!FServer) GTEST_SKIP() << MissingServerReason();
    // This has to precede ServerDatabase, since the client library takes the password for creating
    // the database from ISC_PASSWORD.
    FServerPassword.emplace("ISC_PASSWORD", FServer->Password());
    FDatabase = ServerDatabase(FSchema);
    FDialogs = std::make_unique<vcl::TDialogRecorder>();
    SetCommandLine({"korvane", FDatabase->Path()});
    KorvaneForm = new TKorvaneForm(nullptr);
    KorvaneForm->Show();
}

void ServerPageTest::TearDown() {
    // The base goes first, while ISC_PASSWORD is still set: TempDatabase passes only a user name
    // when it drops its database.
    PageTest::TearDown();
    SetCommandLine({"korvane"});
    FServerPassword.reset();
}

}  // namespace servertest
