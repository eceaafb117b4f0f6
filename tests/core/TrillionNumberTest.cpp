/*
 * Pins the behaviour of TrillionNumber, a number of 32 groups whose base is 1000 under the English
 * unit type and 10000 under the Japanese one. Text is cut into groups from its right end,
 * arithmetic and comparison work on the groups, and toNumString and toUnitString turn them back
 * into text. A value does not follow a later change of unit type: its groups stay and are read in
 * the new base, so the type must be set before a number is built. The last two tests run random
 * values against group-by-group definitions, to show that shortcuts inside the class do not change
 * results.
 */
#include "core/TrillionNumber.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "core/TrillionGroups.h"

namespace
{
// The unit system is process-wide: every test starts in English and leaves it so.
class TrillionNumberTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TrillionNumber::init(UnitSeparatorType::English);
    }
    void TearDown() override
    {
        TrillionNumber::setUnitType(UnitSeparatorType::English);
    }
};

// Reads the text in the unit type in force at the time of the call, so a test sets the type first.
TrillionNumber number(const std::string& text)
{
    return TrillionNumber(text);
}

// Returns the groups lowest first, the order in which the expected lists are written.
std::vector<int> lowGroups(const TrillionNumber& value, int count)
{
    std::vector<int> groups;
    for (int i = 0; i < count; ++i)
        groups.push_back(value.getUnitValue(i));
    return groups;
}

// The largest value in base 1000: 32 groups of 3 digits. In base 10000 the same text fills only 24
// groups.
const std::string ALL_NINES_96(96, '9');

struct TextCase
{
    UnitSeparatorType _type;
    std::string _text;
    std::vector<int> _groups; // the lowest groups; the rest must be 0
    std::string _decimal;
};

TEST_F(TrillionNumberTest, readsDecimalTextIntoGroupsOfTheCurrentBase)
{
    // In base 1000, "1a2345" is cut into "345" and "1a2"; the second reads as 1, so the value is
    // 1345. A 1 followed by 96 zeros has 97 digits, and its 1 falls in front of the highest group,
    // which leaves 0.
    const TextCase cases[] = {
        {UnitSeparatorType::English, "1234567", {567, 234, 1, 0}, "1234567"},
        {UnitSeparatorType::Japanese, "1234567", {4567, 123, 0}, "1234567"},
        {UnitSeparatorType::English, "12345", {345, 12, 0}, "12345"},
        {UnitSeparatorType::English, "", {0}, "0"},
        {UnitSeparatorType::English, "007", {7, 0}, "7"},
        {UnitSeparatorType::English, "1000005", {5, 0, 1, 0}, "1000005"},
        {UnitSeparatorType::Japanese, "100000000", {0, 0, 1, 0}, "100000000"},
        // Lenient chunks: each is read as atol reads it.
        {UnitSeparatorType::English, "1a2345", {345, 1, 0}, "1345"},
        {UnitSeparatorType::English, " 12345", {345, 12, 0}, "12345"},
        {UnitSeparatorType::English, "abc", {0, 0}, "0"},
        // Bytes in front of the 32nd chunk are ignored.
        {UnitSeparatorType::English,
         std::string("7").append(ALL_NINES_96),
         {999, 999},
         ALL_NINES_96},
        {UnitSeparatorType::English, std::string("1").append(96, '0'), {0, 0}, "0"},
    };
    for (const TextCase& c : cases)
    {
        SCOPED_TRACE(c._text);
        TrillionNumber::setUnitType(c._type);
        const TrillionNumber value = number(c._text);
        EXPECT_EQ(lowGroups(value, static_cast<int>(c._groups.size())), c._groups);
        EXPECT_EQ(value.toNumString(), c._decimal);
    }
}

TEST_F(TrillionNumberTest, decimalTextIsTheSameInBothBases)
{
    // Groups below the top one must be printed with their leading zeros. In base 1000 the last
    // text is 10|203|040|506|070|809|000, and an unpadded 040 or 070 would shorten it.
    const std::string texts[] = {"1",
                                 "999",
                                 "1000",
                                 "10000",
                                 "1000000000000",
                                 "9223372036854775807",
                                 ALL_NINES_96,
                                 "10203040506070809000"};
    for (const std::string& text : texts)
    {
        for (UnitSeparatorType type : {UnitSeparatorType::English, UnitSeparatorType::Japanese})
        {
            SCOPED_TRACE(text);
            TrillionNumber::setUnitType(type);
            EXPECT_EQ(number(text).toNumString(), text);
        }
    }
}

