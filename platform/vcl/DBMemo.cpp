#include <QPlainTextEdit>

#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/QtText.h"

namespace vcl {

class DBMemoLink : public db::TDataLink {
public:
    explicit DBMemoLink(TDBMemo* memo) : FMemo(memo) {}
    void ActiveChanged() override { FMemo->LoadMemo(); }
    void LayoutChanged() override { FMemo->LoadMemo(); }
    void DataSetChanged() override { FMemo->LoadMemo(); }
    void DataSetScrolled() override { FMemo->LoadMemo(); }
    void EditingChanged() override { FMemo->LoadMemo(); }
    void DataSourceFreed() override {
        FMemo->FDataSource = nullptr;
        FMemo->LoadMemo();
    }
    void RecordChanged(db::TField* field) override {
        if (!field || field == FMemo->Field()) FMemo->LoadMemo();
    }

private:
    TDBMemo* FMemo;
};

TDBMemo::TDBMemo(TComponent* AOwner)
    : TWinControl(AOwner, new QPlainTextEdit), FLink(std::make_unique<DBMemoLink>(this)) {
    auto* editor = static_cast<QPlainTextEdit*>(FWidget);
    QObject::connect(editor, &QPlainTextEdit::textChanged, editor, [this] { EditorChanged(); });
    LoadMemo();
}

TDBMemo::~TDBMemo() { SetDataSource(nullptr); }

void TDBMemo::SetDataSource(db::TDataSource* source) {
    if (source == FDataSource) return;
    if (FDataSource) FDataSource->RemoveLink(FLink.get());
    FDataSource = source;
    if (FDataSource) FDataSource->AddLink(FLink.get());
    LoadMemo();
}

void TDBMemo::SetDataField(const std::string& name) {
    FDataField = name;
    LoadMemo();
}

db::TField* TDBMemo::Field() const {
    db::TDataSet* ds = FDataSource ? FDataSource->DataSet() : nullptr;
    if (!ds || !ds->Active() || FDataField.empty()) return nullptr;
    return ds->FindField(FDataField);
}

void TDBMemo::SetAutoDisplay(bool on) {
    if (on == FAutoDisplay) return;
    FAutoDisplay = on;
    LoadMemo();
}

std::string TDBMemo::Text() const {
    return FromQString(static_cast<QPlainTextEdit*>(FWidget)->toPlainText());
}

// A BLOB is read only while AutoDisplay is set; otherwise the memo names it and
// stays read-only, so the name never goes into the field.
void TDBMemo::LoadMemo() {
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
