// The database commands of the table list's menu: "Open database..",
// "New database..." with a real second process, and "About...".
#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QTest>

#include <fstream>

#include "platform/ibx/IBTable.h"
#include "platform/ibx/SqlScript.h"
#include "tests/viewer/MainWindowFixture.h"
#include "viewer/SecondProcess.h"
#include "viewer/ibframe.h"

namespace korvanetest {
namespace {

using vcl::TDialogRecorder;

struct StartedProcess {
    std::string program;
    std::vector<std::string> arguments;
};

// Records the processes the window would start, instead of starting them.
class RecordedStarts {
public:
    RecordedStarts() {
        // The starter captures this and appends to FStarts, so it may not outlive the object: the
        // destructor replaces it, and copying is deleted because a copy's destructor would take
        // out the starter still in use by the original.
        SetProcessStarter([this](const std::string& program, const std::vector<std::string>& args) {
            FStarts.push_back({program, args});
        });
    }
    ~RecordedStarts() { SetProcessStarter(nullptr); }
    RecordedStarts(const RecordedStarts&) = delete;
    RecordedStarts& operator=(const RecordedStarts&) = delete;
    const std::vector<StartedProcess>& Starts() const { return FStarts; }

private:
    std::vector<StartedProcess> FStarts;
};

// A database no attachment of this process holds, so another process can open it.
std::unique_ptr<testsupport::TempDatabase> UnheldDatabase(const std::string& script) {
    // The script runs over a local connection that is closed before the database is handed back. A
    // connection left open here would count as an attachment of the test process and get in the
    // way of the second process.
    auto database = std::make_unique<testsupport::TempDatabase>();
    ibx::TIBDatabase connection(nullptr);
    database->Configure(connection);
    connection.Open();
    ibx::RunSqlScript(connection, script);
    connection.Close();
    return database;
}

// What the stand-in of a second process reports, one "key=value" per line.
std::vector<std::string> ProbeLines(QProcess& probe) {
    // Output that has already arrived is taken before any waiting, because waitForReadyRead
    // reports only new data and returns false once the process has ended. This lets callers use
    // the function on a running process as well as on a finished one. The loop stops at the
    // "ready" line, at the end of the process or after 60 seconds without output; in the last two
    // cases the lines read so far are returned.
    QString output = QString::fromUtf8(probe.readAllStandardOutput());
    while (!output.contains("ready\n") && probe.waitForReadyRead(60000))
        output += QString::fromUtf8(probe.readAllStandardOutput());
    std::vector<std::string> lines;
    for (const QString& line : output.split('\n', Qt::SkipEmptyParts))
        lines.push_back(line.toStdString());
    return lines;
}

// Whether the process has the file open, read from its descriptor table.
bool ProcessHoldsFile(qint64 pid, const std::string& path) {
    // The links in the descriptor table name resolved paths, so the wanted path is resolved too
    // before comparing. The file must exist, or canonical throws.
    const auto target = std::filesystem::canonical(path);
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
        std::error_code ignored;
        if (std::filesystem::read_symlink(entry.path(), ignored) == target) return true;
    }
    return false;
}

// Opens a table on the window's connection, working in transaction as a page's does.
void OpenInTransaction(ibx::TIBTable& table, ibx::TIBTransaction& transaction,
                       const std::string& name) {
    // The database is taken from the transaction, so the caller must have set its default database
    // before. Both tables opened on one transaction then share its commit.
    table.SetDatabase(transaction.DefaultDatabase());
    table.SetTransaction(&transaction);
    table.SetTableName(name);
    table.Open();
}

QStringList ToQStringList(const std::vector<std::string>& items) {
    QStringList list;
    for (const auto& item : items) list << QString::fromStdString(item);
    return list;
}

TEST_F(MainWindowTest, OpenDatabaseCommitsWhatThePagesPostedAndClosesTheirTables) {
    testsupport::TempDatabase first(kListedSchema);
    testsupport::TempDatabase second("CREATE TABLE OTHER_ONE (ID INTEGER);");
    auto& form = Start({RelativeArgument(first.Path())});

    // A page's table in its own transaction on the window's connection.
    ibx::TIBTransaction transaction(nullptr);
    transaction.SetDefaultDatabase(form.IBDatabase);
    ibx::TIBTable posted(nullptr);
    OpenInTransaction(posted, transaction, "ALPHA");
    posted.Edit();
    posted.FieldByName("NOTE")->SetAsString("changed");
    posted.Post();
    // A second table with a record still being inserted.
    ibx::TIBTable editing(nullptr);
    OpenInTransaction(editing, transaction, "ZETA");
    // This record is never posted, in contrast to the edit of ALPHA above. After the switch the
    // edit must be in the first file and this record must not, hence the count of 0 for ZETA.
    editing.Append();
    editing.FieldByName("ID")->SetAsString("7");

    dialogs.Answer(TDialogRecorder::ChooseFile(second.Path()));
    form.Opentable1->Action()->trigger();

    EXPECT_TRUE(ErrorBoxes().empty());
    EXPECT_FALSE(posted.Active());
    EXPECT_FALSE(editing.Active());
    EXPECT_FALSE(transaction.Active());
    // Read from the first database after the window has left it: "changed" can be there only if
    // the transaction was committed, as a rollback would have brought the old note back.
    EXPECT_EQ(first.Scalar("SELECT NOTE FROM ALPHA WHERE ID = 1"), "changed");
    EXPECT_EQ(first.Scalar("SELECT COUNT(*) FROM ZETA"), "0");
    // The chosen name as the dialog gave it, not upper-cased.
    EXPECT_EQ(form.IBDatabase->DatabaseName(), second.Path());
    EXPECT_EQ(form.Caption(), "Korvane [" + second.Path() + "]");
    EXPECT_EQ(ListedTables(), (std::vector<std::string>{"OTHER_ONE"}));
    EXPECT_EQ(form.OpenDialog->FileName(), second.Path());
    EXPECT_FALSE(form.FReadOnly);
}

TEST_F(MainWindowTest, OpenDatabaseOnTheOpenFileReadsTheListAnew) {
    testsupport::TempDatabase database(kListedSchema);
    auto& form = Start({RelativeArgument(database.Path())});
    ibx::TIBTransaction transaction(nullptr);
    transaction.SetDefaultDatabase(form.IBDatabase);
    ibx::TIBTable table(nullptr);
    OpenInTransaction(table, transaction, "ALPHA");
    // Created after the window has read its list, so BETA can show up below only if choosing the
    // same file reads the tables again.
    database.Run("CREATE TABLE BETA (ID INTEGER);");

    // The read-only box does not change the running program's mode.
    dialogs.Answer(TDialogRecorder::ChooseFile(database.Path(), true));
    form.Opentable1->Action()->trigger();

    EXPECT_TRUE(form.IBDatabase->Connected());
    EXPECT_FALSE(table.Active());
    // The order ignores case: "mixed Case" stands between BETA and ZETA, whereas an order by
    // character codes would put its small m after ZETA.
    EXPECT_EQ(ListedTables(), (std::vector<std::string>{"ALPHA", "BETA", "mixed Case", "ZETA"}));
    EXPECT_FALSE(form.FReadOnly);
    EXPECT_NE(form.OpenDialog->Options() & vcl::ofReadOnly, 0u) << "the box stays ticked";

    // So the next "New database..." confirmed as it shows passes the switch.
    RecordedStarts starts;
    // Accept confirms the dialog without choosing anything, so both the file and the ticked box
    // come from the previous dialog. That is how "/RO" gets into the arguments although this test
    // ticks nothing here.
    dialogs.Answer(TDialogRecorder::Accept());
    form.Newtable1->Action()->trigger();
    ASSERT_EQ(starts.Starts().size(), 1u);
    EXPECT_EQ(starts.Starts()[0].arguments,
              (std::vector<std::string>{DatabaseArgument(database.Path()), "/RO"}));
}

// The pages outlive the switch with their tabs, but their tables stay closed:
// the tab of a name comes forward unopened, a new tab opens the table.
TEST_F(MainWindowTest, PagesKeepTheirTabsWithClosedTablesAfterOpenDatabase) {
    testsupport::TempDatabase first(kListedSchema);
    testsupport::TempDatabase second(kListedSchema);
    auto& form = Start({RelativeArgument(first.Path())});
    // The frame is taken as the first control of the tab. It is looked up anew at each call, so
    // the checks see the page that stands at that index at that moment.
    const auto pageOf = [&](int index) {
        return dynamic_cast<TFrame1*>(form.PageControl1->Pages(index)->Controls(0));
    };
    form.TableListBox->SetItemIndex(0);
    form.Opentable2->Action()->trigger();
    ASSERT_EQ(form.PageControl1->PageCount(), 1);
    ASSERT_TRUE(pageOf(0)->Table->Active());

    dialogs.Answer(TDialogRecorder::ChooseFile(second.Path()));
    form.Opentable1->Action()->trigger();
    ASSERT_TRUE(form.IBDatabase->Connected());
    ASSERT_EQ(form.PageControl1->PageCount(), 1);
    EXPECT_EQ(form.PageControl1->Pages(0)->Caption(), "ALPHA");
    EXPECT_FALSE(pageOf(0)->Table->Active());

    // The list has been filled again from the second database, so the item is selected anew. The
    // name ALPHA already has a tab, and the page count therefore stays at 1 with its table still
    // closed.
    form.TableListBox->SetItemIndex(0);
    form.Opentable2->Action()->trigger();
    ASSERT_EQ(form.PageControl1->PageCount(), 1);
    EXPECT_FALSE(pageOf(0)->Table->Active());

    // This command adds a tab even though ALPHA has one. Its active table shows that the new
    // connection works and that only the old page stays closed.
    form.Opennewtable1->Action()->trigger();
    ASSERT_EQ(form.PageControl1->PageCount(), 2);
    EXPECT_EQ(form.PageControl1->Pages(1)->Caption(), "ALPHA");
    EXPECT_TRUE(pageOf(1)->Table->Active());
    EXPECT_TRUE(ErrorBoxes().empty());
}

TEST_F(MainWindowTest, OpenDatabaseThatFailsLeavesTheNameAndAnEmptyWindow) {
    testsupport::TempDatabase database(kListedSchema);
    const std::string junk = testsupport::UniqueDatabasePath("korvane-junk");
    // The file exists but holds a line of text, so the failure comes from opening it as a database
    // and not from a missing file.
    std::ofstream(junk) << "no database\n";
    auto& form = Start({RelativeArgument(database.Path())});

    dialogs.Answer(TDialogRecorder::ChooseFile(junk));
    form.Opentable1->Action()->trigger();

    EXPECT_EQ(ErrorBoxes().size(), 1u);
    EXPECT_FALSE(form.IBDatabase->Connected());
    // The name of the failed file stays on the connection, while the caption falls back to
    // "(none)" and the list is emptied: the first database is not opened again.
    EXPECT_EQ(form.IBDatabase->DatabaseName(), junk);
    EXPECT_EQ(form.Caption(), "Korvane [(none)]");
    EXPECT_EQ(form.TableListBox->Items().Count(), 0);
    std::filesystem::remove(junk);
}

TEST_F(MainWindowTest, CancelledDialogsChangeNothing) {
    testsupport::TempDatabase database(kListedSchema);
    auto& form = Start({RelativeArgument(database.Path())});
    // The box is ticked beforehand, so the comparison of the options afterwards would notice a
    // cancelled dialog that cleared it.
    form.OpenDialog->SetOptions(form.OpenDialog->Options() | vcl::ofReadOnly);
    const auto options = form.OpenDialog->Options();
    const auto fileName = form.OpenDialog->FileName();
    const auto caption = form.Caption();
    RecordedStarts starts;

    // One Cancel is queued for each command just before it runs. That none is pending at the end
    // proves that both commands did show their dialog.
    for (auto* item : {form.Opentable1, form.Newtable1}) {
        dialogs.Answer(TDialogRecorder::Cancel());
        item->Action()->trigger();
    }

    EXPECT_EQ(dialogs.Pending(), 0);
    EXPECT_TRUE(form.IBDatabase->Connected());
    EXPECT_EQ(form.Caption(), caption);
    EXPECT_EQ(ListedTables(), (std::vector<std::string>{"ALPHA", "mixed Case", "ZETA"}));
    EXPECT_EQ(form.OpenDialog->FileName(), fileName);
    EXPECT_EQ(form.OpenDialog->Options(), options);
    EXPECT_TRUE(starts.Starts().empty());
    EXPECT_TRUE(ErrorBoxes().empty());
}

// The popup menu's shortcuts act while the table list has the focus.
TEST_F(MainWindowTest, CtrlOOnTheListShowsTheOpenDialog) {
    auto& form = Start({});
    form.Show();
    QWidget* list = form.TableListBox->Widget();
    list->activateWindow();
    list->setFocus();
    // Shortcuts work only in the active window, and activation is up to the window system, so the
    // key is held back until it has happened.
    ASSERT_TRUE(QTest::qWaitForWindowActive(list->window()));
    dialogs.Answer(TDialogRecorder::Cancel());
    QTest::keyClick(list, Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].Kind, "OpenDialog");
}

