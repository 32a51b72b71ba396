// The application object: the main form, the message loop, a form that
// cannot be made, and the login dialog the database components ask.
#include <gtest/gtest.h>

#include <QTimer>
#include <QWidget>

#include "platform/ibx/IBDatabase.h"
#include "platform/vcl/DialogRecorder.h"
#include "platform/vcl/Forms.h"

using namespace vcl;

namespace {

struct MainWindow : TForm {
    explicit MainWindow(TComponent* owner) : TForm(owner) { SetWindowState(wsMaximized); }
};

struct Unbuildable : TForm {
    explicit Unbuildable(TComponent* owner) : TForm(owner) {
        throw rtl::Exception("InterBase library libfbclient.so.2 not found in the path");
    }
};

// One test, since a failed construction ends the application for good.
TEST(Application, RunsTheMainFormUntilItClosesAndStopsAfterAFormFailed) {
    TDialogRecorder recorder;
    Application->SetTitle("Korvane");
    MainWindow* main = nullptr;
    Application->CreateForm(main);
    MainWindow* second = nullptr;
    Application->CreateForm(second);
    ASSERT_EQ(Application->MainForm(), main);

    bool maximized = false;
    QTimer::singleShot(0, [&] {
        maximized = main->Widget()->isMaximized();
        main->Close();
    });
    Application->Run();  // returns once the main form closed
    EXPECT_TRUE(maximized);
    delete second;
    delete main;
    EXPECT_EQ(Application->MainForm(), nullptr);

    Unbuildable* broken = nullptr;
    Application->CreateForm(broken);
    EXPECT_EQ(broken, nullptr);
    EXPECT_TRUE(Application->Terminated());
    ASSERT_EQ(recorder.Shown().size(), 1u);
    EXPECT_EQ(recorder.Shown()[0].Caption, "Korvane");
    EXPECT_EQ(recorder.Shown()[0].Text, "InterBase library libfbclient.so.2 not found in the path");
    Application->Run();  // no loop: returns at once
}

TEST(Application, TheDatabaseLoginGoesThroughTheLoginDialog) {
    TDialogRecorder recorder;
    ibx::TIBDatabase database(nullptr);
    database.SetDatabaseName("/nonexistent/KORVANE.GDB");
    database.SetLoginPrompt(true);
    EXPECT_THROW(database.Open(), ibx::EIBClientError);  // the dialog was cancelled
    ASSERT_EQ(recorder.Shown().size(), 1u);
    EXPECT_EQ(recorder.Shown()[0].Kind, "LoginDialog");
    EXPECT_EQ(recorder.Shown()[0].Text, "/nonexistent/KORVANE.GDB");
}

}  // namespace
