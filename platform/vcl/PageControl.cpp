/*
 * Shows sheets as the tabs of a QTabWidget and keeps its own ordered list of them, FPages, beside
 * Qt's. InsertControlWidget and RemoveControlWidget change both lists together, and other child
 * controls go to the base class. The front page is looked up by widget, so Qt alone holds that
 * state. Changes of page made by code run with the widget's signals blocked, which leaves OnChange
 * to changes made through the tabs.
 */
#include <QSignalBlocker>
#include <QTabWidget>
#include <algorithm>

#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/QtText.h"

namespace vcl {

namespace {
QTabWidget* Tabs(QWidget* widget) { return static_cast<QTabWidget*>(widget); }
}  // namespace

TPageControl::TPageControl(TComponent* AOwner) : TWinControl(AOwner, new QTabWidget) {
    SetBounds(0, 0, 289, 193);
    // FWidget is also the context object, so the connection ends with the widget.
    QObject::connect(Tabs(FWidget), &QTabWidget::currentChanged, FWidget,
                     [this] { CallHandler(OnChange, this); });
}

// The loop ends only because each deleted sheet leaves FPages through RemoveControlWidget. It has
// to run here: in the base destructor the override would no longer be reached.
TPageControl::~TPageControl() {
    while (!FPages.empty()) delete FPages.back();
}

void TPageControl::SetTabPosition(TTabPosition position) {
    // The enum's value is the index, so this order must match that of TTabPosition.
    static constexpr QTabWidget::TabPosition Positions[] = {QTabWidget::North, QTabWidget::South,
                                                            QTabWidget::West, QTabWidget::East};
    FTabPosition = position;
    Tabs(FWidget)->setTabPosition(Positions[position]);
}

TTabSheet* TPageControl::ActivePage() const {
    int index = ActivePageIndex();
    return index < 0 ? nullptr : FPages[index];
}

// With no tabs the current widget is null, no page matches, and the result is -1.
int TPageControl::ActivePageIndex() const {
    QWidget* current = Tabs(FWidget)->currentWidget();
    auto it = std::find_if(FPages.begin(), FPages.end(),
                           [&](TTabSheet* page) { return page->Widget() == current; });
    return it == FPages.end() ? -1 : static_cast<int>(it - FPages.begin());
}

void TPageControl::SetActivePage(TTabSheet* page) {
    if (page == nullptr || page->PageControl() != this) return;
    // Without the blocker, currentChanged would call OnChange for a switch made by code.
    QSignalBlocker blocker(FWidget);
    Tabs(FWidget)->setCurrentWidget(page->Widget());
}

void TPageControl::InsertControlWidget(TControl* control) {
    auto* page = dynamic_cast<TTabSheet*>(control);
    if (page == nullptr) {
        TWinControl::InsertControlWidget(control);
        return;
    }
    // Qt makes the first tab added the current one, which would otherwise fire OnChange.
    QSignalBlocker blocker(FWidget);
    FPages.push_back(page);
    Tabs(FWidget)->addTab(page->Widget(), ToQString(page->Caption()));
}

// The tab to the right of a removed front tab comes to the front, or the
// first tab when it was the last one (Qt would pick the left one).
void TPageControl::RemoveControlWidget(TControl* control) {
    auto it = std::find(FPages.begin(), FPages.end(), control);
    if (it == FPages.end()) {
        TWinControl::RemoveControlWidget(control);
        return;
    }
    // The index and the active page are read before the erase, while FPages and the tabs still
    // agree.
    int index = static_cast<int>(it - FPages.begin());
    bool wasActive = ActivePageIndex() == index;
    TTabSheet* keep = wasActive ? nullptr : ActivePage();
    FPages.erase(it);
    QSignalBlocker blocker(FWidget);
    QTabWidget* tabs = Tabs(FWidget);
    tabs->removeTab(tabs->indexOf(control->Widget()));
    control->Widget()->hide();
    // removeTab does not delete the page's widget; clearing its parent keeps the tab widget from
    // owning it afterwards.
    control->Widget()->setParent(nullptr);
    if (FPages.empty()) return;
    // After the erase, index names the sheet that followed. Removing B from A, B, C leaves C at 1,
    // which is shown; removing C leaves two pages, so index 2 wraps to 0 and A is shown.
    if (wasActive)
        tabs->setCurrentWidget(FPages[index < PageCount() ? index : 0]->Widget());
    else
        tabs->setCurrentWidget(keep->Widget());
}

void TPageControl::CaptionChanged(TTabSheet* page) {
    QTabWidget* tabs = Tabs(FWidget);
    tabs->setTabText(tabs->indexOf(page->Widget()), ToQString(page->Caption()));
}

TTabSheet::TTabSheet(TComponent* AOwner) : TWinControl(AOwner, new QWidget) {}

void TTabSheet::SetCaption(const std::string& caption) {
    // Stored first, because CaptionChanged reads the text back through Caption().
    FCaption = caption;
    if (TPageControl* pc = PageControl()) pc->CaptionChanged(this);
}

TPageControl* TTabSheet::PageControl() const { return dynamic_cast<TPageControl*>(Parent()); }

void TTabSheet::SetPageControl(TPageControl* pageControl) { SetParent(pageControl); }

int TTabSheet::PageIndex() const {
    TPageControl* pc = PageControl();
    if (pc == nullptr) return -1;
    auto it = std::find(pc->FPages.begin(), pc->FPages.end(), this);
    return static_cast<int>(it - pc->FPages.begin());
}

}  // namespace vcl