// The chosen file reaches the second process whole, and as a path the
// command line reads as a file, not as a switch.
TEST_F(MainWindowTest, NewDatabaseHandsTheFileOverWholeAndRelative) {
    // Both the folder and the first file have a blank in their names. The path must still arrive
    // as a single argument, which a command line joined and split at blanks would break up.
    const auto dir = std::filesystem::path(testsupport::UniqueDatabasePath("korvane dir"));
    std::filesystem::create_directory(dir);
    const auto withBlanks = (dir / "my base.fdb").string();
    const auto withDash = (dir / "-dash.fdb").string();
    for (const auto& file : {withBlanks, withDash}) std::ofstream(file) << "x";
    const QString oldCurrent = QDir::currentPath();

    auto& form = Start({});
    RecordedStarts starts;
    // The same file is chosen twice, first with the box ticked and then without. The second start
    // must lack "/RO", so the switch follows the latest choice and does not stick.
    dialogs.Answer(TDialogRecorder::ChooseFile(withBlanks, true));
    form.Newtable1->Action()->trigger();
    dialogs.Answer(TDialogRecorder::ChooseFile(withBlanks, false));
    form.Newtable1->Action()->trigger();
    // From inside the folder the relative path of the second file is just "-dash.fdb", which
    // begins like a switch. The expected argument is therefore "./-dash.fdb", the same file with a
    // harmless first character.
    QDir::setCurrent(QString::fromStdString(dir.string()));
    dialogs.Answer(TDialogRecorder::ChooseFile(withDash, false));
    form.Newtable1->Action()->trigger();
    // Restored before the expected path is worked out below, since std::filesystem::relative
    // starts from the current folder and the first two starts were made from the old one.
    QDir::setCurrent(oldCurrent);

    ASSERT_EQ(starts.Starts().size(), 3u);
    const std::string self = std::filesystem::canonical("/proc/self/exe").string();
    const std::string relative = std::filesystem::relative(withBlanks).string();
    EXPECT_EQ(starts.Starts()[0].program, self);
    EXPECT_EQ(starts.Starts()[0].arguments, (std::vector<std::string>{relative, "/RO"}));
    EXPECT_EQ(starts.Starts()[1].arguments, (std::vector<std::string>{relative}));
    EXPECT_EQ(starts.Starts()[2].arguments, (std::vector<std::string>{"./-dash.fdb"}));
    // The running window is unchanged.
    EXPECT_EQ(form.Caption(), "Korvane [(none)]");
    EXPECT_FALSE(form.FReadOnly);
    std::filesystem::remove_all(dir);
}

