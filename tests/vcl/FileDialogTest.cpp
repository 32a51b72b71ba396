// The open and save dialogs: filters, the read-only box, remembered state,
// the overwrite prompt.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/vcl/DialogRecorder.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FileFilter.h"

using namespace vcl;

namespace {

// Whether one of a Qt name filter's patterns matches the name.
bool Matches(const QString& nameFilter, const QString& name) {
    // The patterns are in the last pair of parentheses, after any that belong to the description:
    // for "Text (*.txt) (*.txt *.csv)" this leaves "*.txt *.csv". The expression built from each
    // one is anchored and case-sensitive, so the filter's own patterns must provide for matching
    // in any case.
    QString patterns = nameFilter.section('(', -1).chopped(1);
    for (const QString& pattern : patterns.split(' ', Qt::SkipEmptyParts))
        if (QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern)).match(name).hasMatch())
            return true;
    return false;
}

TEST(FileFilter, EachPairBecomesANameFilterMatchedInAnyCase) {
    // The text alternates description and patterns between bars, so four parts make two filters;
    // semicolons separate the patterns within a part.
    QStringList filters = QtNameFilters("Interbase (*.GDB)|*.GDB; *.DB|All files (*.*)|*.*");
    ASSERT_EQ(filters.size(), 2);
    EXPECT_TRUE(filters[0].startsWith("Interbase (*.GDB) ("));
    for (const char* name : {"EMPLOYEE.GDB", "employee.gdb", "Mixed.Gdb", "x.db", "X.DB"})
        EXPECT_TRUE(Matches(filters[0], name)) << name;
    // The whole name has to match: "gdb" has no dot, and "a.gdb.txt" goes on after the extension.
    for (const char* name : {"employee.fdb", "gdb", "a.gdb.txt"})
        EXPECT_FALSE(Matches(filters[0], name)) << name;
    // "*.*" means every file, as on the system the filter texts come from.
    for (const char* name : {"anything.txt", "nodot", ".hidden"})
        EXPECT_TRUE(Matches(filters[1], name)) << name;
}

// Gives each test its own recorder, temporary folder and open dialog, so no file name or option is
// carried over from another test.
struct OpenDialogs : ::testing::Test {
    TDialogRecorder Recorder;
    QTemporaryDir Dir;
    TOpenDialog Dialog{nullptr};

    // Creates an empty file in the temporary folder and returns its full path; the file is closed
    // when the QFile goes out of scope. An existing file of that name is emptied.
    QString Touch(const char* name) {
        QString path = Dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return path;
    }
    void SetUp() override {
        Dialog.SetTitle("Open table");
        Dialog.SetFilter("Interbase (*.GDB)|*.GDB; *.DB|All files (*.*)|*.*");
        Dialog.SetOptions(ofPathMustExist | ofFileMustExist);
    }
};

TEST_F(OpenDialogs, TheReadOnlyBoxStateIsReportedAndStartsTheNextShowing) {
    std::string first = Touch("first.gdb").toStdString();
    Recorder.Answer([&](QDialog& dialog) {
        auto& files = static_cast<QFileDialog&>(dialog);
        EXPECT_EQ(files.windowTitle(), "Open table");
        EXPECT_EQ(files.fileMode(), QFileDialog::ExistingFile);
        // The read-only box is a widget added to Qt's own dialog, which a native dialog would not
        // show.
        EXPECT_TRUE(files.testOption(QFileDialog::DontUseNativeDialog));
        auto* box = files.findChild<QCheckBox*>("ReadOnlyBox");
        EXPECT_NE(box, nullptr);
        // EXPECT_NE does not stop the answer, so the pointer is tested again before use.
        EXPECT_FALSE(box && box->isChecked());
        // The second argument of ChooseFile is the state to leave the read-only box in.
        return TDialogRecorder::ChooseFile(first, true)(dialog);
    });
    ASSERT_TRUE(Dialog.Execute());
    EXPECT_EQ(Dialog.FileName(), first);
    EXPECT_TRUE(Dialog.Options() & ofReadOnly);
    EXPECT_EQ(Recorder.Shown()[0].Kind, "OpenDialog");

    Recorder.Answer([&](QDialog& dialog) {
        EXPECT_TRUE(dialog.findChild<QCheckBox*>("ReadOnlyBox")->isChecked());
        // value(0) gives an empty string when nothing is selected, so that case fails the
        // comparison and does not crash.
        EXPECT_EQ(static_cast<QFileDialog&>(dialog).selectedFiles().value(0).section('/', -1), "first.gdb");
        return TDialogRecorder::ChooseFile(first, false)(dialog);
    });
    ASSERT_TRUE(Dialog.Execute());
    EXPECT_FALSE(Dialog.Options() & ofReadOnly);
    // Reporting the box touches ofReadOnly alone; the options set in SetUp are still there.
    EXPECT_EQ(Dialog.Options() & (ofPathMustExist | ofFileMustExist), ofPathMustExist | ofFileMustExist);
}

