#include <QFileDialog>

#include <filesystem>
#include <system_error>

#include "platform/vcl/Dialogs.h"
#include "platform/vcl/MessageBoxRun.h"
#include "platform/vcl/QtText.h"

namespace vcl {

namespace {

// Any directory entry of that name, a link that points nowhere included:
// writing to such a link would create its target unasked.
bool EntryExists(const QString& fileName) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(FileNameFromQString(fileName), error));
}

}  // namespace

TSaveDialog::TSaveDialog(TComponent* AOwner) : TOpenDialog(AOwner) {}

// With ofOverwritePrompt, No to replacing an existing file shows the dialog again.
bool TSaveDialog::Execute() {
    std::unique_ptr<QFileDialog> dialog = BuildDialog(true);
    for (;;) {
        if (DialogSeam().Run(*dialog) != QDialog::Accepted) return false;
        QStringList files = dialog->selectedFiles();
        if (!(Options() & ofOverwritePrompt) || files.isEmpty() || !EntryExists(files.first())) break;
        const QString text = files.first() + " already exists.\nDo you want to replace it?";
        if (RunMessageBox("OverwritePrompt", QMessageBox::Warning, dialog->windowTitle(), text,
                          QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
            break;
    }
    TakeResult(*dialog);
    return true;
}

}  // namespace vcl
