#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "game/DecimalText.h"

// The 27 soldier types: their values before the first level, the factors of
// levels 1 to 10 and the per-type speed and spawn pace. Above level 10 the
// values grow by per-level factors.

inline constexpr int SOLDIER_TYPE_COUNT = 27;
inline constexpr int SOLDIER_TABLED_LEVELS = 10;

// Hit points, attack and price of each type at level 0, as big-number text;
// level 0 means not owned, and its price is what buying level 1 costs.
inline constexpr std::array<std::string_view, SOLDIER_TYPE_COUNT> SOLDIER_HP_BASE{
    "78",
    "302",
    "2186",
    "18022",
    "174656",
    "2364000",
    "35666000",
    "779842000",
    "20358000000",
    "571031000000",
    "72508000000000",
    "7290000000000000",
    "349000000000000000",
    "55400000000000000000",
    "3878000000000000000000",
    "310240000000000000000000",
    "24819200000000000000000000",
    "1985536000000000000000000000",
    "158842880000000000000000000000",
    "12707430400000000000000000000000",
    "317685760000000000000000000000000",
    "3176857600000000000000000000000000",
    "22729682400000000000000000000000000",
    "336756188800000000000000000000000000",
    "5724855209600002000000000000000000000",
    "74423117724800010000000000000000000000",
    "1116346765872000000000000000000000000000",
};
inline constexpr std::array<std::string_view, SOLDIER_TYPE_COUNT> SOLDIER_ATTK_BASE{
    "50",
    "98",
    "1320",
    "10656",
    "103240",
    "1397854",
    "21080000",
    "451544000",
    "11788000000",
    "317922000000",
    "36699000000000",
    "3295000000000000",
    "220500000000000000",
    "14310000000000000000",
    "944460000000000000000",
    "62334360000000000000000",
    "3740061600000000000000000",
    "246844065600000000000000000",
    "16291708329600000000000000000",
    "1075252749753600000000000000000",
    "19354549495564800000000000000000",
    "387000000000000000000000000000000",
    "5224500000000000000000000000000000",
    "77883100000000000000000000000000000",
    "934597200000000100000000000000000000",
    "14953555200000000000000000000000000000",
    "179442662399999900000000000000000000000",
};
inline constexpr std::array<std::string_view, SOLDIER_TYPE_COUNT> SOLDIER_PRICE_BASE{
    "13",
    "45",
    "501",
    "5901",
    "62667",
    "1062196",
    "19698878",
    "434550000",
    "15058400000",
    "635844000000",
    "73398000000000",
    "6590000000000000",
    "547000000000000000",
    "23500000000000000000",
    "987000000000000000000",
    "42441000000000000000000",
    "1782522000000000000000000",
    "74865924000000000000000000",
    "3144368808000000000000000000",
    "132063489936000000000000000000",
    "3169523758464000000000000000000",
    "104594284029312000000000000000000",
    "3660799941025920000000000000000000",
    "127785903358080000000000000000000000",
    "4855864327607042000000000000000000000",
    "189378708776674600000000000000000000000",
    "7953905768620334000000000000000000000000",
};
static_assert(allDecimalTexts(SOLDIER_HP_BASE) && allDecimalTexts(SOLDIER_ATTK_BASE) &&
              allDecimalTexts(SOLDIER_PRICE_BASE));
// The longest text still fits 32 digit groups of 3 digits.
static_assert(SOLDIER_HP_BASE.back().size() == 40);

// Factor applied on reaching each level 1 to 10, indexed by level - 1.
inline constexpr std::array<float, SOLDIER_TABLED_LEVELS> SOLDIER_HP_MULTIPLIER{
    1.0f, 1.3f, 1.28f, 1.22f, 1.19f, 1.16f, 1.14f, 1.12f, 1.11f, 1.16f};
inline constexpr std::array<float, SOLDIER_TABLED_LEVELS> SOLDIER_ATTK_MULTIPLIER{
    1.0f, 1.3f, 1.28f, 1.22f, 1.19f, 1.16f, 1.14f, 1.12f, 1.11f, 1.16f};
inline constexpr std::array<float, SOLDIER_TABLED_LEVELS> SOLDIER_PRICE_MULTIPLIER{
    1.6f, 1.42f, 1.33f, 1.25f, 1.22f, 1.18f, 1.16f, 1.26f, 1.17f, 1.15f};
// Level 1 keeps the base hit points and attack.
static_assert(SOLDIER_HP_MULTIPLIER[0] == 1.0f && SOLDIER_ATTK_MULTIPLIER[0] == 1.0f);

// Walking speed factor of each type.
inline constexpr std::array<float, SOLDIER_TYPE_COUNT> SOLDIER_SPEED_BASE{
    1.0f, 1.25f, 1.55f, 1.1f, 1.1f, 0.9f, 0.8f, 1.15f, 1.2f, 1.3f, 1.4f,  1.5f, 1.8f, 1.1f,
    1.4f, 1.0f,  0.7f,  1.0f, 1.0f, 1.3f, 0.6f, 1.5f,  0.9f, 1.1f, 0.45f, 1.7f, 0.4f};

// Seconds between two spawns of each type before bonuses.
inline constexpr std::array<float, SOLDIER_TYPE_COUNT> SOLDIER_APPEAR_RATE_BASE{
    5.9f,  7.0f,  8.0f,  8.5f,  9.0f,  9.5f,  10.0f, 11.0f, 12.0f,
    14.5f, 17.0f, 20.0f, 21.0f, 24.0f, 27.0f, 31.0f, 35.0f, 40.0f,
    45.0f, 50.0f, 58.0f, 68.0f, 70.0f, 75.0f, 90.0f, 60.0f, 80.0f};

// Attack cooldown of each type in seconds; the battle gives every unit the
// same cooldown instead, so nothing reads this.
inline constexpr std::array<float, SOLDIER_TYPE_COUNT> SOLDIER_ATTK_COOLDOWN{
    0.8f, 1.2f, 0.8f, 1.8f, 2.5f, 2.0f, 1.0f, 3.0f, 3.5f, 2.0f, 2.5f, 2.5f, 1.5f, 2.0f,
    1.7f, 1.5f, 1.2f, 1.3f, 1.0f, 0.9f, 0.5f, 1.0f, 2.0f, 0.7f, 1.8f, 2.2f, 3.0f};
static_assert(std::all_of(SOLDIER_APPEAR_RATE_BASE.begin(), SOLDIER_APPEAR_RATE_BASE.end(),
                          [](float seconds) { return seconds > 1.2f; }),
              "levels shorten the interval by up to 1.2 s; it must stay positive");
