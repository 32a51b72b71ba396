// Bulk edits: a numbered text ("Count field") or a fixed text ("Fill field in
// records") written into the selected column of successive records.
#include <functional>

#include "platform/rtl/Format.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Forms.h"
#include "viewer/Korvanefr.h"
#include "viewer/ibframe.h"

namespace {

const char* const PromptCaption = "Input";

// Adds in two's complement, wrapping at the ends of the 32-bit range.
int32_t WrappingAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

// Asks for a number; false when the box was cancelled.
bool AskNumber(const std::string& prompt, const std::string& initial, int32_t& value) {
    std::string text = initial;
    if (!vcl::InputQuery(PromptCaption, prompt, text)) return false;
    value = rtl::StrToInt(text);
    return true;
}

// Writes textForRecord() into the grid's selected field of the current record
// and the ones after it, each posted on its own, until the end of the data,
// Esc, or `count` records (-1 and other negative counts: no limit).
void WriteIntoRecords(ibx::TIBTable* table, vcl::TDBGrid* grid, int32_t count,
                      const std::function<std::string()>& textForRecord) {
    KorvaneForm->FStop = false;
    while (!table->Eof() && !KorvaneForm->FStop && count != 0) {
        // Taken anew each time: the user may pick another column meanwhile.
        // With none bound to a field the run ends before the record is edited.
        db::TField* field = grid->SelectedField();
        if (!field) return;
        table->Edit();
        field->SetAsString(textForRecord());
        table->CheckBrowseMode();
        table->Next();
        vcl::Application->ProcessMessages();
        if (count != -1) count = WrappingAdd(count, -1);
    }
}

}  // namespace

void TFrame1::Countfield1Click(rtl::TObject*) {
    const vcl::TFocusKeeper focus;
    std::string mask = "%d";
    if (!vcl::InputQuery(PromptCaption, "Counting mask (mask with one %d parameter)", mask)) return;
    int32_t counter = 0;
    int32_t increment = 0;
    int32_t count = 0;
    if (!AskNumber("Start number", "1", counter)) return;
    if (!AskNumber("Increment", "1", increment)) return;
    if (!AskNumber("Count (-1..infinity)", "0", count)) return;
    WriteIntoRecords(Table, DBGrid, count, [&] {
        std::string text = rtl::Format(mask, counter);
        counter = WrappingAdd(counter, increment);
        return text;
    });
}

void TFrame1::Fillfieldinrecords1Click(rtl::TObject*) {
    const vcl::TFocusKeeper focus;  // made first, so that it acts once the page is enabled again
    std::string text;
    if (!vcl::InputQuery(PromptCaption, "String", text)) return;
    int32_t count = 0;
    if (!AskNumber("Count (-1..infinity)", "0", count)) return;
    SetBusy(true);
    try {
        WriteIntoRecords(Table, DBGrid, count, [&] { return text; });
    } catch (...) {
        SetBusy(false);
        throw;
    }
    SetBusy(false);
}

void TFrame1::SetBusy(bool Busy) {
    DBGrid->SetEnabled(!Busy);
    DBMemo1->SetEnabled(!Busy);
}
