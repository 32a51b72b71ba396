/*
 * Wraps a QCheckBox as a control: caption and state live in the Qt widget alone, and its toggled
 * signal is passed on as OnClick.
 */
#include <QCheckBox>

#include "platform/vcl/Forms.h"
#include "platform/vcl/QtText.h"
#include "platform/vcl/StdCtrls.h"

namespace vcl {

namespace {
QCheckBox* Box(QWidget* widget) { return static_cast<QCheckBox*>(widget); }
}  // namespace

TCheckBox::TCheckBox(TComponent* AOwner) : TWinControl(AOwner, new QCheckBox) {
    SetBounds(0, 0, 97, 17);
    // toggled follows the state, not the mouse, so SetChecked also raises OnClick when it changes
    // the value.
    QObject::connect(Box(FWidget), &QCheckBox::toggled, FWidget,
                     [this] { CallHandler(OnClick, this); });
}

std::string TCheckBox::Caption() const { return FromQString(Box(FWidget)->text()); }

void TCheckBox::SetCaption(const std::string& caption) { Box(FWidget)->setText(ToQString(caption)); }

bool TCheckBox::Checked() const { return Box(FWidget)->isChecked(); }

void TCheckBox::SetChecked(bool checked) { Box(FWidget)->setChecked(checked); }

}  // namespace vcl
