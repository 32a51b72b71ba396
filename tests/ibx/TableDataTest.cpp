// What a table reads and writes: field definitions, values of every type,
// posts keyed by RDB$DB_KEY, BLOB text, names that need quoting, read-only.
#include "tests/ibx/TableFixture.h"

#include "tests/ibx/ErrorText.h"

namespace {

// The raw literal is broken off around the TITLE value because escapes such as \xAE are not
// processed inside it; the adjacent pieces join into one script. SET TERM changes the terminator
// while the trigger is created, since its body contains semicolons. KINDS has one column for each
// kind of value, and FILLED has columns that the database fills or changes on insert.
constexpr const char* kSetup = R"(
CREATE DOMAIN D_QTY AS INTEGER DEFAULT 5;
CREATE TABLE KINDS (
  ID INTEGER NOT NULL PRIMARY KEY,
  CODE CHAR(4) NOT NULL,
  TITLE VARCHAR(30) CHARACTER SET WIN1250,
  SMALL SMALLINT,
  BIG BIGINT,
  PRICE NUMERIC(9,2),
  RATE DOUBLE PRECISION,
  BORN DATE,
  AT_TIME TIME,
  STAMP TIMESTAMP,
  NOTE BLOB SUB_TYPE TEXT,
  RAW BLOB SUB_TYPE BINARY,
  QTY D_QTY NOT NULL,
  STATUS VARCHAR(5) DEFAULT 'new' NOT NULL,
  DOUBLED COMPUTED BY (ID * 2)
);
INSERT INTO KINDS (ID, CODE, TITLE, SMALL, BIG, PRICE, RATE, BORN, AT_TIME, STAMP, NOTE, QTY)
  VALUES (1, 'ab', ')" "\xAElu\x9Dou\xE8k\xFD" R"(', -3, 9000000000, -12.34, 0.5, '1899-12-29', '06:00:00', '2024-02-29 18:00:00', 'a long note', 7);
CREATE TABLE "lower case" ("a ""quoted"" field" VARCHAR(10), "id" INTEGER);
INSERT INTO "lower case" VALUES ('x', 1);
CREATE GENERATOR G_FILLED;
ALTER SEQUENCE G_FILLED RESTART WITH 40;
CREATE TABLE FILLED (
  ID INTEGER NOT NULL PRIMARY KEY,
  NAME VARCHAR(10),
  FLAG INTEGER DEFAULT -1,
  WHO VARCHAR(31) DEFAULT USER,
  MADE DATE DEFAULT CURRENT_DATE,
  TWICE COMPUTED BY (ID * 2)
);
SET TERM ^ ;
CREATE TRIGGER FILLED_ID FOR FILLED BEFORE INSERT AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(G_FILLED, 1);
  NEW.NAME = UPPER(NEW.NAME);
END^
SET TERM ; ^
)";

class TableData : public TableFixture {
protected:
    TableData() : TableFixture(kSetup) {}

    const db::TField& Field(const std::string& name) { return *Table.FieldByName(name); }
};

}  // namespace

TEST_F(TableData, FieldDefinitionsFollowTheColumns) {
    Table.SetTableName("KINDS");
    Table.Open();
    // The entries stand in the order of the CREATE TABLE columns, because the loop below pairs
    // them with the fields by index. DOUBLED is a large integer although ID is a plain one: in SQL
    // dialect 3 the product of two integers is a BIGINT.
    struct Expected {
        const char* name;
        db::TFieldType type;
        int size;
        int scale;
        // NOT NULL alone does not make a field required: QTY and STATUS are NOT NULL but have a
        // default, one from its domain and one from the column, so an insert may leave them out.
        bool required;
    } expected[] = {
        {"ID", db::ftInteger, 0, 0, true},       {"CODE", db::ftFixedChar, 4, 0, true},
        {"TITLE", db::ftString, 30, 0, false},   {"SMALL", db::ftSmallint, 0, 0, false},
        {"BIG", db::ftLargeint, 0, 0, false},    {"PRICE", db::ftBCD, 0, 2, false},
        {"RATE", db::ftFloat, 0, 0, false},      {"BORN", db::ftDate, 0, 0, false},
        {"AT_TIME", db::ftTime, 0, 0, false},    {"STAMP", db::ftDateTime, 0, 0, false},
        {"NOTE", db::ftMemo, 0, 0, false},       {"RAW", db::ftBlob, 0, 0, false},
        {"QTY", db::ftInteger, 0, 0, false},     {"STATUS", db::ftString, 5, 0, false},
        {"DOUBLED", db::ftLargeint, 0, 0, false},
    };
    // This has to stop the test on a mismatch, since the loop would otherwise read past the end of
    // the expected entries.
    ASSERT_EQ(Table.FieldCount(), static_cast<int>(std::size(expected)));
    for (int i = 0; i < Table.FieldCount(); ++i) {
        const db::TField& field = *Table.Fields(i);
        SCOPED_TRACE(field.FieldName());
        EXPECT_EQ(field.FieldName(), expected[i].name);
        EXPECT_EQ(field.DataType(), expected[i].type);
        // A size of 0 in the entry means the size is not compared, not that it must be 0.
        if (expected[i].size) {
            EXPECT_EQ(field.Size(), expected[i].size);
        }
        EXPECT_EQ(field.Scale(), expected[i].scale);
        EXPECT_EQ(field.Required(), expected[i].required);
    }
}

