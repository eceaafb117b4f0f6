#pragma once

#include <array>
#include <string_view>

#include "game/DecimalText.h"

// The hero's values at levels 1 to 10, indexed by level - 1. Higher levels grow
// from the level-10 entry by per-level factors.

inline constexpr int HERO_TABLED_LEVELS = 10;

inline constexpr std::array<int, HERO_TABLED_LEVELS> HERO_HP{6, 12, 16, 24, 32, 39, 46, 52, 60, 65};
inline constexpr std::array<int, HERO_TABLED_LEVELS> HERO_ATTK{2, 4, 7, 11, 15, 18, 21, 25, 29, 33};

// Price of the next level at each level, as big-number text.
inline constexpr std::array<std::string_view, HERO_TABLED_LEVELS> HERO_PRICE{
    "3", "8", "14", "20", "28", "37", "47", "58", "76", "92"};
static_assert(allDecimalTexts(HERO_PRICE));
