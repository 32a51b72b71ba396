/*
 * Checks TStringList as a store of name=value lines, as a sorted list and as a source of change
 * events. ListOf and Lines convert between literals and lists, so that the tests can compare whole
 * contents.
 */
#include <gtest/gtest.h>

#include "platform/rtl/Classes.h"

namespace {

rtl::TStringList ListOf(std::initializer_list<const char*> lines)
{
    rtl::TStringList list;
    for (const char* line : lines)
        list.Add(line);
    return list;
}

std::vector<std::string> Lines(const rtl::TStringList& list)
{
    std::vector<std::string> lines;
    for (int i = 0; i < list.Count(); ++i)
        lines.push_back(list.Strings(i));
    return lines;
}

TEST(StringListValues, Reading)
{
    // A line is split at its first "=", so "Expr=a=b" has the value "a=b". An empty name matches
    // "=anon", but not the line that has no "=".
    const rtl::TStringList list =
        ListOf({"no equals sign", "T.A.Width=64", "t.a.width=99", "Expr=a=b", "Empty=", "=anon"});
    const struct {
        const char* name;
        const char* value;
    } cases[] = {
        {"T.A.Width", "64"},  // the first match counts
        {"T.A.WIDTH", "64"},  // case does not matter
        {"Expr", "a=b"},      // the value may hold "="
        {"Empty", ""},
        {"no equals sign", ""},  // a line without "=" never matches
        {"missing", ""},
        {"", "anon"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(list.Values(c.name), c.value) << c.name;
    // Values gives "" both for an absent name and for an empty value; IndexOfName tells them
    // apart.
    EXPECT_EQ(list.IndexOfName("no equals sign"), -1);
    EXPECT_EQ(list.Names(0), "");
    EXPECT_EQ(list.Names(3), "Expr");
}

TEST(StringListValues, Writing)
{
    rtl::TStringList list = ListOf({"a", "Name=1", "x=2", "NAME=3"});
    list.SetValues("name", "new");  // the first match, in place, under the name as now written
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"a", "name=new", "x=2", "NAME=3"}));
    // An unknown name is appended as a new line.
    list.SetValues("y", "b=c");
    EXPECT_EQ(list.Strings(4), "y=b=c");
    list.SetValues("NAME", "");  // an empty value deletes the first match only
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"a", "x=2", "NAME=3", "y=b=c"}));
    list.SetValues("missing", "");
    list.SetValues("a", "");  // "a" has no "=", so it is no name
    EXPECT_EQ(list.Count(), 4);
}

TEST(StringList, SortedAddKeepsCaseInsensitiveOrder)
{
    rtl::TStringList list = ListOf({"delta", "Alpha", "charlie"});
    list.SetSorted(true);
    list.Add("Bravo");
    // Equal to "Alpha" when case is ignored; it is kept as a duplicate and placed after it.
    list.Add("alpha");
    list.Add("ECHO");
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"Alpha", "alpha", "Bravo", "charlie", "delta", "ECHO"}));
    EXPECT_EQ(list.IndexOf("CHARLIE"), 3);
    EXPECT_EQ(list.IndexOf("zulu"), -1);
    // Inserting at a chosen position could break the order, so a sorted list refuses it.
    EXPECT_THROW(list.Insert(0, "x"), rtl::EStringListError);
}

TEST(StringList, IndexErrors)
{
    rtl::TStringList list = ListOf({"a"});
    EXPECT_THROW(list.Strings(1), rtl::EStringListError);
    EXPECT_THROW(list.Delete(-1), rtl::EStringListError);
    EXPECT_THROW(list.Insert(2, "x"), rtl::EStringListError);
    // Insert also accepts the index equal to Count, which appends; reading and deleting need an
    // existing line.
    list.Insert(1, "b");
    EXPECT_EQ(list.Strings(1), "b");
}

TEST(StringList, OnChangeAndUpdates)
{
    rtl::TStringList list;
    int changes = 0;
    list.OnChange = [&] { ++changes; };
    list.Add("a");
    // Adding a line through SetValues raises one event, not two.
    list.SetValues("n", "v");
    EXPECT_EQ(changes, 2);

    // Updates nest: the two changes inside are reported as one event, when the outer EndUpdate
    // brings the nesting back to zero.
    list.BeginUpdate();
    list.BeginUpdate();
    list.Add("b");
    list.Delete(0);
    list.EndUpdate();
    EXPECT_EQ(changes, 2);
    list.EndUpdate();
    EXPECT_EQ(changes, 3);

    list.BeginUpdate();
    list.EndUpdate();  // nothing changed
    // Two lines remain here, so this Clear raises the fourth event and the next one raises none.
    list.Clear();
    list.Clear();      // already empty
    EXPECT_EQ(changes, 4);
}

}  // namespace