TEST_F(TrillionNumberTest, zeroPrintsZeroInBothForms)
{
    for (UnitSeparatorType type : {UnitSeparatorType::English, UnitSeparatorType::Japanese})
    {
        TrillionNumber::setUnitType(type);
        const TrillionNumber zero;
        EXPECT_EQ(zero.toNumString(), "0");
        // A zero value has no non-zero group to show, so each count must give "0" and not an empty
        // text.
        for (int count : {-1, 0, 1, 5})
            EXPECT_EQ(zero.toUnitString(count), "0");
    }
}

struct UnitCase
{
    UnitSeparatorType _type;
    std::string _text;
    int _count;
    std::string _expected;
};

TEST_F(TrillionNumberTest, unitStringShowsTheHighestNonZeroGroups)
{
    const std::string nines = ALL_NINES_96;
    // Only non-zero groups use up the count: 1000005 is 1|0|5 in base 1000, so two groups give
    // "1M5", with no zeros in front of the 5. A count below 1 acts as 1, and one above the groups
    // in use shows them all. The lowest group has no unit. In base 1000 the single letters run
    // from group 5 to group 30, so the top group, 31, is "aa".
    const UnitCase cases[] = {
        {UnitSeparatorType::English, "1234567", 1, "1M"},
        {UnitSeparatorType::English, "1234567", 2, "1M234K"},
        {UnitSeparatorType::English, "1234567", 3, "1M234K567"},
        {UnitSeparatorType::English, "1234567", 9, "1M234K567"},
        {UnitSeparatorType::English, "1000005", 2, "1M5"},
        {UnitSeparatorType::English, "1000005", 0, "1M"},
        {UnitSeparatorType::English, "1000005", -3, "1M"},
        {UnitSeparatorType::English, "999", 2, "999"},
        {UnitSeparatorType::English, "1000000000000", 1, "1T"},
        {UnitSeparatorType::English, std::string("1").append(15, '0'), 1, "1a"},
        {UnitSeparatorType::English, nines, 3, "999aa999z999y"},
        {UnitSeparatorType::Japanese, "1234567", 2, "123万4567"},
        {UnitSeparatorType::Japanese, "100000000", 2, "1億"},
        {UnitSeparatorType::Japanese, std::string("1").append(67, '0').append("5"), 2, "1憎5"},
        {UnitSeparatorType::Japanese, std::string("1").append(124, '0'), 1, "1恵"},
    };
    for (const UnitCase& c : cases)
    {
        SCOPED_TRACE(c._text + " count " + std::to_string(c._count));
        TrillionNumber::setUnitType(c._type);
        EXPECT_EQ(number(c._text).toUnitString(c._count), c._expected);
    }
}

TEST_F(TrillionNumberTest, longsSplitAndNegativesCountAsZero)
{
    TrillionNumber value;
    value = 9223372036854775807L;
    EXPECT_EQ(value.toNumString(), "9223372036854775807");
    value = -5L;
    EXPECT_EQ(value, TrillionNumber());
    // A negative long is compared as 0, so a zero value equals -5 and is not greater than it.
    EXPECT_FALSE(value > -5L);
    EXPECT_TRUE(value >= -5L);
    EXPECT_TRUE(value == -5L);
    EXPECT_FALSE(value < -5L);
    EXPECT_TRUE(TrillionNumber(1000L) > 999L);
    EXPECT_TRUE(TrillionNumber(1000L) != 999L);
    TrillionNumber::setUnitType(UnitSeparatorType::Japanese);
    // 123456789 splits from the right into 6789, 2345 and 1 in base 10000.
    EXPECT_EQ(lowGroups(TrillionNumber(123456789L), 3), (std::vector<int>{6789, 2345, 1}));
}

struct ArithmeticCase
{
    std::string _left;
    std::string _right;
    std::string _expected;
};

