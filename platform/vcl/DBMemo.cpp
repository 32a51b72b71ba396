#include <QPlainTextEdit>

#include <functional>

#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/QtText.h"

namespace vcl {

namespace {

// The memo's editor; tells the memo when Qt shows it, itself or its window.
class DBMemoEditor : public QPlainTextEdit {
public:
    std::function<void()> OnShow;

protected:
    void showEvent(QShowEvent* e) override {
        QPlainTextEdit::showEvent(e);
        if (OnShow) OnShow();
    }
};

}  // namespace

class DBMemoLink : public db::TDataLink {
public:
    explicit DBMemoLink(TDBMemo* memo) : FMemo(memo) {}
    void ActiveChanged() override { FMemo->FieldChanged(); }
    void LayoutChanged() override { FMemo->FieldChanged(); }
    void DataSetChanged() override { FMemo->FieldChanged(); }
    void DataSetScrolled() override { FMemo->FieldChanged(); }
    void EditingChanged() override { FMemo->FieldChanged(); }
    void DataSourceFreed() override {
        FMemo->FDataSource = nullptr;
        FMemo->FieldChanged();
    }
    void RecordChanged(db::TField* field) override {
        if (!field || field == FMemo->Field()) FMemo->FieldChanged();
    }

private:
    TDBMemo* FMemo;
};

TDBMemo::TDBMemo(TComponent* AOwner)
    : TWinControl(AOwner, new DBMemoEditor), FLink(std::make_unique<DBMemoLink>(this)) {
    auto* editor = static_cast<DBMemoEditor*>(FWidget);
    editor->OnShow = [this] { LoadIfStale(); };
    QObject::connect(editor, &QPlainTextEdit::textChanged, editor, [this] { EditorChanged(); });
    FieldChanged();
}

TDBMemo::~TDBMemo() { SetDataSource(nullptr); }

void TDBMemo::SetDataSource(db::TDataSource* source) {
    if (source == FDataSource) return;
    if (FDataSource) FDataSource->RemoveLink(FLink.get());
    FDataSource = source;
    if (FDataSource) FDataSource->AddLink(FLink.get());
    FieldChanged();
}

void TDBMemo::SetDataField(const std::string& name) {
    FDataField = name;
    FieldChanged();
}

db::TField* TDBMemo::Field() const {
    db::TDataSet* ds = FDataSource ? FDataSource->DataSet() : nullptr;
    if (!ds || !ds->Active() || FDataField.empty()) return nullptr;
    return ds->FindField(FDataField);
}

void TDBMemo::SetAutoDisplay(bool on) {
    if (on == FAutoDisplay) return;
    FAutoDisplay = on;
    FieldChanged();
}

std::string TDBMemo::Text() const {
    LoadIfStale();
    return FromQString(static_cast<QPlainTextEdit*>(FWidget)->toPlainText());
}

// Filling the editor costs far more than a record move, so a hidden memo only
// notes that its text is out of date and loads it when shown or asked.
void TDBMemo::FieldChanged() {
    FStale = true;
    if (FWidget->isVisible()) LoadMemo();
}

void TDBMemo::LoadIfStale() const {
    if (FStale) LoadMemo();
}

// A BLOB is read only while AutoDisplay is set; otherwise the memo names it and
// stays read-only, so the name never goes into the field.
void TDBMemo::LoadMemo() const {
    FStale = false;
    if (FWriting) return;  // the memo's own text, on its way into the field
    auto* editor = static_cast<QPlainTextEdit*>(FWidget);
    db::TField* field = Field();
    std::string text;
    bool editable = false;
    Guard([&] {
        if (!field || field->DataSet()->RecNo() < 0) return;
        const bool showValue = !field->IsBlob() || FAutoDisplay;
        text = showValue ? field->AsString() : "(" + field->DisplayLabel() + ")";
        editable = showValue && !field->ReadOnly() && field->DataSet()->CanModify();
    });
    FLoading = true;
    editor->setPlainText(ToQString(text));
    FLoading = false;
    editor->setReadOnly(!editable);
}

void TDBMemo::EditorChanged() {
    if (FLoading) return;
    db::TField* field = Field();
    if (!field) return;
    FWriting = true;
    Guard([&] { field->SetAsString(Text()); });
    FWriting = false;
}

}  // namespace vcl
