#include "engine/base/Utf.h"

#include <cstddef>
#include <utility>

namespace engine
{
namespace
{
constexpr char32_t MAX_CODE_POINT = 0x10FFFF;
constexpr char32_t SURROGATE_FIRST = 0xD800;
constexpr char32_t SURROGATE_LAST = 0xDFFF;

bool isScalarValue(char32_t c)
{
    return c <= MAX_CODE_POINT && (c < SURROGATE_FIRST || c > SURROGATE_LAST);
}

struct LeadByte
{
    int _continuationCount;
    char32_t _initialBits;
    char32_t _smallestValue;
};

// Answers false for bytes that cannot start a sequence (continuations, 0xF8+).
bool readLead(unsigned char byte, LeadByte& lead)
{
    if (byte < 0x80)
        lead = {0, byte, 0};
    else if ((byte & 0xE0) == 0xC0)
        lead = {1, static_cast<char32_t>(byte & 0x1F), 0x80};
    else if ((byte & 0xF0) == 0xE0)
        lead = {2, static_cast<char32_t>(byte & 0x0F), 0x800};
    else if ((byte & 0xF8) == 0xF0)
        lead = {3, static_cast<char32_t>(byte & 0x07), 0x10000};
    else
        return false;
    return true;
}

void appendUtf8(char32_t c, std::string& out)
{
    if (c < 0x80)
    {
        out += static_cast<char>(c);
        return;
    }
    if (c < 0x800)
    {
        out += static_cast<char>(0xC0 | (c >> 6));
    }
    else if (c < 0x10000)
    {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    }
    out += static_cast<char>(0x80 | (c & 0x3F));
}
} // namespace

bool utf8ToUtf32(const std::string& utf8, std::u32string& out)
{
    std::u32string result;
    result.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size())
    {
        LeadByte lead{};
        if (!readLead(static_cast<unsigned char>(utf8[i]), lead))
            return false;
        if (utf8.size() - i - 1 < static_cast<std::size_t>(lead._continuationCount))
            return false;
        char32_t value = lead._initialBits;
        for (int k = 1; k <= lead._continuationCount; ++k)
        {
            const auto byte = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            if ((byte & 0xC0) != 0x80)
                return false;
            value = (value << 6) | (byte & 0x3F);
        }
        if (value < lead._smallestValue || !isScalarValue(value))
            return false;
        result += value;
        i += static_cast<std::size_t>(lead._continuationCount) + 1;
    }
    out = std::move(result);
    return true;
}

bool utf32ToUtf8(const std::u32string& utf32, std::string& out)
{
    std::string result;
    result.reserve(utf32.size());
    for (char32_t c : utf32)
    {
        if (!isScalarValue(c))
            return false;
        appendUtf8(c, result);
    }
    out = std::move(result);
    return true;
}
} // namespace engine
