#include <QEvent>
#include <QHBoxLayout>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <bit>

#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Forms.h"

namespace vcl {

namespace {

constexpr int MinButtonWidth = 20;
constexpr int MinHeight = 18;

struct ButtonLook {
    const char* Name;
    const char* Glyph;
    const char* Hint;
};
constexpr ButtonLook Looks[NavigateBtnCount] = {
    {"nbFirst", "|\u25C0", "First"},  {"nbPrior", "\u25C0", "Prior"},
    {"nbNext", "\u25B6", "Next"},     {"nbLast", "\u25B6|", "Last"},
    {"nbInsert", "+", "Insert"},       {"nbDelete", "\u2212", "Delete"},
    {"nbEdit", "\u25B2", "Edit"},     {"nbPost", "\u2713", "Post"},
    {"nbCancel", "\u2717", "Cancel"}, {"nbRefresh", "\u21BB", "Refresh"},
};

}  // namespace

bool ConfirmDeleteRecord() {
    return MessageDlg("Delete record?", mtConfirmation, mbOK | mbCancel, 0) == mrOk;
}

class DBNavigatorLink : public db::TDataLink {
public:
    explicit DBNavigatorLink(TDBNavigator* navigator) : FNavigator(navigator) {}
    void ActiveChanged() override { FNavigator->UpdateButtons(); }
    void DataSetChanged() override { FNavigator->UpdateButtons(); }
    void DataSetScrolled() override { FNavigator->UpdateButtons(); }
    void EditingChanged() override { FNavigator->UpdateButtons(); }
    void DataSourceFreed() override {
        FNavigator->FDataSource = nullptr;
        FNavigator->UpdateButtons();
    }

private:
    TDBNavigator* FNavigator;
};

// Switching a button's enabled state costs far more than a record's edit or
// post (style and palette events, a repaint), and a loop that edits record by
// record would switch Edit, Post and Cancel twice per record. So a change of
// the data set's state only marks the buttons stale; they follow once the
// event loop runs, and at once before one of them paints or takes a click.
class DBNavigatorRefresh : public QObject {
public:
    explicit DBNavigatorRefresh(TDBNavigator* navigator) : FNavigator(navigator) {
        FTimer.setSingleShot(true);
        QObject::connect(&FTimer, &QTimer::timeout, this, [this] { FNavigator->ApplyButtonStates(); });
    }
    void Watch(QWidget* widget) { widget->installEventFilter(this); }
    void MarkStale() {
        if (!FTimer.isActive()) FTimer.start(0);
    }
    void ApplyIfStale() {
        if (FTimer.isActive()) FNavigator->ApplyButtonStates();
    }
    void Applied() { FTimer.stop(); }

protected:
    // A disabled button still passes its events through here.
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Paint:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseButtonRelease:
                ApplyIfStale();
                break;
            default:
                break;
        }
        return false;
    }

private:
    TDBNavigator* FNavigator;
    QTimer FTimer;  // active while the buttons are stale
};

TDBNavigator::TDBNavigator(TComponent* AOwner)
    : TWinControl(AOwner, new QWidget),
      FLink(std::make_unique<DBNavigatorLink>(this)),
      FRefresh(std::make_unique<DBNavigatorRefresh>(this)) {
    auto* layout = new QHBoxLayout(FWidget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int i = 0; i < NavigateBtnCount; ++i) {
        auto* button = new QToolButton(FWidget);
        button->setObjectName(Looks[i].Name);
        button->setText(QString::fromUtf8(Looks[i].Glyph));
        button->setToolTip(QString::fromUtf8(Looks[i].Hint));
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        button->setFocusPolicy(Qt::NoFocus);
        const auto which = static_cast<TNavigateBtn>(i);
        QObject::connect(button, &QToolButton::clicked, button,
                         [this, which] { Guard([&] { BtnClick(which); }); });
        layout->addWidget(button);
        FRefresh->Watch(button);
        FButtons[i] = button;
    }
    FWidget->setMinimumHeight(MinHeight);
    ApplyButtonStates();
}

TDBNavigator::~TDBNavigator() { SetDataSource(nullptr); }

void TDBNavigator::SetDataSource(db::TDataSource* source) {
    if (source == FDataSource) return;
    if (FDataSource) FDataSource->RemoveLink(FLink.get());
    FDataSource = source;
    if (FDataSource) FDataSource->AddLink(FLink.get());
    UpdateButtons();
}

db::TDataSet* TDBNavigator::DataSet() const {
    return FDataSource ? FDataSource->DataSet() : nullptr;
}

void TDBNavigator::SetVisibleButtons(TButtonSet buttons) {
    FVisibleButtons = buttons & AllNavigateButtons;
    for (int i = 0; i < NavigateBtnCount; ++i)
        FButtons[i]->setVisible(HasButton(FVisibleButtons, static_cast<TNavigateBtn>(i)));
    SetWidth(Width());
}

void TDBNavigator::SetWidth(int width) {
    const int count = std::popcount(FVisibleButtons);
    if (count > 0) {
        width = std::max(width, MinButtonWidth * count);
        width -= width % count;
    }
    TWinControl::SetWidth(width);
}

bool TDBNavigator::ButtonEnabled(TNavigateBtn button) const {
    FRefresh->ApplyIfStale();
    return FButtons[button]->isEnabled();
}

void TDBNavigator::UpdateButtons() { FRefresh->MarkStale(); }

// As the data set's state allows: moves by the end flags, changes only on a
// data set that can be modified, post and cancel only while editing.
void TDBNavigator::ApplyButtonStates() {
    FRefresh->Applied();
    db::TDataSet* ds = DataSet();
    const bool active = ds && ds->Active();
    const bool canModify = active && ds->CanModify();
    const bool editing = active && (ds->State() == db::dsEdit || ds->State() == db::dsInsert);
    const bool enabled[NavigateBtnCount] = {
        active && !ds->Bof(),  active && !ds->Bof(),
        active && !ds->Eof(),  active && !ds->Eof(),
        canModify,             canModify && !(ds->Bof() && ds->Eof()),
        canModify && !editing, canModify && editing,
        canModify && editing,  canModify,
    };
    for (int i = 0; i < NavigateBtnCount; ++i)
        if (FButtons[i]->isEnabled() != enabled[i]) FButtons[i]->setEnabled(enabled[i]);
}

void TDBNavigator::BtnClick(TNavigateBtn button) {
    db::TDataSet* ds = DataSet();
    if (!ds || !ds->Active()) return;
    if (BeforeAction) BeforeAction(this, button);  // what leaves it skips the action
    DoAction(button);
}

void TDBNavigator::DoAction(TNavigateBtn button) {
    db::TDataSet* ds = DataSet();
    switch (button) {
        case nbFirst: ds->First(); break;
        case nbPrior: ds->Prior(); break;
        case nbNext: ds->Next(); break;
        case nbLast: ds->Last(); break;
        case nbInsert: ds->Insert(); break;
        case nbDelete:
            if (ConfirmDeleteRecord()) ds->Delete();
            break;
        case nbEdit: ds->Edit(); break;
        case nbPost: ds->Post(); break;
        case nbCancel: ds->Cancel(); break;
        case nbRefresh: {
            // a re-read in place: reopen and come back to the same position
            ds->CheckBrowseMode();
            const db::TBookmark bookmark = ds->GetBookmark();
            ds->Close();
            ds->Open();
            ds->GotoBookmark(bookmark);
            ds->FreeBookmark(bookmark);
            break;
        }
    }
}

}  // namespace vcl
