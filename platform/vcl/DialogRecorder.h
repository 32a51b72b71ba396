// A dialog seam for window tests: it records every modal dialog asked for and
// answers them in turn from a queue, so no test blocks on a dialog.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/Dialogs.h"

namespace vcl {

class TDialogRecorder : public TDialogSeam {
public:
    // An answer acts on the dialog as a user would and gives the dialog's result.
    using TAnswer = std::function<int(QDialog& dialog)>;

    struct TShownDialog {
        // "ErrorBox", "MessageDlg", "MessageBox", "InputQuery", "LoginDialog",
        // "OpenDialog", "SaveDialog", "OverwritePrompt"
        std::string Kind;
        std::string Caption;  // UTF-8
        std::string Text;     // UTF-8: the message, the prompt, or the login's database name
    };

    TDialogRecorder();   // installs itself as the seam
    ~TDialogRecorder() override;  // puts the previous seam back

    void Answer(TAnswer answer) { FAnswers.push_back(std::move(answer)); }
    const std::vector<TShownDialog>& Shown() const { return FShown; }
    int Pending() const { return static_cast<int>(FAnswers.size()); }

    // A dialog with no answer queued is cancelled (Esc).
    int Run(QDialog& dialog) override;

    // Ready-made answers.
    static TAnswer Accept();  // OK (the default button)
    static TAnswer Cancel();
    static TAnswer Press(int standardButton);  // a QMessageBox::StandardButton
    static TAnswer Type(const std::string& text);  // input box: replaces the text (UTF-8), OK
    static TAnswer Login(const std::string& userName, const std::string& password);
    // Open or save dialog: chooses path (ticks the read-only box when asked), then OK.
    static TAnswer ChooseFile(const std::string& path, bool readOnly = false);

private:
    TDialogSeam* FPrevious;
    std::deque<TAnswer> FAnswers;
    std::vector<TShownDialog> FShown;
};

}  // namespace vcl
