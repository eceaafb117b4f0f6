/*
 * Checks how heroes and soldiers take their strength, luck, speed and life cycle from the game's
 * levels and the tower's state. Tests write the game's fields directly and then create units, with
 * or without a built tower. Chance is tested by seeding rand(), drawing the expected result,
 * seeding again and letting the code draw the same number. Movement and removal are tested by
 * calling update() on a unit or by stepping the whole battle.
 */
#include "tests/game/BattleFixture.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/AudioManager.h"
#include "game/Hero.h"
#include "game/Soldier.h"

namespace
{
bool effectPlayed(const std::string& path)
{
    const auto& effects = AudioManager::getInstance()->playingEffects();
    return std::ranges::any_of(effects, [&](const auto& effect) { return effect._path == path; });
}
} // namespace

class ArmyTest : public BattleTest
{
protected:
    // A unit standing on the floor in its walk state, outside the tower's lists.
    template <typename Unit> Unit* walking(Unit* unit, int floorNumber)
    {
        // The unit is placed first and then told to walk, which cuts short the birth that a first
        // placement begins. Movement can thus be measured from the next update.
        _tower->addChild(unit, 510);
        unit->moveToFloor(floorNumber);
        unit->walk();
        return unit;
    }
};

TEST_F(ArmyTest, everyHeroCountsButOnlyTheBuiltTowerSoundsIt)
{
    _game->_totalSummonHero = 0;
    // Without a ready tower a new hero is still counted but makes no sound. Building the tower
    // adds one hero of its own, so the count goes 1, 2, 3.
    _game->_towerReady = false;
    Hero::create({});
    EXPECT_EQ(_game->_totalSummonHero, 1);
    EXPECT_FALSE(effectPlayed("sounds/S321-0916.mp3"));
    buildTower(0);
    // The tower's own preload hero counts too.
    EXPECT_EQ(_game->_totalSummonHero, 2);
    Hero::create(_tower->_floors);
    EXPECT_EQ(_game->_totalSummonHero, 3);
    EXPECT_TRUE(effectPlayed("sounds/S321-0916.mp3"));
}

TEST_F(ArmyTest, heroAppliesTheRoundFactorAgainAndSuperHeroesTriple)
{
    _game->_heroAttack = TrillionNumber(100L);
    _game->_heroHP = TrillionNumber(100L);
    _game->_resetCount = 2;
    _game->_itemLevels[6] = 5;
    Hero* hero = Hero::create({});
    // Creation draws this flag at random, so it is set by hand before the values are computed
    // again.
    hero->_isSuper = false;
    hero->setValue();
    EXPECT_EQ(hero->_attkPower.toNumString(), "120");
    EXPECT_EQ(hero->_hp.toNumString(), "120");
    hero->_isSuper = true;
    hero->setValue();
    // setValue() starts from the game's base each time instead of adding to the last result: 120 x
    // 3 is 360. Hit points of a super hero grow by 4.5, from 120 to 540.
    EXPECT_EQ(hero->_attkPower.toNumString(), "360");
    EXPECT_EQ(hero->_hp.toNumString(), "540");
    EXPECT_EQ(hero->_attkRange, 30.0f);
    EXPECT_EQ(hero->_attkCooldown, 1.0f);
}

TEST_F(ArmyTest, superHeroChanceFollowsMagicTwoAndItemTwo)
{
    _game->_magicLevels[2] = 3; // 5 percent
    _game->_itemLevels[2] = 1;  // and 5 more
    for (unsigned int seed = 0; seed < 200; ++seed)
    {
        // Seeding twice replays the same first draw. This holds only as long as the roll for a
        // super hero is the first rand() call in Hero::create().
        std::srand(seed);
        const bool expected = std::rand() % 100 < 10;
        std::srand(seed);
        EXPECT_EQ(Hero::create({})->_isSuper, expected) << seed;
    }
}

TEST_F(ArmyTest, criticalHitsFollowMagicsFiveAndSix)
{
    struct Case
    {
        int _chanceLevel;
        int _powerLevel;
        int _criticalBelow; // draws of rand() % 100 below this are critical
        const char* _critical;
    };
    constexpr Case cases[] = {
        {0, 0, 2, "1300"},
        {1, 0, 5, "1300"},
        {1, 3, 5, "1389"}, // 1.39 in single precision falls just short
    };
    Soldier* soldier = Soldier::create(0, {});
    // A round attack value makes the factor readable in the result: 1.3 gives 1300.
    soldier->_attkPower = TrillionNumber(1000L);
    for (const Case& c : cases)
    {
        _game->_magicLevels[5] = c._chanceLevel;
        _game->_magicLevels[6] = c._powerLevel;
        for (unsigned int seed = 0; seed < 300; ++seed)
        {
            // As the seed is set right before the call, the critical roll must be the first draw
            // in getFinalDamage().
            std::srand(seed);
            const bool critical = std::rand() % 100 < c._criticalBelow;
            std::srand(seed);
            EXPECT_EQ(soldier->getFinalDamage().toNumString(), critical ? c._critical : "1000")
                << "seed " << seed << " chance level " << c._chanceLevel;
        }
    }
}

