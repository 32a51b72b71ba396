#include <gtest/gtest.h>

#include "platform/rtl/SysUtils.h"

namespace {

class CodePage : public ::testing::Test {
protected:
    void TearDown() override { rtl::SetCodePage(FSaved); }
    std::string FSaved = rtl::CodePage();
};

TEST_F(CodePage, UpperCaseByTheCodePage)
{
    const struct {
        const char* codePage;
        std::string text;
        std::string upper;
    } cases[] = {
        {"WIN1250", "\xE9", "\xC9"},                       // e-acute
        {"WIN1250", "\xE8\x9A\xBE", "\xC8\x8A\xBC"},       // c-caron, s-caron, l-caron
        {"win1250", "abc\xE9", "ABC\xC9"},
        {"WIN1250", "\xDF", "\xDF"},                       // sharp s has no capital here
        {"WIN1252", "\xFF\xB5", "\x9F\xB5"},               // y-diaeresis; micro sign stays
        {"ISO8859_2", "\xB1", "\xA1"},                     // a-ogonek
        {"UTF8", "\xC3\xA9x", "\xC3\x89X"},
        {"UTF8", "a\xFF" "b", "A\xFF" "B"},                // a stray byte survives
        {"SJIS_0208", "\x83\x61" "a", "\x83\x61" "A"},      // a trail byte is no letter
        {"ASCII", "a\xE9", "A\xE9"},
        {"NONE", "a\xE9", "A\xC9"},
        {"NO_SUCH_CHARSET", "a\xE9", "A\xC9"},
        {"WIN1250", std::string("a\0b", 3), std::string("A\0B", 3)},
    };
    for (const auto& c : cases) {
        rtl::SetCodePage(c.codePage);
        EXPECT_EQ(rtl::AnsiUpperCase(c.text), c.upper) << c.codePage << " " << c.text;
    }
}

TEST_F(CodePage, SameTextAndOrder)
{
    rtl::SetCodePage("WIN1250");
    EXPECT_TRUE(rtl::AnsiSameText("\xC8" "ap", "\xE8" "AP"));
    EXPECT_FALSE(rtl::AnsiSameText("a", "ab"));
    EXPECT_LT(rtl::AnsiCompareText("apple", "Banana"), 0);
    EXPECT_GT(rtl::AnsiCompareText("b", "A"), 0);
    EXPECT_EQ(rtl::AnsiCompareText("ABC", "abc"), 0);
}

TEST_F(CodePage, Utf8Conversion)
{
    rtl::SetCodePage("WIN1250");
    EXPECT_EQ(rtl::CodePageToUtf8("P\xF8\xEDli\x9A"), "P\xC5\x99\xC3\xADli\xC5\xA1");
    EXPECT_EQ(rtl::Utf8ToCodePage("P\xC5\x99\xC3\xADli\xC5\xA1"), "P\xF8\xEDli\x9A");
    // A character the code page cannot hold, and broken UTF-8, become "?".
    EXPECT_EQ(rtl::Utf8ToCodePage("a\xE2\x82\xAC" "b\xE4\xB8\xAD" "c\xC3"), "a\x80" "b?c?");
    // A byte that WIN1250 leaves undefined becomes the replacement character.
    EXPECT_EQ(rtl::CodePageToUtf8("x\x98y"), "x\xEF\xBF\xBDy");

    rtl::SetCodePage("UTF8");
    EXPECT_EQ(rtl::CodePageToUtf8("\xC3\xA9"), "\xC3\xA9");
    EXPECT_EQ(rtl::CodePage(), "UTF8");
}

}  // namespace
