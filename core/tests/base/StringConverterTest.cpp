/*
 * Checks the conversions between wide strings and UTF-8 in both directions, including characters
 * beyond the BMP, embedded zeros and malformed input, which turns into U+FFFD instead of failing.
 */
#include "core/base/VmStringConverter.h"

#include <gtest/gtest.h>

using namespace Ostrel;

TEST(StringConverter, RoundTripsTextBeyondTheBmp)
{
    const std::wstring text = L"Gr\u00fc\u00dfe \u6a21\u578b \U0001F600 \U00010348";
    EXPECT_EQ(utf82vmtring(vmstring2utf8(text)), text);
    EXPECT_EQ(astring2wstring(wstring2astring(text)), text);
    EXPECT_EQ(vmstring2utf8(L"\U0001F600"), "\xF0\x9F\x98\x80");
}

TEST(StringConverter, EmptyAndEmbeddedZero)
{
    EXPECT_TRUE(vmstring2utf8(L"").empty());
    EXPECT_TRUE(utf82vmtring("").empty());
    // The explicit length is needed, as a constructor without it would stop at the zero.
    const std::wstring withZero(L"a\0b", 3);
    EXPECT_EQ(vmstring2utf8(withZero), std::string("a\0b", 3));
    EXPECT_EQ(vmstring2wstring(withZero), withZero);
}

TEST(StringConverter, ReplacesBrokenUtf8)
{
    struct Case { std::string input; std::wstring expected; };
    // Each byte that cannot be decoded gets its own U+FFFD, so the four bytes above U+10FFFF give
    // four, while a valid "(" in between survives.
    const Case cases[] = {
        {"\xFF", L"\uFFFD"},                         // not a lead byte
        {"a\xC3", L"a\uFFFD"},                       // truncated sequence
        {"\xC0\xAF", L"\uFFFD\uFFFD"},               // overlong
        {"\xED\xA0\x80", L"\uFFFD\uFFFD\uFFFD"},     // encoded surrogate
        {"\xE2\x28\xA1", L"\uFFFD(\uFFFD"},          // bad continuation
        {"\xF4\x90\x80\x80", L"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
    };
    for (const auto& c : cases)
        EXPECT_EQ(utf82vmtring(c.input), c.expected) << c.input.size();
    // A lone surrogate has no UTF-8 form and is written as U+FFFD.
    EXPECT_EQ(vmstring2utf8(std::wstring(1, static_cast<wchar_t>(0xD800))), "\xEF\xBF\xBD");
}