TEST_F(MainWindowTest, SecondProcessOpensTheChosenFileReadOnly) {
    auto other = UnheldDatabase("CREATE TABLE SECOND_ONE (ID INTEGER);");
    auto& form = Start({});
    RecordedStarts starts;
    dialogs.Answer(TDialogRecorder::ChooseFile(other->Path(), true));
    form.Newtable1->Action()->trigger();
    ASSERT_EQ(starts.Starts().size(), 1u);

    QProcess probe;
    // The probe receives exactly the recorded arguments, so the test covers both ends: what the
    // window passes on and what a process makes of it.
    probe.start(KORVANE_PROBE, ToQStringList(starts.Starts()[0].arguments));
    ASSERT_TRUE(probe.waitForFinished(60000));
    EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(probe.exitCode(), 0);
    // A name from the command line shows in upper case in the caption, unlike one chosen in the
    // open dialog, which keeps its spelling.
    const auto name = UpCaseStr(starts.Starts()[0].arguments[0]);
    EXPECT_EQ(ProbeLines(probe), (std::vector<std::string>{"caption=Korvane [" + name + "]",
                                                           "readonly=1", "table=SECOND_ONE",
                                                           "ready"}));
}

// The program itself, started as "New database..." starts it, opens the file.
TEST_F(MainWindowTest, TheProgramStartedOnTheArgumentsOpensTheFile) {
    auto other = UnheldDatabase("CREATE TABLE SECOND_ONE (ID INTEGER);");
    auto& form = Start({});
    RecordedStarts starts;
    dialogs.Answer(TDialogRecorder::ChooseFile(other->Path()));
    form.Newtable1->Action()->trigger();
    ASSERT_EQ(starts.Starts().size(), 1u);

    QProcess program;
    program.start(KORVANE_EXECUTABLE, ToQStringList(starts.Starts()[0].arguments));
    ASSERT_TRUE(program.waitForStarted(60000));
    bool holds = false;
    // Up to 600 rounds of 100 ms give the program about a minute to open the file. The loop ends
    // early when the file is found open or the program has exited, so a crash at the start does
    // not cost the full wait.
    for (int wait = 0; wait < 600 && !holds && program.state() == QProcess::Running; ++wait) {
        holds = ProcessHoldsFile(program.processId(), other->Path());
        if (!holds) QTest::qWait(100);
    }
    // The embedded engine takes SIGTERM for itself; nothing is left to save.
    program.kill();
    program.waitForFinished(60000);
    EXPECT_TRUE(holds) << "the program never opened " << other->Path();
}

