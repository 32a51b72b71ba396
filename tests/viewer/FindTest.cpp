// Find in the selected column: wildcard rules, direction, the ends of the data,
// and the scan stopped by Esc or by a second find-next.
#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>

#include "tests/viewer/CommandsFixture.h"

namespace {

// V in upper case: XABC, ABC, ABCX, A*C, (null), X ABC, ", "ABC ", ABC, ABC, ZZZ.
// The last record matches no pattern of the tests.
const char* const Schema = R"(
CREATE TABLE F (ID INTEGER, V VARCHAR(20));
INSERT INTO F VALUES (1, 'xabc');
INSERT INTO F VALUES (2, 'ABC');
INSERT INTO F VALUES (3, 'abcx');
INSERT INTO F VALUES (4, 'a*c');
INSERT INTO F VALUES (5, NULL);
INSERT INTO F VALUES (6, 'x abc');
INSERT INTO F VALUES (7, '"');
INSERT INTO F VALUES (8, 'abc ');
INSERT INTO F VALUES (9, 'Abc');
INSERT INTO F VALUES (10, 'abc');
INSERT INTO F VALUES (11, 'zzz');
CREATE TABLE NONE_HERE (ID INTEGER, V VARCHAR(20));
CREATE TABLE LONG_ONE (ID INTEGER, V VARCHAR(20));
SET TERM ^ ;
EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN
  WHILE (I <= 300) DO BEGIN INSERT INTO LONG_ONE VALUES (:I, 'n'); I = I + 1; END
END^
SET TERM ; ^
)";

class FindTest : public CommandsTest {
protected:
    void Open(const std::string& table) {
        Start(Schema, table);
        SelectColumn("V");
    }
    void SetFind(const std::string& text, vcl::TFindOptions options = vcl::frDown) {
        Page().FindDialog->SetFindText(text);
        Page().FindDialog->SetOptions(options | vcl::frHideWholeWord);
    }
    // One press of find-next; gives the ID of the record it leaves current.
    std::string FindNext() {
        Page().FindDialogFind(Page().FindDialog);
        return Current("ID");
    }
    // Every record that the find-next presses stop on, from the first record
    // down, up to the last record (which matches nothing).
    std::string AllMatches(const std::string& text, vcl::TFindOptions options) {
        SetFind(text, options);
        Table().First();
        Choose(Page().Search1);
        std::string found;
        for (int press = 0; press < 20; ++press) {
            const std::string id = FindNext();
            if (id == "11") return found;
            found += (found.empty() ? "" : ",") + id;
        }
        return found + "...";
    }
};

struct PatternCase {
    const char* Text;
    vcl::TFindOptions Options;
    const char* Matches;
};

TEST_F(FindTest, QuotesAndStarsChooseTheMatchRule) {
    Open("F");
    const vcl::TFindOptions cased = vcl::frDown | vcl::frMatchCase;
    const PatternCase cases[] = {
        {"abc", vcl::frDown, "2,9,10"},           // whole value, any case
        {"  abc  ", vcl::frDown, "2,9,10"},       // blanks around the text are ignored
        {"abc*", vcl::frDown, "2,3,8,9,10"},      // begins with
        {"*abc", vcl::frDown, "1,2,6,9,10"},      // ends with
        {"*abc*", vcl::frDown, "1,2,3,6,8,9,10"}, // contains
        {"a*c", vcl::frDown, "4"},                // an inner star is a plain character
        {"\"a*c\"", vcl::frDown, "4"},            // so is one between quotes
        {"\"abc \"", vcl::frDown, "8"},           // blanks between quotes count
        {"\"\"", vcl::frDown, "5"},               // an empty value, a null included
        {"\"abc", vcl::frDown, ""},               // an unpaired quote is a plain character
        {"abc\"", vcl::frDown, ""},
        {"\"", vcl::frDown, "7"},
        {"**", vcl::frDown, ""},                  // an empty text is contained nowhere
        {"* abc", vcl::frDown, "2,6,9,10"},       // a shorter value is padded in front
        {"abc", cased, "10"},
        {"ABC", cased, "2"},
        {"abc*", cased, "3,8,10"},
        {"*abc", cased, "1,6,10"},
    };
    for (const PatternCase& c : cases)
        EXPECT_EQ(AllMatches(c.Text, c.Options), c.Matches)
            << "'" << c.Text << "'" << (c.Options & vcl::frMatchCase ? " match case" : "");
}

