#pragma once

#include <algorithm>
#include <string_view>

// Compile-time check for the big-number tables: a plain decimal integer, as
// the big number reads it, with no sign, no blanks and no leading zero.
constexpr bool isDecimalText(std::string_view text)
{
    if (text.empty() || (text.size() > 1 && text.front() == '0'))
        return false;
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

template <typename Table> constexpr bool allDecimalTexts(const Table& table)
{
    return std::all_of(table.begin(), table.end(), isDecimalText);
}
