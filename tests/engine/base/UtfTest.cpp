/*
 * Checks conversion between UTF-8 and UTF-32. Success replaces the output, while bad input returns
 * false and leaves the output as it was.
 */
#include "engine/base/Utf.h"

#include <gtest/gtest.h>

#include <string>

using engine::utf32ToUtf8;
using engine::utf8ToUtf32;

TEST(Utf, convertsEveryEncodedLengthBothWays)
{
    // The four characters take one, two, three and four bytes, so one string covers each sequence
    // length.
    const std::string utf8 = "A\xC3\xA9\xE3\x81\x82\xF0\x9F\x98\x80"; // A é あ 😀
    const std::u32string utf32 = {U'A', U'\u00E9', U'\u3042', U'\U0001F600'};
    std::u32string decoded;
    ASSERT_TRUE(utf8ToUtf32(utf8, decoded));
    EXPECT_EQ(decoded, utf32);
    std::string encoded;
    ASSERT_TRUE(utf32ToUtf8(utf32, encoded));
    EXPECT_EQ(encoded, utf8);
    // decoded still holds four characters here, so empty input has to clear it.
    ASSERT_TRUE(utf8ToUtf32("", decoded));
    EXPECT_TRUE(decoded.empty());
}

TEST(Utf, rejectsMalformedUtf8AndLeavesTheOutputUnchanged)
{
    // The overlong entries all spell the slash, U+002F, in more bytes than it needs. The surrogate
    // entry would decode to U+D800 and the one after it to U+110000.
    const std::pair<const char*, std::string> cases[] = {
        {"truncated two-byte", "ab\xC3"},
        {"truncated four-byte", "\xF0\x9F\x98"},
        {"lone continuation", "\x80"},
        {"bad continuation", "\xE3\x41\x82"},
        {"overlong slash", "\xC0\xAF"},
        {"overlong three-byte", "\xE0\x80\xAF"},
        {"overlong four-byte", "\xF0\x80\x80\xAF"},
        {"surrogate", "\xED\xA0\x80"},
        {"above U+10FFFF", "\xF4\x90\x80\x80"},
        {"five-byte lead", "\xF8\x88\x80\x80\x80"},
    };
    for (const auto& [name, bytes] : cases)
    {
        SCOPED_TRACE(name);
        std::u32string out = U"keep";
        EXPECT_FALSE(utf8ToUtf32(bytes, out));
        EXPECT_EQ(out, U"keep");
    }
}

TEST(Utf, rejectsSurrogatesAndValuesPastTheLastCodePoint)
{
    // The first and last surrogate, and the first value past U+10FFFF.
    for (char32_t bad : {char32_t(0xD800), char32_t(0xDFFF), char32_t(0x110000)})
    {
        SCOPED_TRACE(static_cast<unsigned>(bad));
        std::string out = "keep";
        // The valid letter in front shows that a partial result is not written out.
        EXPECT_FALSE(utf32ToUtf8(std::u32string(U"a") + bad, out));
        EXPECT_EQ(out, "keep");
    }
    std::string out;
    EXPECT_TRUE(utf32ToUtf8(std::u32string(1, char32_t(0x10FFFF)), out));
    EXPECT_EQ(out, "\xF4\x8F\xBF\xBF");
}