TEST_F(MainWindowTest, DatabaseHeldByAnotherProcessIsReported) {
    auto held = UnheldDatabase("CREATE TABLE HELD (ID INTEGER);");
    const std::string argument = RelativeArgument(held->Path());
    QProcess holder;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("KORVANE_PROBE_HOLD", "1");
    holder.setProcessEnvironment(environment);
    holder.start(KORVANE_PROBE, {QString::fromStdString(argument)});
    // Returns once the holder has printed "ready", so the window below starts only when the file
    // is in use. The caption is checked because it would not carry the database's name if the
    // holder had failed to open it.
    const auto holderLines = ProbeLines(holder);
    ASSERT_FALSE(holderLines.empty());
    ASSERT_EQ(holderLines.front(), "caption=Korvane [" + UpCaseStr(argument) + "]");

    auto& form = Start({argument, "-RO"});
    // The holder has to keep the file until Start has returned, so its input is closed only here;
    // after that it is expected to end by itself.
    holder.closeWriteChannel();
    EXPECT_TRUE(holder.waitForFinished(60000));

    const auto errors = ErrorBoxes();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("another"), std::string::npos) << errors[0];
    EXPECT_FALSE(form.IBDatabase->Connected());
    EXPECT_EQ(form.Caption(), "Korvane [(none)]");
    // The switch was on the command line, but with the database refused the window is not left in
    // read-only mode.
    EXPECT_FALSE(form.FReadOnly);
}

