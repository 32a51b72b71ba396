/*
 * Shows a panel as a QFrame with a centred caption and up to two bevels. TPanel keeps the settings
 * and hands them to the widget: SetCaption stores the converted text and asks for a repaint, while
 * both bevel setters go through ApplyBevels. That method folds the two bevels into one frame style
 * and line width.
 */
#include <QFrame>
#include <QPainter>

#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/QtText.h"

namespace vcl {

namespace {

// A frame that draws its caption in the middle.
class PanelWidget : public QFrame {
public:
    QString Caption;

protected:
    void paintEvent(QPaintEvent* event) override {
        // The frame is drawn first so that the caption lies on top of it.
        QFrame::paintEvent(event);
        if (Caption.trimmed().isEmpty()) return;
        QPainter painter(this);
        painter.drawText(contentsRect(), Qt::AlignCenter, Caption);
    }
};

}  // namespace

TPanel::TPanel(TComponent* AOwner) : TWinControl(AOwner, new PanelWidget) {
    SetBounds(0, 0, 185, 41);
    ApplyBevels();
}

void TPanel::SetCaption(const std::string& caption) {
    FCaption = caption;
    auto* widget = static_cast<PanelWidget*>(FWidget);
    widget->Caption = ToQString(caption);
    widget->update();
}

void TPanel::SetBevelOuter(TPanelBevel bevel) {
    FBevelOuter = bevel;
    ApplyBevels();
}

void TPanel::SetBevelInner(TPanelBevel bevel) {
    FBevelInner = bevel;
    ApplyBevels();
}

// Each bevel is one pixel; the outer one decides whether the panel looks
// raised or sunk.
void TPanel::ApplyBevels() {
    auto* frame = static_cast<QFrame*>(FWidget);
    int count = (FBevelOuter != bvNone) + (FBevelInner != bvNone);
    if (count == 0) {
        frame->setFrameStyle(QFrame::NoFrame);
    } else {
        // Outer raised with inner lowered gives a raised frame 2 pixels wide; inner lowered alone
        // gives a sunken one of 1 pixel.
        TPanelBevel look = FBevelOuter != bvNone ? FBevelOuter : FBevelInner;
        frame->setFrameStyle(QFrame::Panel | (look == bvLowered ? QFrame::Sunken : QFrame::Raised));
        frame->setLineWidth(count);
    }
    Realign();
}

}  // namespace vcl
