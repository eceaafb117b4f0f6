/*
 * Encodes bytes to Base64 text and back, with one pair of functions for malloc'd buffers and one
 * for strings. Both pairs size their output first and then share encodeInto and decodeInto, which
 * do no bounds checks on it and so depend on that size being right.
 */
#include "engine/base/Base64.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace engine
{
namespace
{
constexpr std::string_view ALPHABET =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
static_assert(ALPHABET.size() == 64);

constexpr std::int8_t NOT_IN_ALPHABET = -1;
constexpr unsigned char PAD = '=';

constexpr std::array<std::int8_t, 256> makeDecodeTable()
{
    std::array<std::int8_t, 256> table{};
    table.fill(NOT_IN_ALPHABET);
    for (std::size_t i = 0; i < ALPHABET.size(); ++i)
        table[static_cast<unsigned char>(ALPHABET[i])] = static_cast<std::int8_t>(i);
    return table;
}

constexpr std::array<std::int8_t, 256> DECODE_TABLE = makeDecodeTable();
// The pad maps to -1 like any foreign character, so decodeInto has to test for it separately;
// otherwise it would be skipped instead of ending the text.
static_assert(DECODE_TABLE['A'] == 0 && DECODE_TABLE['/'] == 63 && DECODE_TABLE['='] == -1);

std::size_t encodedLength(std::size_t length)
{
    // Rounds up to whole groups of three bytes: 4 bytes give 6 / 3 * 4 = 8 characters, and 0 bytes
    // give 0.
    return (length + 2) / 3 * 4;
}

// Writes the encoding of in into out, which holds encodedLength(length) chars.
void encodeInto(const unsigned char* in, std::size_t length, char* out)
{
    std::size_t i = 0;
    for (; i + 3 <= length; i += 3)
    {
        // Three bytes become four 6-bit indexes: "Man" encodes as "TWFu".
        const std::uint32_t group = (in[i] << 16) | (in[i + 1] << 8) | in[i + 2];
        *out++ = ALPHABET[(group >> 18) & 0x3F];
        *out++ = ALPHABET[(group >> 12) & 0x3F];
        *out++ = ALPHABET[(group >> 6) & 0x3F];
        *out++ = ALPHABET[group & 0x3F];
    }
    const std::size_t rest = length - i;
    if (rest == 0)
        return;
    // Missing bytes count as zero and their characters become padding: "M" gives "TQ==" and "Ma"
    // gives "TWE=".
    const std::uint32_t group = (in[i] << 16) | (rest == 2 ? in[i + 1] << 8 : 0);
    *out++ = ALPHABET[(group >> 18) & 0x3F];
    *out++ = ALPHABET[(group >> 12) & 0x3F];
    *out++ = rest == 2 ? ALPHABET[(group >> 6) & 0x3F] : PAD;
    *out = PAD;
}

// Decodes into out, which holds at least length * 3 / 4 bytes; answers the
// byte count.
std::size_t decodeInto(const unsigned char* in, std::size_t length, unsigned char* out)
{
    std::size_t written = 0;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (std::size_t i = 0; i < length && in[i] != 0 && in[i] != PAD; ++i)
    {
        const std::int8_t value = DECODE_TABLE[in[i]];
        if (value == NOT_IN_ALPHABET)
            continue;
        // Old bits run off the top of the unsigned value harmlessly, since bitCount tracks the few
        // still unread. "TWE=" supplies 18 bits: two bytes come out and the last 2 bits are
        // dropped.
        bits = (bits << 6) | static_cast<std::uint32_t>(value);
        bitCount += 6;
        if (bitCount < 8)
            continue;
        bitCount -= 8;
        out[written++] = static_cast<unsigned char>((bits >> bitCount) & 0xFF);
    }
    return written;
}
} // namespace

int base64Encode(const unsigned char* in, unsigned int length, char** out)
{
    // The size excludes the terminator, hence the extra byte allocated.
    const std::size_t size = encodedLength(length);
    *out = static_cast<char*>(std::malloc(size + 1));
    if (*out == nullptr)
        return -1;
    encodeInto(in, length, *out);
    (*out)[size] = '\0';
    return static_cast<int>(size);
}

std::string base64Encode(std::string_view bytes)
{
    std::string text(encodedLength(bytes.size()), '\0');
    encodeInto(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), text.data());
    return text;
}

int base64Decode(const unsigned char* in, unsigned int length, unsigned char** out)
{
    // One byte at least, so that an empty result is still a buffer to free.
    const std::size_t capacity = static_cast<std::size_t>(length) * 3 / 4 + 1;
    *out = static_cast<unsigned char*>(std::malloc(capacity));
    if (*out == nullptr)
        return -1;
    return static_cast<int>(decodeInto(in, length, *out));
}

std::string base64Decode(std::string_view text)
{
    // Each character carries 6 bits, so three quarters of the length is enough even when nothing
    // is skipped. resize then trims to the bytes written.
    std::string bytes(text.size() * 3 / 4 + 1, '\0');
    bytes.resize(decodeInto(reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                            reinterpret_cast<unsigned char*>(bytes.data())));
    return bytes;
}
} // namespace engine
