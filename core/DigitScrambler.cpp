/*
 * Scrambles a digit text by shifting, swapping and mixing its digits, then puts a letter computed
 * from the first two digits in front. unscramble runs the same steps backwards and needs the same
 * keys. The helpers work on plain digit values, and nothing is kept between calls.
 */
#include "core/DigitScrambler.h"

#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace
{
constexpr int LETTER_COUNT = 26;
constexpr int DIGIT_BASE = 10;
constexpr std::size_t MIN_LENGTH = 3;

int normaliseKey(int key, int limit)
{
    // Both directions normalise alike, so a key1 of 30 acts as 0 in each.
    return key >= 0 && key < limit ? key : 0;
}

// C remainder brought into 0..divisor-1.
int positiveMod(std::int64_t value, int divisor)
{
    return static_cast<int>(((value % divisor) + divisor) % divisor);
}

void swapNeighbours(std::vector<int>& digits)
{
    // Swapping twice restores the order, so both directions share this. With an odd count the last
    // digit stays put.
    for (std::size_t k = 0; k + 1 < digits.size(); k += 2)
        std::swap(digits[k], digits[k + 1]);
}

std::vector<int> digitValues(const std::string& text, std::size_t from)
{
    std::vector<int> values;
    for (std::size_t i = from; i < text.size(); ++i)
        values.push_back(text[i] - '0');
    return values;
}

std::string digitText(const std::vector<int>& digits)
{
    std::string text;
    for (int digit : digits)
        text += static_cast<char>('0' + digit);
    return text;
}

// The number the leading digits spell, 2147483647 when it is larger.
std::int64_t readNumber(const std::string& text)
{
    // Stopping at the limit keeps long tails from overflowing. Both directions read the same tail,
    // so the capped value cancels out.
    constexpr std::int64_t LIMIT = std::numeric_limits<std::int32_t>::max();
    std::int64_t value = 0;
    for (char c : text)
    {
        if (c < '0' || c > '9')
            break;
        value = value * DIGIT_BASE + (c - '0');
        if (value > LIMIT)
            return LIMIT;
    }
    return value;
}
} // namespace

std::string DigitScrambler::scramble(const std::string& digits, int key1, int key2)
{
    key1 = normaliseKey(key1, LETTER_COUNT);
    key2 = normaliseKey(key2, DIGIT_BASE);
    if (digits.size() < MIN_LENGTH)
        return {};
    const int pair = DIGIT_BASE * (digits[0] - '0') + (digits[1] - '0');
    if (pair > LETTER_COUNT)
        return {};

    std::vector<int> s = digitValues(digits, 2);
    const std::size_t m = s.size();
    for (std::size_t k = 0; k < m; ++k)
        s[k] = (s[k] + key2 + static_cast<int>(k)) % DIGIT_BASE;
    swapNeighbours(s);
    // The last digit is left unchanged so that unscramble can read it and subtract it again.
    for (std::size_t k = 0; k + 1 < m; ++k)
        s[k] = (s[k] + s[m - 1]) % DIGIT_BASE;

    const std::string tail = digitText(s);
    // With "12345", key1 3 and key2 4, the digits 345 shift to 791, swap to 971 and mix to 081.
    // The letter is (3 + 12 + 81) % 26 = 18, giving "S081".
    const std::int64_t letter = (std::int64_t{key1} + pair + readNumber(tail)) % LETTER_COUNT;
    return static_cast<char>('A' + letter) + tail;
}

std::string DigitScrambler::unscramble(const std::string& text, int key1, int key2)
{
    key1 = normaliseKey(key1, LETTER_COUNT);
    key2 = normaliseKey(key2, DIGIT_BASE);
    if (text.size() < MIN_LENGTH)
        return {};
    const std::string tail = text.substr(1);
    const int letter = text[0] - 'A';
    // For "S081" and key1 3, 84 % 26 is 6 and 18 - 6 restores the pair 12.
    const int pair =
        positiveMod(letter - positiveMod(readNumber(tail) + key1, LETTER_COUNT), LETTER_COUNT);

    std::vector<int> t = digitValues(text, 1);
    const std::size_t m = t.size();
    // The mixing was the last step applied, so it is removed before the swap and the shift: 081
    // becomes 971, then 791, then 345.
    for (std::size_t k = 0; k + 1 < m; ++k)
        t[k] = positiveMod(t[k] - t[m - 1], DIGIT_BASE);
    swapNeighbours(t);
    for (std::size_t k = 0; k < m; ++k)
        t[k] = positiveMod(std::int64_t{t[k]} - key2 - static_cast<std::int64_t>(k), DIGIT_BASE);

    // Two characters are written even for a small pair, so 7 gives "07".
    const char pairText[] = {static_cast<char>('0' + pair / DIGIT_BASE),
                             static_cast<char>('0' + pair % DIGIT_BASE), 0};
    return pairText + digitText(t);
}