TEST_F(TrillionNumberTest, subtractionNeverGoesBelowZero)
{
    // A left side that is smaller gives 0, even if it differs only in the lowest group.
    // 1000000000000 - 1 has to borrow through the empty groups below the leading 1, four of them
    // in base 1000 and three in base 10000.
    const ArithmeticCase cases[] = {
        {"5", "7", "0"},
        {"7", "7", "0"},
        {"7", "5", "2"},
        {"1000", "1", "999"},
        {"1000000000000", "1", "999999999999"},
        {"1000000000000", "1000000000001", "0"},
        {ALL_NINES_96, ALL_NINES_96, "0"},
    };
    for (UnitSeparatorType type : {UnitSeparatorType::English, UnitSeparatorType::Japanese})
    {
        TrillionNumber::setUnitType(type);
        for (const ArithmeticCase& c : cases)
        {
            SCOPED_TRACE(c._left + " - " + c._right);
            EXPECT_EQ((number(c._left) - number(c._right)).toNumString(), c._expected);
            TrillionNumber inPlace = number(c._left);
            // The value returned by the operator and the object itself are checked apart, since
            // either could be wrong alone.
            EXPECT_EQ((inPlace -= number(c._right)).toNumString(), c._expected);
            EXPECT_EQ(inPlace.toNumString(), c._expected);
        }
    }
    EXPECT_EQ((TrillionNumber(5L) - 7L).toNumString(), "0");
    EXPECT_EQ((TrillionNumber(1000L) - 1L).toNumString(), "999");
}

TEST_F(TrillionNumberTest, additionCarriesAndWrapsAtTheTopGroup)
{
    // With all 32 groups at 999, adding 1 carries out of the top and leaves 0, and adding 2 leaves
    // 1. There is no saturation at the highest value.
    const ArithmeticCase cases[] = {
        {"999", "1", "1000"},
        {"999999", "1", "1000000"},
        {"123456789", "987654321", "1111111110"},
        {ALL_NINES_96, "1", "0"},
        {ALL_NINES_96, "2", "1"},
    };
    for (const ArithmeticCase& c : cases)
    {
        SCOPED_TRACE(c._left + " + " + c._right);
        EXPECT_EQ((number(c._left) + number(c._right)).toNumString(), c._expected);
        TrillionNumber inPlace = number(c._left);
        EXPECT_EQ((inPlace += number(c._right)).toNumString(), c._expected);
        EXPECT_EQ(inPlace.toNumString(), c._expected);
    }
    // A long operand splits the same way; a negative one adds nothing.
    EXPECT_EQ((TrillionNumber(999L) + 1L).toNumString(), "1000");
    EXPECT_EQ((TrillionNumber(999L) + -1L).toNumString(), "999");
    // Base 10000: the top group is 10^124, so the wrap is at 10^128.
    TrillionNumber::setUnitType(UnitSeparatorType::Japanese);
    // 32 groups of 4 digits make 128 nines the largest value in base 10000.
    const std::string nines128(128, '9');
    EXPECT_EQ((number(nines128) + 1L).toNumString(), "0");
}

struct ProductCase
{
    UnitSeparatorType _type;
    std::string _value;
    float _factor;
    std::string _expected;
};