// A copy of an unheld database under a name outside ASCII, in a folder of its own.
class NamedCopy {
public:
    explicit NamedCopy(const std::string& name)
        : FDir(testsupport::UniqueDatabasePath("korvane-names")), FPath((FDir / name).string()) {
        auto database = UnheldDatabase("CREATE TABLE NAMED_ONE (ID INTEGER);");
        std::filesystem::create_directory(FDir);
        // The connection that made the database is closed by now, so the file can be copied as it
        // stands. The source is temporary and goes at the end of the constructor; only the copy
        // remains.
        std::filesystem::copy_file(database->Path(), FPath);
    }
    // Runs when the test body ends, which is before the fixture's TearDown. A test that has
    // connected its window to the copy must therefore call Close first.
    ~NamedCopy() { std::filesystem::remove_all(FDir); }
    NamedCopy(const NamedCopy&) = delete;
    NamedCopy& operator=(const NamedCopy&) = delete;
    const std::string& Path() const { return FPath; }

private:
    std::filesystem::path FDir;
    std::string FPath;
};

// What the window shows, in UTF-8: the file system's encoding.
std::string WindowTitle(const TKorvaneForm& form) {
    return form.Widget()->windowTitle().toStdString();
}

// Notes the file the open dialog starts on, then answers it.
TDialogRecorder::TAnswer NoteStartingFile(std::string& file, TDialogRecorder::TAnswer answer) {
    // The string is captured by reference and written when the dialog appears, so it must outlive
    // the command that shows it. The cast requires a file dialog; with no file selected, value(0)
    // gives an empty name.
    return [&file, answer](QDialog& dialog) {
        file = static_cast<QFileDialog&>(dialog).selectedFiles().value(0).toStdString();
        return answer(dialog);
    };
}

