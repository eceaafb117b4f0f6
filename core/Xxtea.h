#pragma once

#include <cstdint>

// XXTEA (Corrected Block TEA) over byte buffers, in the stored-value format:
// the data as little-endian words, zero-filled, followed by one word holding
// the data length; the key is 16 bytes (shorter keys are zero-extended, only
// the first 16 bytes of a longer one count).
//
// Both answer a buffer from malloc (release it with free) holding the result
// followed by one zero byte, and store the result's length in *outLength.

// Enciphers length bytes into 4 x (ceil(length / 4) + 1) bytes; no data gives
// the single length word 0, unenciphered. Answers null (outLength 0) only for
// data too long to carry its length word.
[[nodiscard]] unsigned char* xxtea_encrypt(const unsigned char* data, std::uint32_t dataLength,
                                           const unsigned char* key, std::uint32_t keyLength,
                                           std::uint32_t* outLength);

// Deciphers and checks the length word against the buffer's size; answers null
// with *outLength 0 for no data, a single word, or a length word out of range.
[[nodiscard]] unsigned char* xxtea_decrypt(const unsigned char* data, std::uint32_t dataLength,
                                           const unsigned char* key, std::uint32_t keyLength,
                                           std::uint32_t* outLength);
