// Quick search: Enter in the search box moves to the first record whose
// search field matches the typed text.
#include <QTest>

#include "tests/viewer/CommandsFixture.h"

namespace {

const char* const Schema = R"(
CREATE TABLE Q (ID INTEGER, NAME VARCHAR(20), N INTEGER, D DATE, TS TIMESTAMP, T TIME);
INSERT INTO Q VALUES (1, 'xab', 42, '2024-01-05', '2024-01-06 10:00:00', '10:00:00');
INSERT INTO Q VALUES (2, 'Abc', 4, '2024-01-06', '2024-01-06 00:00:00', '11:30:00');
INSERT INTO Q VALUES (3, 'ab', 7, '2024-01-06', '2024-01-07 00:00:00', '12:00:00');
INSERT INTO Q VALUES (4, 'zz', 8, '2024-01-08', NULL, NULL);
CREATE DESCENDING INDEX Q_BY_ID_DOWN ON Q (ID);
)";

class QuickSearchTest : public CommandsTest {
protected:
    void SetUp() override {
        CommandsTest::SetUp();
        Start(Schema, "Q");
        GoTo(3);  // the last record, so that a search that finds nothing is seen
    }
    // Types the key into the box and presses Enter there; gives the current ID.
    std::string Search(const std::string& field, const std::string& key) {
        Page().SearchField->SetCaption(field);
        Page().Edit1->SetText(key);
        QTest::keyClick(Page().Edit1->Widget(), Qt::Key_Return);
        return Current("ID");
    }
};

struct SearchCase {
    const char* Field;
    const char* Key;
    const char* FoundId;  // "4": nothing found, the cursor stayed
};

TEST_F(QuickSearchTest, FindsTheFirstMatchByTheFieldsKind) {
    const SearchCase cases[] = {
        {"NAME", "ab", "2"},     // begins with the key, in any case
        {"NAME", "ab ", "2"},    // trailing blanks of the key do not count
        {"NAME", " ab", "4"},    // leading ones do
        {"NAME", "   ", "4"},    // blanks only find nothing
        {"NAME", "xa", "1"},
        {"name", "ab", "2"},     // the caption may spell the field in another case
        {"N", "4", "2"},         // a number equals the key: never 42
        {"N", "42", "1"},
        {"D", "2024-01-06", "2"},           // the first record of that day
        {"TS", "2024-01-06", "2"},          // a date alone is midnight exactly
        {"TS", "2024-01-06 10:00:00", "1"},
        {"T", "11:30:00", "2"},  // a time is compared as text
        {"T", "11:30", "4"},
    };
    for (const SearchCase& c : cases) {
        GoTo(3);
        EXPECT_EQ(Search(c.Field, c.Key), c.FoundId) << c.Field << " '" << c.Key << "'";
    }
    EXPECT_TRUE(ErrorBoxes().empty());
}

TEST_F(QuickSearchTest, AlwaysStartsFromTheFirstRecord) {
    EXPECT_EQ(Search("NAME", "ab"), "2");
    EXPECT_EQ(Search("NAME", "ab"), "2");
    EXPECT_EQ(Search("NAME", "z"), "4");
    EXPECT_EQ(Search("NAME", "x"), "1");
}

TEST_F(QuickSearchTest, StartsFromTheFirstRecordOfTheOrderInForce) {
    Page().Table->SetIndexName("Q_BY_ID_DOWN");
    EXPECT_EQ(Search("NAME", "ab"), "3");  // ab now stands before Abc
}

TEST_F(QuickSearchTest, SearchesAHiddenField) {
    Table().FieldByName("NAME")->SetVisible(false);
    EXPECT_EQ(Search("NAME", "ab"), "2");
}

TEST_F(QuickSearchTest, ConsumesTheEnterOnlyWhenItSearched) {
    struct KeyCase {
        uint16_t Key;
        vcl::TShiftState Shift;
        const char* Text;
        const char* Field;
        uint16_t KeyAfter;
    };
    const KeyCase cases[] = {
        {vcl::VK_RETURN, 0, "ab", "NAME", 0},
        {vcl::VK_RETURN, 0, "nothing", "NAME", 0},  // a search that finds nothing still consumes it
        {vcl::VK_RETURN, vcl::ssShift, "ab", "NAME", vcl::VK_RETURN},
        {vcl::VK_RETURN, vcl::ssCtrl, "ab", "NAME", vcl::VK_RETURN},
        {vcl::VK_RETURN, vcl::ssAlt, "ab", "NAME", vcl::VK_RETURN},
        {'A', 0, "ab", "NAME", 'A'},
        {vcl::VK_RETURN, 0, "", "NAME", vcl::VK_RETURN},
        {vcl::VK_RETURN, 0, "ab", "", vcl::VK_RETURN},
    };
    for (const KeyCase& c : cases) {
        GoTo(3);
        Page().SearchField->SetCaption(c.Field);
        Page().Edit1->SetText(c.Text);
        uint16_t key = c.Key;
        Page().Edit1KeyDown(Page().Edit1, key, c.Shift);
        EXPECT_EQ(key, c.KeyAfter) << c.Key << "/" << c.Shift << " '" << c.Text << "' " << c.Field;
        const bool searched = c.KeyAfter == 0 && std::string(c.Text) == "ab";
        EXPECT_EQ(Current("ID"), searched ? "2" : "4");
    }
}

TEST_F(QuickSearchTest, ABadDateIsShownAndNothingMoves) {
    EXPECT_EQ(Search("D", "tomorrow"), "4");
    EXPECT_EQ(ErrorBoxes(), std::vector<std::string>{"'tomorrow' is not a valid date and time"});
}

TEST_F(QuickSearchTest, AClosedTableHasNoFieldToSearch) {
    Page().Table->Close();
    Page().SearchField->SetCaption("NAME");
    Page().Edit1->SetText("ab");
    uint16_t key = vcl::VK_RETURN;
    vcl::CallHandler(Page().Edit1->OnKeyDown, Page().Edit1, key, vcl::TShiftState(0));
    EXPECT_EQ(key, vcl::VK_RETURN);
    EXPECT_EQ(ErrorBoxes(), std::vector<std::string>{"Table: Field 'NAME' not found"});
}

}  // namespace
