/*
 * Computes SHA-1 incrementally: addBytes gathers input in a 64-byte buffer and hands each full
 * block to processBlock, which folds it into the five-word state. getDigest sends the padding
 * through the same path on a copy. Between calls the pending count stays below 64.
 */
#include "core/SHA1.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace
{
constexpr int ROUNDS = 80;

std::uint32_t rotateLeft(std::uint32_t value, int bits)
{
    // bits must lie in 1 to 31, as a shift by 32 is undefined.
    return (value << bits) | (value >> (32 - bits));
}

std::uint32_t readBigEndian(const unsigned char* bytes)
{
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
           (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
}

// The round function and constant of each quarter of the 80 rounds.
std::uint32_t roundMix(int round, std::uint32_t b, std::uint32_t c, std::uint32_t d)
{
    if (round < 20)
        return ((b & c) | (~b & d)) + 0x5A827999u;
    if (round < 40)
        return (b ^ c ^ d) + 0x6ED9EBA1u;
    if (round < 60)
        return ((b & c) | (b & d) | (c & d)) + 0x8F1BBCDCu;
    return (b ^ c ^ d) + 0xCA62C1D6u;
}
} // namespace

void SHA1::addBytes(const char* data, std::size_t count)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    _totalBytes += count;
    while (count > 0)
    {
        // With 60 bytes pending and 10 new ones, the first pass takes 4 and completes the block,
        // and the second keeps the other 6.
        const std::size_t take = std::min(count, BLOCK_BYTES - _pendingCount);
        std::memcpy(_pending.data() + _pendingCount, bytes, take);
        _pendingCount += take;
        bytes += take;
        count -= take;
        if (_pendingCount == BLOCK_BYTES)
        {
            processBlock(_pending.data());
            _pendingCount = 0;
        }
    }
}

void SHA1::processBlock(const unsigned char* block)
{
    std::array<std::uint32_t, ROUNDS> w;
    for (int i = 0; i < 16; ++i)
        w[i] = readBigEndian(block + 4 * i);
    for (int i = 16; i < ROUNDS; ++i)
        w[i] = rotateLeft(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
    std::uint32_t a = _state[0], b = _state[1], c = _state[2], d = _state[3], e = _state[4];
    for (int i = 0; i < ROUNDS; ++i)
    {
        // The unsigned sums wrap modulo 2^32, as the algorithm requires.
        const std::uint32_t t = rotateLeft(a, 5) + roundMix(i, b, c, d) + e + w[i];
        // Each word takes its neighbour's old value, so this order matters.
        e = d;
        d = c;
        c = rotateLeft(b, 30);
        b = a;
        a = t;
    }
    _state[0] += a;
    _state[1] += b;
    _state[2] += c;
    _state[3] += d;
    _state[4] += e;
}

unsigned char* SHA1::getDigest() const
{
    // Padding runs on a copy so that the digest can be taken mid-stream.
    SHA1 padded = *this;
    // Message bits only: the padding raises the copy's total, not this one.
    const std::uint64_t bitCount = _totalBytes * 8;
    const char marker = static_cast<char>(0x80);
    padded.addBytes(&marker, 1);
    const char zero = 0;
    // Stops at 56 pending bytes, leaving 8 for the length. From 61 pending, 3 zeros complete the
    // block and 56 more follow in the next.
    while (padded._pendingCount != BLOCK_BYTES - 8)
        padded.addBytes(&zero, 1);
    char length[8];
    for (int i = 0; i < 8; ++i)
        length[i] = static_cast<char>(bitCount >> (56 - 8 * i));
    padded.addBytes(length, sizeof length);

    auto* digest = static_cast<unsigned char*>(std::malloc(DIGEST_BYTES));
    if (digest == nullptr)
        return nullptr;
    // Big-endian output: byte 5 is word 1 shifted right by 16.
    for (std::size_t i = 0; i < DIGEST_BYTES; ++i)
        digest[i] = static_cast<unsigned char>(padded._state[i / 4] >> (24 - 8 * (i % 4)));
    return digest;
}

std::string SHA1::hexPrinter(const unsigned char* bytes, std::size_t count)
{
    static constexpr char HEX_DIGITS[] = "0123456789abcdef";
    std::string text;
    text.reserve(count * 2);
    for (std::size_t i = 0; i < count; ++i)
    {
        text += HEX_DIGITS[bytes[i] >> 4];
        text += HEX_DIGITS[bytes[i] & 0x0F];
    }
    return text;
}
