#include "core/TrillionText.h"

#include <algorithm>
#include <cstdio>

namespace
{
bool isSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// atol over bytes [begin, end): blanks, an optional sign, then digits up to the
// first non-digit (a zero byte ends it too). Chunks are at most 4 bytes, so the
// value never overflows.
std::int32_t readChunk(const char* begin, const char* end)
{
    while (begin < end && isSpace(*begin))
        ++begin;
    bool negative = false;
    if (begin < end && (*begin == '+' || *begin == '-'))
    {
        negative = *begin == '-';
        ++begin;
    }
    std::int32_t value = 0;
    for (; begin < end && *begin >= '0' && *begin <= '9'; ++begin)
        value = value * 10 + (*begin - '0');
    return negative ? -value : value;
}

// Chunk i is the Width bytes ending Width x i bytes before the end of the text;
// the first chunk may be shorter. Each is read as atol reads it.
template <int Width> int readChunks(std::string_view text, TrillionText::Groups& groups)
{
    groups.fill(0);
    const std::size_t length = text.size();
    std::size_t i = 0;
    for (; i < groups.size() && length > Width * i; ++i)
    {
        const std::size_t end = length - Width * i;
        const std::size_t begin = end > Width ? end - Width : 0;
        groups[i] = readChunk(text.data() + begin, text.data() + end);
    }
    return static_cast<int>(i);
}

// The stored form, plain digits, read a full chunk at a time; anything else
// (blanks, signs, other bytes) goes to the atol-like reading of readChunks.
template <int Width> int readGroupsOf(std::string_view text, TrillionText::Groups& groups)
{
    const std::size_t full = std::min(text.size() / Width, groups.size());
    const char* end = text.data() + text.size();
    unsigned outside = 0;
    for (std::size_t i = 0; i < full; ++i)
    {
        const char* chunk = end - Width * (i + 1);
        std::int32_t value = 0;
        for (int k = 0; k < Width; ++k)
        {
            const unsigned digit = static_cast<unsigned char>(chunk[k]) - unsigned{'0'};
            outside |= digit > 9 ? 1u : 0u;
            value = value * 10 + static_cast<std::int32_t>(digit);
        }
        groups[i] = value;
    }
    if (outside != 0)
        return readChunks<Width>(text, groups);
    std::size_t next = full;
    if (next < groups.size() && text.size() > Width * full)
        groups[next++] = readChunk(text.data(), end - Width * full);
    std::fill(groups.begin() + static_cast<std::ptrdiff_t>(next), groups.end(), 0);
    return static_cast<int>(next);
}

int decimalDigits(std::int32_t value)
{
    return value >= 1000 ? 4 : value >= 100 ? 3 : value >= 10 ? 2 : 1;
}

} // namespace

int TrillionText::readGroups(std::string_view text, int width, Groups& groups)
{
    if (width == 4)
        return readGroupsOf<4>(text, groups);
    return readGroupsOf<3>(text, groups);
}

int TrillionText::appendGroup(char* out, std::int32_t value, int width)
{
    // Groups of up to 4 digits take the fast path; anything else (a negative
    // chunk, a group read in another base) goes through printf for its exact form.
    if (value < 0 || value >= 10000)
        return std::snprintf(out, 16, "%0*d", width, value);
    const int count = std::max(width, decimalDigits(value));
    for (int i = count - 1; i >= 0; --i)
    {
        out[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    return count;
}
