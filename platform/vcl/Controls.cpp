/*
 * Ties each control to a Qt widget and lays aligned children out inside their parent. Changes of
 * parent, alignment, bounds or visibility lead to the parent's Realign, which hands out its client
 * area from the edges inward; a resize of a container's widget does the same through an event
 * filter. FControls and FParent describe the same tree from both ends and are changed together in
 * SetParent. Each control deletes its own widget, after it has left its parent.
 */
#include "platform/vcl/Controls.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QWidget>
#include <algorithm>

#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"

namespace vcl {

namespace {

// Lays a container out again whenever its widget changes size.
class RealignOnResize : public QObject {
public:
    // Owned by the widget, so the filter goes when the widget does.
    RealignOnResize(TWinControl* control, QWidget* widget) : QObject(widget), FControl(control) {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize) FControl->Realign();
        return false;
    }

private:
    TWinControl* FControl;
};

Qt::CursorShape CursorShape(TCursor cursor) {
    switch (cursor) {
        case crHSplit: return Qt::SplitHCursor;
        case crVSplit: return Qt::SplitVCursor;
        case crHourGlass: return Qt::WaitCursor;
        case crDefault: break;
    }
    return Qt::ArrowCursor;
}

}  // namespace

TControl::TControl(TComponent* AOwner, QWidget* widget) : TComponent(AOwner), FWidget(widget) {
    FFont.OnChange = [this] { ApplyFont(); };
    // Qt emits this signal only under the CustomContextMenu policy, which SetPopupMenu sets. The
    // position is relative to the widget, while the menu wants screen coordinates.
    QObject::connect(FWidget, &QWidget::customContextMenuRequested, FWidget, [this](QPoint pos) {
        if (FPopupMenu == nullptr) return;
        QPoint global = FWidget->mapToGlobal(pos);
        Guard([&] { FPopupMenu->Popup(global.x(), global.y()); });
    });
}

// The order matters: leaving the menu and the parent still uses FWidget, so it is deleted last.
TControl::~TControl() {
    SetPopupMenu(nullptr);
    SetParent(nullptr);
    delete FWidget;
}

void TControl::SetParent(TWinControl* parent) {
    if (parent == FParent) return;
    if (TWinControl* old = FParent) {
        // Relies on the control being in the list whenever FParent is set.
        old->FControls.erase(std::find(old->FControls.begin(), old->FControls.end(), this));
        FParent = nullptr;
        old->RemoveControlWidget(this);
        old->Realign();
    }
    if (parent != nullptr) {
        FParent = parent;
        parent->FControls.push_back(this);
        parent->InsertControlWidget(this);
        // Passing this control along lets it win a tie in position against its new neighbours at
        // the top or left.
        parent->Realign(this);
    }
}

void TControl::SetAlign(TAlign align) {
    FAlign = align;
    if (FParent) FParent->Realign(this);
}

int TControl::Left() const { return FWidget->x(); }
int TControl::Top() const { return FWidget->y(); }
int TControl::Width() const { return FWidget->width(); }
int TControl::Height() const { return FWidget->height(); }
void TControl::SetLeft(int v) { SetBounds(v, Top(), Width(), Height()); }
void TControl::SetTop(int v) { SetBounds(Left(), v, Width(), Height()); }
void TControl::SetWidth(int v) { SetBounds(Left(), Top(), v, Height()); }
void TControl::SetHeight(int v) { SetBounds(Left(), Top(), Width(), v); }

void TControl::SetBounds(int left, int top, int width, int height) {
    FWidget->setGeometry(left, top, std::max(0, width), std::max(0, height));
    // For an aligned control the parent has the last word: with alTop the height is kept, but
    // position and width are set anew.
    if (FParent && FAlign != alNone) FParent->Realign(this);
    if (auto* container = dynamic_cast<TWinControl*>(this)) container->Realign();
}

void TControl::SetVisible(bool visible) {
    FVisible = visible;
    // A widget without a parent would appear as a window of its own, so until then only FVisible
    // remembers the wish.
    if (FParent || FIsWindow) FWidget->setVisible(visible);
    if (FParent) FParent->Realign(this);
}

// Reads the control's own setting; a control that is disabled merely because its parent is still
// counts as enabled.
bool TControl::Enabled() const { return !FWidget->testAttribute(Qt::WA_ForceDisabled); }
void TControl::SetEnabled(bool enabled) { FWidget->setEnabled(enabled); }

void TControl::SetPopupMenu(TPopupMenu* menu) {
    if (menu == FPopupMenu) return;
    if (FPopupMenu) FPopupMenu->RemoveHost(this);
    FPopupMenu = menu;
    // Without a menu, Qt's default handling returns, such as a widget's built-in context menu.
    FWidget->setContextMenuPolicy(menu ? Qt::CustomContextMenu : Qt::DefaultContextMenu);
    if (menu) menu->AddHost(this);
}

void TControl::SetColor(TColor color) {
    FColor = color;
    QPalette palette = FWidget->palette();
    palette.setColor(QPalette::Window, ColorToQColor(color, palette));
    FWidget->setPalette(palette);
    // A child widget does not by itself fill its background with the palette's Window colour.
    FWidget->setAutoFillBackground(true);
}

void TControl::SetCursor(TCursor cursor) {
    FCursor = cursor;
    FWidget->setCursor(CursorShape(cursor));
}

void TControl::ApplyFont() {
    FWidget->setFont(FFont.ToQFont());
    QPalette palette = FWidget->palette();
    QColor color = ColorToQColor(FFont.Color(), palette);
    // Both roles are set because Qt widgets differ in which one they draw with: labels use
    // WindowText, edit fields Text.
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    FWidget->setPalette(palette);
}

