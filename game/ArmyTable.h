/*
 * Parallel tables indexed by soldier type, checked while compiling. One type's values are spread
 * over all of them, so reordering or adding types means editing the same index in each array.
 */
#pragma once

#include <array>
#include <string_view>

#include "game/SoldierTable.h"

// Battle values of the 27 soldier types that are not economy: reach, the
// frames of their attack and its effect, and the attack sound.

// Reach in points, leftwards from the unit's x.
inline constexpr std::array<int, SOLDIER_TYPE_COUNT> SOLDIER_ATTK_RANGE{
    20, 60, 30, 130, 160, 130, 50,  50,  135, 80, 35, 45,  140, 70,
    60, 60, 50, 160, 70,  60,  210, 210, 235, 80, 60, 235, 235};
inline constexpr std::array<int, SOLDIER_TYPE_COUNT> TOTAL_SOLDIER_ATTK_FRAME{
    2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 5, 2};
// A type's number of effect frames is independent of its number of attack frames: type 0 has 2
// attack frames and 7 effect frames.
inline constexpr std::array<int, SOLDIER_TYPE_COUNT> TOTAL_SOLDIER_ATTK_EFFECT_FRAME{
    7,  8,  6,  12, 8,  11, 6,  14, 11, 14, 10, 9,  8, 13,
    10, 11, 13, 12, 10, 10, 11, 11, 11, 11, 12, 12, 11};
// An initialiser list that is too short still compiles and leaves zeros at the end, so asking for
// positive values also catches a forgotten type.
static_assert(std::ranges::all_of(SOLDIER_ATTK_RANGE, [](int range) { return range > 0; }));
static_assert(std::ranges::all_of(TOTAL_SOLDIER_ATTK_EFFECT_FRAME, [](int n) { return n > 0; }));

inline constexpr std::array<std::string_view, SOLDIER_TYPE_COUNT> EFF_SOLDIER_ATTK{
    "sounds/S282-39.mp3",       "sounds/S282-44.mp3",           "sounds/S101-0505.mp3",
    "sounds/S391-014.mp3",      "sounds/S321-0826.mp3",         "sounds/S321-1006.mp3",
    "sounds/S172-59.mp3",       "sounds/S282-46.mp3",           "sounds/NSE-S302-33.mp3",
    "sounds/NSE-S081-0104.mp3", "sounds/S282-38.mp3",           "sounds/NSE-S391-044.mp3",
    "sounds/NSE-S121-0201.mp3", "sounds/NSC-SC-6077_short.mp3", "sounds/NSE-S121-0309.mp3",
    "sounds/NSE-S371-031.mp3",  "sounds/NSC-SC-6025.mp3",       "sounds/NSC-SC-6002.mp3",
    "sounds/MN-S052-6800.mp3",  "sounds/NSE-S371-020.mp3",      "sounds/NSC-SC-6028.mp3",
    "sounds/NSE-S301-35.m4a",   "sounds/NSE-S411-131.mp3",      "sounds/NSE-S371-002.mp3",
    "sounds/NSE-S371-015.mp3",  "sounds/NSE-S411-113.mp3",      "sounds/NSE-S121-0716.mp3"};
// A forgotten entry would be an empty view, which fails the prefix test just as a path outside the
// sounds folder does.
static_assert(std::ranges::all_of(EFF_SOLDIER_ATTK,
                                  [](std::string_view s) { return s.starts_with("sounds/"); }));
