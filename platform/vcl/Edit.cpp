/*
 * Puts the component library's edit control on top of a QLineEdit, which holds the text and the
 * length limit itself. Key presses pass through an event filter to OnKeyDown before the line edit
 * acts on them, and text changes are passed on to OnChange.
 */
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "platform/vcl/Forms.h"
#include "platform/vcl/QtText.h"
#include "platform/vcl/StdCtrls.h"

namespace vcl {

namespace {

// Shows the edit's OnKeyDown each key before the line edit; a handler that
// sets Key to 0 keeps the key from it.
class EditKeyFilter : public QObject {
public:
    // The widget owns the filter, so the filter is freed with it and needs no delete.
    explicit EditKeyFilter(TEdit* edit) : QObject(edit->Widget()), FEdit(edit) {
        edit->Widget()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !FEdit->OnKeyDown) return false;
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        uint16_t key = KeyFromQt(keyEvent->key());
        if (key == 0) return false;
        CallHandler(FEdit->OnKeyDown, FEdit, key, ShiftFromQt(keyEvent->modifiers()));
        // Only 0 has an effect: after a change to another key the line edit still gets the
        // original event.
        return key == 0;
    }

private:
    TEdit* FEdit;
};

QLineEdit* LineEdit(QWidget* widget) { return static_cast<QLineEdit*>(widget); }

}  // namespace

TEdit::TEdit(TComponent* AOwner) : TWinControl(AOwner, new QLineEdit) {
    SetBounds(0, 0, 121, 21);
    new EditKeyFilter(this);
    // This signal also comes from SetText when the text differs, so OnChange fires for changes
    // made by the program too.
    QObject::connect(LineEdit(FWidget), &QLineEdit::textChanged, FWidget,
                     [this] { CallHandler(OnChange, this); });
}

std::string TEdit::Text() const { return FromQString(LineEdit(FWidget)->text()); }

void TEdit::SetText(const std::string& text) { LineEdit(FWidget)->setText(ToQString(text)); }

int TEdit::MaxLength() const {
    int length = LineEdit(FWidget)->maxLength();
    // A limit set as 0 is stored as 32767 and reads back as 0; so does an explicit 32767.
    return length == 32767 ? 0 : length;  // Qt's default stands for no limit
}

void TEdit::SetMaxLength(int length) { LineEdit(FWidget)->setMaxLength(length > 0 ? length : 32767); }

}  // namespace vcl
