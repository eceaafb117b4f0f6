/*
 * Checks Base64 through two interfaces: one that takes and returns text, and a C one that returns
 * a length and hands out a buffer the caller frees. One table of vectors drives both in both
 * directions. The remaining tests cover every byte value, sloppy input and a length limit.
 */
#include "engine/base/Base64.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

using engine::base64Decode;
using engine::base64Encode;

namespace
{
// RFC 4648 section 10, plus bytes that exercise the top of the alphabet.
constexpr std::pair<std::string_view, std::string_view> VECTORS[] = {
    {"", ""},
    {"f", "Zg=="},
    {"fo", "Zm8="},
    {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="},
    {"fooba", "Zm9vYmE="},
    {"foobar", "Zm9vYmFy"},
    {"\xFB\xFF\xBF", "+/+/"},
    {std::string_view("\0\0\0\0", 4), "AAAAAA=="},
};
} // namespace

TEST(Base64, encodesAndDecodesKnownVectors)
{
    for (auto [bytes, text] : VECTORS)
    {
        // The trace names the vector in a failure message, since the loop runs the same checks for
        // each.
        SCOPED_TRACE(text);
        EXPECT_EQ(base64Encode(bytes), text);
        EXPECT_EQ(base64Decode(text), bytes);
    }
}

TEST(Base64, cInterfaceAnswersLengthsAndFreeableBuffers)
{
    for (auto [bytes, text] : VECTORS)
    {
        SCOPED_TRACE(text);
        char* encoded = nullptr;
        const int encodedLength = base64Encode(reinterpret_cast<const unsigned char*>(bytes.data()),
                                               static_cast<unsigned int>(bytes.size()), &encoded);
        // This holds for the empty vector too: a result of length 0 still comes with a buffer.
        ASSERT_NE(encoded, nullptr);
        EXPECT_EQ(encodedLength, static_cast<int>(text.size()));
        // The view is built without a length, so it also relies on the encoded text ending in a
        // zero byte.
        EXPECT_EQ(std::string_view(encoded), text);
        // The buffer comes from the C allocator, so it takes free and not delete.
        std::free(encoded);

        unsigned char* decoded = nullptr;
        const int decodedLength = base64Decode(reinterpret_cast<const unsigned char*>(text.data()),
                                               static_cast<unsigned int>(text.size()), &decoded);
        ASSERT_NE(decoded, nullptr);
        // Decoded bytes can contain zeros, as the last vector does, so the view has to use the
        // returned length.
        EXPECT_EQ(std::string_view(reinterpret_cast<const char*>(decoded), decodedLength), bytes);
        std::free(decoded);
    }
}

TEST(Base64, roundTripsEveryByteValueAtEveryPaddingLength)
{
    std::string bytes;
    for (int i = 0; i < 256; ++i)
        bytes.push_back(static_cast<char>(i));
    // The lengths 256, 255 and 254 leave remainders of 1, 0 and 2 when divided by three, which
    // gives two, no and one padding character.
    for (std::size_t cut = 0; cut < 3; ++cut)
    {
        const std::string_view part(bytes.data(), bytes.size() - cut);
        const std::string text = base64Encode(part);
        EXPECT_EQ(text.size() % 4, 0u);
        // 256 bytes become 344 characters, long enough to show that the encoder does not wrap its
        // lines.
        EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
        EXPECT_EQ(base64Decode(text), part);
    }
}

TEST(Base64, decoderIsLenient)
{
    // Each symbol carries six bits and only whole bytes are kept. "Zm9vY" has 30 bits, so three
    // bytes come out and six bits are dropped; "Zm" before the zero byte has 12, which gives just
    // "f". That entry states its length because a plain literal would end at the zero.
    constexpr std::pair<std::string_view, std::string_view> cases[] = {
        {"Zm9v\r\nYmFy", "foobar"},              // line breaks are skipped
        {" Z m-9_v*", "foo"},                    // so is anything outside the alphabet
        {"Zg==Zm9v", "f"},                       // the first "=" ends the text
        {"=Zm9v", ""},                           // even at the start
        {"Zm9vYmFy==", "foobar"},                // excess padding is harmless
        {"Zm9", "fo"},                           // missing padding is fine
        {"Zm9vY", "foo"},                        // six bits do not make a byte
        {"Z", ""},                               // nor do they alone
        {"!!!", ""},                             // nothing usable
        {std::string_view("Zm\0vYmFy", 8), "f"}, // a zero byte ends the text
    };
    for (auto [text, bytes] : cases)
    {
        SCOPED_TRACE(text);
        EXPECT_EQ(base64Decode(text), bytes);
    }
}

TEST(Base64, cDecoderStopsAtTheGivenLength)
{
    constexpr std::string_view text = "Zm9vYmFy";
    unsigned char* decoded = nullptr;
    const int length =
        base64Decode(reinterpret_cast<const unsigned char*>(text.data()), 4, &decoded);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(std::string_view(reinterpret_cast<const char*>(decoded), length), "foo");
    std::free(decoded);
}
