/*
 * Compares the coins of a floor as decimal text, so a single coin lost or gained by a different
 * truncation past floor ten fails the test.
 */
#include <gtest/gtest.h>

#include <utility>

#include "game/CoinDrop.h"

TEST(CoinDrop, tabledUpToFloorTenThenEightPercentMorePerFloor)
{
    // 2520 x 1.08 = 2721.6 and 2721 x 1.08 = 2938.68, truncated each time.
    constexpr std::pair<int, const char*> cases[] = {{0, "27"},    {1, "27"},    {5, "360"},
                                                     {10, "2520"}, {11, "2721"}, {12, "2938"}};
    for (auto [floor, coins] : cases)
    {
        SCOPED_TRACE(floor);
        EXPECT_EQ(CoinDrop::ofFloor(floor).toNumString(), coins);
    }
}
