/*
 * Checks the three codings of DataEncryptor: text enciphered under a key and written as Base64,
 * hex digits turned into a salted hash, and digit strings scrambled with two small numbers. Each
 * is compared with fixed expected values and then run backwards, so a change that stays consistent
 * with itself but no longer reads existing data is caught too. The key or salt is passed with
 * every call, so the tests can share the one process-wide instance through cipher(). Bad input is
 * answered with an empty text in all three codings.
 */
#include "core/DataEncryptor.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// At 12 bytes this key is filled up with four zero bytes to 16. VECTORS copies these strings while
// globals are being initialised, which runs in order of definition, so they have to stay above it.
const std::string STORE_KEY = "Plum+ridge/Q";
const std::string SHORT_KEY = "key";
// 26 bytes long, so the last 10 play no part in the cipher.
const std::string LONG_KEY = "ThisKeyIsLongerThan16Bytes";
// 37 + 30 + 30 + 3 = 100 bytes, a block of 25 data words.
const std::string LONG_TEXT = std::string(37, 'x') + "012345678901234567890123456789" +
                              "012345678901234567890123456789" + "123";

struct CipherVector
{
    std::string _key;
    std::string _plain;
    std::string _base64;
};

// Produced by an independent XXTEA implementation of the same block format
// (data words, then the length word; zero-extended 16-byte key).
const CipherVector VECTORS[] = {
    {SHORT_KEY, "5", "Ii4LX+B9G/8="},
    {SHORT_KEY, "abcd", "eaY/9ZdcPC8="},
    {SHORT_KEY, "abcde", "WlsljAqAFXuphASX"},
    {SHORT_KEY, "Hello world!", "dss7XGLGN0V576eApz1M4g=="},
    {SHORT_KEY, LONG_TEXT,
     "hMAyX/G8ukxmsvxks5JFDL0on0kDxGo/hiFW1j9vuv5wl6Vl6E7gT9V+dtwVg+tT0+GncxiJQ7VODY4d4FKN72PaTjw/"
     "Gi4q9RWr8i+NiqIgn9Bj2zOxydbJGWUT9GTDz5f/THRzA7w="},
    {STORE_KEY, "5", "f4U43YLnnDs="},
    {STORE_KEY, "abcd", "EbfrkuHQaYI="},
    {STORE_KEY, "abcde", "XzndHctHKwflQiMz"},
    {STORE_KEY, "Hello world!", "+e7z9BXJXVVVEjAtb4x7rg=="},
    {STORE_KEY, LONG_TEXT,
     "ZjOMCOC2FxuCRORdCUmzUZXXPbYhxrjRZ1ju8UDLPtN8t34JgArH13YeX+"
     "W9DErZ1ZI7kBnFn6NFpkoaLI5QZStPTAQuB2yg"
     "nUL3/aHzKcw8yjo0CSoWyhxQUwMTsz/6jiSsykPqC3A="},
    {LONG_KEY, "5", "NaFG84e4eRs="},
    {LONG_KEY, "abcd", "ZhXZv2TNnWk="},
    {LONG_KEY, "abcde", "O5hf8MBYDHiPFHgD"},
    {LONG_KEY, "Hello world!", "xJk70v3hMX7gVKMDCNK4qw=="},
    {LONG_KEY, LONG_TEXT,
     "nJFy1grgVFrf2Bv9SQzjUkhK+9PbXrfBz8mAe0iuH09tVQhtX4/TpXe9/GGQwySSn/"
     "2q3AHxVnYBBjFEn6Ox+zryExnAB0BA"
     "usIi1wbaHqMBdiHtz0dSjH/x30XU0Ro6IPTaePnuft4="},
    // No data: the single length word 0, unenciphered, under any key.
    {STORE_KEY, "", "AAAAAA=="},
    {SHORT_KEY, "", "AAAAAA=="},
};

DataEncryptor& cipher()
{
    return *DataEncryptor::getInstance();
}

TEST(DataEncryptor, isOneProcessWideInstance)
{
    EXPECT_NE(DataEncryptor::getInstance(), nullptr);
    EXPECT_EQ(DataEncryptor::getInstance(), DataEncryptor::getInstance());
}

TEST(DataEncryptor, encryptMatchesReferenceVectorsAndDecryptsBack)
{
    for (const CipherVector& v : VECTORS)
    {
        SCOPED_TRACE(v._key + " / " + v._plain);
        // Comparing the exact Base64 pins the stored format: a different word order or padding
        // would make existing entries unreadable even if the round trip still worked.
        EXPECT_EQ(cipher().encrypt(v._plain, v._key), v._base64);
        EXPECT_EQ(cipher().decrypt(v._base64, v._key), v._plain);
    }
    // Guards the pieces LONG_TEXT is put together from; the expected texts belong to exactly 100
    // bytes.
    ASSERT_EQ(LONG_TEXT.size(), 100u);
}

