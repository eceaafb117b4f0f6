#pragma once

#include <string_view>

namespace engine
{
// Scheme checks on addresses; schemes compare without regard to case.

// True when text starts with prefix, which must be lower case.
[[nodiscard]] bool startsWithIgnoringCase(std::string_view text, std::string_view prefix);

// An http:// or https:// address.
[[nodiscard]] bool isWebAddress(std::string_view url);
} // namespace engine
