/*
 * Checks the SHA1 class against known digests, with text fed in one call and in pieces. Text goes
 * in through addBytes, getDigest yields the raw bytes, and hexPrinter turns them into hex that can
 * be compared as a string. Each SHA1 object is local to one call or test, so no hash state passes
 * between tests.
 */
#include "core/SHA1.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace
{
std::string hexDigest(const SHA1& sha)
{
    // The caller owns the buffer that getDigest returns and releases it with std::free, so the hex
    // text is built before the release.
    unsigned char* digest = sha.getDigest();
    const std::string hex = SHA1::hexPrinter(digest, SHA1::DIGEST_BYTES);
    std::free(digest);
    return hex;
}

std::string digestOf(const std::string& text)
{
    SHA1 sha;
    sha.addBytes(text.data(), text.size());
    return hexDigest(sha);
}

TEST(SHA1, matchesThePublishedTestVectors)
{
    const std::pair<std::string, std::string> cases[] = {
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
        // 55, 56 and 64 bytes: the length field fits, spills, and a full block.
        {std::string(55, 'a'), "c1c8bbdc22796e28c0e15163d20899b65621d65a"},
        {std::string(56, 'a'), "c2db330f6083854c99d4b5bfb6e8f29f201be699"},
        {std::string(64, 'a'), "0098ba824b5c16427bd7a1122a5a442a25ec644d"},
    };
    for (const auto& [text, digest] : cases)
    {
        SCOPED_TRACE(text.size());
        EXPECT_EQ(digestOf(text), digest);
    }
}

TEST(SHA1, piecesAndMidStreamDigestsAgreeWithOneFeed)
{
    const std::string text = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
    SHA1 sha;
    // The first three bytes are "abc", so the digest taken next must match that vector and leave
    // the running state untouched. The rest follows in fives from offset 3, which leaves a last
    // piece of 3 bytes at offset 53.
    sha.addBytes(text.data(), 3);
    EXPECT_EQ(hexDigest(sha), "a9993e364706816aba3e25717850c26c9cd0d89d");
    for (std::size_t i = 3; i < text.size(); i += 5)
        sha.addBytes(text.data() + i, std::min<std::size_t>(5, text.size() - i));
    EXPECT_EQ(hexDigest(sha), "84983e441c3bd26ebaae4aa1f95129e5e54670f1");
}

TEST(SHA1, hexPrinterWritesTwoLowerCaseDigitsPerByte)
{
    const unsigned char bytes[] = {0x00, 0x0f, 0xa5, 0xff};
    EXPECT_EQ(SHA1::hexPrinter(bytes, sizeof bytes), "000fa5ff");
    EXPECT_EQ(SHA1::hexPrinter(bytes, 0), "");
}
} // namespace
