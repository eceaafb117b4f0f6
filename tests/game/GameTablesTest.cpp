#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/TrillionNumber.h"
#include "game/HeroTable.h"
#include "game/ShopTable.h"
#include "game/SoldierTable.h"

namespace
{
template <typename Table> void expectConvertWhole(const Table& table)
{
    for (std::string_view text : table)
    {
        SCOPED_TRACE(text);
        EXPECT_EQ(TrillionNumber(std::string(text)).toNumString(), text);
    }
}

class GameTables : public ::testing::TestWithParam<UnitSeparatorType>
{
protected:
    void SetUp() override
    {
        TrillionNumber::init(GetParam());
    }
    void TearDown() override
    {
        TrillionNumber::init(UnitSeparatorType::English);
    }
};
} // namespace

// Every big-number entry, the 40-digit ones included, must survive the
// conversion whole in either digit-group base, or a price or base value would
// silently lose its top digits.
TEST_P(GameTables, bigNumberTextsConvertWhole)
{
    expectConvertWhole(HERO_PRICE);
    expectConvertWhole(SOLDIER_HP_BASE);
    expectConvertWhole(SOLDIER_ATTK_BASE);
    expectConvertWhole(SOLDIER_PRICE_BASE);
    expectConvertWhole(MAGIC_BASE_PRICE);
    expectConvertWhole(SUMMON_BASE_PRICE);
}

INSTANTIATE_TEST_SUITE_P(BothUnitSystems, GameTables,
                         ::testing::Values(UnitSeparatorType::English,
                                           UnitSeparatorType::Japanese));
