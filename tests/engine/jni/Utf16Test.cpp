/*
 * Checks both conversions between UTF-8 and UTF-16 against tables of input and expected output.
 * Valid text has to survive in both directions, while malformed input turns into U+FFFD and the
 * rest is still converted.
 */
#include "engine/jni/Utf16.h"

#include <gtest/gtest.h>

#include <string>

using engine::jni::utf16ToUtf8;
using engine::jni::utf8ToUtf16;

TEST(Utf16, validTextRoundTripsThroughUtf16)
{
    // Includes the edges of the ranges. U+FFFF is the last character in one unit; U+10FFFF less
    // 0x10000 is 0xFFFFF, whose two ten-bit halves 3FF and 3FF give DBFF and DFFF.
    const std::pair<std::string, std::u16string> cases[] = {
        {"", u""},
        {"abc", u"abc"},
        {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
        {"\xC3\xA9", u"\u00E9"},
        {"日本", u"\u65E5\u672C"},
        {"\xEF\xBF\xBF", u"\uFFFF"},
        {"\xF0\x9F\x98\x80", u"\xD83D\xDE00"},
        {"\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},
    };
    for (const auto& [utf8, utf16] : cases)
    {
        SCOPED_TRACE(utf8);
        EXPECT_EQ(utf8ToUtf16(utf8), utf16);
        EXPECT_EQ(utf16ToUtf8(utf16.data(), utf16.size()), utf8);
    }
}

TEST(Utf16, malformedUtf8BecomesOneReplacementPerBadByte)
{
    const std::pair<std::string, std::u16string> cases[] = {
        {"a\x80z", u"a\uFFFDz"},                           // stray continuation
        {"a\xE6\x97", u"a\uFFFD\uFFFD"},                   // truncated at the end
        {"\xE6\x97z", u"\uFFFD\uFFFDz"},                   // truncated before ASCII
        {"\xC0\xAF", u"\uFFFD\uFFFD"},                     // overlong
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},           // encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"}, // above U+10FFFF
        {"\xFF\xC3\xA9", u"\uFFFD\u00E9"},                 // invalid lead, then valid
    };
    for (const auto& [utf8, utf16] : cases)
    {
        SCOPED_TRACE(testing::PrintToString(utf8));
        EXPECT_EQ(utf8ToUtf16(utf8), utf16);
    }
}

TEST(Utf16, unpairedSurrogatesBecomeReplacements)
{
    // EF BF BD is U+FFFD in UTF-8. In the last row the first high surrogate is replaced alone, and
    // the second still pairs with the low one after it.
    const std::pair<std::u16string, std::string> cases[] = {
        {u"\xD83D", "\xEF\xBF\xBD"},
        {u"\xDE00x", "\xEF\xBF\xBDx"},
        {u"\xDE00\xD83D", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {u"\xD83D\xD83D\xDE00", "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
    };
    for (const auto& [utf16, utf8] : cases)
    {
        SCOPED_TRACE(utf8);
        EXPECT_EQ(utf16ToUtf8(utf16.data(), utf16.size()), utf8);
    }
}
