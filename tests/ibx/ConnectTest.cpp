// Connecting and disconnecting: the order of the checks, the login callback,
// the events, and the errors that reach the caller.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/ibx/FbClient.h"
#include "platform/ibx/IBDatabase.h"
#include "platform/rtl/AsciiCase.h"
#include "tests/ibx/ErrorText.h"
#include "tests/support/TempDatabase.h"

using namespace ibx;
using testsupport::TempDatabase;

namespace {

// Installs a login callback for one test and removes it afterwards.
class LoginScope {
public:
    // The callback is shared by the whole program, not tied to one database. Tests declare this
    // object after the locals their lambda captures by reference, so the callback is removed
    // before those locals go out of scope.
    explicit LoginScope(TLoginCallback callback) { SetLoginCallback(std::move(callback)); }
    // Clears the callback and does not bring back an earlier one, so two of these objects must not
    // be nested.
    ~LoginScope() { SetLoginCallback(nullptr); }
};

}  // namespace

TEST(ClientLibrary, MissingLibraryNamesItselfInTheMessage) {
    // The name passed in has to appear in the message, which shows that the text is built from the
    // requested library and not from a fixed name.
    EXPECT_EQ(MessageOf<EIBClientError>([] { FbClient::Open("libfbclient-absent.so.2"); }),
              "InterBase library libfbclient-absent.so.2 not found in the path. Please install "
              "InterBase to use this functionality");
    // The real library still loads after the failed attempt.
    EXPECT_NO_THROW(FbClient::Open(kClientLibraryName));
}

TEST(Connect, EventsFireOncePerRealConnectAndDisconnect) {
    TempDatabase temp;
    TIBDatabase database(nullptr);
    temp.Configure(database);
    int connects = 0, disconnects = 0;
    database.AfterConnect = [&](rtl::TObject* sender) {
        EXPECT_EQ(sender, &database);
        // When the event fires the connection is already usable, so a handler may work with the
        // database.
        EXPECT_TRUE(database.Connected());
        ++connects;
    };
    database.AfterDisconnect = [&](rtl::TObject*) { ++disconnects; };

    database.Close();  // closed already: nothing
    database.Open();
    database.Open();  // open already: nothing
    EXPECT_EQ(connects, 1);
    database.Close();
    database.Close();
    EXPECT_EQ(disconnects, 1);
    EXPECT_FALSE(database.Connected());
}

TEST(Connect, DestructorClosesWithoutAfterDisconnect) {
    TempDatabase temp;
    int disconnects = 0;
    {
        // The inner block ends the object's life before the counter is checked. The counter is
        // declared outside, so it would still be valid if the handler ran during destruction.
        TIBDatabase database(nullptr);
        temp.Configure(database);
        database.AfterDisconnect = [&](rtl::TObject*) { ++disconnects; };
        database.Open();
    }
    EXPECT_EQ(disconnects, 0);
}

TEST(Connect, EmptyNameIsCheckedBeforeTheLogin) {
    bool asked = false;
    // The lambda assigns and returns true in one expression: it records the call and would accept
    // the login. The flag therefore stays false only if the missing name stops the open first.
    LoginScope login([&](const std::string&, std::string&, std::string&) { return asked = true; });
    TIBDatabase database(nullptr);
    database.SetLoginPrompt(true);
    EXPECT_EQ(MessageOf<EIBClientError>([&] { database.Open(); }), "Database name is missing");
    EXPECT_FALSE(asked);
}

TEST(Connect, CancelledLoginLeavesTheConnectionClosed) {
    TempDatabase temp;
    // Returning false is how the callback reports a cancelled dialog. The open then raises, and
    // AfterConnect must not fire.
    LoginScope login([](const std::string&, std::string&, std::string&) { return false; });
    TIBDatabase database(nullptr);
    temp.Configure(database);
    database.SetLoginPrompt(true);
    bool connected = false;
    database.AfterConnect = [&](rtl::TObject*) { connected = true; };
    EXPECT_EQ(MessageOf<EIBClientError>([&] { database.Open(); }),
              "Operation cancelled at user's request");
    EXPECT_FALSE(database.Connected());
    EXPECT_FALSE(connected);
}

TEST(Connect, LoginSeesTheNameAndUserOfTheParamsAndTheParamsStay) {
    TempDatabase temp;
    // Starts with a marker, so that a password passed in as empty differs from a callback that
    // never ran.
    std::string seenName, seenUser, seenPassword = "untouched";
    LoginScope login([&](const std::string& name, std::string& user, std::string& password) {
        seenName = name;
        seenUser = user;
        seenPassword = password;
        user = "SYSDBA";
        password = "secret";
        return true;
    });
    TIBDatabase database(nullptr);
    temp.Configure(database);
    // Replaces the user that Configure has set, so the name seen by the callback can only come
    // from the parameters.
    database.Params().SetValues("user_name", "guest");
    database.SetLoginPrompt(true);
    database.Open();
    EXPECT_TRUE(database.Connected());
    EXPECT_EQ(seenName, temp.Path());
    EXPECT_EQ(seenUser, "guest");
    // The parameters do hold a password, but the dialog is not given it and starts with an empty
    // one.
    EXPECT_EQ(seenPassword, "");
    // the dialog's answers serve this connect only
    EXPECT_EQ(database.Params().Values("user_name"), "guest");
    EXPECT_EQ(database.Params().Values("password"), "masterkey");
}

