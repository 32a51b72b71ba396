#include "bench/FirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTableView>

namespace bench {

FirstPaint::FirstPaint() { QCoreApplication::instance()->installEventFilter(this); }

// Seen as the paint begins; the turn of the event loop that delivers it ends
// once the paint is done.
bool FirstPaint::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Paint || FSeen) return false;
    const auto* view = qobject_cast<const QTableView*>(watched->parent());
    if (view && watched == view->viewport() && view->model() && view->model()->rowCount() > 0) FSeen = true;
    return false;
}

}  // namespace bench