TEST_F(TrillionNumberTest, multiplicationUsesSinglePrecisionAndTruncates)
{
    // Each group is multiplied by itself, and the fraction it loses goes to the group below. For
    // 1001 x 1.5, group 1 gives 1 and passes 500 down, group 0 gives 1, and the result is 1501.
    // For 1 x 3e9 the product is held at 2147483647, which then spreads over four groups as
    // 2|147|483|647.
    const ProductCase cases[] = {
        {UnitSeparatorType::English, "1001", 1.5f, "1501"},
        {UnitSeparatorType::English, "999", 2.0f, "1998"},
        {UnitSeparatorType::English, "1", 0.5f, "0"},
        {UnitSeparatorType::English, "65", 1.03f, "66"},
        // The repeated price steps of the economy (each one truncates).
        {UnitSeparatorType::English, "300", 3.7f, "1110"},
        {UnitSeparatorType::English, "1110", 3.7f, "4107"},
        {UnitSeparatorType::English, "4107", 3.7f, "15195"},
        {UnitSeparatorType::English, "20000", 2.4f, "48000"},
        {UnitSeparatorType::English, "48000", 2.4f, "115200"},
        // Group 1's own product rounds up to exactly 130 while the part
        // brought down from it would be 999: the unit is counted once.
        {UnitSeparatorType::English, "125000", 1.04f, "130000"},
        // In base 10000 the same value splits as 12|5000 and the products
        // do not round up, so the truncation shows.
        {UnitSeparatorType::Japanese, "125000", 1.04f, "129999"},
        {UnitSeparatorType::English, "123456789", 0.0f, "0"},
        // A group product past the 32-bit range saturates.
        {UnitSeparatorType::English, "1", 3e9f, "2147483647"},
        // A carry out of the top group is dropped.
        {UnitSeparatorType::English, ALL_NINES_96, 1.0f, ALL_NINES_96},
        {UnitSeparatorType::English, std::string("5").append(95, '0'), 2.0f, "0"},
    };
    for (const ProductCase& c : cases)
    {
        SCOPED_TRACE(c._value + " x " + std::to_string(c._factor));
        TrillionNumber::setUnitType(c._type);
        const TrillionNumber value = number(c._value);
        EXPECT_EQ((value * c._factor).toNumString(), c._expected);
        // The binary operator must leave its left operand as it was.
        EXPECT_EQ(value.toNumString(), number(c._value).toNumString());
        TrillionNumber inPlace = value;
        EXPECT_EQ((inPlace *= c._factor).toNumString(), c._expected);
        EXPECT_EQ(inPlace.toNumString(), c._expected);
    }
}

TEST_F(TrillionNumberTest, multiplicationKeepsGroupsInRangeForAwkwardFactors)
{
    // NAN and -1 are included because they reach the conversion to an integer with values that
    // ordinary prices do not produce.
    const float factors[] = {1.04f, 1.03f, 1.08f, 0.999f, 7.3f, 1.0e-3f, NAN, -1.0f};
    const TrillionNumber value = number("987654321987654321987654321");
    for (float factor : factors)
    {
        SCOPED_TRACE(factor);
        const TrillionNumber product = value * factor;
        for (int i = 0; i < TrillionNumber::GROUP_COUNT; ++i)
        {
            // NAN fails this comparison too, so the lower bound is checked only for the ordinary
            // factors. With a factor of -1 the groups may be negative, and only the upper bound
            // holds.
            if (factor >= 0.0f)
            {
                EXPECT_GE(product.getUnitValue(i), 0);
            }
            EXPECT_LT(product.getUnitValue(i), 1000);
        }
    }
}

struct RatioCase
{
    UnitSeparatorType _type;
    std::string _left;
    std::string _right;
    float _expected;
};

TEST_F(TrillionNumberTest, ratioLooksAtTheTopWindowOnly)
{
    // The quotient is 0 once the right side lies too many groups below the left. In base 1000 a
    // distance of two groups still counts (100000000 / 1) and three do not (1000000000 / 1); in
    // base 10000 one group counts and two do not. A zero divisor also gives 0, so a caller cannot
    // tell these cases apart by the result.
    const RatioCase cases[] = {
        {UnitSeparatorType::English, "2000000", "1000", 2000.0f},
        {UnitSeparatorType::English, "1000000000000", "1", 0.0f},
        {UnitSeparatorType::English, "100000000", "1", 1.0e8f},
        {UnitSeparatorType::English, "1000000000", "1", 0.0f},
        {UnitSeparatorType::English, "123", "0", 0.0f},
        {UnitSeparatorType::English, "0", "123", 0.0f},
        {UnitSeparatorType::English, "1", "3", 1.0f / 3.0f},
        {UnitSeparatorType::English, "1500", "1000", 1.5f},
        {UnitSeparatorType::Japanese, "10000", "1", 10000.0f},
        {UnitSeparatorType::Japanese, "100000000", "1", 0.0f},
    };
    for (const RatioCase& c : cases)
    {
        SCOPED_TRACE(c._left + " / " + c._right);
        TrillionNumber::setUnitType(c._type);
        EXPECT_FLOAT_EQ(number(c._left) / number(c._right), c._expected);
    }
}

