#pragma once

#include <cstdint>

// The build mode. The game object starts in Unset, which is none of the modes,
// until the application's start sets Release.
enum class GameMode : std::int32_t
{
    Cheat = 0,
    Debug = 1,
    DebugAndCheat = 2,
    Hint = 3,
    Release = 4,
    Unset = 5,
};