TEST_F(OpenDialogs, ACancelledDialogChangesNothing) {
    std::string first = Touch("first.gdb").toStdString();
    Recorder.Answer(TDialogRecorder::ChooseFile(first, true));
    ASSERT_TRUE(Dialog.Execute());
    Recorder.Answer([&](QDialog& dialog) {
        // Picks another file and clears the box but drops the result, so the dialog is rejected
        // with its controls already changed.
        TDialogRecorder::ChooseFile(Touch("other.gdb").toStdString(), false)(dialog);
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(Dialog.Execute());
    EXPECT_EQ(Dialog.FileName(), first);
    EXPECT_TRUE(Dialog.Options() & ofReadOnly);
}

TEST_F(OpenDialogs, HideReadOnlyShowsNoBox) {
    // Replaces the whole option set from SetUp, including the two that demand existing paths.
    Dialog.SetOptions(ofHideReadOnly);
    Recorder.Answer([](QDialog& dialog) {
        EXPECT_EQ(dialog.findChild<QCheckBox*>("ReadOnlyBox"), nullptr);
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(Dialog.Execute());
    // The box check sits inside the answer, so the answer must have been used for the test to mean
    // anything.
    EXPECT_EQ(Recorder.Pending(), 0);
}

TEST_F(OpenDialogs, SavingOverAFileAsksAndNoShowsTheDialogAgain) {
    TSaveDialog save(nullptr);
    save.SetDefaultExt("txt");
    save.SetFilter("Text files (*.txt)|*.txt|CSV text files (*.csv)|*.csv|All (*.*)|*.*");
    save.SetOptions(ofOverwritePrompt | ofHideReadOnly | ofEnableSizing);
    std::string existing = Touch("export.txt").toStdString();
    // Four answers for one Execute: choose the file, refuse to replace it, choose it again, agree.
    Recorder.Answer(TDialogRecorder::ChooseFile(existing));
    Recorder.Answer(TDialogRecorder::Press(QMessageBox::No));
    Recorder.Answer(TDialogRecorder::ChooseFile(existing));
    Recorder.Answer(TDialogRecorder::Press(QMessageBox::Yes));
    ASSERT_TRUE(save.Execute());
    EXPECT_EQ(save.FileName(), existing);
    ASSERT_EQ(Recorder.Shown().size(), 4u);
    EXPECT_EQ(Recorder.Shown()[0].Kind, "SaveDialog");
    EXPECT_EQ(Recorder.Shown()[1].Kind, "OverwritePrompt");
    EXPECT_EQ(Recorder.Shown()[1].Text, existing + " already exists.\nDo you want to replace it?");
    EXPECT_EQ(Recorder.Shown()[2].Kind, "SaveDialog");

    Recorder.Answer(TDialogRecorder::ChooseFile(Dir.filePath("new").toStdString()));
    ASSERT_TRUE(save.Execute());
    // "new" has no extension, so the default one is added and the name becomes "new.txt".
    EXPECT_EQ(save.FileName(), Dir.filePath("new.txt").toStdString());
    // The recorder keeps counting through the test: four entries from before plus this one save
    // dialog.
    EXPECT_EQ(Recorder.Shown().size(), 5u);  // a new file asks nothing
}

// Links count as the names they are: writing through one that points nowhere
// would make its target unasked.
TEST_F(OpenDialogs, SavingOverALinkThatPointsNowhereAsksToo) {
    TSaveDialog save(nullptr);
    save.SetOptions(ofOverwritePrompt | ofHideReadOnly);
    const QString target = Dir.filePath("target.txt");
    const QString link = Dir.filePath("link.txt");
    // Makes link.txt point to target.txt without creating the target. QFile::exists follows links
    // and says false for such a link, so it cannot by itself tell that the name is taken.
    ASSERT_TRUE(QFile::link(target, link));
    Recorder.Answer(TDialogRecorder::ChooseFile(link.toStdString()));
    Recorder.Answer(TDialogRecorder::Press(QMessageBox::No));
    // After No the dialog comes up again, finds no answer and is cancelled; that second showing is
    // the third entry counted below.
    EXPECT_FALSE(save.Execute());
    ASSERT_EQ(Recorder.Shown().size(), 3u);
    EXPECT_EQ(Recorder.Shown()[1].Kind, "OverwritePrompt");
    EXPECT_FALSE(QFile::exists(target));

    Recorder.Answer(TDialogRecorder::ChooseFile(link.toStdString()));
    Recorder.Answer(TDialogRecorder::Press(QMessageBox::Yes));
    ASSERT_TRUE(save.Execute());
    EXPECT_EQ(save.FileName(), link.toStdString());
}

// File names are the file system's bytes (UTF-8), whatever the code page holds.
TEST_F(OpenDialogs, NamesOutsideTheCodePageAreTheFileSystemsBytes) {
    TSaveDialog save(nullptr);
    save.SetOptions(ofOverwritePrompt | ofHideReadOnly);
    // The first literal is split because "a" is a hexadecimal digit and would otherwise be read as
    // part of \x8D. In the other name a dot follows the escape, so no split is needed.
    for (const char* name : {"\xC4\x8D" "aj.txt", "\xE6\x97\xA5.txt"}) {  // "čaj.txt", a CJK letter
        const std::string path = Touch(name).toStdString();
        Recorder.Answer(TDialogRecorder::ChooseFile(path));
        Recorder.Answer(TDialogRecorder::Press(QMessageBox::Yes));
        ASSERT_TRUE(save.Execute());
        EXPECT_EQ(save.FileName(), path);
        // The prompt was the last dialog shown, and it has to carry the name's bytes unchanged as
        // well.
        EXPECT_EQ(Recorder.Shown().back().Text, path + " already exists.\nDo you want to replace it?");

        std::string startsOn;
        // Notes which file the next showing starts on, then rejects it: the remembered name must
        // survive the way back into Qt too.
        Recorder.Answer([&](QDialog& dialog) {
            startsOn = static_cast<QFileDialog&>(dialog).selectedFiles().value(0).toStdString();
            return int(QDialog::Rejected);
        });
        EXPECT_FALSE(save.Execute());
        EXPECT_EQ(startsOn, path);
    }
}

// Korvane keeps no settings: the dialogs, run in a process of their own, leave
// nothing in the user's home (Qt's dialog would keep its folder history there).
TEST(FileDialogSettings, TheDialogsWriteNothingInTheUsersHome) {
    QTemporaryDir home;
    // The chosen files get a folder apart from the home, or they would be counted as something
    // left behind.
    QTemporaryDir files;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home.path());
    // Set as well as HOME, because an inherited value would send settings to a place this test
    // does not look at.
    environment.insert("XDG_CONFIG_HOME", home.filePath(".config"));
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(KORVANE_FILE_DIALOG_PROBE, {files.path()});
    // Waits up to 60 seconds for the process to end, since settings may be written as late as its
    // exit.
    ASSERT_TRUE(probe.waitForFinished(60000));
    EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
    // The probe returns 0 when both dialogs were accepted; without that, an empty home would show
    // nothing.
    EXPECT_EQ(probe.exitCode(), 0);

    std::vector<std::string> left;
    // Settings usually live under names that start with a dot, which the iterator skips unless
    // Hidden is given.
    QDirIterator entries(home.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) left.push_back(entries.next().toStdString());
    // Comparing lists, and not just a count, makes a failure print the paths that were left.
    EXPECT_EQ(left, std::vector<std::string>{});
}

}  // namespace
