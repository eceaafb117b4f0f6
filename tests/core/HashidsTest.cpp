/*
 * Pins the hash encoder to fixed answers: rows of salt, numbers and expected text are encoded,
 * compared character for character, then decoded back to the same numbers. Each row builds its own
 * encoder, because salt, minimum length and alphabet are all constructor arguments. The remaining
 * tests cover hexadecimal text, empty input, alphabet limits and copying.
 */
#include "core/Hashids.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using Numbers = std::vector<std::uint64_t>;

// 36 characters. Their order matters as much as their choice: the algorithm shuffles the alphabet
// by position, so reordering this string would invalidate the expected hashes below.
const std::string DIGITS_AND_CAPITALS = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// One row, read in both directions: _numbers must encode to _hash, and _hash must decode to
// _numbers.
struct EncodeVector
{
    std::string _salt;
    Numbers _numbers;
    std::string _hash;
};

// Produced by the reference implementation of the published algorithm, with
// the alphabet and minimum length that the cipher service uses.
const EncodeVector VECTORS[] = {
    {"", {0}, "5Z45G4XA"},
    {"", {1}, "G93652PO"},
    {"", {12345}, "K3XWQJ28"},
    {"", {1, 2, 3}, "2B5F5HQ4"},
    {"", {999999999999}, "8L87OEOW8B"},
    {"", {4503599627370495}, "ZPV9ED75PJEMW"},
    {"", {7, 0, 7, 0, 100000}, "YK05CW0DCMP87"},
    {"salt", {0}, "RZ7AK364"},
    {"salt", {1}, "EY9NP328"},
    {"salt", {12345}, "G3Z24V74"},
    {"salt", {1, 2, 3}, "9L2SMI67"},
    {"salt", {999999999999}, "KQNBWRW4NX"},
    {"salt", {7, 0, 7, 0, 100000}, "DB0VFG0OFKQ8Y"},
    {"Plum+ridge/Q", {0}, "MGEJXD6A"},
    {"Plum+ridge/Q", {1}, "5LEL27NZ"},
    {"Plum+ridge/Q", {12345}, "AEMVM9E9"},
    {"Plum+ridge/Q", {1, 2, 3}, "EYRTKUXD"},
    {"Plum+ridge/Q", {4503599627370495}, "6MBX4AP5MW4L8"},
    {"Plum+ridge/Q", {7, 0, 7, 0, 100000}, "V50YIO03IWNOL"},
};

TEST(Hashids, encodesAsTheReferenceAndDecodesBack)
{
    for (const EncodeVector& v : VECTORS)
    {
        SCOPED_TRACE(v._salt + " -> " + v._hash);
        const hashidsxx::Hashids hashids(v._salt, 8, DIGITS_AND_CAPITALS);
        EXPECT_EQ(hashids.encode(v._numbers.begin(), v._numbers.end()), v._hash);
        // Decoding must keep order, zeros and repeats: {7, 0, 7, 0, 100000} has to come back as
        // five numbers, not as a set.
        EXPECT_EQ(hashids.decode(v._hash), v._numbers);
    }
}

// Without a minimum length the output is as short as the algorithm allows, so 12345 gives the four
// characters "NkK9". The second encoder asks for 8 and gets a lone 1 padded to that length.
TEST(Hashids, defaultAlphabetMatchesTheReference)
{
    const hashidsxx::Hashids plain("this is my salt");
    const Numbers one{12345};
    const Numbers three{1, 2, 3};
    EXPECT_EQ(plain.encode(one.begin(), one.end()), "NkK9");
    EXPECT_EQ(plain.encode(three.begin(), three.end()), "laHquq");
    EXPECT_EQ(plain.decode("laHquq"), three);
    const hashidsxx::Hashids padded("this is my salt", 8);
    const Numbers first{1};
    EXPECT_EQ(padded.encode(first.begin(), first.end()), "gB0NV05e");
}

TEST(Hashids, longMinimumsAndTinyAlphabetsFollowTheAlgorithm)
{
    // The first row shows the padding at work: the 8-character hash of the same salt and numbers,
    // "9L2SMI67", sits in the middle of the 30 characters with 11 added on either side.
    struct Case
    {
        std::string _salt;
        unsigned int _minLength;
        std::string _alphabet;
        Numbers _numbers;
        std::string _hash;
    };
    // Worked out independently from the algorithm. The long minimums wrap the
    // alphabet around the output several times; an alphabet of two characters
    // outside the separators takes its guard from the separators instead.
    const Case cases[] = {
        {"salt", 30, DIGITS_AND_CAPITALS, {1, 2, 3}, "ZRYM4N5GK8A9L2SMI67EJBXLVO26DP"},
        {"Plum+ridge/Q", 25, DIGITS_AND_CAPITALS, {123456789}, "YWR23GZQE9A69RGWDXK68OAB9"},
        {"this is my salt", 20, hashidsxx::Hashids::DEFAULT_ALPHABET, {5}, "4vB2D6MZ0rDdozOryjYV"},
        {"salt", 8, "cfhistuCFHISTUAB", {1, 2, 3}, "BBuABUBB"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c._hash);
        const hashidsxx::Hashids hashids(c._salt, c._minLength, c._alphabet);
        EXPECT_EQ(hashids.encode(c._numbers.begin(), c._numbers.end()), c._hash);
        EXPECT_EQ(hashids.decode(c._hash), c._numbers);
    }
}

