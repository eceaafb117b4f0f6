#pragma once

#include <array>
#include <string_view>

#include "game/DecimalText.h"

// The magics and summons of the shop: their first-level prices and the summons'
// cooldowns. Indices with a rule of their own in the economy are named.

inline constexpr int MAGIC_COUNT = 14;
inline constexpr int SUMMON_COUNT = 5;

inline constexpr int MAGIC_HERO_LIMIT = 0;
inline constexpr int MAGIC_BIRTH_FLOOR = 1;
inline constexpr int MAGIC_SPAWN_PACE = 7;
inline constexpr int MAGIC_SPEED = 8;
inline constexpr int MAGIC_HP = 9;
inline constexpr int MAGIC_ATTACK = 10;
inline constexpr int MAGIC_SOLDIER_SHARE = 11;
inline constexpr int MAGIC_NEW_ROUND = 12;
inline constexpr int MAGIC_ESCAPE = 13;

// The summon whose effect raises the hero limit while it lasts.
inline constexpr int SUMMON_HERO_LIMIT = 3;

inline constexpr std::array<std::string_view, MAGIC_COUNT> MAGIC_BASE_PRICE{
    "300",    "23000",  "400000", "50000",  "80000",  "110000",    "130000",
    "150000", "180000", "200000", "230000", "250000", "100000000", "1000000000"};
static_assert(allDecimalTexts(MAGIC_BASE_PRICE));

inline constexpr std::array<std::string_view, SUMMON_COUNT> SUMMON_BASE_PRICE{
    "20000", "1000000", "600000000", "400000000000", "300000000000000"};
static_assert(allDecimalTexts(SUMMON_BASE_PRICE));

// Seconds before a summon can be used again.
inline constexpr std::array<float, SUMMON_COUNT> SUMMON_COOLDOWN{600.0f, 900.0f, 1800.0f, 2400.0f,
                                                                 3000.0f};
