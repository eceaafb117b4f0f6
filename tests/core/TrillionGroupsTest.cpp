#include "core/TrillionGroups.h"

#include <gtest/gtest.h>

#include <cstdlib>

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
    for (std::size_t i = a.size(); i-- > 0;)
    {
        if (a[i] != b[i])
            return a[i] > b[i] ? 1 : -1;
    }
    return 0;
}

// Groups biased toward 0 and base - 1, where carries start and run on; with
// `outside`, some groups leave [0, base) as a damaged text or a language
// switch can leave them.
Groups randomGroups(std::int32_t base, bool outside)
{
    Groups groups{};
    for (std::int32_t& group : groups)
    {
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

TEST(TrillionGroups, blockCarriesMatchTheGroupByGroupForms)
{
    std::srand(20261226);
    for (std::int32_t base : {1000, 10000})
    {
        for (int round = 0; round < 20000; ++round)
        {
            const bool outside = round % 4 == 3;
            const Groups a = randomGroups(base, outside);
            const Groups b = randomGroups(base, outside);
            ASSERT_EQ(TrillionGroups::add(a, b, base), referenceAdd(a, b, base)) << round;
            ASSERT_EQ(TrillionGroups::compare(a, b), referenceCompare(a, b)) << round;
            if (referenceCompare(a, b) >= 0)
            {
                ASSERT_EQ(TrillionGroups::subtract(a, b, base), referenceSubtract(a, b, base))
                    << round;
            }
        }
    }
}

TEST(TrillionGroups, carryRunsThroughEveryGroup)
{
    Groups nines;
    nines.fill(999);
    Groups one{};
    one[0] = 1;
    EXPECT_EQ(TrillionGroups::add(nines, one, 1000), Groups{});
    Groups top{};
    top[31] = 1;
    Groups expected;
    expected.fill(999);
    expected[31] = 0;
    EXPECT_EQ(TrillionGroups::subtract(top, one, 1000), expected);
}
} // namespace
