/*
 * Shows a caption as plain text and, while auto-size is on, fits the widget to it whenever the
 * caption or the setting changes. Turning auto-size off keeps the current size.
 */
#include <QLabel>

#include "platform/vcl/QtText.h"
#include "platform/vcl/StdCtrls.h"

namespace vcl {

TLabel::TLabel(TComponent* AOwner) : TControl(AOwner, new QLabel) {
    // Otherwise QLabel would guess the format and render a caption that looks like HTML.
    static_cast<QLabel*>(FWidget)->setTextFormat(Qt::PlainText);
    SetBounds(0, 0, 32, 13);
}

std::string TLabel::Caption() const { return FromQString(static_cast<QLabel*>(FWidget)->text()); }

void TLabel::SetCaption(const std::string& caption) {
    static_cast<QLabel*>(FWidget)->setText(ToQString(caption));
    FitToCaption();
}

void TLabel::SetAutoSize(bool on) {
    FAutoSize = on;
    FitToCaption();
}

void TLabel::FitToCaption() {
    if (FAutoSize) FWidget->resize(FWidget->sizeHint());
}

}  // namespace vcl
