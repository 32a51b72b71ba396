#include "tests/db/TableFixture.h"

namespace dbtest {
namespace {

const std::string kValues =
    "CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(10), C CHAR(5), N INTEGER,"
    " D DATE, TS TIMESTAMP, TM TIME);\n" +
    Inserts("T", "ID, NAME, C, N, D, TS, TM",
            {"1, 'xab', 'ab', 42, '2024-03-05', '2024-03-05 10:30:00', '10:30:00'",
             "2, 'Abc', 'x', 4, '2024-03-06', '2024-03-06 00:00:00', '11:00:00'",
             "3, 'ab', NULL, NULL, NULL, NULL, NULL",
             "4, NULL, NULL, 0, NULL, NULL, NULL"});

constexpr db::TLocateOptions kQuickSearch = db::loCaseInsensitive | db::loPartialKey;

rtl::TDateTime At(int y, int mo, int d, int h = 0, int mi = 0) {
    return rtl::CombineDateTime(rtl::EncodeDate(y, mo, d), rtl::EncodeTime(h, mi, 0, 0));
}

using Locate = TableFixture;

TEST_F(Locate, FindsTheFirstMatchCountedFromTheFirstRecord) {
    OpenTable(kValues);
    const struct {
        const char* field;
        db::TLocateKey key;
        db::TLocateOptions options;
        const char* expectedId;  // empty: not found
    } cases[] = {
        // text: trailing blanks go, the case folds, the value begins with the key
        {"NAME", std::string("ab"), kQuickSearch, "2"},
        {"NAME", std::string("ab "), kQuickSearch, "2"},
        {"NAME", std::string(" ab"), kQuickSearch, ""},
        {"NAME", std::string("   "), kQuickSearch, ""},
        {"NAME", std::string(""), kQuickSearch, ""},
        {"NAME", std::string("ab\t"), 0, "3"},
        {"NAME", std::string("AB"), db::loCaseInsensitive, "3"},
        {"NAME", std::string("Ab"), db::loPartialKey, "2"},
        {"NAME", std::string(""), 0, ""},  // NULL never matches
        {"C", std::string("ab"), 0, "1"},  // a CHAR value's padding goes
        // other types: the value as text must equal the key, whatever the options
        {"N", std::string("4"), kQuickSearch, "2"},
        {"N", std::string("42"), kQuickSearch, "1"},
        {"N", std::string("0"), kQuickSearch, "4"},
        {"TM", std::string("11:00:00"), kQuickSearch, "2"},
        {"TM", std::string("11:00"), kQuickSearch, ""},
        // date-time keys: equal to the value
        {"D", At(2024, 3, 6), db::loPartialKey, "2"},
        {"TS", At(2024, 3, 6), db::loPartialKey, "2"},
        {"TS", At(2024, 3, 5), db::loPartialKey, ""},  // 10:30 is not midnight
        {"TS", At(2024, 3, 5, 10, 30), db::loPartialKey, "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " case " + std::to_string(&c - cases));
        Table().Last();  // the walk starts from the first record wherever the cursor is
        const bool found = Table().Locate(c.field, c.key, c.options);
        EXPECT_EQ(found, *c.expectedId != '\0');
        EXPECT_EQ(Field("ID").AsString(), found ? c.expectedId : "4");
    }
}

TEST_F(Locate, NotFoundLeavesTheCurrentRecordAndAnUnknownFieldRaises) {
    OpenTable(kValues);
    db::TDataSet& t = Table();
    t.Next();
    t.Next();
    EXPECT_FALSE(t.Locate("NAME", std::string("zzz"), kQuickSearch));
    EXPECT_EQ(t.RecNo(), 2);
    EXPECT_TRUE(t.AllFetched());

    EXPECT_TRUE(t.Locate("name", std::string("x"), kQuickSearch));  // any case of the name
    EXPECT_EQ(t.RecNo(), 0);
    EXPECT_FALSE(t.Bof());
    EXPECT_EQ(ErrorOf([&] { t.Locate("NOPE", std::string("x"), kQuickSearch); }),
              "Table: Field 'NOPE' not found");
}

// ASCII letters fold byte by byte; a national letter anywhere in the compared
// part folds by the code page.
TEST_F(Locate, CaseInsensitiveFoldsNationalLettersByTheCodePage) {
    rtl::SetCodePage("WIN1250");
    OpenTable("CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(10));\n"
              "INSERT INTO T VALUES (1, 'abc');\n"
              "INSERT INTO T VALUES (2, '\x9Elu\x9D');\n"  // "žluť" in WIN1250
              "INSERT INTO T VALUES (3, 'ab\x9A');\n"       // "abš"
              "INSERT INTO T VALUES (4, 'Ab\x9A ');\n");
    const struct {
        const char* key;
        db::TLocateOptions options;
        const char* expectedId;  // empty: not found
    } cases[] = {
        {"\x8ELU\x8D", kQuickSearch, "2"},             // "ŽLUŤ"
        {"\x9El", kQuickSearch, "2"},                   // "žl"
        {"AB\x8A", kQuickSearch, "3"},                  // "ABŠ": ASCII first, then a national letter
        {"aB\x9A", db::loCaseInsensitive, "3"},         // the whole value, "aBš"
        {"AB\x8A", db::loPartialKey, ""},               // the case counts
        {"Ab\x9A", 0, "4"},                             // its trailing blank goes
        {"ABC\x8A", kQuickSearch, ""},                  // longer than "abc"
        {"\x8E" "a", kQuickSearch, ""},                 // "Ža"
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("case ") + std::to_string(&c - cases));
        Table().First();
        const bool found = Table().Locate("NAME", std::string(c.key), c.options);
        EXPECT_EQ(found, *c.expectedId != '\0');
        EXPECT_EQ(Field("ID").AsString(), found ? c.expectedId : "1");
    }
}

}  // namespace
}  // namespace dbtest
