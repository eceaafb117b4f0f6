#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// The SHA-1 digest of the bytes fed to it, in any number of pieces.
class SHA1 final
{
public:
    static constexpr std::size_t DIGEST_BYTES = 20;

    void addBytes(const char* data, std::size_t count);

    // The digest of everything added so far, in a buffer from malloc (release it
    // with free). More bytes may be added afterwards.
    [[nodiscard]] unsigned char* getDigest() const;

    // Lower-case hexadecimal text of the bytes, two characters a byte.
    [[nodiscard]] static std::string hexPrinter(const unsigned char* bytes, std::size_t count);

private:
    static constexpr std::size_t BLOCK_BYTES = 64;

    void processBlock(const unsigned char* block);

    std::array<std::uint32_t, 5> _state{0x67452301u, 0xEFCDAB89u, 0x98BADCFEu, 0x10325476u,
                                        0xC3D2E1F0u};
    std::array<unsigned char, BLOCK_BYTES> _pending{};
    std::size_t _pendingCount = 0;
    std::uint64_t _totalBytes = 0;
};