TEST_F(TrillionNumberTest, comparisonIsDecidedByTheHighestDifferingGroup)
{
    // The smaller value has 999 in all three of its groups and the larger has only zeros below its
    // leading 1, so a comparison that started from the low end would give the wrong order.
    const TrillionNumber small = number("999999999");
    const TrillionNumber large = number("1000000000");
    EXPECT_TRUE(large > small);
    EXPECT_TRUE(large >= small);
    EXPECT_FALSE(large < small);
    EXPECT_FALSE(large <= small);
    EXPECT_TRUE(large != small);
    EXPECT_FALSE(large == small);
    const TrillionNumber same = number("1000000000");
    EXPECT_FALSE(large > same);
    EXPECT_TRUE(large >= same);
    EXPECT_FALSE(large < same);
    EXPECT_TRUE(large <= same);
    EXPECT_TRUE(large == same);
}

TEST_F(TrillionNumberTest, groupIndexQueries)
{
    EXPECT_EQ(number("999").getMaxUnitNameIndex(), 0);
    // Zero answers index 0, the same as a value that fills only the lowest group.
    EXPECT_EQ(TrillionNumber().getMaxUnitNameIndex(), 0);
    EXPECT_EQ(number("1000").getMaxUnitNameIndex(), 1);
    EXPECT_EQ(number(ALL_NINES_96).getMaxUnitNameIndex(), 31);
    EXPECT_EQ(number("1000").getUnitName(1), "K");
    TrillionNumber::setUnitType(UnitSeparatorType::Japanese);
    EXPECT_EQ(number("1000").getMaxUnitNameIndex(), 0);
    EXPECT_EQ(number("10000").getUnitName(1), "万");
    // Outside 0..31 there is no group and no name.
    for (int index : {-1, 32, 1000})
    {
        EXPECT_EQ(number(ALL_NINES_96).getUnitValue(index), 0);
        EXPECT_EQ(number(ALL_NINES_96).getUnitName(index), "");
    }
}

TEST_F(TrillionNumberTest, languageSwitchReencodesThroughDecimalText)
{
    const std::string texts[] = {"0", "5", "123456789012", std::string("1").append(95, '0'),
                                 ALL_NINES_96};
    for (const std::string& text : texts)
    {
        SCOPED_TRACE(text);
        TrillionNumber::setUnitType(UnitSeparatorType::English);
        TrillionNumber value = number(text);
        // The decimal text has to be taken while the old base is still in force. After the switch
        // the groups would be read in the new base and give another number.
        const std::string saved = value.toNumString();
        TrillionNumber::setUnitType(UnitSeparatorType::Japanese);
        // Assigning text cuts it anew in the base now in force, which completes the conversion.
        value = saved;
        EXPECT_EQ(value.toNumString(), text);
        const std::string savedAgain = value.toNumString();
        TrillionNumber::setUnitType(UnitSeparatorType::English);
        value = savedAgain;
        EXPECT_EQ(value.toNumString(), text);
    }
    TrillionNumber::setUnitType(UnitSeparatorType::Japanese);
    TrillionNumber value = number("123456789012");
    // The same digits now fall into groups of four: 1234|5678|9012.
    EXPECT_EQ(value.toUnitString(3), "1234億5678万9012");
    // Back to base 1000 only the lowest 96 digits survive.
    value = number(std::string("1").append(99, '0').append("5"));
    const std::string saved = value.toNumString();
    TrillionNumber::setUnitType(UnitSeparatorType::English);
    value = saved;
    EXPECT_EQ(value.toNumString(), "5");
}

TEST_F(TrillionNumberTest, switchingWithoutReencodingReadsTheGroupsInTheNewBase)
{
    const TrillionNumber value = number("1234567");
    TrillionNumber::setUnitType(UnitSeparatorType::Japanese);
    // The groups stay 1|234|567, but each lower one is now padded to four digits, so the text is
    // 1, 0234 and 0567 joined.
    EXPECT_EQ(value.toNumString(), "102340567");
}

