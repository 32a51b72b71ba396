// The table page: its making, "Close table", the navigator's refresh and the
// two settings per table that the page keeps in the main window's layout memory.
#include "viewer/ibframe.h"

#include "platform/rtl/Format.h"
#include "viewer/Korvanefr.h"

TFrame1::TFrame1(rtl::TComponent* AOwner, ibx::TIBDatabase* database)
    : forms::TFrame1Resource(AOwner, database) {}

std::string TFrame1::LayoutValue(const std::string& Name, const std::string& Default) const {
    const std::string value = KorvaneForm->FLayout->Values(Name);
    return value.empty() ? Default : value;
}

void TFrame1::SaveTableSettings() {
    rtl::TStringList& layout = *KorvaneForm->FLayout;
    layout.SetValues(rtl::Format("%s.Index", Table->TableName()), Table->IndexFieldNames());
    layout.SetValues(rtl::Format("%s.SearchField", Table->TableName()), SearchField->Caption());
}

void TFrame1::RestoreTableSettings() {
    Table->SetIndexFieldNames(
        LayoutValue(rtl::Format("%s.Index", Table->TableName()), Table->IndexFieldNames()));
    SearchField->SetCaption(
        LayoutValue(rtl::Format("%s.SearchField", Table->TableName()), SearchField->Caption()));
}

// The page leaves its tab sheet and lives on, owned by the main window; only
// the sheet is freed.
void TFrame1::Newtable1Click(rtl::TObject*) {
    Table->Close();
    vcl::TWinControl* sheet = Parent();
    SetParent(nullptr);
    delete sheet;
    vcl::TPageControl* pages = KorvaneForm->PageControl1;
    if (pages->PageCount() == 0) pages->SetVisible(false);
}

namespace {

// Releases a bookmark on every way out of the refresh.
class TBookmarkHolder {
public:
    explicit TBookmarkHolder(db::TDataSet& dataSet)
        : FDataSet(dataSet), FBookmark(dataSet.GetBookmark()) {}
    ~TBookmarkHolder() { FDataSet.FreeBookmark(FBookmark); }
    TBookmarkHolder(const TBookmarkHolder&) = delete;
    TBookmarkHolder& operator=(const TBookmarkHolder&) = delete;
    db::TBookmark Bookmark() const { return FBookmark; }

private:
    db::TDataSet& FDataSet;
    db::TBookmark FBookmark;
};

}  // namespace

// The page's own refresh: it commits what was posted, starts the transaction
// anew and comes back to the record that was current; the navigator's own
// refresh is then skipped silently.
void TFrame1::DBNavigator1BeforeAction(rtl::TObject*, vcl::TNavigateBtn Button) {
    if (Button != vcl::nbRefresh) return;
    Table->CheckBrowseMode();
    {
        TBookmarkHolder holder(*Table);
        ibx::TIBTransaction* transaction = Table->Transaction();
        if (transaction->Active()) transaction->Commit();
        transaction->StartTransaction();
        Table->Open();
        Table->GotoBookmark(holder.Bookmark());
    }
    rtl::Abort();
}