TEST_F(FindTest, StartsOnTheCurrentRecordThenContinuesEitherWay) {
    Open("F");
    GoTo(1);
    SetFind("abc");
    Choose(Page().Search1);
    EXPECT_EQ(FindNext(), "2");  // the current record is tested first
    EXPECT_EQ(FindNext(), "9");  // after a match the scan begins one further
    SetFind("abc", 0);
    EXPECT_EQ(FindNext(), "2");  // upward from the record before
    EXPECT_EQ(FindNext(), "1");  // nothing before: the first record, beginning of data
    EXPECT_TRUE(Table().Bof());
    EXPECT_EQ(FindNext(), "1");  // no wrap-around
}

TEST_F(FindTest, StopsAtTheEndsOfTheData) {
    Open("F");
    SetFind("zzz");
    Choose(Page().Search1);
    EXPECT_EQ(FindNext(), "11");  // a match on the last record
    EXPECT_EQ(FindNext(), "11");  // cannot step further, and is tested again
    SetFind("nothing");
    GoTo(5);
    Choose(Page().Search1);
    EXPECT_EQ(FindNext(), "11");
    EXPECT_TRUE(Table().Eof());
    EXPECT_EQ(FindNext(), "11");

    SetFind("xabc", 0);
    Table().Last();
    Choose(Page().Search1);
    EXPECT_EQ(FindNext(), "1");
    EXPECT_EQ(FindNext(), "1");
    EXPECT_TRUE(ErrorBoxes().empty());
}

TEST_F(FindTest, NothingToLookForLeavesEverythingAsItWas) {
    Open("F");
    SetFind("abc");
    Choose(Page().Search1);
    ASSERT_EQ(FindNext(), "2");
    for (const char* text : {"", "   ", "*", " * "}) {
        SetFind(text);
        EXPECT_EQ(FindNext(), "2") << "'" << text << "'";
    }
    SetFind("abc");
    EXPECT_EQ(FindNext(), "9") << "the match before still counts";
}

TEST_F(FindTest, WithoutASelectedFieldNothingHappens) {
    Open("F");
    GoTo(2);
    for (int i = 0; i < Table().FieldCount(); ++i) Table().Fields(i)->SetVisible(false);
    ASSERT_EQ(Page().DBGrid->SelectedField(), nullptr);
    SetFind("abc");
    Choose(Page().Search1);
    EXPECT_EQ(FindNext(), "3");
    EXPECT_EQ(Table().State(), db::dsBrowse);

    Table().Close();  // a page whose table closed: its dialog may still be pressed
    Page().FindDialogFind(Page().FindDialog);
    EXPECT_TRUE(ErrorBoxes().empty());
}

TEST_F(FindTest, ATableWithoutRecordsEndsAtOnce) {
    Open("NONE_HERE");
    for (vcl::TFindOptions direction : {vcl::TFindOptions(vcl::frDown), vcl::TFindOptions(0)}) {
        SetFind("abc", direction);
        Choose(Page().Search1);
        FindNext();
        EXPECT_TRUE(Table().IsEmpty());
        EXPECT_EQ(Table().State(), db::dsBrowse);
    }
    EXPECT_TRUE(ErrorBoxes().empty());
}

TEST_F(FindTest, EscInTheWindowStopsTheScan) {
    Open("LONG_ONE");
    SetFind("never");
    Choose(Page().Search1);
    KorvaneForm->FStop = true;  // left from earlier: a new scan clears it
    PostKey(Qt::Key_Escape);    // arrives while the first record is scanned
    EXPECT_EQ(FindNext(), "1");
    EXPECT_TRUE(KorvaneForm->FStop);
    EXPECT_EQ(FindNext(), "300") << "the next press scans to the end";
    EXPECT_TRUE(Table().Eof());
}

TEST_F(FindTest, ASecondFindNextStopsTheScanAndStartsNone) {
    Open("LONG_ONE");
    SetFind("never");
    Choose(Page().Search1);  // shows the dialog
    QDialog* window = Page().FindDialog->Window();
    ASSERT_NE(window, nullptr);
    QPushButton* findNext = nullptr;
    for (QPushButton* button : window->findChildren<QPushButton*>())
        if (button->text().remove('&') == "Find Next") findNext = button;
    ASSERT_NE(findNext, nullptr);

    // The first press starts the scan; the second arrives during it.
    QMetaObject::invokeMethod(findNext, &QPushButton::click, Qt::QueuedConnection);
    findNext->click();
    EXPECT_EQ(Current("ID"), "1");
    EXPECT_TRUE(KorvaneForm->FStop);

    findNext->click();  // the page scans again once the first scan is over
    EXPECT_EQ(Current("ID"), "300");
}

}  // namespace
