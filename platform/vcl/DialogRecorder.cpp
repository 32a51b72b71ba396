/*
 * Answers modal dialogs from a queue while it is the installed seam. Run notes what a dialog
 * shows, takes the oldest queued answer and lets it fill in the controls and give the result,
 * without starting a modal loop itself. The ready-made answers run later, so they hold copies of
 * their arguments. Recorders may nest, but must be destroyed in reverse order of creation, since
 * each puts back the seam it found.
 */
#include "platform/vcl/DialogRecorder.h"

#include <QCheckBox>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

namespace vcl {

namespace {

std::string LabelText(const QDialog& dialog, const char* name) {
    auto* label = dialog.findChild<QLabel*>(name);
    return label ? label->text().toStdString() : std::string();
}

std::string TextOf(const QDialog& dialog) {
    if (auto* box = qobject_cast<const QMessageBox*>(&dialog)) return box->text().toStdString();
    if (dialog.objectName() == "InputQuery") return LabelText(dialog, "Prompt");
    if (dialog.objectName() == "LoginDialog") return LabelText(dialog, "DatabaseName");
    return {};
}

void SetEditText(QDialog& dialog, const char* name, const std::string& text) {
    if (auto* edit = dialog.findChild<QLineEdit*>(name)) edit->setText(QString::fromStdString(text));
}

}  // namespace

TDialogRecorder::TDialogRecorder() : FPrevious(&DialogSeam()) { SetDialogSeam(this); }

TDialogRecorder::~TDialogRecorder() { SetDialogSeam(FPrevious); }

int TDialogRecorder::Run(QDialog& dialog) {
    // The record is made before the answer acts, so it holds what the dialog showed at first.
    FShown.push_back({dialog.objectName().toStdString(), dialog.windowTitle().toStdString(),
                      TextOf(dialog)});
    if (FAnswers.empty()) return Cancel()(dialog);
    // The answer leaves the queue before it runs, so a dialog opened from within it takes the next
    // answer.
    TAnswer answer = std::move(FAnswers.front());
    FAnswers.pop_front();
    return answer(dialog);
}

TDialogRecorder::TAnswer TDialogRecorder::Accept() {
    return [](QDialog& dialog) -> int {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        if (box == nullptr) return QDialog::Accepted;
        for (QMessageBox::StandardButton b : {QMessageBox::Ok, QMessageBox::Yes})
            if (box->standardButtons() & b) return b;
        // With neither OK nor Yes the first button listed counts as pressed; one that is not a
        // standard button gives NoButton.
        return box->buttons().isEmpty() ? QMessageBox::NoButton : box->standardButton(box->buttons().first());
    };
}

TDialogRecorder::TAnswer TDialogRecorder::Cancel() {
    return [](QDialog& dialog) -> int {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        if (box == nullptr) return QDialog::Rejected;
        // Cancel wins over No: a box with Yes, No and Cancel gives Cancel, one with Yes and No
        // gives No, and a lone OK gives NoButton.
        for (QMessageBox::StandardButton b : {QMessageBox::Cancel, QMessageBox::No})
            if (box->standardButtons() & b) return b;
        return QMessageBox::NoButton;
    };
}

TDialogRecorder::TAnswer TDialogRecorder::Press(int standardButton) {
    return [standardButton](QDialog&) { return standardButton; };
}

TDialogRecorder::TAnswer TDialogRecorder::Type(const std::string& text) {
    return [text](QDialog& dialog) -> int {
        SetEditText(dialog, "Value", text);
        return QDialog::Accepted;
    };
}

TDialogRecorder::TAnswer TDialogRecorder::Login(const std::string& userName,
                                                const std::string& password) {
    return [userName, password](QDialog& dialog) -> int {
        SetEditText(dialog, "UserName", userName);
        SetEditText(dialog, "Password", password);
        return QDialog::Accepted;
    };
}

TDialogRecorder::TAnswer TDialogRecorder::ChooseFile(const std::string& path, bool readOnly) {
    return [path, readOnly](QDialog& dialog) -> int {
        auto* files = qobject_cast<QFileDialog*>(&dialog);
        // Any other kind of dialog is rejected, so an answer queued for the wrong dialog does not
        // pass as OK.
        if (files == nullptr) return QDialog::Rejected;
        files->selectFile(QString::fromStdString(path));
        if (auto* box = files->findChild<QCheckBox*>("ReadOnlyBox")) box->setChecked(readOnly);
        return QDialog::Accepted;
    };
}

}  // namespace vcl
