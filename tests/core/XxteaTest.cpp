#include "core/Xxtea.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace
{
struct Freed
{
    void operator()(unsigned char* buffer) const
    {
        std::free(buffer);
    }
};
using Buffer = std::unique_ptr<unsigned char, Freed>;

const unsigned char* bytes(const std::string& text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

const std::string KEY = "Plum+ridge/Q";

std::string encrypted(const std::string& plain, const std::string& key = KEY)
{
    std::uint32_t length = 99;
    const Buffer out(xxtea_encrypt(bytes(plain), static_cast<std::uint32_t>(plain.size()),
                                   bytes(key), static_cast<std::uint32_t>(key.size()), &length));
    if (!out)
        return "<null>";
    EXPECT_EQ(out.get()[length], 0) << "zero byte after the block";
    return std::string(reinterpret_cast<const char*>(out.get()), length);
}

TEST(Xxtea, blockIsDataWordsAndALengthWord)
{
    constexpr std::pair<std::size_t, std::size_t> cases[] = {{0, 4},  {1, 8},   {4, 8},
                                                             {5, 12}, {12, 16}, {100, 104}};
    for (auto [plainLength, blockLength] : cases)
    {
        SCOPED_TRACE(plainLength);
        EXPECT_EQ(encrypted(std::string(plainLength, 'q')).size(), blockLength);
    }
    EXPECT_EQ(encrypted(""), std::string(4, '\0'));
}

TEST(Xxtea, decryptRestoresTheBytesWithAZeroAfterThem)
{
    for (std::size_t length : {1u, 2u, 3u, 4u, 5u, 7u, 8u, 12u, 100u})
    {
        SCOPED_TRACE(length);
        std::string plain;
        for (std::size_t i = 0; i < length; ++i)
            plain += static_cast<char>(i * 37 + 1);
        const std::string block = encrypted(plain);
        std::uint32_t outLength = 0;
        const Buffer out(xxtea_decrypt(bytes(block), static_cast<std::uint32_t>(block.size()),
                                       bytes(KEY), static_cast<std::uint32_t>(KEY.size()),
                                       &outLength));
        ASSERT_TRUE(out);
        ASSERT_EQ(outLength, length);
        EXPECT_EQ(std::memcmp(out.get(), plain.data(), length), 0);
        EXPECT_EQ(out.get()[length], 0);
    }
}

TEST(Xxtea, decryptFailsWithoutABufferAndLengthZero)
{
    const std::string block = encrypted("abcde");
    const std::string inputs[] = {
        "",
        std::string(4, '\0'), // a single word never passes the length check
        "abc",                // packs into one zero-filled word
        block.substr(0, 8),
        block + "1234",
    };
    for (const std::string& input : inputs)
    {
        SCOPED_TRACE(input.size());
        std::uint32_t outLength = 77;
        unsigned char* out =
            xxtea_decrypt(bytes(input), static_cast<std::uint32_t>(input.size()), bytes(KEY),
                          static_cast<std::uint32_t>(KEY.size()), &outLength);
        EXPECT_EQ(out, nullptr);
        EXPECT_EQ(outLength, 0u);
        std::free(out);
    }
}

TEST(Xxtea, keyIsZeroExtendedOrCutToSixteenBytes)
{
    const std::string plain = "1.234568e+07";
    EXPECT_EQ(encrypted(plain, KEY), encrypted(plain, KEY + std::string(4, '\0')));
    const std::string sixteen = "0123456789abcdef";
    EXPECT_EQ(encrypted(plain, sixteen), encrypted(plain, sixteen + "tail"));
    EXPECT_EQ(encrypted(plain, ""), encrypted(plain, std::string(16, '\0')));
    EXPECT_NE(encrypted(plain, sixteen), encrypted(plain, KEY));
}
} // namespace
