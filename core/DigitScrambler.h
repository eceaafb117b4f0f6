#pragma once

#include <string>

// A reversible scramble of a text of decimal digits: one capital letter that
// carries the first two digits (00 to 26) and a check on the rest, followed by
// the remaining digits shuffled under two small keys. key1 counts in 0..25 and
// key2 in 0..9; a key outside its range counts as 0.
class DigitScrambler final
{
public:
    // The empty text for fewer than 3 digits or a first pair above 26.
    [[nodiscard]] static std::string scramble(const std::string& digits, int key1, int key2);
    // The empty text for fewer than 3 characters.
    [[nodiscard]] static std::string unscramble(const std::string& text, int key1, int key2);
};
