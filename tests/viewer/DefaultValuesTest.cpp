// Default values of new records: the simple defaults of columns and domains
// are written into a new record; keywords and expressions are left alone.
#include <cmath>

#include <QTest>
#include <QToolButton>

#include "tests/viewer/CommandsFixture.h"

namespace {

// The spelling of the defaults is part of the test: the small "default" of DOMLOW, the two blanks
// before 3 in TWO and the small 'now' of SMALL_NOW each decide a result below. Tidying the script
// would change what is tested.
const char* const Schema = R"(
CREATE DOMAIN D5 AS INTEGER DEFAULT 5;
CREATE DOMAIN D7 AS INTEGER DEFAULT 7;
CREATE TABLE DEF (
  ID INTEGER,
  I0 INTEGER DEFAULT 0,
  F DOUBLE PRECISION DEFAULT 12.5,
  S1 VARCHAR(10) DEFAULT 'abc',
  S2 VARCHAR(10) DEFAULT 'it''s',
  S3 VARCHAR(10) DEFAULT '',
  DN DATE DEFAULT 'NOW',
  TSN TIMESTAMP DEFAULT 'NOW',
  NEG INTEGER DEFAULT -1,
  NUL VARCHAR(10) DEFAULT NULL,
  USR VARCHAR(31) DEFAULT USER,
  CD DATE DEFAULT CURRENT_DATE,
  CTS TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
  DOM D5,
  DOMLOW D7 default 5,
  TWO INTEGER DEFAULT  3,
  HID VARCHAR(10) DEFAULT 'hidden');
INSERT INTO DEF (ID) VALUES (1);
CREATE TABLE PLAIN (ID INTEGER, S VARCHAR(10));
CREATE TABLE "lower" (ID INTEGER DEFAULT 1, S VARCHAR(10) DEFAULT 'abc');
CREATE TABLE SMALL_NOW (ID INTEGER, D DATE DEFAULT 'now');
INSERT INTO SMALL_NOW VALUES (1, '2024-01-01');
CREATE TABLE TODAY_ONE (ID INTEGER, D DATE DEFAULT 'TODAY');
)";

using Texts = std::vector<std::string>;

class DefaultValuesTest : public CommandsTest {
protected:
    // The fields' texts in the current record, with "<null>" for a null.
    Texts Shown(const Texts& fields) const {
        Texts texts;
        for (const std::string& name : fields) {
            db::TField* field = Table().FieldByName(name);
            // Null gets a text of its own because AsString alone could not tell it from an empty
            // one: S3, whose default is '', must show as "" and not as "<null>".
            texts.push_back(field->IsNull() ? "<null>" : field->AsString());
        }
        return texts;
    }
    void PressInsert() {
        // The click goes through the navigator as a user's would, so a failing insert ends in an
        // error box, which the test can read, and not in an exception here.
        auto* button = Page().DBNavigator1->Widget()->findChild<QToolButton*>("nbInsert");
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }
};

TEST_F(DefaultValuesTest, WritesQuotedTextsNumbersAndNow) {
    Start(Schema, "DEF");
    // Hidden before the record is added, to show that a field without a visible column gets its
    // default as well.
    Table().FieldByName("HID")->SetVisible(false);
    Table().Append();
    EXPECT_EQ(Shown({"ID", "I0", "F", "S1", "S2", "S3", "DOM", "HID"}),
              (Texts{"<null>", "0", "12.5", "abc", "it''s", "", "5", "hidden"}));
    // Keywords, signs, NULL, a default the rules cannot read (which hides its
    // domain's), and two blanks after DEFAULT: nothing written.
    EXPECT_EQ(Shown({"NEG", "NUL", "USR", "CD", "CTS", "DOMLOW", "TWO"}), Texts(7, "<null>"));
    EXPECT_EQ(Current("DN"), rtl::DateToStr(rtl::Now()));
    // Date-times count in days, so 1.0 / 24 / 60 is one minute, the room allowed between the
    // insert and this check.
    EXPECT_LT(std::fabs(Table().FieldByName("TSN")->AsDateTime() - rtl::Now()), 1.0 / 24 / 60);
    EXPECT_FALSE(Table().Modified()) << "defaults are no change by the user";
}

TEST_F(DefaultValuesTest, AnUntouchedNewRecordIsDroppedAndAPostedOneKeepsThem) {
    Start(Schema, "DEF");
    Table().Append();
    // Leaving the new record drops it when nothing was modified, so only record 1 remains. Setting
    // ID below counts as a change, and that record is posted with its defaults.
    Table().CheckBrowseMode();
    EXPECT_EQ(Values("ID"), Texts{"1"});
    Table().Append();
    Table().FieldByName("ID")->SetAsString("2");
    Table().Post();
    // The first "abc" was filled in by the server, as the script's INSERT names only ID; the
    // second comes from the new record.
    EXPECT_EQ(Values("S1"), (Texts{"abc", "abc"}));
    EXPECT_EQ(Values("DOM"), (Texts{"5", "5"}));
}

TEST_F(DefaultValuesTest, TablesWithoutUsableDefaultsGetNothing) {
    Start(Schema, "PLAIN");
    for (const char* table : {"PLAIN", "lower"}) {
        OpenTable(table);
        Table().Append();
        EXPECT_EQ(Shown({"ID", "S"}), Texts(2, "<null>")) << table;
        // Ends the insert before the next table is opened, so no unfinished record is carried
        // along.
        Table().Cancel();
    }
}

TEST_F(DefaultValuesTest, ADefaultTheFieldRefusesFailsTheWholeInsert) {
    struct FailCase {
        const char* Table;
        char DecimalSeparator;
        const char* Error;
    };
    const FailCase cases[] = {
        {"SMALL_NOW", '.', "'now' is not a valid date"},
        {"TODAY_ONE", '.', "'TODAY' is not a valid date"},
        {"DEF", ',', "'12.5' is not a valid floating point value for field 'F'"},
    };
    Start(Schema, "PLAIN");
    for (const FailCase& c : cases) {
        OpenTable(c.Table);
        // Changed only after the table is open, and for all conversions at once, so it is set back
        // at the end of each round. With ',' the text 12.5 is no number, and DEF fails at F. If an
        // ASSERT leaves the loop early, TearDown resets the settings.
        rtl::FormatSettings().DecimalSeparator = c.DecimalSeparator;
        const int records = Table().RecordCount();
        const std::string current = Current("ID");
        PressInsert();
        ASSERT_FALSE(ErrorBoxes().empty()) << c.Table;
        EXPECT_EQ(ErrorBoxes().back(), c.Error);
        EXPECT_EQ(Table().State(), db::dsBrowse) << c.Table;
        EXPECT_EQ(Table().RecordCount(), records) << c.Table;
        // The insert is undone as a whole: besides the state and the count, the record that was
        // current before is current again. For the empty TODAY_ONE both texts are those of a table
        // without records.
        EXPECT_EQ(Current("ID"), current) << c.Table;
        rtl::FormatSettings().DecimalSeparator = '.';
    }
    // One box for each of the three cases, so no failure was reported twice.
    EXPECT_EQ(ErrorBoxes().size(), 3u);
}

}  // namespace
