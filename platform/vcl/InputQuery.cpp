/*
 * Asks for one line of text in a small dialog run through DialogSeam. The text passed in value is
 * offered for editing and replaced only after OK, so a cancelled dialog leaves the caller's string
 * as it was.
 */
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/vcl/Dialogs.h"
#include "platform/vcl/QtText.h"

namespace vcl {

bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) {
    QDialog dialog;
    dialog.setObjectName("InputQuery");
    dialog.setWindowTitle(ToQString(caption));
    // The layout gives the widgets added to it to the dialog as children, so they are deleted with
    // it on return.
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = new QLabel(ToQString(prompt));
    label->setObjectName("Prompt");
    auto* edit = new QLineEdit;
    edit->setObjectName("Value");
    edit->setMaxLength(255);
    edit->setText(ToQString(value));
    // With the old text selected, typing replaces it at once.
    edit->selectAll();
    label->setBuddy(edit);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(label);
    layout->addWidget(edit);
    layout->addWidget(buttons);
    if (DialogSeam().Run(dialog) != QDialog::Accepted) return false;
    value = FromQString(edit->text());
    return true;
}

}  // namespace vcl
