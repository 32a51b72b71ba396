// Table pages on a server database: two connections editing one record, and
// the server stopped and started again while a table is open.
#include <chrono>

#include "platform/db/DB.h"
#include "tests/server/ServerFixture.h"

namespace servertest {
namespace {

using vcl::TDialogRecorder;

// The recorder keeps all the dialogs since the fixture's start, so the counts in a test add up:
// one box after the first error, two after the second.
std::vector<std::string> ErrorBoxes(const TDialogRecorder& dialogs) {
    std::vector<std::string> texts;
    for (const auto& shown : dialogs.Shown())
        if (shown.Kind == "ErrorBox") texts.push_back(shown.Text);
    return texts;
}

std::vector<std::string> ListedTables() {
    std::vector<std::string> names;
    auto& items = KorvaneForm->TableListBox->Items();
    for (int i = 0; i < items.Count(); ++i) names.push_back(items.Strings(i));
    return names;
}

TEST_F(ServerPageTest, TheSecondEditOfARecordGetsTheServersUpdateConflict) {
    ASSERT_TRUE(KorvaneForm->IBDatabase->Connected());
    OpenTable("CUSTOMER");
    TFrame1& page = *FrontPage();
    ASSERT_TRUE(page.Table->Active());

    // Another connection changes the record after the page's transaction began.
    FDatabase->Run("UPDATE CUSTOMER SET NAME = 'First' WHERE ID = 1;");
    page.Table->Edit();
    page.Table->FieldByName("NAME")->SetAsString("Second");
    // The post sends the update. The row has by then a version newer than the page's transaction
    // can see, so Firebird refuses to overwrite it.
    ClickNavigator(page, vcl::nbPost);

    const auto errors = ErrorBoxes(*FDialogs);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("update conflicts with concurrent update"), std::string::npos) << errors[0];
    EXPECT_EQ(page.Table->State(), db::dsEdit) << "the change stays for the user to cancel";
    // Scalar reads in a fresh transaction on another attachment, so this is the committed value:
    // the refused edit left no trace.
    EXPECT_EQ(FDatabase->Scalar("SELECT NAME FROM CUSTOMER WHERE ID = 1"), "First");
}

TEST_F(ServerPageTest, AStoppedServerGivesAnErrorAndTheWindowConnectsOnceItIsBack) {
    OpenTable("CUSTOMER");
    TFrame1& page = *FrontPage();
    ASSERT_TRUE(page.Table->Active());

    // The page still counts as open after this. The refresh below is the first call to run into
    // the dead link.
    FServer->Stop();
    const auto before = std::chrono::steady_clock::now();
    ClickNavigator(page, vcl::nbRefresh);
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(30)) << "no hang";
    ASSERT_EQ(ErrorBoxes(*FDialogs).size(), 1u);

    FServer->Start();
    testsupport::TempDatabase local("CREATE TABLE LOCAL_ONE (ID INTEGER);");
    // The close over the lost link reports it once and lets the connection go.
    FDialogs->Answer(TDialogRecorder::ChooseFile(local.Path()));
    // This first choice only gets as far as closing the lost connection. The error ends it before
    // the local file is opened, which is why the window shows no database and the file has to be
    // chosen again below.
    Choose(*KorvaneForm->Opentable1);
    const auto errors = ErrorBoxes(*FDialogs);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[1].find("connection"), std::string::npos) << errors[1];
    EXPECT_FALSE(KorvaneForm->IBDatabase->Connected());
    EXPECT_EQ(KorvaneForm->Caption(), "Korvane [(none)]");
    EXPECT_FALSE(page.Table->Active());

    // The box tries the same name again: the server's database.
    KorvaneForm->ShowSystemTables->SetChecked(true);
    EXPECT_TRUE(KorvaneForm->IBDatabase->Connected());
    EXPECT_EQ(KorvaneForm->IBDatabase->DatabaseName(), FDatabase->Path());
    KorvaneForm->ShowSystemTables->SetChecked(false);
    // The system tables were listed while the box was checked; with it cleared again, only the
    // user's table is left.
    EXPECT_EQ(ListedTables(), (std::vector<std::string>{"CUSTOMER"}));
    OpenNewTable("CUSTOMER");
    EXPECT_TRUE(FrontPage()->Table->Active());

    // The same choice again, now over a live link: the close raises nothing, the local file opens,
    // and the error count stays at two.
    FDialogs->Answer(TDialogRecorder::ChooseFile(local.Path()));
    Choose(*KorvaneForm->Opentable1);
    EXPECT_TRUE(KorvaneForm->IBDatabase->Connected());
    EXPECT_EQ(ListedTables(), (std::vector<std::string>{"LOCAL_ONE"}));
    EXPECT_EQ(ErrorBoxes(*FDialogs).size(), 2u);
    // The local database is destroyed at the end of this body, before TearDown runs. The window
    // has to let go of it here, or it would still be attached during the drop.
    KorvaneForm->IBDatabase->Close();
}

}  // namespace
}  // namespace servertest
