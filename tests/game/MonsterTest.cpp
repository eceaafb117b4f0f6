#include "tests/game/BattleFixture.h"

#include "game/Monster.h"

namespace
{
// Hit points of a monster over those of the floor below it in the same tower.
float hpStep(int floor, int tower)
{
    const Monster* upper = Monster::create(floor, 0, tower, false);
    const Monster* lower = Monster::create(floor - 1, 0, tower, false);
    return upper->_maxHP / lower->_maxHP;
}
} // namespace

using MonsterTest = BattleTest;

TEST_F(MonsterTest, effectiveFloorRunsOnAcrossTowers)
{
    EXPECT_EQ(Monster::effectiveFloor(1, 0), 1);
    EXPECT_EQ(Monster::effectiveFloor(1, 1), 46);
    EXPECT_EQ(Monster::effectiveFloor(1, 2), 121);
    EXPECT_EQ(Monster::effectiveFloor(35, 1), 80);
}

TEST_F(MonsterTest, firstTenFloorsComeFromTheTable)
{
    const Monster* first = Monster::create(1, 0, 0, false);
    EXPECT_EQ(first->_maxHP.toNumString(), "4");
    EXPECT_EQ(first->_hp.toNumString(), "4");
    EXPECT_EQ(first->_attkPower.toNumString(), "2");
    EXPECT_EQ(first->_coinDrop.toNumString(), "27");
    const Monster* tenth = Monster::create(10, 0, 0, false);
    EXPECT_EQ(tenth->_maxHP.toNumString(), "2600");
    EXPECT_EQ(tenth->_attkPower.toNumString(), "430");
    EXPECT_EQ(tenth->_coinDrop.toNumString(), "2520");
    EXPECT_EQ(Monster::create(11, 0, 0, false)->_maxHP.toNumString(), "3120");
}

TEST_F(MonsterTest, eachFloorGrowsByItsStepFactor)
{
    struct Case
    {
        int _floor;
        int _tower;
        float _factor;
    };
    constexpr Case cases[] = {
        {12, 0, 1.2f},  {15, 0, 1.4f}, {20, 0, 2.0f}, {50, 0, 4.0f}, // tower 0's boss floor
        {35, 1, 4.0f},  // effective floor 80 meets tower 1's own count
        {80, 1, 1.4f},  // tower 1's boss is effective floor 125
        {12, 5, 1.19f}, // towers from 5 up step a little slower
        {12, 7, 1.17f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "floor " << c._floor << " tower " << c._tower);
        EXPECT_NEAR(hpStep(c._floor, c._tower), c._factor, 0.005f);
    }
}

TEST_F(MonsterTest, itemFourteenWeakensHitPointsOnly)
{
    const Monster* plain = Monster::create(30, 0, 0, false);
    _game->_itemLevels[14] = 4;
    const Monster* weakened = Monster::create(30, 0, 0, false);
    EXPECT_NEAR(weakened->_maxHP / plain->_maxHP, 1.0f / 1.2f, 0.001f);
    EXPECT_EQ(weakened->_attkPower, plain->_attkPower);
}

TEST_F(MonsterTest, noCoinMonsterOnTheFirstTenFloors)
{
    // A chance far above 100 makes every later floor a coin monster.
    _game->_magicLevels[4] = 500;
    for (int floor = 1; floor <= 10; ++floor)
        EXPECT_FALSE(Monster::create(floor, 0, 0, false)->_isCoin) << floor;
    const Monster* coin = Monster::create(11, 0, 0, false);
    EXPECT_TRUE(coin->_isCoin);
    EXPECT_EQ(coin->_bodyOffsetX, 35);
    EXPECT_EQ(coin->getCoinDrop(), coin->_coinDrop * 3.0f);
}