TEST(DataEncryptor, base64LengthFollowsTheBlockSize)
{
    // n bytes give 4 x (ceil(n / 4) + 1) cipher bytes.
    constexpr std::pair<std::size_t, std::size_t> cases[] = {
        {0, 8}, {1, 12}, {3, 12}, {4, 12}, {5, 16}, {8, 16}, {9, 24}, {12, 24}, {100, 140}};
    // For 5 bytes there are two data words and the length word, 12 bytes or 16 characters. For 9
    // bytes there are 16 cipher bytes, which Base64 rounds up to 24 characters.
    for (auto [plainLength, base64Length] : cases)
    {
        SCOPED_TRACE(plainLength);
        const std::string plain(plainLength, '7');
        const std::string stored = cipher().encrypt(plain, STORE_KEY);
        EXPECT_EQ(stored.size(), base64Length);
        EXPECT_EQ(cipher().decrypt(stored, STORE_KEY), plain);
    }
    // One data word and the length word make 8 bytes, one short of a multiple of 3, so the last of
    // the 12 characters is padding. The 12 bytes of "abcde" need none.
    EXPECT_EQ(cipher().encrypt("5", STORE_KEY).find('='), 11u);
    EXPECT_EQ(cipher().encrypt("abcde", STORE_KEY).find('='), std::string::npos);
}

TEST(DataEncryptor, onlyTheFirstSixteenKeyBytesCount)
{
    // Writing out the four zero bytes gives the same cipher text as leaving them off, so the two
    // keys are interchangeable.
    const std::string zeroExtended = STORE_KEY + std::string(4, '\0');
    EXPECT_EQ(cipher().encrypt("12345", zeroExtended), cipher().encrypt("12345", STORE_KEY));
    EXPECT_EQ(cipher().encrypt("12345", LONG_KEY),
              cipher().encrypt("12345", LONG_KEY.substr(0, 16)));
    // Byte 16 still counts: without the "T" there, a zero takes its place and the result changes.
    EXPECT_NE(cipher().encrypt("12345", LONG_KEY.substr(0, 15)),
              cipher().encrypt("12345", LONG_KEY.substr(0, 16)));
}

// A real empty text also deciphers to "", so a caller cannot tell damage from emptiness by the
// answer alone.
TEST(DataEncryptor, undecodableTextsGiveTheEmptyText)
{
    const std::string texts[] = {
        "",
        "5",                        // decodes to nothing
        "AA==",                     // 1 byte
        "AAAAAA==",                 // 4 bytes: a single word never passes
        "f4U43Q==",                 // 4 bytes of a real block
        "!!!*",                     // nothing of the alphabet
        "XzndHctHKwc=",             // a block cut short
        "XzndHctHKwflQiMy",         // one bit flipped in the length word's block
        "XzndHctHKwflQiMzAQIDBA==", // a word appended
    };
    // The last three texts come from the valid entry for "abcde", XzndHctHKwflQiMz, and show that
    // shortening, altering or lengthening a block each gets it rejected.
    for (const std::string& text : texts)
    {
        SCOPED_TRACE(text);
        EXPECT_EQ(cipher().decrypt(text, STORE_KEY), "");
    }
}

TEST(DataEncryptor, decryptReadsBase64Leniently)
{
    // "5" under the store key is f4U43YLnnDs=. The decoder skips characters
    // outside the alphabet, needs no padding, stops at the first "=" and at the
    // first zero byte.
    const std::pair<std::string, std::string> cases[] = {
        {"f4U43YLnnDs", "5"},
        {"f4U4\n3YLn nDs=", "5"},
        {"f4U43YLnnDs=garbage", "5"},
        {"f4U4=3YLnnDs", ""},
        {std::string("f4U43YLn\0nDs=", 13), ""},
    };
    // Both empty answers come from reading too little: stopping at the early "=" leaves 3 bytes
    // and stopping at the zero byte leaves 6, neither a whole number of words. The explicit length
    // of 13 keeps that zero byte inside the string.
    for (const auto& [text, plain] : cases)
    {
        SCOPED_TRACE(text);
        EXPECT_EQ(cipher().decrypt(text, STORE_KEY), plain);
    }
}

TEST(DataEncryptor, anotherKeyDoesNotDecipher)
{
    for (const CipherVector& v : VECTORS)
    {
        // The entry for an empty text is the same under every key and gives "" anyway, so it would
        // prove nothing here.
        if (v._plain.empty())
            continue;
        SCOPED_TRACE(v._key + " / " + v._plain);
        // This key differs from the store key in its last character alone, and that is enough to
        // get nothing back.
        EXPECT_EQ(cipher().decrypt(v._base64, "Plum+ridge/R"), "");
    }
}

