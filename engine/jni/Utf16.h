#pragma once

#include <string>

// Conversions between the game's UTF-8 text and the UTF-16 text of Java strings.
namespace engine::jni
{
// Malformed input (a stray continuation byte, a truncated, overlong or surrogate sequence, a
// value above U+10FFFF) becomes U+FFFD for each byte that cannot start a sequence.
[[nodiscard]] std::u16string utf8ToUtf16(const std::string& text);

// Surrogate pairs become one four-byte sequence; an unpaired surrogate becomes U+FFFD.
[[nodiscard]] std::string utf16ToUtf8(const char16_t* text, std::size_t length);
} // namespace engine::jni
