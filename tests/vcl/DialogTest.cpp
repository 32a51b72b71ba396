// The error box, message and input boxes, the login dialog and the dialog seam.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <stdexcept>

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/DialogRecorder.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "tests/vcl/WindowFixture.h"

using namespace vcl;

namespace {

// The recorder stands in for the user: it notes each dialog's kind, caption and text, and runs the
// queued answers in order. A dialog without an answer counts as cancelled.
struct Dialogs : ::testing::Test {
    TDialogRecorder Recorder;
    void SetUp() override { Application->SetTitle("Korvane"); }
};

TEST_F(Dialogs, WhatLeavesAHandlerIsShownCaptionedByTheTitleAndAbortIsSilent) {
    Guard([] { throw rtl::Exception("Database name is missing"); });
    Guard([] { rtl::Abort(); });
    Guard([] { throw std::runtime_error("plain"); });
    Guard([] { throw rtl::Exception("\x8a\x9e"); });  // in WIN1250
    // Four handlers ran but three boxes appear, since Abort shows nothing; the entry after the
    // first is therefore "plain".
    ASSERT_EQ(Recorder.Shown().size(), 3u);
    EXPECT_EQ(Recorder.Shown()[0].Kind, "ErrorBox");
    EXPECT_EQ(Recorder.Shown()[0].Caption, "Korvane");
    EXPECT_EQ(Recorder.Shown()[0].Text, "Database name is missing");
    EXPECT_EQ(Recorder.Shown()[1].Text, "plain");
    // Exception texts are in the code page, so bytes 8A and 9E have to arrive in the box as U+0160
    // and U+017E.
    EXPECT_EQ(Recorder.Shown()[2].Text, "\u0160\u017e");
}

TEST_F(Dialogs, AnExceptionFromAQtSignalEndsInTheErrorBox) {
    TForm form(nullptr);
    auto* box = new TCheckBox(&form);
    box->SetParent(&form);
    // Qt does not support exceptions passing through its signal delivery, so this one has to be
    // caught before control returns to Qt.
    box->OnClick = [](TObject*) { throw rtl::EConvertError("'x' is not a valid integer value"); };
    vcltest::ShowActive(form);
    // A check box reacts on its mark and label, not on its whole area; a point near the left edge
    // hits the mark whatever the width.
    QTest::mouseClick(box->Widget(), Qt::LeftButton, {}, QPoint(5, 8));
    // The box was toggled before OnClick ran, and the exception does not undo that.
    EXPECT_TRUE(box->Checked());
    ASSERT_EQ(Recorder.Shown().size(), 1u);
    EXPECT_EQ(Recorder.Shown()[0].Text, "'x' is not a valid integer value");
}

TEST_F(Dialogs, TheInformationBoxHasItsCaptionIconAndOneOkButton) {
    // An answer is a function that gets the open dialog and returns its result code, so it can
    // also inspect the dialog's controls.
    Recorder.Answer([](QDialog& dialog) {
        auto& box = static_cast<QMessageBox&>(dialog);
        EXPECT_EQ(box.icon(), QMessageBox::Information);
        EXPECT_EQ(box.buttons().size(), 1);
        EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
        return int(QMessageBox::Ok);
    });
    EXPECT_EQ(MessageDlg("Korvane v.1.11\r\nline 2\r\nline 3", mtInformation, mbOK, 0), mrOk);
    ASSERT_EQ(Recorder.Shown().size(), 1u);
    EXPECT_EQ(Recorder.Shown()[0].Kind, "MessageDlg");
    EXPECT_EQ(Recorder.Shown()[0].Caption, "Information");
    EXPECT_EQ(Recorder.Shown()[0].Text, "Korvane v.1.11\r\nline 2\r\nline 3");
    // Nothing left in the queue means the answer ran, and with it the checks inside it.
    EXPECT_EQ(Recorder.Pending(), 0);
}

TEST_F(Dialogs, MessageBoxesReportTheButtonPressed) {
    Recorder.Answer(TDialogRecorder::Press(QMessageBox::No));
    EXPECT_EQ(MessageDlg("Sure?", mtConfirmation, mbYes | mbNo, 0), mrNo);
    Recorder.Answer(TDialogRecorder::Press(QMessageBox::Cancel));
    // The same Qt button gives a different code by entry point: MessageDlg returns mr values,
    // MessageBox returns ID values.
    EXPECT_EQ(Application->MessageBox("Go on?", "Question", MB_OKCANCEL), IDCANCEL);
    EXPECT_EQ(Recorder.Shown()[0].Caption, "Confirm");
    EXPECT_EQ(Recorder.Shown()[1].Caption, "Question");
}

TEST_F(Dialogs, TheInputBoxStartsWithTheValueSelectedAndHoldsAtMost255Characters) {
    Recorder.Answer([](QDialog& dialog) {
        auto* edit = dialog.findChild<QLineEdit*>("Value");
        EXPECT_EQ(edit->maxLength(), 255);
        EXPECT_EQ(edit->selectedText(), "%d");
        // The line edit cuts the 300 characters to its maxLength, so 255 come back in value.
        edit->setText(QString(300, 'x'));
        return int(QDialog::Accepted);
    });
    std::string value = "%d";
    EXPECT_TRUE(InputQuery("Input", "Counting mask (mask with one %d parameter)", value));
    EXPECT_EQ(value, std::string(255, 'x'));
    EXPECT_EQ(Recorder.Shown()[0].Kind, "InputQuery");
    EXPECT_EQ(Recorder.Shown()[0].Caption, "Input");
    // The prompt is plain text and not a format string: its %d stays as written.
    EXPECT_EQ(Recorder.Shown()[0].Text, "Counting mask (mask with one %d parameter)");
}

TEST_F(Dialogs, EscAndCancelLeaveTheValueAsItWas) {
    // Goes through the real key handling: Esc rejects the dialog, and the answer passes on the
    // result the dialog then holds.
    Recorder.Answer([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("Value")->setText("typed");
        QTest::keyClick(&dialog, Qt::Key_Escape);
        return dialog.result();
    });
    Recorder.Answer(TDialogRecorder::Cancel());
    std::string value = "1";
    EXPECT_FALSE(InputQuery("Input", "Start number", value));
    EXPECT_FALSE(InputQuery("Input", "Start number", value));
    // Neither "typed" nor the second, cancelled showing reached the caller's string.
    EXPECT_EQ(value, "1");
}

TEST_F(Dialogs, TheLoginDialogShowsTheDatabaseAndMasksThePassword) {
    Recorder.Answer([](QDialog& dialog) {
        EXPECT_EQ(dialog.findChild<QLineEdit*>("UserName")->text(), "sysdba");
        EXPECT_EQ(dialog.findChild<QLineEdit*>("Password")->echoMode(), QLineEdit::Password);
        // Login() makes an answer; calling it here fills in the fields and returns the result
        // after the checks above have run.
        return TDialogRecorder::Login("SYSDBA", "secret")(dialog);
    });
    std::string user = "sysdba", password;
    EXPECT_TRUE(LoginDialog("/data/EMPLOYEE.FDB", user, password));
    EXPECT_EQ(user, "SYSDBA");
    EXPECT_EQ(password, "secret");
    EXPECT_EQ(Recorder.Shown()[0].Text, "/data/EMPLOYEE.FDB");

    // Puts back the starting values, so a change made by the cancelled showing would be seen.
    user = "sysdba";
    password.clear();
    EXPECT_FALSE(LoginDialog("/data/EMPLOYEE.FDB", user, password));  // no answer: cancelled
    EXPECT_EQ(user, "sysdba");
}

}  // namespace
