#pragma once

#include <string>

namespace engine
{
// Strict conversions: on failure the output is left unchanged.
// Fails on truncated or overlong sequences, surrogates and values above U+10FFFF.
[[nodiscard]] bool utf8ToUtf32(const std::string& utf8, std::u32string& out);
// Fails on surrogates and values above U+10FFFF.
[[nodiscard]] bool utf32ToUtf8(const std::u32string& utf32, std::string& out);
} // namespace engine
