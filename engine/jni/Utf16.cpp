#include "engine/jni/Utf16.h"

#include <cstddef>

#include "engine/base/Utf.h"

namespace engine::jni
{
namespace
{
constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char32_t HIGH_FIRST = 0xD800;
constexpr char32_t LOW_FIRST = 0xDC00;
constexpr char32_t LOW_LAST = 0xDFFF;
constexpr char32_t SUPPLEMENTARY_FIRST = 0x10000;

// Bytes in the sequence that a lead byte opens; 1 for bytes that cannot lead, which then
// decode on their own to the replacement character.
std::size_t sequenceLength(unsigned char lead)
{
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 1;
}

void appendUtf16(char32_t c, std::u16string& out)
{
    if (c < SUPPLEMENTARY_FIRST)
    {
        out += static_cast<char16_t>(c);
        return;
    }
    const char32_t offset = c - SUPPLEMENTARY_FIRST;
    out += static_cast<char16_t>(HIGH_FIRST + (offset >> 10));
    out += static_cast<char16_t>(LOW_FIRST + (offset & 0x3FF));
}
} // namespace

std::u16string utf8ToUtf16(const std::string& text)
{
    std::u16string out;
    out.reserve(text.size());
    std::size_t index = 0;
    while (index < text.size())
    {
        const std::size_t length = sequenceLength(static_cast<unsigned char>(text[index]));
        std::u32string decoded;
        if (utf8ToUtf32(text.substr(index, length), decoded) && decoded.size() == 1)
        {
            appendUtf16(decoded.front(), out);
            index += length;
            continue;
        }
        out += static_cast<char16_t>(REPLACEMENT);
        ++index;
    }
    return out;
}

std::string utf16ToUtf8(const char16_t* text, std::size_t length)
{
    std::u32string points;
    points.reserve(length);
    for (std::size_t i = 0; i < length; ++i)
    {
        const char32_t unit = text[i];
        const bool isHigh = unit >= HIGH_FIRST && unit < LOW_FIRST;
        const bool lowFollows =
            i + 1 < length && text[i + 1] >= LOW_FIRST && text[i + 1] <= LOW_LAST;
        if (isHigh && lowFollows)
        {
            points += SUPPLEMENTARY_FIRST + ((unit - HIGH_FIRST) << 10) + (text[i + 1] - LOW_FIRST);
            ++i;
            continue;
        }
        const bool isSurrogate = unit >= HIGH_FIRST && unit <= LOW_LAST;
        points += isSurrogate ? REPLACEMENT : unit;
    }
    std::string out;
    // Every point is a scalar value by now, so the conversion cannot fail.
    [[maybe_unused]] const bool converted = utf32ToUtf8(points, out);
    return out;
}
} // namespace engine::jni
