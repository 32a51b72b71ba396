/*
 * Implements top-level forms and frames over plain QWidgets. A form starts hidden at 640 by 480;
 * its position and window state are stored and take effect in Show, which applies them afresh at
 * each call.
 */
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/rtl/Format.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/KeyPreviewFilter.h"
#include "platform/vcl/QtText.h"

namespace vcl {

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner, new QWidget) {
    FIsWindow = true;
    FVisible = false;
    SetBounds(0, 0, 640, 480);
}

TForm::~TForm() {
    // A main form that is freed clears the application's pointer, which would otherwise dangle.
    if (Application->FMainForm == this) Application->FMainForm = nullptr;
}

std::string TForm::Caption() const { return FromQString(FWidget->windowTitle()); }

void TForm::SetCaption(const std::string& caption) { FWidget->setWindowTitle(ToQString(caption)); }

void TForm::SetCaptionWithFileName(const std::string& format, const std::string& fileName) {
    // The name joins as Qt text, after the code page's conversion of the rest.
    const QString caption = ToQString(rtl::Format(format, std::string("%1")));
    // The file name goes in last, so percent signs in it never pass through Format: "%s - Edit"
    // first becomes "%1 - Edit".
    FWidget->setWindowTitle(caption.arg(FileNameToQString(fileName)));
}

void TForm::SetWindowState(TWindowState state) {
    FWindowState = state;
    // A hidden form only remembers the state until Show is called.
    if (FWidget->isVisible()) Show();
}

void TForm::SetKeyPreview(bool on) {
    FKeyPreview = on;
    // Setting it on twice keeps the one filter, so a key is not previewed twice.
    if (on && !FKeyPreviewFilter) FKeyPreviewFilter = std::make_unique<KeyPreviewFilter>(this);
    if (!on) FKeyPreviewFilter.reset();
}

void TForm::Show() {
    if (FPosition == poScreenCenter && QGuiApplication::primaryScreen()) {
        QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // For an available area of 1920 by 1080 at the origin and a 640 by 480 form, (959, 539) -
        // (319, 239) puts the corner at (640, 300).
        FWidget->move(screen.center() - FWidget->rect().center());
    }
    switch (FWindowState) {
        case wsMaximized: FWidget->showMaximized(); break;
        case wsMinimized: FWidget->showMinimized(); break;
        case wsNormal: FWidget->showNormal(); break;
    }
    FVisible = true;
}

void TForm::Close() {
    FWidget->close();
    FVisible = false;
}

TFrame::TFrame(TComponent* AOwner) : TWinControl(AOwner, new QWidget) { SetBounds(0, 0, 320, 240); }

}  // namespace vcl
