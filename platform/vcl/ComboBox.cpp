#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include "platform/vcl/Forms.h"
#include "platform/vcl/QtText.h"
#include "platform/vcl/StdCtrls.h"

namespace vcl {

namespace {
QComboBox* Combo(QWidget* widget) { return static_cast<QComboBox*>(widget); }
}  // namespace

TComboBox::TComboBox(TComponent* AOwner) : TWinControl(AOwner, new QComboBox) {
    SetBounds(0, 0, 145, 21);
    SetStyle(csDropDown);
    FItems.OnChange = [this] { ShowItems(); };
    // activated comes only from the user's choice, never from setCurrentIndex.
    QObject::connect(Combo(FWidget), &QComboBox::activated, FWidget,
                     [this] { CallHandler(OnChange, this); });
}

void TComboBox::SetStyle(TComboBoxStyle style) {
    FStyle = style;
    QComboBox* combo = Combo(FWidget);
    combo->setEditable(style != csDropDownList);
    if (combo->lineEdit())
        QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, FWidget,
                         [this] { CallHandler(OnChange, this); });
}

int TComboBox::ItemIndex() const { return Combo(FWidget)->currentIndex(); }

void TComboBox::SetItemIndex(int index) {
    QSignalBlocker blocker(FWidget);
    Combo(FWidget)->setCurrentIndex(index >= 0 && index < FItems.Count() ? index : -1);
}

std::string TComboBox::Text() const { return FromQString(Combo(FWidget)->currentText()); }

// Qt would choose the first entry of a filled list by itself; the choice
// stays what it was, or none.
void TComboBox::ShowItems() {
    QComboBox* combo = Combo(FWidget);
    QSignalBlocker blocker(FWidget);
    int chosen = combo->currentIndex();
    combo->clear();
    for (int i = 0; i < FItems.Count(); ++i) combo->addItem(ToQString(FItems.Strings(i)));
    combo->setCurrentIndex(chosen < FItems.Count() ? chosen : -1);
}

}  // namespace vcl