TEST_F(TableData, ValuesOfEveryKindArriveAsStored) {
    Table.SetTableName("KINDS");
    Table.Open();
    const db::TRecordData& row = Table.ActiveBuffer();
    // Values is indexed by the field's number, and the lambda returns a copy. std::get throws when
    // the variant holds another type, so each line below checks the stored type as well as the
    // value.
    auto value = [&](const char* name) { return row.Values[Field(name).FieldNo()]; };
    EXPECT_EQ(std::get<std::string>(value("CODE")), "ab  ");  // CHAR keeps its padding
    EXPECT_EQ(std::get<std::string>(value("TITLE")), "\xAElu\x9Dou\xE8k\xFD");  // WIN1250 bytes
    EXPECT_EQ(std::get<int64_t>(value("SMALL")), -3);
    EXPECT_EQ(std::get<int64_t>(value("BIG")), 9000000000LL);
    // A NUMERIC is held as an integer scaled by its two decimals: -12.34 becomes -1234.
    EXPECT_EQ(std::get<int64_t>(value("PRICE")), -1234);
    EXPECT_DOUBLE_EQ(std::get<double>(value("RATE")), 0.5);
    // Day 0 is 1899-12-30, so the day before it is -1.
    EXPECT_DOUBLE_EQ(std::get<double>(value("BORN")), -1.0);
    // A time is a fraction of a day: 6 of 24 hours is 0.25, and 18:00 in STAMP below adds 0.75.
    EXPECT_DOUBLE_EQ(std::get<double>(value("AT_TIME")), 0.25);
    EXPECT_DOUBLE_EQ(std::get<double>(value("STAMP")), rtl::EncodeDate(2024, 2, 29) + 0.75);
    EXPECT_TRUE(std::holds_alternative<int64_t>(value("NOTE")));  // an id until asked
    EXPECT_TRUE(std::holds_alternative<std::monostate>(value("RAW")));
    // AsString fetches the text that the id in the row stands for.
    EXPECT_EQ(Field("NOTE").AsString(), "a long note");
    EXPECT_EQ(std::get<int64_t>(value("DOUBLED")), 2);
}

TEST_F(TableData, PostsWriteByRowKeyAndBlobTextAsANewBlob) {
    Table.SetTableName("KINDS");
    Table.Open();
    Table.Edit();
    Table.FieldByName("TITLE")->SetAsString("renamed");
    // A BLOB segment holds at most 65535 bytes, so this text cannot be written in a single one.
    Table.FieldByName("NOTE")->SetAsString(std::string(70000, 'n'));
    Table.Post();
    // The close commits; until then Temp, which reads through its own connection, would see the
    // old values.
    Table.Close();
    EXPECT_EQ(Temp.Scalar("SELECT TITLE FROM KINDS WHERE ID = 1"), "renamed");
    EXPECT_EQ(Temp.Scalar("SELECT NOTE FROM KINDS WHERE ID = 1").size(), 70000u);
}

TEST_F(TableData, InsertLeavesUntouchedColumnsToTheirDefaultsAndKeepsTheKey) {
    Table.SetTableName("KINDS");
    Table.Open();
    Table.Append();
    // ID and CODE are the two columns that are NOT NULL without a default, so they must be set.
    // QTY and STATUS stay untouched on purpose.
    Table.FieldByName("ID")->SetAsString("2");
    Table.FieldByName("CODE")->SetAsString("zz");
    Table.FieldByName("STAMP")->SetAsDateTime(rtl::EncodeDate(2001, 2, 3) + 0.5);
    Table.Post();
    // The edit below finds its row by this key, so the post must fetch it for a row that was never
    // read from the table.
    EXPECT_FALSE(Table.ActiveBuffer().Key.empty());
    Table.Edit();  // the new row is found again by its key
    Table.FieldByName("TITLE")->SetAsString("second");
    Table.Post();
    Table.Close();
    // The 5 comes from the domain and "new" from the column. Had the insert sent NULL for the
    // untouched columns, both NOT NULL columns would have refused it.
    EXPECT_EQ(Temp.Query("SELECT QTY, STATUS, TITLE, STAMP FROM KINDS WHERE ID = 2"),
              (std::vector<std::vector<std::string>>{{"5", "new", "second", rtl::DateTimeToStr(rtl::EncodeDate(2001, 2, 3) + 0.5)}}));
}

