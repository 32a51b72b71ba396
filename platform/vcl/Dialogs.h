// Dialogs: message boxes, the input box, the login dialog, the open, save and
// find dialogs, and the seam through which every modal dialog is run.
#pragma once

#include <memory>
#include <string>

#include "platform/vcl/Controls.h"

class QDialog;
class QFileDialog;

namespace vcl {

// Every modal dialog of the window layer (error box, message box, input box,
// open and save dialogs, login dialog) is built as a QDialog and run through
// this seam, so a test can answer it instead of a user.
class TDialogSeam {
public:
    virtual ~TDialogSeam() = default;
    // Runs the dialog modally and gives its result (QDialog::DialogCode, or the
    // QMessageBox::StandardButton pressed for a message box).
    virtual int Run(QDialog& dialog) = 0;
};
TDialogSeam& DialogSeam();           // the seam in force; by default the real modal loop
void SetDialogSeam(TDialogSeam* seam);  // nullptr: back to the real modal loop

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn : unsigned {
    mbYes = 1u << 0, mbNo = 1u << 1, mbOK = 1u << 2, mbCancel = 1u << 3,
    mbAbort = 1u << 4, mbRetry = 1u << 5, mbIgnore = 1u << 6,
};
using TMsgDlgButtons = unsigned;

using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;
constexpr TModalResult mrAbort = 3;
constexpr TModalResult mrRetry = 4;
constexpr TModalResult mrIgnore = 5;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;

// A message box captioned by its type ("Information", "Warning", "Error",
// "Confirm"; mtCustom: the application title) with that type's icon and the
// given buttons; returns the button pressed as mr*.
TModalResult MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons,
                        int helpContext);
// A message box captioned by the application title, with one OK button.
void ShowMessage(const std::string& text);
// The application's error box: caption, message and an error icon.
void ShowErrorBox(const std::string& caption, const std::string& text);

// A one-line input box of at most 255 characters with OK and Cancel (Esc); it
// starts with value wholly selected. True for OK, and value is then the text.
bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value);

// The database login dialog: shows the database name (the file system's bytes),
// edits the user name and the password (masked). True for OK.
bool LoginDialog(const std::string& databaseName, std::string& userName, std::string& password);

enum TOpenOption : unsigned {
    ofReadOnly = 1u << 0,
    ofOverwritePrompt = 1u << 1,
    ofHideReadOnly = 1u << 2,
    ofNoChangeDir = 1u << 3,
    ofPathMustExist = 1u << 8,
    ofFileMustExist = 1u << 9,
    ofEnableSizing = 1u << 19,
};
using TOpenOptions = unsigned;

// The open dialog. Filter is "Text|*.a; *.b|Text|*.c": pairs of a description
// and ";"-separated patterns, matched in any letter case. Unless ofHideReadOnly
// is set it shows an "Open as read-only" box: it starts as ofReadOnly says, and
// a confirmed dialog reports its state in ofReadOnly. A confirmed dialog also
// remembers FileName for the next showing; a cancelled one changes nothing.
// FileName and InitialDir are the file system's bytes, not code-page text.
class TOpenDialog : public TComponent {
public:
    explicit TOpenDialog(TComponent* AOwner);
    ~TOpenDialog() override;

    const std::string& Title() const { return FTitle; }
    void SetTitle(const std::string& title) { FTitle = title; }
    const std::string& Filter() const { return FFilter; }
    void SetFilter(const std::string& filter) { FFilter = filter; }
    int FilterIndex() const { return FFilterIndex; }  // 1-based
    void SetFilterIndex(int index) { FFilterIndex = index; }
    TOpenOptions Options() const { return FOptions; }
    void SetOptions(TOpenOptions options) { FOptions = options; }
    const std::string& FileName() const { return FFileName; }
    void SetFileName(const std::string& name) { FFileName = name; }
    const std::string& InitialDir() const { return FInitialDir; }
    void SetInitialDir(const std::string& dir) { FInitialDir = dir; }
    const std::string& DefaultExt() const { return FDefaultExt; }
    void SetDefaultExt(const std::string& ext) { FDefaultExt = ext; }

    virtual bool Execute();

protected:
    // The dialog as this component's settings describe it, ready to run.
    std::unique_ptr<QFileDialog> BuildDialog(bool forSaving) const;
    // Takes the confirmed dialog's file and read-only state.
    void TakeResult(const QFileDialog& dialog);

private:
    std::string FTitle;
    std::string FFilter;
    int FFilterIndex = 1;
    TOpenOptions FOptions = ofHideReadOnly | ofEnableSizing;
    std::string FFileName;
    std::string FInitialDir;
    std::string FDefaultExt;
};

// The save dialog: DefaultExt is added to a name typed without one; with
// ofOverwritePrompt an existing file is replaced only after a Yes.
class TSaveDialog : public TOpenDialog {
public:
    explicit TSaveDialog(TComponent* AOwner);
    bool Execute() override;
};

enum TFindOption : unsigned {
    frDown = 1u << 0,
    frFindNext = 1u << 1,
    frHideMatchCase = 1u << 2,
    frHideWholeWord = 1u << 3,
    frHideUpDown = 1u << 4,
    frMatchCase = 1u << 5,
    frWholeWord = 1u << 11,
};
using TFindOptions = unsigned;

class FindDialogWindow;

// The modeless find dialog. Execute shows it, or brings it to the front. Every
// press of "Find Next" first takes the options from its controls, then fires
// OnFind; a press works also while an earlier OnFind runs in ProcessMessages.
class TFindDialog : public TComponent {
public:
    explicit TFindDialog(TComponent* AOwner);
    ~TFindDialog() override;

    std::string FindText() const;
    void SetFindText(const std::string& text);
    TFindOptions Options() const { return FOptions; }
    void SetOptions(TFindOptions options);

    void Execute();
    void CloseDialog();
    bool Visible() const;

    TNotifyEvent OnFind;

    // For the window layer and its tests: the dialog window, nullptr before the first Execute.
    QDialog* Window() const;

private:
    friend class FindDialogWindow;
    void FindNextPressed();
    std::string FFindText;
    TFindOptions FOptions = frDown;
    std::unique_ptr<FindDialogWindow> FWindow;
};

}  // namespace vcl
