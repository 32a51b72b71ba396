// Firebird keeps time in 1/10000 s, the data set in milliseconds: a value read
// near the end of a second, day or year keeps its second, day and year, and a
// post that does not touch it leaves the stored value as it was.
#include "tests/ibx/TableFixture.h"

namespace {

constexpr const char* kSetup = R"(
CREATE TABLE BOUNDS (ID INTEGER NOT NULL PRIMARY KEY, TS TIMESTAMP, T TIME, NOTE VARCHAR(10));
INSERT INTO BOUNDS VALUES (1, '2024-01-31 23:59:59.9999', NULL, NULL);
INSERT INTO BOUNDS VALUES (2, '2024-12-31 23:59:59.9999', NULL, NULL);
INSERT INTO BOUNDS VALUES (3, '9999-12-31 23:59:59.9999', NULL, NULL);
INSERT INTO BOUNDS VALUES (4, '1899-12-29 23:59:59.9999', NULL, NULL);
INSERT INTO BOUNDS VALUES (5, '2024-02-01 00:00:00.0001', NULL, NULL);
INSERT INTO BOUNDS VALUES (6, NULL, '23:59:59.9995', NULL);
INSERT INTO BOUNDS VALUES (7, NULL, '00:00:00.0001', NULL);
)";

rtl::TDateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    return rtl::CombineDateTime(rtl::EncodeDate(y, mo, d), rtl::EncodeTime(h, mi, s, ms));
}

class DateBounds : public TableFixture {
protected:
    DateBounds() : TableFixture(kSetup) {
        Table.SetTableName("BOUNDS");
        Table.Open();
    }
};

TEST_F(DateBounds, ValuesKeepTheirDaySecondAndHour) {
    const struct {
        const char* field;
        rtl::TDateTime expected;  // to the millisecond, the rest dropped
        const char* stored;
    } cases[] = {
        {"TS", At(2024, 1, 31, 23, 59, 59, 999), "2024-01-31 23:59:59.9999"},  // last tick of a day
        {"TS", At(2024, 12, 31, 23, 59, 59, 999), "2024-12-31 23:59:59.9999"},  // of a year
        {"TS", At(9999, 12, 31, 23, 59, 59, 999), "9999-12-31 23:59:59.9999"},  // of the calendar
        {"TS", At(1899, 12, 29, 23, 59, 59, 999), "1899-12-29 23:59:59.9999"},  // before day 0
        {"TS", At(2024, 2, 1), "2024-02-01 00:00:00.0001"},                   // first tick of a day
        {"T", rtl::EncodeTime(23, 59, 59, 999), "23:59:59.9995"},              // just before midnight
        {"T", rtl::EncodeTime(0, 0, 0, 0), "00:00:00.0001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        db::TField& field = *Table.FieldByName(c.field);
        int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, msec = 0;
        rtl::DecodeDate(field.AsDateTime(), year, month, day);
        rtl::DecodeTime(field.AsDateTime(), hour, minute, second, msec);
        int wantYear = 0, wantMonth = 0, wantDay = 0, wantHour = 0, wantMinute = 0, wantSecond = 0, wantMsec = 0;
        rtl::DecodeDate(c.expected, wantYear, wantMonth, wantDay);
        rtl::DecodeTime(c.expected, wantHour, wantMinute, wantSecond, wantMsec);
        EXPECT_EQ(std::vector<int>({year, month, day, hour, minute, second, msec}),
                  std::vector<int>({wantYear, wantMonth, wantDay, wantHour, wantMinute, wantSecond, wantMsec}));
        const std::string text = field.DataType() == db::ftTime ? rtl::TimeToStr(c.expected)
                                                                : rtl::DateTimeToStr(c.expected);
        EXPECT_EQ(field.AsString(), text);  // what the memo and the export write
        EXPECT_EQ(field.DisplayTextAt(Table.RecNo()), text);  // what the grid shows

        // A post that changes another column writes nothing back into this one.
        Table.Edit();
        Table.FieldByName("NOTE")->SetAsString("touched");
        Table.Post();
        Table.Next();
    }
    Table.Close();  // commits
    for (const auto& c : cases)
        EXPECT_EQ(Temp.Scalar(std::string("SELECT COUNT(*) FROM BOUNDS WHERE ") + c.field + " = '" + c.stored +
                              "' AND NOTE = 'touched'"),
                  "1")
            << c.stored;
}

}  // namespace