TEST(Connect, NoPromptWithoutLoginPrompt) {
    TempDatabase temp;
    bool asked = false;
    LoginScope login([&](const std::string&, std::string&, std::string&) { return asked = true; });
    TIBDatabase database(nullptr);
    temp.Configure(database);
    // A callback is installed, but installing one does not turn the prompt on: LoginPrompt alone
    // decides whether it is called.
    database.Open();
    EXPECT_FALSE(asked);
}

TEST(Connect, LcCtypeBecomesTheCodePage) {
    TempDatabase temp;
    TIBDatabase database(nullptr);
    temp.Configure(database);
    // The code page belongs to the program, not to this object, and it is set when the connection
    // opens.
    database.Params().SetValues("lc_ctype", "WIN1252");
    database.Open();
    EXPECT_EQ(rtl::CodePage(), "WIN1252");
    database.Close();
    // An empty character set must put the code page back to "NONE"; otherwise WIN1252 from the
    // first connection would still apply to the second.
    database.Params().SetValues("lc_ctype", "");
    database.Open();
    EXPECT_EQ(rtl::CodePage(), "NONE");
}

TEST(Connect, RefusalsCarryTheLibrarysText) {
    std::string missing = testsupport::UniqueDatabasePath("korvane-missing");
    std::string notADatabase = testsupport::UniqueDatabasePath("korvane-garbage");
    // Makes a file that exists but has no valid database header, so it fails differently from the
    // missing one. The temporary stream closes at the end of the statement, which puts the content
    // on disk before the open.
    std::ofstream(notADatabase) << std::string(8192, 'x');
    struct Case {
        std::string name;
        std::string expected;
    } cases[] = {
        {missing, "No such file or directory"},
        {notADatabase, "not a valid database"},
    };
    for (const Case& c : cases) {
        TIBDatabase database(nullptr);
        database.SetDatabaseName(c.name);
        bool connected = false;
        database.AfterConnect = [&](rtl::TObject*) { connected = true; };
        // Failures reported by the library arrive as EIBInterBaseError, while checks made before
        // it is called, such as the empty name, raise EIBClientError. Only a part of the text is
        // compared, since the message may hold more than that.
        std::string message = MessageOf<EIBInterBaseError>([&] { database.Open(); });
        EXPECT_NE(message.find(c.expected), std::string::npos) << message;
        EXPECT_FALSE(database.Connected());
        EXPECT_FALSE(connected);
    }
    std::filesystem::remove(notADatabase);
}

TEST(Connect, UpperCasedNameFindsTheFileOfOtherCase) {
    TempDatabase temp;
    std::filesystem::path path(temp.Path());
    // Only the file name changes case; the directory stays as it is, so the search concerns the
    // last part of the path.
    const std::string upper = rtl::AsciiUpperCase(path.filename().string());
    TIBDatabase database(nullptr);
    temp.Configure(database);
    // Comes after Configure, which would otherwise overwrite the name.
    database.SetDatabaseName((path.parent_path() / upper).string());
    database.Open();
    EXPECT_TRUE(database.Connected());
    // The name stays as it was given: the file found on disk is not written back into the
    // property.
    EXPECT_EQ(database.DatabaseName(), (path.parent_path() / upper).string());
}

TEST(Connect, SeveralFilesDifferingInCaseAreRefused) {
    auto dir = std::filesystem::path(testsupport::UniqueDatabasePath("korvane-dir"));
    std::filesystem::create_directory(dir);
    // Neither file is spelled exactly like DEMO.FDB, yet both match it when case is ignored, so
    // there is no ground for preferring one. Their contents need not be databases, because the
    // open is refused before either is read.
    std::ofstream(dir / "demo.fdb") << "a";
    std::ofstream(dir / "Demo.fdb") << "b";
    TIBDatabase database(nullptr);
    database.SetDatabaseName((dir / "DEMO.FDB").string());
    std::string message = MessageOf<EIBClientError>([&] { database.Open(); });
    EXPECT_NE(message.find("several files"), std::string::npos) << message;
    // The message names a candidate, so the user can see which files collide.
    EXPECT_NE(message.find("Demo.fdb"), std::string::npos) << message;
    std::filesystem::remove_all(dir);
}
