/*
 * Shows message boxes and reports which button ended them. MessageDlg, ShowMessage and
 * ShowErrorBox all end in the RunMessageBox overload that takes Qt text, which runs the box
 * through DialogSeam and reduces the outcome to one button. MessageDlg uses the same table to turn
 * its flags into Qt buttons and the pressed button into a modal result.
 */
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/MessageBoxRun.h"
#include "platform/vcl/QtText.h"

namespace vcl {

QMessageBox::StandardButton RunMessageBox(const char* kind, QMessageBox::Icon icon,
                                          const std::string& caption, const std::string& text,
                                          QMessageBox::StandardButtons buttons) {
    // The converted QString arguments select the other overload, so this does not call itself.
    return RunMessageBox(kind, icon, ToQString(caption), ToQString(text), buttons);
}

QMessageBox::StandardButton RunMessageBox(const char* kind, QMessageBox::Icon icon,
                                          const QString& caption, const QString& text,
                                          QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, caption, text, buttons);
    box.setObjectName(kind);
    int result = DialogSeam().Run(box);
    // Only a button that was offered counts as an answer. A plain dialog code does not:
    // QDialog::Rejected is 0, which testFlag finds only in an empty set.
    if (buttons.testFlag(static_cast<QMessageBox::StandardButton>(result)))
        return static_cast<QMessageBox::StandardButton>(result);
    QAbstractButton* escape = box.escapeButton();
    return escape ? box.standardButton(escape) : QMessageBox::NoButton;
}

namespace {

struct DlgType {
    const char* Caption;
    QMessageBox::Icon Icon;
};

// A null caption tells MessageDlg to use the application's title; mtCustom gets this, and so does
// a value outside the enum.
DlgType DlgTypeOf(TMsgDlgType type) {
    switch (type) {
        case mtWarning: return {"Warning", QMessageBox::Warning};
        case mtError: return {"Error", QMessageBox::Critical};
        case mtInformation: return {"Information", QMessageBox::Information};
        case mtConfirmation: return {"Confirm", QMessageBox::Question};
        case mtCustom: break;
    }
    return {nullptr, QMessageBox::NoIcon};
}

struct ButtonPair {
    TMsgDlgBtn Btn;
    QMessageBox::StandardButton Qt;
    TModalResult Result;
};

// A flag without a row here puts no button in the box, so a new button needs its row to be both
// shown and reported.
constexpr ButtonPair Buttons[] = {
    {mbYes, QMessageBox::Yes, mrYes},       {mbNo, QMessageBox::No, mrNo},
    {mbOK, QMessageBox::Ok, mrOk},          {mbCancel, QMessageBox::Cancel, mrCancel},
    {mbAbort, QMessageBox::Abort, mrAbort}, {mbRetry, QMessageBox::Retry, mrRetry},
    {mbIgnore, QMessageBox::Ignore, mrIgnore},
};

}  // namespace

TModalResult MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons,
                        int /*helpContext: there is no help system*/) {
    DlgType kind = DlgTypeOf(type);
    QMessageBox::StandardButtons qtButtons;
    // mbYes | mbNo offers Yes and No; when No is pressed, the loop below finds its row and returns
    // mrNo.
    for (const ButtonPair& b : Buttons)
        if (buttons & b.Btn) qtButtons |= b.Qt;
    std::string caption = kind.Caption ? kind.Caption : Application->Title();
    QMessageBox::StandardButton pressed =
        RunMessageBox("MessageDlg", kind.Icon, caption, text, qtButtons);
    for (const ButtonPair& b : Buttons)
        if (b.Qt == pressed) return b.Result;
    // Reached when RunMessageBox returns NoButton, which has no row in the table.
    return mrCancel;
}

void ShowMessage(const std::string& text) {
    // Uses the same object name as MessageDlg, so the name alone does not tell the two apart at
    // the seam.
    RunMessageBox("MessageDlg", QMessageBox::NoIcon, Application->Title(), text, QMessageBox::Ok);
}

void ShowErrorBox(const std::string& caption, const std::string& text) {
    RunMessageBox("ErrorBox", QMessageBox::Critical, caption, text, QMessageBox::Ok);
}

}  // namespace vcl
