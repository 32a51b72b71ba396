/*
 * Lets a form's OnKeyDown handler judge a key ahead of the focused control. Events are narrowed by
 * type, window and receiver; the verdict reached on a shortcut override is kept in two flags,
 * which the key press that follows uses up.
 */
#include "platform/vcl/KeyPreviewFilter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "platform/vcl/Forms.h"

namespace vcl {

namespace {

// A key the focused control ignores travels on to its parents, through this
// filter again; only its first stop counts.
bool IsFirstReceiver(QWidget* widget) {
    // While the focus lies in this window only the focused widget counts; otherwise the window
    // itself stands in for it.
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->window() == widget->window()) return widget == focus;
    return widget->isWindow();
}

}  // namespace

KeyPreviewFilter::KeyPreviewFilter(TForm* form) : FForm(form) {
    QCoreApplication::instance()->installEventFilter(this);
}

KeyPreviewFilter::~KeyPreviewFilter() {
    // The application object may be gone before the form is.
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

bool KeyPreviewFilter::eventFilter(QObject* watched, QEvent* event) {
    QEvent::Type type = event->type();
    if (type == QEvent::Shortcut) {
        // A shortcut took the key, so no press follows to use up the verdict; left standing, it
        // could be applied to a later key.
        FPreviewed = FSwallowed = false;
        return false;
    }
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != FForm->Widget() || !IsFirstReceiver(widget))
        return false;

    if (type == QEvent::KeyPress && FPreviewed) {
        bool swallowed = FSwallowed;
        FPreviewed = FSwallowed = false;
        return swallowed;
    }
    bool swallowed = Preview(event);
    if (type == QEvent::ShortcutOverride) {
        FPreviewed = true;
        FSwallowed = swallowed;
        if (swallowed) event->accept();  // no shortcut: the key press comes, and is eaten
    }
    return swallowed;
}

bool KeyPreviewFilter::Preview(QEvent* event) {
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    uint16_t key = KeyFromQt(keyEvent->key());
    if (key == 0 || !FForm->OnKeyDown) return false;
    TShiftState shift = ShiftFromQt(keyEvent->modifiers());
    CallHandler(FForm->OnKeyDown, FForm, key, shift);
    // The key was not 0 before the call, so a 0 here means the handler cleared it to swallow the
    // key.
    return key == 0;
}

}  // namespace vcl
