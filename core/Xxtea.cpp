/*
 * Packs a byte buffer into little-endian 32-bit words, runs XXTEA over them and unpacks them into
 * bytes again. Encryption appends the byte length as a last word before enciphering; decryption
 * reads it back after deciphering to learn how many bytes to return and to refuse a length that
 * cannot fit. Both directions share mix and cycleCount, and they stay exact inverses only while
 * they use them alike.
 */
#include "core/Xxtea.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{
constexpr std::uint32_t DELTA = 0x9E3779B9u;
constexpr std::uint32_t KEY_BYTES = 16;

using Key = std::array<std::uint32_t, 4>;
using Words = std::vector<std::uint32_t>;

// Byte i lands in word i / 4 at shift 8 * (i % 4): byte 5 fills bits 8 to 15 of word 1. A null key
// counts as one of length 0.
Key normaliseKey(const unsigned char* key, std::uint32_t keyLength)
{
    unsigned char bytes[KEY_BYTES]{};
    if (key != nullptr)
        std::memcpy(bytes, key, std::min(keyLength, KEY_BYTES));
    Key words{};
    for (std::uint32_t i = 0; i < KEY_BYTES; ++i)
        words[i / 4] |= std::uint32_t{bytes[i]} << (8 * (i % 4));
    return words;
}

// Little-endian words of the data, the last one zero-filled, with room for
// `extra` more words after them.
Words packWords(const unsigned char* data, std::uint32_t length, std::size_t extra)
{
    Words words((std::size_t{length} + 3) / 4 + extra, 0);
    for (std::uint32_t i = 0; i < length; ++i)
        words[i / 4] |= std::uint32_t{data[i]} << (8 * (i % 4));
    return words;
}

std::uint32_t mix(std::uint32_t y, std::uint32_t z, std::uint32_t sum, std::uint32_t p,
                  std::uint32_t e, const Key& key)
{
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (key[(p & 3) ^ e] ^ z));
}

// Short blocks get more passes: 2 words give 6 + 26 = 32, 53 words or more give 6. Callers keep n
// at 2 or above, so the division never sees 0.
std::uint32_t cycleCount(std::size_t n)
{
    return static_cast<std::uint32_t>(6 + 52 / n);
}

void encipher(Words& v, const Key& key)
{
    const std::size_t n = v.size();
    std::uint32_t sum = 0;
    std::uint32_t z = v[n - 1];
    for (std::uint32_t cycle = cycleCount(n); cycle > 0; --cycle)
    {
        sum += DELTA;
        const std::uint32_t e = (sum >> 2) & 3;
        for (std::size_t p = 0; p < n; ++p)
        {
            // The words form a ring: at the last p, y is v[0] as already changed in this cycle.
            const std::uint32_t y = v[(p + 1) % n];
            v[p] += mix(y, z, sum, static_cast<std::uint32_t>(p), e, key);
            z = v[p];
        }
    }
}

void decipher(Words& v, const Key& key)
{
    const std::size_t n = v.size();
    // The product wraps modulo 2^32 and lands on the sum encipher ended with. DELTA is odd, so
    // stepping back by it reaches 0 after exactly cycleCount(n) passes, not earlier.
    std::uint32_t sum = cycleCount(n) * DELTA;
    std::uint32_t y = v[0];
    while (sum != 0)
    {
        const std::uint32_t e = (sum >> 2) & 3;
        // Runs backwards so that y and z hold the same values encipher used for this word.
        for (std::size_t p = n; p-- > 0;)
        {
            const std::uint32_t z = v[(p + n - 1) % n];
            v[p] -= mix(y, z, sum, static_cast<std::uint32_t>(p), e, key);
            y = v[p];
        }
        sum -= DELTA;
    }
}

// The first `length` bytes of the words, then a zero byte, in a malloc'd buffer.
unsigned char* unpackBytes(const Words& words, std::uint32_t length)
{
    auto* out = static_cast<unsigned char*>(std::malloc(std::size_t{length} + 1));
    if (out == nullptr)
        return nullptr;
    for (std::uint32_t i = 0; i < length; ++i)
        out[i] = static_cast<unsigned char>(words[i / 4] >> (8 * (i % 4)));
    out[length] = 0;
    return out;
}
} // namespace

unsigned char* xxtea_encrypt(const unsigned char* data, std::uint32_t dataLength,
                             const unsigned char* key, std::uint32_t keyLength,
                             std::uint32_t* outLength)
{
    *outLength = 0;
    // 4 x N output bytes must still fit the 32-bit length.
    if (dataLength > UINT32_MAX - 8)
        return nullptr;
    const Key k = normaliseKey(key, keyLength);
    Words v = packWords(data, dataLength, 1);
    // 5 bytes give 2 data words plus this one, so the output is 12 bytes.
    v.back() = dataLength;
    if (v.size() >= 2)
        encipher(v, k);
    const auto length = static_cast<std::uint32_t>(v.size() * 4);
    unsigned char* out = unpackBytes(v, length);
    if (out != nullptr)
        *outLength = length;
    return out;
}

unsigned char* xxtea_decrypt(const unsigned char* data, std::uint32_t dataLength,
                             const unsigned char* key, std::uint32_t keyLength,
                             std::uint32_t* outLength)
{
    *outLength = 0;
    Words v = packWords(data, dataLength, 0);
    const auto n = static_cast<std::uint32_t>(v.size());
    if (n == 0)
        return nullptr;
    if (n >= 2)
        decipher(v, normaliseKey(key, keyLength));
    // The length word must leave 0 to 3 bytes of padding in the data words; for
    // a single word the lower bound wraps, so it never passes.
    const std::uint32_t m = v[n - 1];
    // With n = 3 the accepted lengths are 5 to 8.
    if (m < 4 * n - 7 || m > 4 * n - 4)
        return nullptr;
    unsigned char* out = unpackBytes(v, m);
    if (out != nullptr)
        *outLength = m;
    return out;
}