// File names are the file system's bytes, whatever the connection's character set.
class FileNameTest : public MainWindowTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(FileNameTest, OpenDatabaseOpensAndReopensTheFile) {
    NamedCopy copy(GetParam());
    auto& form = Start({});
    dialogs.Answer(TDialogRecorder::ChooseFile(copy.Path()));
    form.Opentable1->Action()->trigger();

    EXPECT_EQ(ErrorBoxes(), std::vector<std::string>{});
    ASSERT_TRUE(form.IBDatabase->Connected());
    EXPECT_EQ(form.IBDatabase->DatabaseName(), copy.Path());
    EXPECT_EQ(WindowTitle(form), "Korvane [" + copy.Path() + "]");
    EXPECT_EQ(ListedTables(), (std::vector<std::string>{"NAMED_ONE"}));

    std::string startingFile;
    // The second round accepts the file the dialog itself offers. It succeeds only if the name
    // survives the way into the dialog and back unchanged.
    dialogs.Answer(NoteStartingFile(startingFile, TDialogRecorder::Accept()));
    form.Opentable1->Action()->trigger();
    EXPECT_EQ(startingFile, copy.Path());
    EXPECT_EQ(ErrorBoxes(), std::vector<std::string>{});
    EXPECT_TRUE(form.IBDatabase->Connected());
    EXPECT_EQ(form.IBDatabase->DatabaseName(), copy.Path());
    Close();  // before the file goes
}