TEST_F(ArmyTest, walkingSpeedTakesTheSummonAndTheSavePointBonus)
{
    _game->_currTopFloor = 3;
    _game->_birthFloor = 2;
    buildTower(0);
    _game->_summonActiveTimes[0] = 30.0f;
    _game->_summonLevels[0] = 1;
    struct Case
    {
        bool _hero;
        int _floor;
        float _pointsPerSecond;
    };
    // The base is 350 points per second and the bonuses add up before they multiply it: 350 x 1.3
    // is 455, and 350 x (1.3 + 2) is 1155, not 350 x 1.3 x 3. A hero below the save point gets 350
    // x (1 + 2), which is 1050.
    constexpr Case cases[] = {
        {false, 2, 455.0f},  // the first summon's 1.3
        {true, 2, 350.0f},   // never for a hero
        {false, 1, 1155.0f}, // 1.3 + 2 below the save point
        {true, 1, 1050.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "hero " << c._hero << " floor " << c._floor);
        Army* unit = c._hero ? static_cast<Army*>(Hero::create(_tower->_floors))
                             : static_cast<Army*>(Soldier::create(0, _tower->_floors));
        unit->_speed = 1.0f;
        walking(unit, c._floor);
        const float start = unit->positionX();
        // Units walk to the left, so the distance is start minus position. A step of 0.05 s keeps
        // the fastest case at 57.75 points, below the limit of 100 per step.
        unit->update(0.05f);
        EXPECT_NEAR(start - unit->positionX(), c._pointsPerSecond * 0.05f, 0.01f);
    }
}

TEST_F(ArmyTest, aStepNeverExceedsAHundredPoints)
{
    buildTower(0);
    Army* unit = walking(Soldier::create(0, _tower->_floors), 1);
    const float start = unit->positionX();
    // A whole second in one update stands for a long stall; the distance is cut to 100 points.
    unit->update(1.0f);
    EXPECT_FLOAT_EQ(start - unit->positionX(), 100.0f);
}

TEST_F(ArmyTest, unitAboveTheLastFloorLeavesAndIsRemovedThatFrame)
{
    buildTower(0);
    Army* unit = Soldier::create(3, _tower->_floors);
    _tower->addChild(unit, 510);
    // Put in the tower's list by hand, since the test is about the tower dropping it. The unit is
    // gone and hidden at once, but leaves the list only with the next frame.
    _tower->_soldiers.push_back(unit);
    unit->moveToFloor(51);
    EXPECT_TRUE(unit->isGone());
    EXPECT_FALSE(unit->isVisible());
    stepSeconds(FRAME);
    EXPECT_TRUE(_tower->_soldiers.empty());
}

TEST_F(ArmyTest, firstPlacementPlaysTheBirthThenWalks)
{
    buildTower(0);
    Army* unit = Soldier::create(0, _tower->_floors);
    _tower->addChild(unit, 510);
    unit->moveToFloor(1);
    EXPECT_EQ(unit->position(), floor(1)->getArmyBirthPos());
    EXPECT_FALSE(unit->_isWalking);
    // Long enough for the birth to end, after which the unit walks by itself. Going on to floor 2
    // does not play it again.
    stepSeconds(0.45f);
    EXPECT_TRUE(unit->_isWalking);
    unit->moveToNextFloor();
    EXPECT_EQ(unit->_floor, 2);
    EXPECT_TRUE(unit->_isWalking);
}

TEST_F(ArmyTest, aUnitKilledByTheCounterBlowFinishesItsAttackBeforeTheJump)
{
    _game->_currTopFloor = 10;
    buildTower(0);
    Soldier* soldier = Soldier::create(0, _tower->_floors);
    // One hit point makes the first counter blow deadly.
    soldier->_hp = TrillionNumber(1L);
    soldier->_attkPower = TrillionNumber(1L);
    _tower->addChild(soldier, 510);
    _tower->_soldiers.push_back(soldier);
    soldier->moveToFloor(10);
    int frames = 0;
    // The frame limit keeps the test from hanging if the soldier never dies; the assertion after
    // the loop then reports it.
    while (!soldier->_isDead && frames++ < 600)
        stepSeconds(FRAME);
    ASSERT_TRUE(soldier->_isDead);
    // The blow lands halfway through; the effect still runs, the body stands.
    EXPECT_FALSE(soldier->_isWalking);
    EXPECT_TRUE(soldier->_effectSprite->isVisible());
    EXPECT_EQ(soldier->scale(), 1.0f);
    // Half a second covers the rest of the attack, and only then does the body change to the dead
    // picture. The further 0.6 s lets the jump end and the tower drop the soldier.
    stepSeconds(0.5f);
    EXPECT_FALSE(soldier->_effectSprite->isVisible());
    EXPECT_EQ(soldier->_bodySprite->pictureName(), "01_dead.png");
    stepSeconds(0.6f);
    EXPECT_TRUE(_tower->_soldiers.empty());
}
