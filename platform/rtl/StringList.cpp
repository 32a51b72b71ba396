/*
 * Keeps a list of text lines that can be held in sorted order and read as name=value pairs. Every
 * edit ends in Changed, which calls OnChange at once or, between BeginUpdate and EndUpdate, only
 * notes that something happened. While the list is sorted, Add picks the place itself and placing
 * a line by index is refused. Searches ignore case and scan from the front, so the first match
 * wins.
 */
#include <algorithm>

#include "platform/rtl/Classes.h"
#include "platform/rtl/Format.h"

namespace rtl {

namespace {

std::string::size_type NameEnd(const std::string& line)
{
    return line.find('=');
}

[[noreturn]] void RaiseSortedListError()
{
    throw EStringListError("Operation not allowed on sorted list");
}

}  // namespace

// The caller passes the count, because Insert also accepts the position just past the last line.
void TStringList::CheckIndex(int index, int count) const
{
    if (index < 0 || index >= count)
        throw EStringListError(Format("List index out of bounds (%d)", index));
}

const std::string& TStringList::Strings(int index) const
{
    CheckIndex(index, Count());
    return FItems[static_cast<std::size_t>(index)];
}

void TStringList::SetStrings(int index, const std::string& s)
{
    if (FSorted)
        RaiseSortedListError();
    CheckIndex(index, Count());
    FItems[static_cast<std::size_t>(index)] = s;
    Changed();
}

// After the texts that sort before s or equal to it, so equal texts keep the
// order in which they were added.
int TStringList::SortedPosition(const std::string& s) const
{
    // The binary search relies on the items being in AnsiCompareText order, the same order
    // SetSorted establishes.
    const auto pos = std::upper_bound(FItems.begin(), FItems.end(), s,
                                      [](const std::string& a, const std::string& b) {
                                          return AnsiCompareText(a, b) < 0;
                                      });
    return static_cast<int>(pos - FItems.begin());
}

void TStringList::Add(const std::string& s)
{
    const int index = FSorted ? SortedPosition(s) : Count();
    FItems.insert(FItems.begin() + index, s);
    Changed();
}

void TStringList::Insert(int index, const std::string& s)
{
    if (FSorted)
        RaiseSortedListError();
    CheckIndex(index, Count() + 1);
    FItems.insert(FItems.begin() + index, s);
    Changed();
}

void TStringList::Delete(int index)
{
    CheckIndex(index, Count());
    FItems.erase(FItems.begin() + index);
    Changed();
}

void TStringList::Clear()
{
    // Clearing an empty list changes nothing, so OnChange is not called.
    if (FItems.empty())
        return;
    FItems.clear();
    Changed();
}

int TStringList::IndexOf(const std::string& s) const
{
    for (int i = 0; i < Count(); ++i)
        if (AnsiSameText(FItems[static_cast<std::size_t>(i)], s))
            return i;
    return -1;
}

std::string TStringList::Names(int index) const
{
    const std::string& line = Strings(index);
    const auto end = NameEnd(line);
    return end == std::string::npos ? std::string() : line.substr(0, end);
}

int TStringList::IndexOfName(const std::string& name) const
{
    for (int i = 0; i < Count(); ++i) {
        const std::string& line = FItems[static_cast<std::size_t>(i)];
        const auto end = NameEnd(line);
        // A line without '=' has no name and cannot match, not even an empty name.
        if (end != std::string::npos && AnsiSameText(line.substr(0, end), name))
            return i;
    }
    return -1;
}

std::string TStringList::Values(const std::string& name) const
{
    const int index = IndexOfName(name);
    if (index < 0)
        return {};
    const std::string& line = FItems[static_cast<std::size_t>(index)];
    // Splits at the first '=', so "a=b=c" gives "b=c" for "a". A missing name and an empty value
    // both read as an empty string.
    return line.substr(NameEnd(line) + 1);
}

void TStringList::SetValues(const std::string& name, const std::string& value)
{
    const int index = IndexOfName(name);
    // An empty value removes the line, or does nothing when the name is absent.
    if (value.empty()) {
        if (index >= 0)
            Delete(index);
        return;
    }
    const std::string line = name + "=" + value;
    // In a sorted list the new text may belong elsewhere, so the line is deleted and added again.
    // The update bracket turns the two changes into one OnChange and hides the state in between.
    if (index < 0 || FSorted) {
        BeginUpdate();
        if (index >= 0)
            Delete(index);
        Add(line);
        EndUpdate();
        return;
    }
    // Unsorted, the line keeps its place.
    FItems[static_cast<std::size_t>(index)] = line;
    Changed();
}

void TStringList::SetSorted(bool sorted)
{
    if (sorted == FSorted)
        return;
    // Turning sorting off leaves the order as it is and notifies nobody.
    FSorted = sorted;
    if (sorted) {
        std::stable_sort(FItems.begin(), FItems.end(), [](const std::string& a, const std::string& b) {
            return AnsiCompareText(a, b) < 0;
        });
        Changed();
    }
}

void TStringList::BeginUpdate()
{
    ++FUpdateCount;
}

void TStringList::EndUpdate()
{
    // An EndUpdate without a BeginUpdate is ignored. Nested updates count down, and only the
    // outermost one goes on to notify.
    if (FUpdateCount == 0 || --FUpdateCount > 0)
        return;
    if (FChangedInUpdate) {
        // Cleared before the call, so an update begun inside the OnChange handler starts with a
        // clean flag.
        FChangedInUpdate = false;
        Changed();
    }
}

void TStringList::Changed()
{
    if (FUpdateCount > 0) {
        FChangedInUpdate = true;
        return;
    }
    if (OnChange)
        OnChange();
}

}  // namespace rtl
