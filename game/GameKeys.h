/*
 * Names the entries under which the game state is kept in the save store, so that loading and
 * saving agree on one spelling. Each constant's text equals its own name, and that text is what
 * ties a stored value to its field: changing it leaves values already saved under the old text
 * unread. Prices, final hit points and attack have no key, because they are recomputed from the
 * stored levels after loading.
 */
#pragma once

// Store keys of the game state. Array entries are stored under "<key>_[<index>]".
// Every value is saved encrypted, each by the part that changes it.

inline constexpr const char* OP_FINISHED_KEY = "OP_FINISHED_KEY";
inline constexpr const char* TU_FINISHED_KEY = "TU_FINISHED_KEY";
inline constexpr const char* TU_INDEX_KEY = "TU_INDEX_KEY";
// Holds -1 when no tower is chosen, otherwise 0 to 7, so a reader must not use it as an index
// unchecked.
inline constexpr const char* CURR_TOWER_KEY = "CURR_TOWER_KEY";
inline constexpr const char* LAST_TOWER_KEY = "LAST_TOWER_KEY";
inline constexpr const char* CURR_TOP_FLOOR_KEY = "CURR_TOP_FLOOR_KEY";
inline constexpr const char* TREASURE_FLOOR_KEY = "TREASURE_FLOOR_KEY";
// Ranges from 0 to 8, one past the last tower index, because 8 records that every tower is
// cleared.
inline constexpr const char* TOP_TOWER_KEY = "TOP_TOWER_KEY";
inline constexpr const char* KEY_CLEARED_TOWER = "KEY_CLEARED_TOWER";
// Base of an array key: the level at index 3 is stored under "MAGIC_LV_KEY_[3]".
inline constexpr const char* MAGIC_LV_KEY = "MAGIC_LV_KEY";
inline constexpr const char* SUMMON_LV_KEY = "SUMMON_LV_KEY";
inline constexpr const char* SUMMON_COOLDOWN_KEY = "SUMMON_COOLDOWN_KEY";
inline constexpr const char* SUMMON_ACTIVE_KEY = "SUMMON_ACTIVE_KEY";
inline constexpr const char* ITEM_LV_KEY = "ITEM_LV_KEY";
inline constexpr const char* MOVIE_ADS_HERO_LV_KEY = "MOVIE_ADS_HERO_LV_KEY";
inline constexpr const char* CURR_COIN_KEY = "CURR_COIN_KEY";
inline constexpr const char* CURR_RD_TOTAL_COIN_KEY = "CURR_RD_TOTAL_COIN_KEY";
inline constexpr const char* CURR_RD_TOTAL_PLAY_TIME_KEY = "CURR_RD_TOTAL_PLAY_TIME_KEY";
inline constexpr const char* ALL_RD_TOTAL_COIN_KEY = "ALL_RD_TOTAL_COIN_KEY";
inline constexpr const char* ALL_RD_TOTAL_PLAY_TIME_KEY = "ALL_RD_TOTAL_PLAY_TIME_KEY";
inline constexpr const char* TOWER_TOTAL_COIN_KEY = "TOWER_TOTAL_COIN_KEY";
inline constexpr const char* TOWER_TOTAL_PLAY_TIME_KEY = "TOWER_TOTAL_PLAY_TIME_KEY";
inline constexpr const char* ALL_RD_TOP_TOWER_KEY = "ALL_RD_TOP_TOWER_KEY";
inline constexpr const char* ALL_RD_TOP_TOWER_FLOOR_KEY = "ALL_RD_TOP_TOWER_FLOOR_KEY";
inline constexpr const char* TOTAL_CLEAR_TOWER_KEY = "TOTAL_CLEAR_TOWER_KEY";
inline constexpr const char* TOTAL_SUMMON_HERO_KEY = "TOTAL_SUMMON_HERO_KEY";
inline constexpr const char* DIAMOND_KEY = "DIAMOND_KEY";
inline constexpr const char* KEY_SKIP_TICKET = "KEY_SKIP_TICKET";
inline constexpr const char* RESET_COUNT_KEY = "RESET_COUNT_KEY";
inline constexpr const char* HERO_LV_KEY = "HERO_LV_KEY";
// One entry per soldier type, 0 to 26; level 0 means the type is not owned.
inline constexpr const char* SOLDIER_LV_KEY = "SOLDIER_LV_KEY";
// Wall-clock second from which time away is measured at the next start: 10 minutes away pays no
// coins, 8 hours pays for 6.
inline constexpr const char* LAST_SAVE_TIME_KEY = "LAST_SAVE_TIME_KEY";
inline constexpr const char* LAST_MOVIE_ADS_TIME_KEY = "LAST_MOVIE_ADS_TIME_KEY";
inline constexpr const char* MOVIE_GET_DIAMOND_TIME_KEY = "MOVIE_GET_DIAMOND_TIME_KEY";
inline constexpr const char* SOUND_ON_OFF_KEY = "SOUND_ON_OFF_KEY";
inline constexpr const char* SHOW_RATE_KEY = "SHOW_RATE_KEY";
inline constexpr const char* RATE_KEY = "RATE_KEY";
inline constexpr const char* RATE_BONUS_KEY = "RATE_BONUS_KEY";
inline constexpr const char* SOLVE_SAVE_POINT_BUG_KEY = "SOLVE_SAVE_POINT_BUG_KEY";
inline constexpr const char* OWN_ADS_SHOW_COUNT_KEY = "OWN_ADS_SHOW_COUNT_KEY";
inline constexpr const char* OWN_ADS_TAPPED_KEY = "OWN_ADS_TAPPED_KEY";
inline constexpr const char* OWN_ADS_2_TAPPED_KEY = "OWN_ADS_2_TAPPED_KEY";
inline constexpr const char* PARTY_HINTS_KEY = "PARTY_HINTS_KEY";
inline constexpr const char* SHOP_HINTS_KEY = "SHOP_HINTS_KEY";
inline constexpr const char* ITEM_HINTS_KEY = "ITEM_HINTS_KEY";
