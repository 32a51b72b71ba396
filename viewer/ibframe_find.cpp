// Find in the selected column: the find dialog's text, with quotes and stars
// as wildcards, is sought record by record from the current one.
#include "platform/vcl/Forms.h"
#include "utils/AuxStr.h"
#include "viewer/Korvanefr.h"
#include "viewer/ScopedCount.h"
#include "viewer/ibframe.h"

namespace {

enum class TMatchRule { Equal, BeginsWith, EndsWith, Contains };

struct TFindPattern {
    std::string Text;
    TMatchRule Rule = TMatchRule::Equal;
};

// Reads the (case-folded, trimmed) find text: "..." is a whole value with
// stars as plain characters; a leading and/or trailing star widens the match.
// False when nothing is left to look for (an empty text or a lone star).
bool ParsePattern(const std::string& text, TFindPattern& pattern) {
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        pattern = {text.substr(1, text.size() - 2), TMatchRule::Equal};
        return true;
    }
    if (text.empty() || text == "*") return false;
    std::string rest = text;
    const bool leading = rest.front() == '*';
    if (leading) rest.erase(0, 1);
    const bool trailing = !rest.empty() && rest.back() == '*';
    if (trailing) rest.pop_back();
    TMatchRule rule = TMatchRule::Equal;
    if (leading && trailing)
        rule = TMatchRule::Contains;
    else if (trailing)
        rule = TMatchRule::BeginsWith;
    else if (leading)
        rule = TMatchRule::EndsWith;
    pattern = {rest, rule};
    return true;
}

bool Matches(const TFindPattern& pattern, const std::string& value) {
    const std::string& p = pattern.Text;
    switch (pattern.Rule) {
    case TMatchRule::Equal:
        return value == p;
    case TMatchRule::BeginsWith:
        return value.compare(0, p.size(), p) == 0;
    case TMatchRule::EndsWith:
        // A shorter value is padded with blanks in front.
        return RightAlignStr(value, static_cast<int>(p.size())) == p;
    case TMatchRule::Contains:
        return !p.empty() && value.find(p) != std::string::npos;
    }
    return false;
}

}  // namespace

void TFrame1::Search1Click(rtl::TObject*) {
    FFound = false;
    FindDialog->Execute();
}

std::string TFrame1::AdjustCase(const std::string& Text) const {
    if (FindDialog->Options() & vcl::frMatchCase) return Text;
    return rtl::AnsiUpperCase(Text);
}

void TFrame1::StepRecord() {
    if (FSearchDown)
        Table->Next();
    else
        Table->Prior();
}

void TFrame1::FindDialogFind(rtl::TObject*) {
    // A press while this page scans comes through the scan's message
    // processing: it stops that scan and starts none.
    if (FSearching != 0) {
        KorvaneForm->FStop = true;
        return;
    }
    // With nothing to look for, or no column bound to a field (a closed table,
    // every field hidden), the press leaves the table and the find state alone.
    TFindPattern pattern;
    if (!ParsePattern(TrimStr(AdjustCase(FindDialog->FindText())), pattern)) return;
    if (!DBGrid->SelectedField()) return;

    KorvaneForm->FStop = false;
    TScopedCount scanning(FSearching);
    FSearchDown = (FindDialog->Options() & vcl::frDown) != 0;
    if (FFound) StepRecord();
    for (;;) {
        db::TField* field = DBGrid->SelectedField();
        if (!field) return;  // every column lost its field meanwhile
        const std::string value = AdjustCase(field->AsString());
        vcl::Application->ProcessMessages();
        FFound = Matches(pattern, value);
        if (FFound || KorvaneForm->FStop) return;
        if (FSearchDown ? Table->Eof() : Table->Bof()) return;
        StepRecord();
    }
}