// Covers the full width of the number, so a stray value in a high group is noticed as well.
std::vector<int> allGroups(const TrillionNumber& value)
{
    return lowGroups(value, TrillionNumber::GROUP_COUNT);
}

TEST_F(TrillionNumberTest, groupsOutsideTheBaseTakeTheGroupByGroupForms)
{
    // Read in base 10000 and kept across a switch to base 1000: groups of 9999.
    TrillionNumber::setUnitType(UnitSeparatorType::Japanese);
    const TrillionNumber kept = number("99999999");
    TrillionNumber::setUnitType(UnitSeparatorType::English);
    std::vector<int> expected(TrillionNumber::GROUP_COUNT, 0);
    // In base 1000, 9999 + 1 leaves 0 and carries 10; the next group, 9999 + 10, leaves 9 and
    // carries 10 again, which lands in group 2.
    expected[1] = 9;
    expected[2] = 10;
    EXPECT_EQ(allGroups(kept + 1L), expected);
    EXPECT_EQ(allGroups(kept - number("1")), allGroups(kept - 1L));
    // Subtraction adds the base only when a group falls below zero, so 9999 - 1 stays 9998 and is
    // not brought into range.
    EXPECT_EQ((kept - 1L).getUnitValue(0), 9998);
    EXPECT_TRUE(kept > number("999999"));

    // A signed chunk is a negative group: it compares below zero, as signed
    // groups do, though it is a group in use.
    const TrillionNumber negative = number("-05");
    EXPECT_EQ(negative.getUnitValue(0), -5);
    EXPECT_TRUE(negative < TrillionNumber());
    // The text is cut into "-05", "000" and "1", so its groups are 1|0|-5. Group 2 places it above
    // 999, while against 1000000 the lowest group decides, and -5 is below 0.
    EXPECT_TRUE(number("1000-05") > number("999"));
    EXPECT_TRUE(number("1000-05") < number("1000000"));
    EXPECT_EQ((negative + number("7")).toNumString(), "2");
    EXPECT_EQ((number("7") - negative).toNumString(), "12");
    // The left side is the smaller one, so the result is 0 as for ordinary values.
    EXPECT_EQ((negative - number("7")).toNumString(), "0");
}

