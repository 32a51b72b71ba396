/*
 * Runs a Qt file dialog set up from the component's own fields. BuildDialog turns title, options,
 * filters, folder and file name into a QFileDialog for opening or saving, and Execute passes it to
 * DialogSeam. After acceptance TakeResult copies the file, filter and read-only choice back, so
 * the next run starts from them; a cancelled dialog changes none of them.
 */
#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QSettings>

#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FileFilter.h"
#include "platform/vcl/QtText.h"

namespace vcl {

namespace {

// Qt's file dialog writes its folder history to Qt's user settings when it goes.
// The program keeps no settings, so those are put where no file can be made:
// /dev/null is no folder, for any user, root included.
void KeepNoQtSettings() {
    // Each format has a path of its own, so both are redirected.
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, "/dev/null");
}

}  // namespace

TOpenDialog::TOpenDialog(TComponent* AOwner) : TComponent(AOwner) {}

TOpenDialog::~TOpenDialog() = default;

bool TOpenDialog::Execute() {
    std::unique_ptr<QFileDialog> dialog = BuildDialog(false);
    if (DialogSeam().Run(*dialog) != QDialog::Accepted) return false;
    TakeResult(*dialog);
    return true;
}

std::unique_ptr<QFileDialog> TOpenDialog::BuildDialog(bool forSaving) const {
    // Has to come before the dialog is made, because setPath does not affect QSettings objects
    // that already exist.
    KeepNoQtSettings();
    auto dialog = std::make_unique<QFileDialog>();
    dialog->setObjectName(forSaving ? "SaveDialog" : "OpenDialog");
    // The read-only box below is added to the layout of Qt's own dialog; a native one would not
    // show it.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setOption(QFileDialog::HideNameFilterDetails);
    dialog->setWindowTitle(ToQString(FTitle.empty() ? (forSaving ? "Save As" : "Open") : FTitle));
    dialog->setAcceptMode(forSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving must accept a name that does not exist yet, so ofFileMustExist counts only for
    // opening.
    dialog->setFileMode(!forSaving && (FOptions & ofFileMustExist) ? QFileDialog::ExistingFile
                                                                    : QFileDialog::AnyFile);
    dialog->setSizeGripEnabled(FOptions & ofEnableSizing);
    if (forSaving) {
        dialog->setOption(QFileDialog::DontConfirmOverwrite);  // asked through the seam instead
        dialog->setDefaultSuffix(ToQString(FDefaultExt));
    }
    QStringList filters = QtNameFilters(FFilter);
    if (!filters.isEmpty()) {
        dialog->setNameFilters(filters);
        // FFilterIndex counts from 1, so 2 selects filters[1]; an index outside the list falls
        // back to the first filter.
        dialog->selectNameFilter(filters.value(FFilterIndex - 1, filters.first()));
    }
    if (!FInitialDir.empty()) dialog->setDirectory(FileNameToQString(FInitialDir));
    if (!FFileName.empty()) {
        QFileInfo file(FileNameToQString(FFileName));
        // Set after FInitialDir, so the folder of the last file wins over it as long as that
        // folder still exists.
        if (file.absoluteDir().exists()) dialog->setDirectory(file.absolutePath());
        dialog->selectFile(file.fileName());
    }
    if (!(FOptions & ofHideReadOnly)) {
        auto* box = new QCheckBox("Open as &read-only");
        box->setObjectName("ReadOnlyBox");
        box->setChecked(FOptions & ofReadOnly);
        // rowCount() is one past the last row, so the box gets a new row at the bottom, across all
        // columns.
        if (auto* grid = qobject_cast<QGridLayout*>(dialog->layout()))
            grid->addWidget(box, grid->rowCount(), 0, 1, grid->columnCount());
    }
    return dialog;
}

void TOpenDialog::TakeResult(const QFileDialog& dialog) {
    QStringList files = dialog.selectedFiles();
    if (!files.isEmpty()) FFileName = FileNameFromQString(files.first());
    // Back to counting from 1: the second filter is found at 1 and gives 2. A filter that is not
    // found gives -1 + 1 = 0, which max raises to 1.
    FFilterIndex = std::max(1, static_cast<int>(dialog.nameFilters().indexOf(dialog.selectedNameFilter())) + 1);
    // Without the box, as under ofHideReadOnly, the ofReadOnly flag stays as it was set.
    if (auto* box = dialog.findChild<QCheckBox*>("ReadOnlyBox"))
        FOptions = box->isChecked() ? (FOptions | ofReadOnly) : (FOptions & ~ofReadOnly);
}

}  // namespace vcl