// The command line's name keeps its letters outside ASCII as they are.
TEST_P(FileNameTest, CommandLineNameShowsInTheCaptionAndTheDialogs) {
    NamedCopy copy(GetParam());
    // The password variable is unset while the test runs, so that the login dialog comes up and
    // its text can be checked. The answer to it is queued before Start because the dialog appears
    // during the start.
    ScopedEnv installation("ISC_PASSWORD", std::nullopt);
    const std::string name = UpCaseStr(RelativeArgument(copy.Path()));
    dialogs.Answer(TDialogRecorder::Login("SYSDBA", "masterkey"));
    auto& form = Start({RelativeArgument(copy.Path())});

    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].Text, name) << "the login dialog's database name";
    ASSERT_TRUE(form.IBDatabase->Connected());
    EXPECT_EQ(WindowTitle(form), "Korvane [" + name + "]");

    std::string startingFile;
    dialogs.Answer(NoteStartingFile(startingFile, TDialogRecorder::Cancel()));
    form.Opentable1->Action()->trigger();
    // Just the last part is compared, since the window was given a relative path and the dialog
    // may report a full one.
    EXPECT_EQ(std::filesystem::path(startingFile).filename(), UpCaseStr(GetParam()));
    Close();  // before the file goes
}

TEST_P(FileNameTest, SecondProcessOpensTheFile) {
    NamedCopy copy(GetParam());
    auto& form = Start({});
    RecordedStarts starts;
    dialogs.Answer(TDialogRecorder::ChooseFile(copy.Path(), true));
    form.Newtable1->Action()->trigger();
    ASSERT_EQ(starts.Starts().size(), 1u);
    const std::string relative = std::filesystem::relative(copy.Path()).string();
    EXPECT_EQ(starts.Starts()[0].arguments, (std::vector<std::string>{relative, "/RO"}));

    QProcess probe;
    probe.start(KORVANE_PROBE, ToQStringList(starts.Starts()[0].arguments));
    ASSERT_TRUE(probe.waitForFinished(60000));
    EXPECT_EQ(probe.exitCode(), 0);
    EXPECT_EQ(ProbeLines(probe),
              (std::vector<std::string>{"caption=Korvane [" + UpCaseStr(relative) + "]", "readonly=1",
                                        "table=NAMED_ONE", "ready"}));
}

INSTANTIATE_TEST_SUITE_P(Names, FileNameTest, ::testing::Values("čaj.fdb", "日.fdb"),
                         [](const auto& info) { return info.index == 0 ? "Czech" : "Cjk"; });

TEST_F(MainWindowTest, AboutShowsThreeLinesInAnInformationBox) {
    auto& form = Start({});
    QStringList buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Buttons and icon are read while the box is open, because the recorder's entry is checked
    // only after it has closed. The returned value stands for a click on OK.
    dialogs.Answer([&](QDialog& dialog) {
        auto& box = static_cast<QMessageBox&>(dialog);
        for (auto* button : box.buttons()) buttons << button->text();
        icon = box.icon();
        return static_cast<int>(QMessageBox::Ok);
    });
    form.About1->Action()->trigger();

    ASSERT_EQ(dialogs.Shown().size(), 1u);
    const auto& shown = dialogs.Shown()[0];
    EXPECT_EQ(shown.Kind, "MessageDlg");
    EXPECT_EQ(shown.Caption, "Information");
    EXPECT_EQ(icon, QMessageBox::Information);
    EXPECT_EQ(buttons, QStringList{"OK"});
    // Three lines mean exactly two "\r\n" breaks in the text; a bare "\n" would not split and the
    // count would fail.
    const auto lines = QString::fromStdString(shown.Text).split("\r\n");
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], "Korvane v.1.11");
    EXPECT_FALSE(lines[1].isEmpty());
    EXPECT_FALSE(lines[2].isEmpty());
}

}  // namespace
}  // namespace korvanetest
