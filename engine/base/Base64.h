#pragma once

#include <string>
#include <string_view>

namespace engine
{
// Standard Base64 (A-Z, a-z, 0-9, "+", "/"), "=" padding to a multiple of four
// characters, no line breaks.

// Writes a malloc'd, zero-terminated text to *out that the caller frees.
// Answers its length, or -1 (with *out null) when allocation fails.
[[nodiscard]] int base64Encode(const unsigned char* in, unsigned int length, char** out);
[[nodiscard]] std::string base64Encode(std::string_view bytes);

// Lenient: reads up to the first zero byte or length, skips characters outside
// the alphabet, stops at the first "=" and drops bits that do not fill a byte.
// Writes a malloc'd buffer of at least one byte to *out that the caller frees.
// Answers the byte count (possibly 0), or -1 (with *out null) when allocation
// fails.
[[nodiscard]] int base64Decode(const unsigned char* in, unsigned int length, unsigned char** out);
[[nodiscard]] std::string base64Decode(std::string_view text);
} // namespace engine
