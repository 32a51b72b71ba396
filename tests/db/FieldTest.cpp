/*
 * Checks how fields convert column values to text and back, which texts they refuse, and how the
 * field list is searched and reordered. Table F is opened before the test body runs, with the
 * cursor on a row where most columns are filled; the second row serves for nulls and for a
 * timestamp at midnight. Conversions depend on the separators and date formats that the base
 * fixture sets. Writes change the record buffer only, until one test posts them and reopens the
 * table to compare with the database.
 */
#include <algorithm>

#include "tests/db/TableFixture.h"

namespace dbtest {
namespace {

// L gets no value in either row, so it is null from the start. BI holds a number beyond 32 bits,
// and TWICE is computed by the database: 42 * 2 gives 84.
const std::string kTypes =
    "CREATE TABLE F (ID INTEGER NOT NULL PRIMARY KEY, S VARCHAR(5), L VARCHAR(100),"
    " SM SMALLINT, I INTEGER, BI BIGINT, FL DOUBLE PRECISION, N NUMERIC(9,2), D DATE, TM TIME,"
    " TS TIMESTAMP, M BLOB SUB_TYPE TEXT, B BLOB SUB_TYPE 0, TWICE COMPUTED BY (I * 2));\n"
    "INSERT INTO F (ID, S, SM, I, BI, FL, N, D, TM, TS, M, B) VALUES (1, 'abc', 7, 42, 9000000000,"
    " 2.5, 12.50, '2024-03-05', '10:30:00', '2024-03-05 10:30:00', 'memo text', 'bytes');\n"
    "INSERT INTO F (ID, TS) VALUES (2, '2024-03-05 00:00:00');\n";

class Fields : public TableFixture {
protected:
    // The base SetUp has to run first, because it saves the format settings that TearDown restores
    // and fixes the separators the expected texts rely on.
    void SetUp() override {
        TableFixture::SetUp();
        OpenTable(kTypes, "F");
    }
    std::string Text(const char* name) { return Field(name).AsString(); }
};

TEST_F(Fields, ValuesReadAsTextInTheLayersForms) {
    EXPECT_EQ(Text("S"), "abc");
    EXPECT_EQ(Text("SM"), "7");
    EXPECT_EQ(Text("I"), "42");
    EXPECT_EQ(Text("BI"), "9000000000");
    EXPECT_EQ(Text("FL"), "2.5");
    // The column has two decimals and holds 12.50, but the text drops the trailing zero.
    EXPECT_EQ(Text("N"), "12.5");
    EXPECT_EQ(Text("D"), "05.03.2024");
    EXPECT_EQ(Text("TM"), "10:30:00");
    EXPECT_EQ(Text("TS"), "05.03.2024 10:30:00");
    EXPECT_EQ(Text("M"), "memo text");
    EXPECT_EQ(Text("TWICE"), "84");
    EXPECT_TRUE(Field("L").IsNull());
    EXPECT_EQ(Text("L"), "");
    EXPECT_EQ(Field("M").DisplayTextAt(0), "(MEMO)");  // the grid loads no BLOB
    EXPECT_EQ(Field("B").DisplayTextAt(0), "(BLOB)");
    EXPECT_DOUBLE_EQ(Field("D").AsDateTime(), rtl::EncodeDate(2024, 3, 5));
    // Opening has read only the first row, so the second must be fetched before index 1 can be
    // displayed. The cursor stays on row 0.
    Table().FetchMore(1);
    EXPECT_EQ(Field("TS").DisplayTextAt(1), "05.03.2024");  // midnight shows the date alone
    EXPECT_EQ(Field("M").DisplayTextAt(1), "(Memo)");  // a null BLOB tells itself apart
    EXPECT_EQ(Field("B").DisplayTextAt(1), "(Blob)");
}

TEST_F(Fields, RefusedTextsRaiseTheFieldsErrorAndChangeNothing) {
    // 4294967296 is 2 to the power 32 and would wrap to 0 if cut to 32 bits. 40000 is a proper
    // integer but lies outside SMALLINT, hence the message with the range. "1,5" fails because the
    // decimal separator is a point, and 31.02.2024 has the right form but names no real day.
    const struct {
        const char* field;
        const char* text;
        const char* message;
    } cases[] = {
        {"I", "abc", "'abc' is not a valid integer value for field 'I'"},
        {"I", "4294967296", "'4294967296' is not a valid integer value for field 'I'"},
        {"I", "12 ", "'12 ' is not a valid integer value for field 'I'"},
        {"SM", "40000",
         "40000 is not a valid value for field 'SM'. The allowed range is -32768 to 32767"},
        {"FL", "1,5", "'1,5' is not a valid floating point value for field 'FL'"},
        {"N", "1.2.3", "'1.2.3' is not a valid floating point value for field 'N'"},
        {"D", "31.02.2024", "'31.02.2024' is not a valid date"},
        {"TM", "25:00", "'25:00' is not a valid time"},
        {"TS", "soon", "'soon' is not a valid date and time"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Compared again after the refusal, while the state check shows that the text was rejected
        // without leaving an edit open.
        const std::string before = Text(c.field);
        EXPECT_EQ(ErrorOf([&] { Field(c.field).SetAsString(c.text); }), c.message);
        EXPECT_EQ(Text(c.field), before);
        EXPECT_EQ(Table().State(), db::dsBrowse);
    }
}

TEST_F(Fields, AcceptedTextsAndDateTimesAreStoredByType) {
    // The order counts where a field appears more than once: its last text is the one that gets
    // posted. 3.456 rounds to 3.46 at two decimals, -0.5 must keep its sign although its whole
    // part is 0, and "$1F" is hexadecimal for 31.
    const struct {
        const char* field;
        const char* text;
        const char* shown;
    } cases[] = {
        {"S", "abcdefgh", "abcde"},  // cut to the declared length
        {"I", " -12", "-12"},
        {"I", "$1F", "31"},
        {"BI", "-9000000000", "-9000000000"},
        {"FL", "1.25", "1.25"},
        {"N", "3.456", "3.46"},
        {"N", "-0.5", "-0.5"},
        {"N", "0.05", "0.05"},
        {"N", "-1200", "-1200"},
        {"D", "6.3.2024", "06.03.2024"},
        {"TM", "8:05", "08:05:00"},
        {"TS", "06.03.2024 08:05", "06.03.2024 08:05:00"},
    };
    for (const auto& c : cases) {
        // The first write starts the edit and the later ones join it, so a single Post stores the
        // whole set.
        Field(c.field).SetAsString(c.text);
        EXPECT_EQ(Text(c.field), c.shown) << c.field;
    }
    const rtl::TDateTime at = rtl::CombineDateTime(rtl::EncodeDate(2023, 12, 24),
                                                   rtl::EncodeTime(18, 0, 0, 0));
    Field("L").SetAsDateTime(at);  // a text field takes the date-time text
    // Longer than the 65535 bytes that one BLOB segment can carry; the "end" marker would be
    // missing if reading stopped early.
    Field("M").SetAsString(std::string(100000, 'm') + "end");
    Table().Post();

    Table().Close();  // read back what the database holds
    Table().Open();
    for (const char* name : {"S", "I", "N", "D", "TM", "TS"}) {  // the last text of each
        // Searches from the back to find what was stored last, for example "-1200" for N.
        // Converting name to std::string makes the comparison go by content and not by pointer.
        const auto last = std::find_if(std::rbegin(cases), std::rend(cases),
                                       [&](const auto& c) { return c.field == std::string(name); });
        EXPECT_EQ(Text(name), last->shown) << name;
    }
    EXPECT_EQ(Text("L"), "24.12.2023 18:00:00");
    EXPECT_EQ(Text("M"), std::string(100000, 'm') + "end");  // a BLOB's whole content

    // Begins a new edit that is never posted; the checks from here on read the record buffer.
    Field("D").SetAsDateTime(at);  // date and time fields keep their own part
    Field("TM").SetAsDateTime(at);
    EXPECT_EQ(Text("D"), "24.12.2023");
    EXPECT_EQ(Text("TM"), "18:00:00");
    Field("TS").SetAsDateTime(at);
    EXPECT_DOUBLE_EQ(Field("TS").AsDateTime(), at);

    for (const char* name : {"I", "FL", "N", "D", "TS", "M"}) {  // empty text clears
        Field(name).SetAsString("");
        EXPECT_TRUE(Field(name).IsNull()) << name;
    }
    // The record is already being edited, so the refusal comes from the computed column itself.
    EXPECT_EQ(ErrorOf([&] { Field("TWICE").SetAsString("1"); }),
              "Field 'TWICE' cannot be modified");
}

TEST_F(Fields, LookupIndexAndWidthsOfTheFieldList) {
    db::TDataSet& t = Table();
    // The lookup ignores case and returns the very same field object. For an unknown name
    // FindField gives null, while FieldByName raises.
    EXPECT_EQ(t.FindField("s"), &Field("S"));
    EXPECT_EQ(t.FindField("nope"), nullptr);
    EXPECT_EQ(ErrorOf([&] { t.FieldByName("Nope"); }), "Table: Field 'Nope' not found");

    EXPECT_EQ(Field("S").DisplayWidth(), 5);
    EXPECT_EQ(Field("L").DisplayWidth(), 100);
    for (const char* name : {"SM", "I", "BI", "FL", "N", "D", "TM", "TS"})
        EXPECT_GE(Field(name).DisplayWidth(), 5) << name;
    Field("L").SetDisplayWidth(35);
    EXPECT_EQ(Field("L").DisplayWidth(), 35);

    db::TField& n = Field("N");
    // Counted from 0 in the order of the table definition: ID, S, L, SM, I, BI, FL, N.
    EXPECT_EQ(n.Index(), 7);
    n.SetIndex(0);  // moves it in the list; its value stays its own
    EXPECT_EQ(t.Fields(0), &n);
    EXPECT_EQ(Field("ID").Index(), 1);
    EXPECT_EQ(n.AsString(), "12.5");
    // An index past the end is no error; the field goes to the last place.
    n.SetIndex(99);
    EXPECT_EQ(t.Fields(t.FieldCount() - 1), &n);
    n.SetVisible(false);

    t.Close();  // the fields are made anew on open: natural order, defaults
    t.Open();
    EXPECT_EQ(t.Fields(7)->FieldName(), "N");
    EXPECT_TRUE(Field("N").Visible());
    EXPECT_EQ(Field("L").DisplayWidth(), 100);
}

}  // namespace
}  // namespace dbtest
