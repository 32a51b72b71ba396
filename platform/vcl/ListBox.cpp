#include <QEvent>
#include <QListWidget>

#include "platform/vcl/Forms.h"
#include "platform/vcl/QtText.h"
#include "platform/vcl/StdCtrls.h"

namespace vcl {

namespace {

QListWidget* List(QWidget* widget) { return static_cast<QListWidget*>(widget); }

// Fires OnDblClick for a double click anywhere in the box, after the first
// click has chosen the item under it.
class DblClickFilter : public QObject {
public:
    explicit DblClickFilter(TListBox* box) : QObject(box->Widget()), FBox(box) {
        List(box->Widget())->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonDblClick) CallHandler(FBox->OnDblClick, FBox);
        return false;
    }

private:
    TListBox* FBox;
};

}  // namespace

TListBox::TListBox(TComponent* AOwner) : TWinControl(AOwner, new QListWidget) {
    SetBounds(0, 0, 121, 97);
    List(FWidget)->setSelectionMode(QAbstractItemView::SingleSelection);
    FItems.OnChange = [this] { ShowItems(); };
    new DblClickFilter(this);
}

// The selected item, not Qt's current one: a box that merely got the focus has
// a current item but nothing chosen.
int TListBox::ItemIndex() const {
    QList<QListWidgetItem*> selected = List(FWidget)->selectedItems();
    return selected.isEmpty() ? -1 : List(FWidget)->row(selected.first());
}

void TListBox::SetItemIndex(int index) {
    if (index < 0 || index >= FItems.Count()) {
        List(FWidget)->clearSelection();
        List(FWidget)->setCurrentRow(-1);
    } else {
        List(FWidget)->setCurrentRow(index);
    }
}

void TListBox::SetItemHeight(int pixels) {
    FItemHeight = pixels;
    ShowItems();
}

void TListBox::ShowItems() {
    QListWidget* list = List(FWidget);
    int selected = ItemIndex();
    list->clear();
    for (int i = 0; i < FItems.Count(); ++i) {
        auto* item = new QListWidgetItem(ToQString(FItems.Strings(i)), list);
        item->setSizeHint(QSize(item->sizeHint().width(), FItemHeight));
    }
    if (selected >= 0 && selected < FItems.Count()) list->setCurrentRow(selected);
}

}  // namespace vcl
