#pragma once

#include <algorithm>
#include <array>
#include <numeric>

// The eight towers of the climb and the coins a kill pays at the bottom of it.

inline constexpr int TOWER_COUNT = 8;

// Floors of each tower, by tower index.
inline constexpr std::array<int, TOWER_COUNT> TOTAL_FLOOR{50, 80, 110, 140, 170, 200, 250, 280};
static_assert(std::accumulate(TOTAL_FLOOR.begin(), TOTAL_FLOOR.end() - 1, 0) == 1000);
static_assert(std::accumulate(TOTAL_FLOOR.begin(), TOTAL_FLOOR.end(), 0) == 1280);
static_assert(std::is_sorted(TOTAL_FLOOR.begin(), TOTAL_FLOOR.end()));

// Coins of one kill on the first ten floors of the whole climb, by cumulative
// floor - 1. Above them each floor grows the last entry by COIN_DROP_GROWTH.
inline constexpr int COIN_DROP_TABLED_FLOORS = 10;
inline constexpr std::array<int, COIN_DROP_TABLED_FLOORS> MONSTER_COIN_DROP{
    27, 45, 72, 180, 360, 585, 756, 1062, 1440, 2520};
static_assert(std::is_sorted(MONSTER_COIN_DROP.begin(), MONSTER_COIN_DROP.end()));
inline constexpr float COIN_DROP_GROWTH = 1.08f;
