// Quick search: Enter in the search box moves to the first record whose
// search field matches the typed text.
#include "viewer/ibframe.h"

void TFrame1::Edit1KeyDown(rtl::TObject*, uint16_t& Key, vcl::TShiftState Shift) {
    if (Key != vcl::VK_RETURN || Shift != 0) return;
    const std::string text = Edit1->Text();
    const std::string fieldName = SearchField->Caption();
    if (text.empty() || fieldName.empty()) return;
    const db::TFieldType type = Table->FieldByName(fieldName)->DataType();
    // Dates are matched as values; every other key as the text typed.
    if (type == db::ftDate || type == db::ftDateTime)
        Table->Locate(fieldName, rtl::StrToDateTime(text), db::loPartialKey);
    else
        Table->Locate(fieldName, text, db::loCaseInsensitive | db::loPartialKey);
    Key = 0;
}
