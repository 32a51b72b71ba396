// Connecting to a server from the command line: lower-case paths in each of
// the client library's server forms, a wrong password, the login dialog.
#include "tests/server/ServerFixture.h"

namespace servertest {
namespace {

using korvanetest::kListedSchema;
using korvanetest::ScopedEnv;
using vcl::TDialogRecorder;

// The command line carries the server form of the name, and the test expects it back unchanged in
// the connection and in the caption.
TEST_F(ServerWindowTest, LowerCasePathsOnTheServerOpenAsTyped) {
    auto database = ServerDatabase(kListedSchema);
    const std::string& name = database->Path();
    const std::string path = name.substr(name.find(':') + 1);
    // With a path that has no lower-case letters, upper-casing would change nothing and the checks
    // below would prove nothing.
    ASSERT_NE(path, UpCaseStr(path)) << "the test needs a path with lower-case letters";

    for (const std::string& typed :
         {name, "inet://127.0.0.1:" + std::to_string(FServer->Port()) + "/" + path}) {
        auto& form = Start({typed});
        EXPECT_TRUE(form.IBDatabase->Connected()) << typed;
        EXPECT_EQ(form.IBDatabase->DatabaseName(), typed);
        EXPECT_EQ(form.Caption(), "Korvane [" + typed + "]");
        EXPECT_EQ(ListedTables(), (std::vector<std::string>{"ALPHA", "mixed Case", "ZETA"}));
    }
    EXPECT_TRUE(ErrorBoxes().empty());
    Close();
}

TEST_F(ServerWindowTest, AWrongPasswordGetsTheServersErrorAndTheLoginDialogTheRightOne) {
    auto database = ServerDatabase("CREATE TABLE ITEMS (ID INTEGER);");

    // The fixture has put the right password in ISC_PASSWORD, so the refusal also shows that the
    // switch takes precedence over it.
    auto& refused = Start({database->Path(), "-p:password=Wrong-1"});
    ASSERT_EQ(ErrorBoxes().size(), 1u);
    const std::string error = ErrorBoxes().front();
    EXPECT_NE(error.find("Your user name and password are not defined"), std::string::npos) << error;
    EXPECT_EQ(error.find("Wrong-1"), std::string::npos) << error;
    EXPECT_FALSE(refused.IBDatabase->Connected());
    EXPECT_EQ(refused.Caption(), "Korvane [(none)]");

    {
        // No password left: the login dialog asks for it.
        ScopedEnv noPassword("ISC_PASSWORD", std::nullopt);
        // The answer has to be in place before Start, because the dialog comes up while the window
        // is starting.
        dialogs.Answer(TDialogRecorder::Login("SYSDBA", FServer->Password()));
        auto& form = Start({database->Path()});
        EXPECT_TRUE(form.IBDatabase->Connected());
        EXPECT_EQ(ListedTables(), (std::vector<std::string>{"ITEMS"}));
        // The recorder still holds the refused start's error box at index 0, so the login dialog
        // is entry 1.
        ASSERT_EQ(dialogs.Shown().size(), 2u);
        EXPECT_EQ(dialogs.Shown()[1].Kind, "LoginDialog");
        EXPECT_EQ(dialogs.Shown()[1].Text, database->Path());
        Close();
    }
    EXPECT_EQ(ErrorBoxes().size(), 1u);
}

}  // namespace
}  // namespace servertest