// Random chains of every mutation, checked group for group against the plain
// group-by-group forms: the count in use and the ceiling each value carries
// must stay right whatever made it.
TEST_F(TrillionNumberTest, everyMutationAgreesWithTheGroupByGroupForms)
{
    std::srand(20261228);
    // Reads the value through getUnitValue, so the reference routines work on the visible groups
    // alone and do not depend on anything else the value stores.
    const auto groupsOf = [](const TrillionNumber& value)
    {
        TrillionGroups::Groups groups{};
        for (int i = 0; i < TrillionNumber::GROUP_COUNT; ++i)
            groups[static_cast<std::size_t>(i)] = value.getUnitValue(i);
        return groups;
    };
    // Lengths reach 109, so in base 1000 some texts are longer than the 96 digits that fit. An
    // occasional minus sign produces negative groups.
    const auto randomText = []
    {
        std::string text;
        const int length = std::rand() % 110;
        for (int i = 0; i < length; ++i)
            text += std::rand() % 40 == 0 ? '-' : static_cast<char>('0' + std::rand() % 10);
        return text;
    };
    const float factors[] = {0.5f, 1.04f, 2.0f, 3.7f, -1.0f};
    for (int round = 0; round < 3000; ++round)
    {
        SCOPED_TRACE(round);
        TrillionNumber::setUnitType(round % 2 == 0 ? UnitSeparatorType::English
                                                   : UnitSeparatorType::Japanese);
        TrillionNumber a = number(randomText());
        TrillionNumber b(static_cast<long>(std::rand()) * std::rand());
        // Makes b the result of a product, so the bookkeeping left by multiplication is also what
        // later steps start from.
        if (round % 7 == 0)
            b = a * factors[std::rand() % 5];
        // Changes the base after the values are made. Groups read in base 10000 may then exceed
        // base 1000, a state that the in-range routines do not accept.
        if (round % 5 == 0)
            TrillionNumber::setUnitType(round % 2 == 0 ? UnitSeparatorType::Japanese
                                                       : UnitSeparatorType::English);
        for (int step = 0; step < 6; ++step)
        {
            const std::int32_t base = TrillionNumber::base();
            // These copies are read back from a and b after the previous change. A stored count or
            // ceiling that no longer fits the groups would make the operators below disagree with
            // the plain forms.
            const TrillionGroups::Groups x = groupsOf(a);
            const TrillionGroups::Groups y = groupsOf(b);
            const int order = TrillionGroups::compare(x, y);
            ASSERT_EQ(a > b, order > 0);
            ASSERT_EQ(a <= b, order <= 0);
            ASSERT_EQ(b<a, order> 0);
            ASSERT_EQ(a == b, order == 0);
            ASSERT_EQ(groupsOf(a + b), TrillionGroups::add(x, y, base));
            // The plain subtract does not clamp, so the zero result for a below b is supplied
            // here.
            ASSERT_EQ(groupsOf(a - b),
                      order < 0 ? TrillionGroups::Groups{} : TrillionGroups::subtract(x, y, base));
            // Changes one operand in place and keeps the other, so the effects of additions and
            // subtractions build up over the six steps.
            switch (std::rand() % 4)
            {
            case 0:
                a += b;
                break;
            case 1:
                b -= a;
                break;
            case 2:
                a -= b;
                break;
            default:
                b += a;
            }
        }
    }
}
// The fast forms (whole-chunk text reading, hand-written digits, the product
// that stops once the carry is spent) against the plain definitions: atol on
// each chunk, printf on each group, and every group's product in turn.
TEST_F(TrillionNumberTest, textAndProductsMatchTheirPlainDefinitions)
{
    using Groups = TrillionGroups::Groups;
    const auto groupsOf = [](const TrillionNumber& value)
    {
        Groups groups{};
        for (int i = 0; i < TrillionNumber::GROUP_COUNT; ++i)
            groups[static_cast<std::size_t>(i)] = value.getUnitValue(i);
        return groups;
    };
    // Cuts the text from its right end, with a shorter last chunk when the length is no multiple
    // of the width. For "12345" and width 3, i = 1 gives begin = max(0, -1) = 0 and count = 3 - 1
    // = 2, so the chunk is "12".
    const auto plainRead = [](const std::string& text, int width)
    {
        Groups groups{};
        const long length = static_cast<long>(text.size());
        for (int i = 0; i < TrillionNumber::GROUP_COUNT && length - width * i > 0; ++i)
        {
            const long begin = std::max(0L, length - width * (i + 1));
            const long count = width + std::min(0L, length - width * (i + 1));
            const std::string chunk =
                text.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(count));
            groups[static_cast<std::size_t>(i)] =
                static_cast<std::int32_t>(std::atol(chunk.c_str()));
        }
        return groups;
    };
    // Starts at the highest group above zero, so negative groups over it are skipped, and a value
    // without a positive group prints "0". Lower groups are padded to the full width, sign
    // included: -5 becomes "-05" at width 3.
    const auto plainText = [](const Groups& groups, int width)
    {
        int top = TrillionNumber::GROUP_COUNT - 1;
        while (top >= 0 && groups[static_cast<std::size_t>(top)] <= 0)
            --top;
        if (top < 0)
            return std::string("0");
        char text[16];
        std::snprintf(text, sizeof text, "%d", groups[static_cast<std::size_t>(top)]);
        std::string decimal = text;
        for (int i = top - 1; i >= 0; --i)
        {
            std::snprintf(text, sizeof text, "%0*d", width, groups[static_cast<std::size_t>(i)]);
            decimal += text;
        }
        return decimal;
    };
    // Converting a float outside the integer range is undefined in C++, so the limits are tested
    // first and NAN becomes 0. The upper test uses 2147483648 because a float cannot hold
    // 2147483647 exactly.
    const auto truncated = [](float value)
    {
        if (std::isnan(value))
            return 0;
        if (value >= 2147483648.0f)
            return std::numeric_limits<std::int32_t>::max();
        if (value <= -2147483648.0f)
            return std::numeric_limits<std::int32_t>::min();
        return static_cast<std::int32_t>(value);
    };
    // Defines the product from the lowest group up. Each group takes the carry, its own truncated
    // product, and the part of the next higher group's product that falls below that group's unit.
    const auto plainProduct = [&](const Groups& groups, float factor, std::int32_t base)
    {
        // Keeps the low 32 bits. In base 10000, 9999 x 1e6 is held at 2147483647, and adding a
        // carry to that leaves the 32-bit range.
        const auto wrapped = [](std::int64_t value)
        { return static_cast<std::int32_t>(static_cast<std::uint32_t>(value)); };
        Groups product{};
        std::int32_t carry = 0;
        for (std::size_t i = 0; i < groups.size(); ++i)
        {
            std::int64_t t =
                std::int64_t{carry} + truncated(static_cast<float>(groups[i]) * factor);
            if (i + 1 < groups.size())
            {
                const float scaled =
                    static_cast<float>(wrapped(std::int64_t{base} * groups[i + 1]));
                // The product in units of group i, less what group i + 1 keeps for itself. For
                // 1001 x 1.5 this is 1500 - 1000 = 500, and group 0 ends as 1 + 500 = 501.
                const std::int64_t part =
                    std::int64_t{truncated(scaled * factor)} -
                    std::int64_t{base} * truncated(static_cast<float>(groups[i + 1]) * factor);
                // The two products are rounded separately and can disagree. For 125000 x 1.04 in
                // base 1000 the first truncates to 129999 and the second to 130, so the part is
                // -1; raised to 0, it keeps a -1 out of group 0.
                t += std::clamp<std::int64_t>(part, 0, base - 1);
            }
            const std::int32_t t32 = wrapped(t);
            // Remainder and quotient both truncate toward zero, so a negative total leaves a
            // negative group and a negative carry.
            product[i] = t32 % base;
            carry = t32 / base;
        }
        return product;
    };
    const auto randomText = []
    {
        // Runs of nines, sparse ones, or any digits; now and then a blank,
        // a sign or a stray byte.
        const int kind = std::rand() % 3;
        std::string text;
        // Lengths reach 139, more than the 128 digits that base 10000 can hold, so in both bases
        // some texts have bytes in front of the highest group.
        const int length = std::rand() % 140;
        for (int i = 0; i < length; ++i)
        {
            const int r = std::rand() % 100;
            const char digit = kind == 0   ? '9'
                               : kind == 1 ? (r < 10 ? '1' : '0')
                                           : static_cast<char>('0' + std::rand() % 10);
            text += r < 2 ? ' ' : r == 2 ? '-' : r == 3 ? 'x' : digit;
        }
        return text;
    };
    const float factors[] = {0.5f, 1.04f, 1.5f, 2.0f, 3.7f, 0.0f, -1.0f, 1e-3f, 123.456f, 1e6f};
    std::srand(20261229);
    for (int round = 0; round < 20000; ++round)
    {
        const auto type = round % 2 == 0 ? UnitSeparatorType::English : UnitSeparatorType::Japanese;
        // The digits per group must match the base that setUnitType puts in force, since plainRead
        // and plainText know only this width.
        const int width = type == UnitSeparatorType::English ? 3 : 4;
        TrillionNumber::setUnitType(type);
        const std::string text = randomText();
        SCOPED_TRACE(text);
        const TrillionNumber value = number(text);
        const Groups groups = plainRead(text, width);
        // The groups are compared before the text and the product, so a reading error is reported
        // as such and not as a wrong product.
        ASSERT_EQ(groupsOf(value), groups);
        ASSERT_EQ(value.toNumString(), plainText(groups, width));
        const float factor = factors[std::rand() % 10];
        const Groups product = plainProduct(groups, factor, TrillionNumber::base());
        ASSERT_EQ(groupsOf(value * factor), product) << factor;
        // The product's count in use and ceiling must be right for what follows.
        const TrillionNumber scaled = value * factor;
        ASSERT_EQ(groupsOf(scaled + value),
                  TrillionGroups::add(product, groups, TrillionNumber::base()));
        // A stored count that is too low would hide high groups, and the sum and the order against
        // value would then differ from the plain results.
        ASSERT_EQ(scaled < value, TrillionGroups::compare(product, groups) < 0);
    }
}
} // namespace
