#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The digit-group base of each unit system, indexed by UnitSeparatorType.
inline constexpr std::array<std::int32_t, 2> TRILLION_NUMBER_SEPERATOR{1000, 10000};

inline constexpr int TRILLION_GROUP_COUNT = 32;

// The unit written after the number of group i, [unit system][group index].
inline constexpr std::array<std::array<std::string_view, TRILLION_GROUP_COUNT>, 2>
    TRILLION_UNIT_NAME_ARRAY{{
        {"",  "K", "M", "B", "T", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k",
         "l", "m", "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z", "aa"},
        {"",   "万", "億", "兆", "京", "垓", "秭", "穰", "溝", "澗", "正",
         "載", "極", "恒", "河", "沙", "阿", "憎", "祇", "那", "由", "多",
         "不", "可", "思", "議", "天", "鐚", "攀", "彝", "營", "恵"},
    }};

static_assert(TRILLION_UNIT_NAME_ARRAY[0][31] == "aa" && TRILLION_UNIT_NAME_ARRAY[0][5] == "a");
static_assert(TRILLION_UNIT_NAME_ARRAY[1][17] == "\u618E" &&
              TRILLION_UNIT_NAME_ARRAY[1][7] == "\u7A70");
static_assert(TRILLION_UNIT_NAME_ARRAY[1][31] == "\u6075");
