/*
 * Asks for the user name and password of a database in a dialog run through DialogSeam. The focus
 * starts on the password when a user name is already known, else on the user name. Both strings
 * are written only after OK and keep their contents on Cancel.
 */
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "platform/vcl/Dialogs.h"
#include "platform/vcl/QtText.h"

namespace vcl {

bool LoginDialog(const std::string& databaseName, std::string& userName, std::string& password) {
    QDialog dialog;
    dialog.setObjectName("LoginDialog");
    dialog.setWindowTitle("Database Login");
    auto* layout = new QFormLayout(&dialog);
    auto* database = new QLabel(FileNameToQString(databaseName));
    database->setObjectName("DatabaseName");
    database->setTextFormat(Qt::PlainText);
    auto* user = new QLineEdit(ToQString(userName));
    user->setObjectName("UserName");
    // Starts empty even when the caller's password is not.
    auto* secret = new QLineEdit;
    secret->setObjectName("Password");
    secret->setEchoMode(QLineEdit::Password);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addRow("Database:", database);
    // addRow makes the field the buddy of its label, so the letter after "&" moves the focus to
    // the field.
    layout->addRow("&User Name:", user);
    layout->addRow("&Password:", secret);
    layout->addRow(buttons);
    (userName.empty() ? user : secret)->setFocus();
    if (DialogSeam().Run(dialog) != QDialog::Accepted) return false;
    userName = FromQString(user->text());
    password = FromQString(secret->text());
    return true;
}

}  // namespace vcl