TEST(Hashids, hexTextsGoInChunksOfTwelveDigits)
{
    struct HexVector
    {
        std::string _salt;
        std::string _hex;
        std::string _hash;
        // Kept apart from _hex because the round trip normalises: "0a1B" returns in lower case,
        // and "0a-1B" loses its dash and so shares the same hash. The leading zero survives.
        std::string _decoded;
    };
    const HexVector vectors[] = {
        {"", "0a1B", "X4ZZX7R4", "0a1b"},
        {"", "0a-1B", "X4ZZX7R4", "0a1b"},
        {"", "deadbeef", "DYG7RGP6P", "deadbeef"},
        {"", "0123456789abcdef0123", "YAM8MMPOEMRBHJOW858N7", "0123456789abcdef0123"},
        {"salt", "ffffffffffff", "GQVNRM45QLRB", "ffffffffffff"},
        {"Plum+ridge/Q", "deadbeef", "NKN2RNMAM", "deadbeef"},
        {"salt", "", "", ""},
        {"salt", "xyz-", "", ""},
    };
    for (const HexVector& v : vectors)
    {
        SCOPED_TRACE(v._salt + " / " + v._hex);
        const hashidsxx::Hashids hashids(v._salt, 8, DIGITS_AND_CAPITALS);
        EXPECT_EQ(hashids.encodeHex(v._hex), v._hash);
        EXPECT_EQ(hashids.decodeHex(v._hash), v._decoded);
    }
}

TEST(Hashids, emptyInputsGiveEmptyAnswers)
{
    const hashidsxx::Hashids hashids("salt", 8, DIGITS_AND_CAPITALS);
    const Numbers none;
    // The minimum length of 8 does not apply here: no numbers give an empty text, not eight
    // characters of padding.
    EXPECT_EQ(hashids.encode(none.begin(), none.end()), "");
    EXPECT_TRUE(hashids.decode("").empty());
    EXPECT_EQ(hashids.decodeHex(""), "");
}

TEST(Hashids, paddedEncodingsAreAtLeastTheMinimumLength)
{
    const hashidsxx::Hashids hashids("Plum+ridge/Q", 8, DIGITS_AND_CAPITALS);
    // Walks the pairs {0, 0}, {7, 2}, {14, 4} up to {2996, 998}. The assertions are fatal, so a
    // systematic error reports one pair instead of hundreds.
    for (std::uint64_t n = 0; n < 3000; n += 7)
    {
        const Numbers numbers{n, n / 3};
        const std::string hash = hashids.encode(numbers.begin(), numbers.end());
        ASSERT_GE(hash.size(), 8u) << n;
        ASSERT_EQ(hashids.decode(hash), numbers) << hash;
    }
}

TEST(Hashids, shortAlphabetThrowsAndRepeatsAreAccepted)
{
    // Caught by hand because EXPECT_THROW checks only the type, and the message is part of what is
    // tested.
    try
    {
        const hashidsxx::Hashids fifteen("salt", 8, "0123456789ABCDE");
        FAIL() << "a 15-character alphabet was accepted";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "Alphabet must contain at least 16 unique characters");
    }
    // Separators count toward the 16, and nothing is de-duplicated.
    EXPECT_NO_THROW(hashidsxx::Hashids("salt", 8, "0123456789ABDEGJ"));
    // 16 characters but only 9 distinct ones, which is enough because the length is what counts.
    EXPECT_NO_THROW(hashidsxx::Hashids("salt", 8, "00112233445566AB"));
    // Also 16 long, but every character is a separator, so none is left to encode with.
    EXPECT_THROW(hashidsxx::Hashids("salt", 8, "cfhistuCFHISTUcf"), std::runtime_error);
}

TEST(Hashids, copiesEncodeAlike)
{
    const hashidsxx::Hashids original("salt", 8, DIGITS_AND_CAPITALS);
    hashidsxx::Hashids copy(original);
    // Moves from the copy, so the original stays usable for the comparison below.
    const hashidsxx::Hashids moved(std::move(copy));
    EXPECT_EQ(moved.encodeHex("deadbeef"), original.encodeHex("deadbeef"));
}
} // namespace
