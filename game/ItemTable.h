#pragma once

// The 25 items. They have no table of their own; these indices carry a rule of
// the economy, each level adding to the bonus named.

inline constexpr int ITEM_COUNT = 25;

inline constexpr int ITEM_ATTACK = 0;
inline constexpr int ITEM_HP = 1;
inline constexpr int ITEM_SPAWN_PACE = 3;
inline constexpr int ITEM_SPEED = 4;
inline constexpr int ITEM_SUMMON_HERO_LIMIT = 21;
inline constexpr int ITEM_SOLDIER_DISCOUNT = 23;
