/*
 * Checks the carry, borrow and comparison routines on fixed arrays of number groups, lowest group
 * first. Simple loops that handle one group at a time serve as the reference; the plain forms are
 * compared with them on content in and out of range, and the Within forms on in-range groups for
 * each register width. The register width is a shared setting, so the tests that change it keep
 * the former value and put it back at the end.
 */
#include "core/TrillionGroups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace
{
using Groups = TrillionGroups::Groups;

// The plain group-by-group forms, as the big number defines them, against which
// the block-parallel carries are checked.
Groups referenceAdd(const Groups& a, const Groups& b, std::int32_t base)
{
    Groups sum{};
    std::int64_t carry = 0;
    for (std::size_t i = 0; i < sum.size(); ++i)
    {
        const std::int64_t t = a[i] + b[i] + carry;
        carry = t >= base ? t / base : 0;
        sum[i] = static_cast<std::int32_t>(t >= base ? t % base : t);
    }
    return sum;
}

// Adds the base back at most once per group, so in base 1000 the step 0 - 1 writes 999 and borrows
// 1, while a group that is too large stays too large. A borrow out of the last group is lost,
// which makes the result meaningful only when a is not below b.
Groups referenceSubtract(const Groups& a, const Groups& b, std::int32_t base)
{
    Groups difference{};
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < difference.size(); ++i)
    {
        std::int64_t t = a[i] - b[i] - borrow;
        borrow = t < 0 ? 1 : 0;
        difference[i] = static_cast<std::int32_t>(t < 0 ? t + base : t);
    }
    return difference;
}

int referenceCompare(const Groups& a, const Groups& b)
{
    // The test comes before the decrement, so the unsigned index runs from the top group down to 0
    // without passing below it. The first difference decides, by signed comparison.
    for (std::size_t i = a.size(); i-- > 0;)
    {
        if (a[i] != b[i])
            return a[i] > b[i] ? 1 : -1;
    }
    return 0;
}

// Gives the index of the highest non-zero group plus one, and 0 for a zero value. A negative group
// counts as in use.
int referenceCount(const Groups& groups)
{
    int used = static_cast<int>(groups.size());
    while (used > 0 && groups[static_cast<std::size_t>(used) - 1] == 0)
        --used;
    return used;
}

// Groups biased toward 0 and base - 1, where carries start and run on; with
// `outside`, some groups leave [0, base) as a damaged text or a language
// switch can leave them. Groups from index `used` up stay 0.
Groups randomGroups(std::int32_t base, bool outside, int used = TRILLION_GROUP_COUNT)
{
    Groups groups{};
    for (int i = 0; i < used; ++i)
    {
        std::int32_t& group = groups[static_cast<std::size_t>(i)];
        switch (std::rand() % 5)
        {
        case 0:
            group = 0;
            break;
        case 1:
            group = base - 1;
            break;
        case 2:
            group = outside ? base + std::rand() % 9000 : std::rand() % base;
            break;
        case 3:
            group = outside ? -(std::rand() % 999) : std::rand() % base;
            break;
        default:
            group = std::rand() % base;
        }
    }
    return groups;
}

TEST(TrillionGroups, plainFormsMatchTheDefinitionForAnyContent)
{
    // A fixed seed repeats the same sequence, so a reported round can be run again.
    std::srand(20261226);
    for (std::int32_t base : {1000, 10000})
    {
        for (int round = 0; round < 5000; ++round)
        {
            const Groups a = randomGroups(base, true);
            const Groups b = randomGroups(base, true);
            ASSERT_EQ(TrillionGroups::add(a, b, base), referenceAdd(a, b, base)) << round;
            ASSERT_EQ(TrillionGroups::compare(a, b), referenceCompare(a, b)) << round;
            // Subtraction is compared only where a is not below b, the case in which no borrow
            // leaves the top group.
            if (referenceCompare(a, b) >= 0)
            {
                ASSERT_EQ(TrillionGroups::subtract(a, b, base), referenceSubtract(a, b, base))
                    << round;
            }
        }
    }
}

