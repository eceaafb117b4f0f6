/*
 * Converts typed values to text and back. The number writers share one snprintf helper. The
 * integer readers share a range-checked strtoll, while the floating-point readers first cut out a
 * decimal prefix and convert only that. Failure is not reported separately, so a stored -1 and
 * unreadable text look alike to a caller of the integer readers.
 */
#include "core/StoredValueText.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace
{
constexpr long long NO_INTEGER = -1;

bool isSpace(char c)
{
    // The range from tab to carriage return also covers line feed, vertical tab and form feed.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::size_t skipDigits(const std::string& text, std::size_t at)
{
    while (at < text.size() && isDigit(text[at]))
        ++at;
    return at;
}

// The decimal number at the start of text: blanks, sign, digits, an optional
// fraction and an optional exponent. Empty when there are no digits. Only this
// prefix goes to the C library, so hexadecimal and "inf"/"nan" forms, which
// are no decimal numbers, read as nothing.
std::string decimalPrefix(const std::string& text)
{
    std::size_t at = 0;
    while (at < text.size() && isSpace(text[at]))
        ++at;
    const std::size_t start = at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        ++at;
    const std::size_t integerStart = at;
    at = skipDigits(text, at);
    bool hasDigits = at > integerStart;
    if (at < text.size() && text[at] == '.')
    {
        const std::size_t fractionStart = at + 1;
        const std::size_t fractionEnd = skipDigits(text, fractionStart);
        // Digits on either side of the point are enough: "5." and ".5" are both taken whole, while
        // a lone "." yields nothing.
        if (hasDigits || fractionEnd > fractionStart)
            at = fractionEnd;
        hasDigits = hasDigits || fractionEnd > fractionStart;
    }
    if (!hasDigits)
        return {};
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E'))
    {
        std::size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
            ++exponent;
        // The exponent counts only when it has digits: "2e+" gives "2", and "1.5e3x" gives
        // "1.5e3".
        const std::size_t exponentEnd = skipDigits(text, exponent);
        if (exponentEnd > exponent)
            at = exponentEnd;
    }
    return text.substr(start, at - start);
}

// strtoll over the text; NO_INTEGER when nothing was read or the value lies
// outside [low, high].
long long readInteger(const std::string& text, long long low, long long high)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtoll sets errno on a range error but does not clear it on success, so an old ERANGE would
    // reject a good number.
    errno = 0;
    const long long value = std::strtoll(begin, &end, 10);
    // "3000000000" fits long long but exceeds a 32-bit int's maximum, so toInt answers -1. "12abc"
    // reads as 12.
    if (end == begin || errno == ERANGE || value < low || value > high)
        return NO_INTEGER;
    return value;
}

template <typename T> std::string formatted(const char* pattern, T value)
{
    // The patterns used here need at most about two dozen characters. A longer one needs a larger
    // buffer, because snprintf returns the full length even when it cuts the text.
    char text[64];
    const int length = std::snprintf(text, sizeof text, pattern, value);
    return std::string(text, static_cast<std::size_t>(length));
}
} // namespace

std::string StoredValueText::fromInt(int value)
{
    return formatted("%d", value);
}

std::string StoredValueText::fromLong(long value)
{
    return formatted("%ld", value);
}

std::string StoredValueText::fromLongLong(long long value)
{
    return formatted("%lld", value);
}

std::string StoredValueText::fromFloat(float value)
{
    // Seven significant digits hide the widening: 0.1f becomes roughly 0.100000001 as a double but
    // is written as "0.1".
    return formatted("%.7g", static_cast<double>(value));
}

std::string StoredValueText::fromDouble(double value)
{
    return formatted("%.16g", value);
}

std::string StoredValueText::fromBool(bool value)
{
    return value ? "1" : "0";
}

int StoredValueText::toInt(const std::string& text)
{
    return static_cast<int>(
        readInteger(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

long StoredValueText::toLong(const std::string& text)
{
    return static_cast<long>(
        readInteger(text, std::numeric_limits<long>::min(), std::numeric_limits<long>::max()));
}

long long StoredValueText::toLongLong(const std::string& text)
{
    return readInteger(text, std::numeric_limits<long long>::min(),
                       std::numeric_limits<long long>::max());
}

float StoredValueText::toFloat(const std::string& text)
{
    const std::string number = decimalPrefix(text);
    // There is no range check as for integers: "1e50" is too large for a float and reads as
    // infinity.
    return number.empty() ? 0.0f : std::strtof(number.c_str(), nullptr);
}

double StoredValueText::toDouble(const std::string& text)
{
    const std::string number = decimalPrefix(text);
    return number.empty() ? 0.0 : std::strtod(number.c_str(), nullptr);
}

bool StoredValueText::toBool(const std::string& text)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(begin, &end, 10);
    // Empty, non-numeric and overflowing texts all count as true. "0.9" is false, because strtoll
    // stops at the point after reading 0.
    const bool readZero = end != begin && errno != ERANGE && value == 0;
    return !readZero;
}