TEST_F(MonsterTest, anEventMonsterIsNeverAlsoACoinMonster)
{
    // Every roll makes a coin monster while no campaign runs; once campaign 0 runs,
    // an event monster drawn in its place must not keep the coin flag of the
    // picture before it, or it would pay three times and sound like a coin monster.
    struct CampaignRunning final : GameServices
    {
        [[nodiscard]] bool hasEventCampaign() const override
        {
            return true;
        }
        [[nodiscard]] bool isEventCampaignAvailable() const override
        {
            return true;
        }
    } campaign;
    _game->_magicLevels[4] = 500;
    Monster* monster = Monster::create(20, 0, 0, false);
    ASSERT_TRUE(monster->_isCoin);
    Game::setServices(&campaign);
    bool sawEvent = false;
    for (int roll = 0; roll < 5000 && !sawEvent; ++roll)
    {
        monster->setImg(20);
        sawEvent = monster->_isCampaign;
    }
    Game::setServices(nullptr);
    ASSERT_TRUE(sawEvent);
    EXPECT_FALSE(monster->_isCoin);
    EXPECT_EQ(monster->getCoinDrop(), monster->_coinDrop);
}

TEST_F(MonsterTest, bossWaitsAtOneHitPoint)
{
    Monster* boss = Monster::create(50, 0, 0, false);
    ASSERT_TRUE(boss->_isBoss);
    EXPECT_EQ(boss->_bodyOffsetX, 90);
    boss->hurt(boss->_maxHP);
    EXPECT_TRUE(boss->_isWaiting);
    EXPECT_FALSE(boss->_isDead);
    EXPECT_EQ(boss->_hp.toNumString(), "1");
    boss->hurt(boss->_maxHP);
    EXPECT_EQ(boss->_hp.toNumString(), "1");
    EXPECT_FALSE(boss->_isDead);
}

TEST_F(MonsterTest, counterBlowShrinksWithTheFifthSummonAndItemSeven)
{
    const Monster* monster = Monster::create(10, 0, 0, false);
    EXPECT_EQ(monster->getFinalDamage().toNumString(), "430");
    _game->_itemLevels[7] = 2; // divisor 1.1
    EXPECT_EQ(monster->getFinalDamage().toNumString(), "390");
    _game->_itemLevels[7] = 0;
    _game->_summonActiveTimes[4] = 10.0f;
    _game->_summonLevels[4] = 1; // divisor 1.2
    EXPECT_EQ(monster->getFinalDamage().toNumString(), "358");
}

TEST_F(MonsterTest, woundedMonsterRegeneratesATenthAtLeastOne)
{
    buildTower(0);
    Monster* first = monster(1);
    first->hurt(TrillionNumber(2L));
    stepSeconds(3.0f);
    EXPECT_EQ(first->_hp.toNumString(), "2");
    stepSeconds(0.1f);
    // A tenth of 4 is 0, so the monster heals 1.
    EXPECT_EQ(first->_hp.toNumString(), "3");
}

TEST_F(MonsterTest, fallenMonsterRevivesAfterThreeSecondsAndItsAnimation)
{
    buildTower(0);
    Monster* first = monster(1);
    first->hurt(first->_maxHP);
    EXPECT_TRUE(first->_isDead);
    stepSeconds(3.0f);
    EXPECT_TRUE(first->_isDead);
    EXPECT_EQ(floor(1)->_monsterAlive, 0);
    stepSeconds(0.1f);
    // Full hit points at once, standing only once the revival has played.
    EXPECT_EQ(first->_hp, first->_maxHP);
    EXPECT_TRUE(first->_isDead);
    stepSeconds(0.8f);
    EXPECT_FALSE(first->_isDead);
    EXPECT_EQ(floor(1)->_monsterAlive, 1);
}

TEST_F(MonsterTest, monstersBelowTheSavePointFallAtOnceAndStayDown)
{
    _game->_currTopFloor = 8;
    _game->_birthFloor = 5;
    buildTower(0);
    stepSeconds(10.0f);
    EXPECT_TRUE(monster(4)->_isDead);
    EXPECT_FALSE(monster(5)->_isDead);
    EXPECT_FALSE(monster(4)->isVisible());
}