TWinControl::TWinControl(TComponent* AOwner, QWidget* widget) : TControl(AOwner, widget) {
    new RealignOnResize(this, widget);
}

TWinControl::~TWinControl() {
    // Each child's destructor takes it out of FControls through SetParent, which is what ends the
    // loop. Its call to Realign returns at once because of this flag.
    FAligning = true;  // no layout while the children go
    while (!FControls.empty()) delete FControls.back();
}

QRect TWinControl::ClientRect() const { return FWidget->contentsRect(); }

void TWinControl::InsertControlWidget(TControl* control) {
    control->Widget()->setParent(FWidget);
    // Qt hides a widget when it is given a new parent, so the visibility has to be applied again.
    control->Widget()->setVisible(control->Visible());
}

void TWinControl::RemoveControlWidget(TControl* control) {
    control->Widget()->hide();
    // Detached from Qt's parent, the widget is no longer deleted along with it and belongs to its
    // control alone.
    control->Widget()->setParent(nullptr);
}

namespace {

// Whether a stands further out than b among the controls of one alignment.
bool StandsBefore(const TControl* a, const TControl* b, TAlign align) {
    // The comparison decides ties as well. Of two alTop controls with equal tops, the one entered
    // later goes below; of two alBottom controls with equal lower edges, the later one goes
    // further out.
    switch (align) {
        case alTop: return a->Top() < b->Top();
        case alBottom: return a->Top() + a->Height() >= b->Top() + b->Height();
        case alLeft: return a->Left() < b->Left();
        case alRight: return a->Left() + a->Width() >= b->Left() + b->Width();
        default: return false;
    }
}

}  // namespace

// The visible controls of one alignment, from the edge inward.
std::vector<TControl*> TWinControl::AlignedInOrder(TAlign align, TControl* changed) const {
    std::vector<TControl*> list;
    // Entered first, so the others are placed around it: at an equal top or left they come after
    // it, at an equal bottom or right edge outside it.
    if (changed && changed->Align() == align && changed->Visible()) list.push_back(changed);
    for (TControl* c : FControls) {
        if (c == changed || c->Align() != align || !c->Visible()) continue;
        auto at = list.begin();
        while (at != list.end() && !StandsBefore(c, *at, align)) ++at;
        list.insert(at, c);
    }
    return list;
}

void TWinControl::Realign(TControl* changed) {
    // Placing children can lead back here through SetBounds or a resize event; the flag stops that
    // recursion for this container, while nested containers have their own.
    if (FAligning) return;
    FAligning = true;
    // The four edges enclose the space still free. In a client area of 200 by 100, an alTop of
    // height 20 takes the full width, an alLeft of width 50 then gets height 80, and alClient is
    // left with 150 by 80 at (50, 20).
    QRect client = ClientRect();
    int left = client.x(), top = client.y();
    int right = left + client.width(), bottom = top + client.height();

    // A hidden widget hears of its new size only when shown: containers are laid out at once.
    auto place = [](TControl* c, int x, int y, int w, int h) {
        // Once the edges have used up the space, the remaining size can be negative and is cut to
        // 0.
        c->Widget()->setGeometry(x, y, std::max(0, w), std::max(0, h));
        if (auto* container = dynamic_cast<TWinControl*>(c)) container->Realign();
    };
    for (TControl* c : AlignedInOrder(alTop, changed)) {
        place(c, left, top, right - left, c->Height());
        top += c->Height();
    }
    // Top and bottom are served before left and right, so they span the whole width and the side
    // controls fit between them.
    for (TControl* c : AlignedInOrder(alBottom, changed)) {
        place(c, left, bottom - c->Height(), right - left, c->Height());
        bottom -= c->Height();
    }
    for (TControl* c : AlignedInOrder(alLeft, changed)) {
        place(c, left, top, c->Width(), bottom - top);
        left += c->Width();
    }
    for (TControl* c : AlignedInOrder(alRight, changed)) {
        place(c, right - c->Width(), top, c->Width(), bottom - top);
        right -= c->Width();
    }
    // Nothing is subtracted here, so several alClient controls share the same rectangle and
    // overlap.
    for (TControl* c : AlignedInOrder(alClient, changed)) place(c, left, top, right - left, bottom - top);
    FAligning = false;
}

bool TWinControl::Focused() const { return FWidget->hasFocus(); }

void TWinControl::SetFocus() { FWidget->setFocus(Qt::OtherFocusReason); }

void TWinControl::SetTabStop(bool on) {
    FTabStop = on;
    // A negative value means the widget's own policy has not been saved yet. It is saved before
    // the first change, so that switching the tab stop on again restores it.
    if (FFocusPolicy < 0) FFocusPolicy = FWidget->focusPolicy();
    // Only the Tab bit is taken away; a widget that accepts focus by click still does.
    int policy = on ? FFocusPolicy : (FFocusPolicy & ~Qt::TabFocus);
    FWidget->setFocusPolicy(static_cast<Qt::FocusPolicy>(policy));
}

// Remembers the widget that has the focus on construction and gives the focus back on destruction,
// unless that widget is gone, hidden or disabled by then.
TFocusKeeper::TFocusKeeper() : FWidget(QApplication::focusWidget()) {}

TFocusKeeper::~TFocusKeeper() {
    QWidget* widget = FWidget.data();
    if (!widget || !widget->isVisible() || !widget->isEnabled()) return;
    // The window is activated first, since a widget receives keyboard input only in the active
    // window.
    widget->window()->activateWindow();
    widget->setFocus(Qt::OtherFocusReason);
}

}  // namespace vcl