// The database fills what the insert left out (defaults, a trigger's key and
// changes): the posted record shows that at once, with no refresh.
TEST_F(TableData, PostedInsertShowsTheRowAsStored) {
    Table.SetTableName("FILLED");
    Table.Open();
    // ID is NOT NULL and has no default, so the field opens as required, and the post is meant to
    // go through with it empty.
    Table.FieldByName("ID")->SetRequired(false);  // as a page leaves it, for the trigger to fill
    Table.Append();
    Table.FieldByName("NAME")->SetAsString("first");
    Table.Post();
    // The trigger takes the next number after the generator's 40.
    EXPECT_EQ(Field("ID").AsString(), "41");
    // NAME was sent in lower case and changed by the trigger, so the record has to be read back
    // for columns the insert did set, too.
    EXPECT_EQ(Field("NAME").AsString(), "FIRST");
    EXPECT_EQ(Field("FLAG").AsString(), "-1");
    EXPECT_EQ(Field("WHO").AsString(), "SYSDBA");
    EXPECT_EQ(Field("MADE").AsString(), Temp.Scalar("SELECT CURRENT_DATE FROM RDB$DATABASE"));
    // Computed from the trigger's key: 41 * 2.
    EXPECT_EQ(Field("TWICE").AsString(), "82");
    EXPECT_EQ(Field("FLAG").DisplayTextAt(Table.RecNo()), "-1");  // the grid's text too
    Table.Edit();  // and the row is found again by its key
    Table.FieldByName("FLAG")->SetAsString("3");
    Table.Post();
    Table.Close();
    EXPECT_EQ(Temp.Query("SELECT ID, FLAG FROM FILLED"), (std::vector<std::vector<std::string>>{{"41", "3"}}));
}

TEST_F(TableData, DeleteRemovesTheRow) {
    Table.SetTableName("KINDS");
    Table.Open();
    // The cursor stands on the first record after the open, here the only row.
    Table.Delete();
    Table.Close();
    EXPECT_EQ(Temp.Scalar("SELECT COUNT(*) FROM KINDS"), "0");
}

TEST_F(TableData, ServerRefusalReachesTheCallerWithItsText) {
    Table.SetTableName("KINDS");
    Table.Open();
    Table.Append();
    Table.FieldByName("ID")->SetAsString("1");  // the key exists
    Table.FieldByName("CODE")->SetAsString("dup");
    // MessageOf returns just the text, and this test needs the code as well, so it catches the
    // exception itself.
    try {
        Table.Post();
        FAIL() << "the duplicate key was accepted";
    } catch (const ibx::EIBInterBaseError& error) {
        EXPECT_NE(error.Message().find("PRIMARY or UNIQUE KEY"), std::string::npos) << error.Message();
        EXPECT_EQ(error.SQLCode(), -803);  // the server's code comes along
    }
    // A refused post keeps the new record pending instead of falling back to browsing.
    EXPECT_EQ(Table.State(), db::dsInsert);
}

TEST_F(TableData, QuotedNamesWithBlanksAndQuotesWork) {
    // Names are given plain, without SQL quotes; the table has to quote them when it builds its
    // statements.
    Table.SetTableName("lower case");
    Table.SetIndexFieldNames("id");
    Table.Open();
    // A doubled quote in SQL stands for one, so the field name has single quotes. The hand-written
    // query below must double them again.
    EXPECT_EQ(Table.Fields(0)->FieldName(), "a \"quoted\" field");
    Table.Edit();
    Table.Fields(0)->SetAsString("y");
    Table.Post();
    Table.Close();
    EXPECT_EQ(Temp.Scalar("SELECT \"a \"\"quoted\"\" field\" FROM \"lower case\""), "y");
}

TEST_F(TableData, UnknownTableFailsWithTheServersText) {
    Table.SetTableName("NO_SUCH_TABLE");
    // Setting the name asks the server nothing; the unknown table shows up at the open.
    std::string message = MessageOf<ibx::EIBInterBaseError>([&] { Table.Open(); });
    EXPECT_NE(message.find("NO_SUCH_TABLE"), std::string::npos) << message;
    EXPECT_FALSE(Table.Active());
}

TEST_F(TableData, ReadOnlyRefusesChangesAndIsSetOnlyWhileClosed) {
    Table.SetTableName("KINDS");
    Table.SetReadOnly(true);
    Table.Open();
    EXPECT_FALSE(Table.CanModify());
    EXPECT_THROW(Table.Edit(), rtl::Exception);
    // The table is still open here, so both setters must refuse: the table name, too, can change
    // only while it is closed.
    EXPECT_THROW(Table.SetReadOnly(false), rtl::Exception);
    EXPECT_THROW(Table.SetTableName("lower case"), rtl::Exception);
}