TEST(DataEncryptor, hashEncodingMatchesReferenceVectors)
{
    struct HashVector
    {
        std::string _salt;
        std::string _hex;
        std::string _hash;
    };
    const HashVector vectors[] = {
        {"", "0a1B", "X4ZZX7R4"},
        {"", "deadbeef", "DYG7RGP6P"},
        {"salt", "0a1B", "L9V2YMO9"},
        {"salt", "ffffffffffff", "GQVNRM45QLRB"},
        {"Plum+ridge/Q", "0123456789abcdef0123", "VQJXJJMO3JZVT9W5ZYZNP"},
    };
    for (const HashVector& v : vectors)
    {
        SCOPED_TRACE(v._salt + " / " + v._hex);
        EXPECT_EQ(cipher().toHash(v._hex, v._salt), v._hash);
        // The hash does not keep the case of the hex digits: "0a1B" comes back as "0a1b".
        std::string lower = v._hex;
        // The cast matters because std::tolower is undefined for a negative char.
        for (char& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(cipher().fromHash(v._hash, v._salt), lower);
    }
    // A character that is not a hex digit is passed over, so this gives the hash of "0a1B".
    EXPECT_EQ(cipher().toHash("0a-1B", "salt"), "L9V2YMO9");
    EXPECT_EQ(cipher().toHash("", "salt"), "");
    EXPECT_EQ(cipher().fromHash("", "salt"), "");
}

TEST(DataEncryptor, digitScramblerMatchesHandWorkedValues)
{
    struct ScrambleCase
    {
        std::string _digits;
        int _key1;
        int _key2;
        std::string _scrambled;
    };
    const ScrambleCase cases[] = {
        {"1234", 0, 0, "R83"},
        {"0512345", 3, 7, "E64086"},
        // Keys outside 0..25 and 0..9 count as 0.
        {"1234", 26, -1, "R83"},
        {"12", 0, 0, ""},
        {"", 0, 0, ""},
        {"2712", 0, 0, ""},
        {"9912", 0, 0, ""},
    };
    // The first two digits become one letter, so "1234" gives three characters. Two digits or
    // fewer have nothing after that pair, and first pairs of 27 and 99 are refused; these give "".
    for (const ScrambleCase& c : cases)
    {
        SCOPED_TRACE(c._digits);
        EXPECT_EQ(cipher().toHashDigit(c._digits, c._key1, c._key2), c._scrambled);
    }
    EXPECT_EQ(cipher().fromHashDigit("E64086", 3, 7), "0512345");
    // Two characters are too few to restore, even though the scrambler can produce that many.
    EXPECT_EQ(cipher().fromHashDigit("R8", 0, 0), "");
}

// Runs 26 first pairs with 4 tails and 3 key pairs, 312 round trips. The key pairs include both
// ends of the valid ranges, 0 and 0 as well as 25 and 9.
TEST(DataEncryptor, digitScramblerRestoresEveryFirstPairUpTo25)
{
    const std::string tails[] = {"00", "123", "9876543210", "55555555555555"};
    for (int pair = 0; pair <= 25; ++pair)
    {
        for (const std::string& tail : tails)
        {
            for (auto [key1, key2] : {std::pair{0, 0}, std::pair{25, 9}, std::pair{7, 3}})
            {
                // A pair below 10 needs its leading zero; without it, 5 and "123" would be read as
                // the pair 51.
                const std::string digits = (pair < 10 ? "0" : "") + std::to_string(pair) + tail;
                SCOPED_TRACE(digits);
                const std::string scrambled = cipher().toHashDigit(digits, key1, key2);
                // The pair shrinks to a single letter and the other digits keep their number.
                EXPECT_EQ(scrambled.size(), digits.size() - 1);
                EXPECT_EQ(cipher().fromHashDigit(scrambled, key1, key2), digits);
            }
        }
    }
}

// Data that must survive the round trip needs at least four digits and a first pair from 0 to 25:
// "264321" is accepted but comes back as "004321".
TEST(DataEncryptor, digitScramblerBoundsAreKeptAsTheyAre)
{
    // Three digits scramble into two characters, which are too short to restore.
    EXPECT_EQ(cipher().toHashDigit("123", 0, 0).size(), 2u);
    EXPECT_EQ(cipher().fromHashDigit(cipher().toHashDigit("123", 0, 0), 0, 0), "");
    // A first pair of 26 carries the same letter as 00.
    EXPECT_EQ(cipher().fromHashDigit(cipher().toHashDigit("264321", 4, 2), 4, 2), "004321");
}
} // namespace
