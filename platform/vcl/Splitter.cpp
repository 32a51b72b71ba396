/*
 * Lets the user resize a control by dragging the bar beside it. SplitterWidget turns mouse moves
 * into pixel steps along one axis and passes them to MoveBy. That finds the neighbour through
 * ResizedControl, limits its new size and sets it. The neighbour is looked up again at each step,
 * so no pointer to it is kept.
 */
#include <QMouseEvent>
#include <QWidget>
#include <algorithm>

#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"

namespace vcl {

namespace {

// Turns a drag with the left button into moves of its splitter.
class SplitterWidget : public QWidget {
public:
    TSplitter* Splitter = nullptr;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        // Global coordinates are used because the splitter itself can move during the drag, which
        // would shift local ones.
        if (event->button() == Qt::LeftButton) FLast = event->globalPosition().toPoint();
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (!(event->buttons() & Qt::LeftButton)) return;
        QPoint now = event->globalPosition().toPoint();
        bool horizontal = Splitter->Align() == alLeft || Splitter->Align() == alRight;
        int delta = horizontal ? now.x() - FLast.x() : now.y() - FLast.y();
        FLast = now;
        Guard([&] { Splitter->MoveBy(delta); });
    }

private:
    QPoint FLast;
};

}  // namespace

TSplitter::TSplitter(TComponent* AOwner) : TControl(AOwner, new SplitterWidget) {
    static_cast<SplitterWidget*>(FWidget)->Splitter = this;
    SetBounds(0, 0, 3, 100);
    SetAlign(alLeft);
    SetCursor(crHSplit);
}

// The neighbour is the first visible sibling with the same alignment whose edge meets the splitter
// exactly. For alLeft, a control at 0 with width 120 matches a splitter at 120; a gap of one pixel
// gives none.
TControl* TSplitter::ResizedControl() const {
    if (Parent() == nullptr) return nullptr;
    for (int i = 0; i < Parent()->ControlCount(); ++i) {
        TControl* c = Parent()->Controls(i);
        if (c == this || !c->Visible() || c->Align() != Align()) continue;
        bool touches = false;
        switch (Align()) {
            case alLeft: touches = c->Left() + c->Width() == Left(); break;
            case alRight: touches = c->Left() == Left() + Width(); break;
            case alTop: touches = c->Top() + c->Height() == Top(); break;
            case alBottom: touches = c->Top() == Top() + Height(); break;
            default: break;
        }
        if (touches) return c;
    }
    return nullptr;
}

// The neighbour grows by delta on the left or top and shrinks by it on the
// right or bottom, between MinSize and what leaves the rest MinSize pixels.
void TSplitter::MoveBy(int delta) {
    TControl* c = ResizedControl();
    if (c == nullptr || delta == 0) return;
    bool horizontal = Align() == alLeft || Align() == alRight;
    bool growsWithDelta = Align() == alLeft || Align() == alTop;
    int size = horizontal ? c->Width() : c->Height();
    int parentSize = horizontal ? Parent()->Width() : Parent()->Height();
    int thickness = horizontal ? Width() : Height();
    int wanted = size + (growsWithDelta ? delta : -delta);
    // In a parent of 400 with thickness 3 and FMinSize 30, the limit is 367. In a parent of 50 the
    // sum gives 17, so max raises it to 30: std::clamp needs an upper bound no lower than the
    // lower one.
    int largest = std::max(FMinSize, parentSize - thickness - FMinSize);
    int newSize = std::clamp(wanted, FMinSize, largest);
    // A drag against a limit changes nothing, so OnMoved stays silent.
    if (newSize == size) return;
    if (horizontal)
        c->SetWidth(newSize);
    else
        c->SetHeight(newSize);
    if (OnMoved) OnMoved(this);
}

}  // namespace vcl
