// Builds a message box and runs it through the dialog seam.
#pragma once

#include <QMessageBox>
#include <string>

namespace vcl {

// kind names the box for the seam (its objectName); caption and text are in
// the code page. Returns the button pressed, or the escape button's when closed.
QMessageBox::StandardButton RunMessageBox(const char* kind, QMessageBox::Icon icon,
                                          const std::string& caption, const std::string& text,
                                          QMessageBox::StandardButtons buttons);
// The same with caption and text as Qt text already.
QMessageBox::StandardButton RunMessageBox(const char* kind, QMessageBox::Icon icon,
                                          const QString& caption, const QString& text,
                                          QMessageBox::StandardButtons buttons);

}  // namespace vcl
