#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>

#include <clocale>
#include <cstring>
#include <langinfo.h>

#include "platform/ibx/IBDatabase.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/MessageBoxRun.h"
#include "platform/vcl/PaintThrottle.h"

namespace vcl {

namespace {

TApplication TheApplication;

// A grid repaints its cells in milliseconds; while a loop walks records, 25
// frames a second show it moving and leave the walk most of the time.
constexpr std::chrono::milliseconds RepaintInterval(40);
// Far below what a user can tell.
constexpr std::chrono::milliseconds InputInterval(1);

// Made with the first pass and freed with Qt's application object.
PaintThrottle& ThePaintThrottle() {
    static QPointer<PaintThrottle> throttle;
    if (throttle.isNull()) throttle = new PaintThrottle(qApp, RepaintInterval);
    return *throttle;
}

// Ends the message loop when the main form closes.
class QuitOnClose : public QObject {
public:
    explicit QuitOnClose(QWidget* window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Close && event->isAccepted())
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        return false;
    }
};

// File names are the file system's bytes, UTF-8, which Qt reads as such in
// any locale; the client library converts a database's file name by the
// locale's character set. The plain C locale knows ASCII only, so there the
// character type becomes C.UTF-8, as later versions of Qt do themselves.
void UseUtf8InThePlainLocale() {
    const char* ctype = std::setlocale(LC_CTYPE, nullptr);
    if (!ctype || (std::strcmp(ctype, "C") != 0 && std::strcmp(ctype, "POSIX") != 0)) return;
    if (!std::setlocale(LC_CTYPE, "C.UTF-8")) std::setlocale(LC_CTYPE, "C.utf8");
}

}  // namespace

TApplication* const Application = &TheApplication;

TApplication::TApplication() : TComponent(nullptr) {}

TApplication::~TApplication() {
    // Widgets must go while Qt's application object still lives.
    while (ComponentCount() > 0) delete Components(ComponentCount() - 1);
    if (FOwnsQtApplication) delete qApp;
}

void TApplication::SetTitle(const std::string& title) { FTitle = title; }

void TApplication::Initialize(int& argc, char** argv) {
    if (QApplication::instance() == nullptr) {
        new QApplication(argc, argv);
        FOwnsQtApplication = true;
    }
    UseUtf8InThePlainLocale();  // after Qt has taken the environment's locale
    ibx::SetLoginCallback(&LoginDialog);
}

void TApplication::Initialize() {
    static int argc = 1;
    static char name[] = "korvane";
    static char* argv[] = {name, nullptr};
    Initialize(argc, argv);
}

void TApplication::Run() {
    if (FTerminated || FMainForm == nullptr) return;
    new QuitOnClose(FMainForm->Widget());
    FMainForm->Show();
    QApplication::exec();
}

// Posted events run on every call, input and timers at least once per
// InputInterval: a pass over the window system's queue costs about a
// microsecond even when it is empty, as much as a quarter of a record's fetch,
// and loops call this record by record. Meanwhile a window repaints at most
// once per RepaintInterval.
void TApplication::ProcessMessages() {
    PaintThrottle::Scope throttled(ThePaintThrottle());
    static QElapsedTimer sinceInput;
    if (sinceInput.isValid() && std::chrono::nanoseconds(sinceInput.nsecsElapsed()) < InputInterval) {
        QCoreApplication::sendPostedEvents();
        return;
    }
    QCoreApplication::processEvents();
    sinceInput.start();
}

void TApplication::ShowException(const std::exception& e) {
    if (dynamic_cast<const rtl::EAbort*>(&e) != nullptr) return;
    ShowErrorBox(FTitle, e.what());
}

void TApplication::HandleException() {
    std::exception_ptr current = std::current_exception();
    if (!current) return;
    try {
        std::rethrow_exception(current);
    } catch (const std::exception& e) {
        ShowException(e);
    } catch (...) {
        ShowErrorBox(FTitle, "Unknown error");
    }
}

int TApplication::MessageBox(const std::string& text, const std::string& caption, int flags) {
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    if ((flags & 0xF) == MB_OKCANCEL) buttons = QMessageBox::Ok | QMessageBox::Cancel;
    if ((flags & 0xF) == MB_YESNO) buttons = QMessageBox::Yes | QMessageBox::No;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (flags & 0xF0) {
        case MB_ICONERROR: icon = QMessageBox::Critical; break;
        case MB_ICONQUESTION: icon = QMessageBox::Question; break;
        case MB_ICONWARNING: icon = QMessageBox::Warning; break;
        case MB_ICONINFORMATION: icon = QMessageBox::Information; break;
        default: break;
    }
    switch (RunMessageBox("MessageBox", icon, caption, text, buttons)) {
        case QMessageBox::Cancel: return IDCANCEL;
        case QMessageBox::Yes: return IDYES;
        case QMessageBox::No: return IDNO;
        default: return IDOK;
    }
}

}  // namespace vcl
