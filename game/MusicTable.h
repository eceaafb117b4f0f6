#pragma once

#include <array>
#include <string_view>

// Music files preloaded at start-up.
inline constexpr std::array<std::string_view, 1> SOUND_BGM{"sounds/NSF-429-10.mp3"};