// Every count in use (so every block tier, and the carry into the group above
// the top one), groups within the base: the block forms write what the plain
// forms define and answer the count in use of what they wrote.
TEST(TrillionGroups, blockFormsMatchTheDefinitionAtEveryCountInUse)
{
    std::srand(20261227);
    // In each width of registers the processor has.
    using Registers = TrillionGroups::Registers;
    const Registers before = TrillionGroups::useRegisters(Registers::Full);
    for (const Registers registers : {Registers::Full, Registers::Wide, Registers::Narrow})
    {
        for (const std::int32_t base : {1000, 10000})
        {
            TrillionGroups::useRegisters(registers);
            for (int round = 0; round < 40000; ++round)
            {
                // The remainder walks through the counts 0 to 32, both ends included, while b gets
                // a random count, so either operand may be the longer one.
                const int usedA = round % (TRILLION_GROUP_COUNT + 1);
                const int usedB = std::rand() % (TRILLION_GROUP_COUNT + 1);
                const Groups a = randomGroups(base, false, usedA);
                const Groups b = randomGroups(base, false, usedB);
                // Random groups can be 0 at the top, so the count is measured again and not taken
                // from usedA and usedB.
                const int used = std::max(referenceCount(a), referenceCount(b));
                SCOPED_TRACE(testing::Message()
                             << "base " << base << " registers " << static_cast<int>(registers)
                             << " round " << round);

                Groups sum;
                // -7 cannot occur in an in-range result, so any group the routine leaves
                // unwritten, even above the count in use, shows up in the comparison of whole
                // arrays.
                sum.fill(-7);
                const Groups expectedSum = referenceAdd(a, b, base);
                ASSERT_EQ(TrillionGroups::addWithin(a, b, used, base, sum),
                          referenceCount(expectedSum));
                ASSERT_EQ(sum, expectedSum);

                Groups difference;
                difference.fill(-7);
                // Unlike the reference loop, subtractWithin answers zero when a is below b, so
                // that case is chosen here.
                const Groups expectedDifference =
                    referenceCompare(a, b) < 0 ? Groups{} : referenceSubtract(a, b, base);
                ASSERT_EQ(TrillionGroups::subtractWithin(a, b, used, base, difference),
                          referenceCount(expectedDifference));
                ASSERT_EQ(difference, expectedDifference);

                ASSERT_EQ(TrillionGroups::compareWithin(a, referenceCount(a), b, referenceCount(b)),
                          referenceCompare(a, b));
                // Two random operands are seldom equal, so equality gets its own check.
                ASSERT_EQ(TrillionGroups::compareWithin(a, referenceCount(a), a, referenceCount(a)),
                          0);
            }
        }
    }
    TrillionGroups::useRegisters(before);
}

TEST(TrillionGroups, carryRunsThroughEveryGroup)
{
    using Registers = TrillionGroups::Registers;
    const Registers before = TrillionGroups::useRegisters(Registers::Full);
    for (const Registers registers : {Registers::Full, Registers::Wide, Registers::Narrow})
    {
        TrillionGroups::useRegisters(registers);
        SCOPED_TRACE(testing::Message() << "registers " << static_cast<int>(registers));

        // The highest value in base 1000 plus 1 carries through all groups and out of the top one,
        // which leaves zero and a count of 0.
        Groups nines;
        nines.fill(999);
        Groups one{};
        one[0] = 1;
        Groups sum;
        EXPECT_EQ(TrillionGroups::addWithin(nines, one, TRILLION_GROUP_COUNT, 1000, sum), 0);
        EXPECT_EQ(sum, Groups{});
        // Taking 1 from a lone 1 in group 31 borrows through each group below it: groups 0 to 30
        // become 999, group 31 becomes 0, and the count drops to 31.
        Groups top{};
        top[31] = 1;
        Groups expected;
        expected.fill(999);
        expected[31] = 0;
        Groups difference;
        EXPECT_EQ(TrillionGroups::subtractWithin(top, one, TRILLION_GROUP_COUNT, 1000, difference),
                  TRILLION_GROUP_COUNT - 1);
        EXPECT_EQ(difference, expected);
        // The same borrow run, with the smaller value first, gives zero.
        EXPECT_EQ(TrillionGroups::subtractWithin(one, top, TRILLION_GROUP_COUNT, 1000, difference),
                  0);
        EXPECT_EQ(difference, Groups{});
    }
    TrillionGroups::useRegisters(before);
}
} // namespace
