/*
 * Builds a tower from the shared game state, drives it by taps and single frames, and checks the
 * floors, armies, coins, music and saved values that follow. A test sets fields of _game first and
 * calls buildTower afterwards, because the build corrects the top floor, unlocks floors and sets
 * the music flags from what it finds there. Monsters are felled by hurting them for their full
 * health. The tower answers in the following frames, not inside that call, so the number of frames
 * stepped matters.
 */
#include "tests/game/BattleFixture.h"

#include <cmath>
#include <cstdlib>

#include "core/DataManager.h"
#include "game/Army.h"
#include "game/GameKeys.h"
#include "game/Hero.h"
#include "game/Soldier.h"

namespace
{
// Reads a value back from the data store instead of from _game, which proves that it was saved.
// The fallback of -99 matches no value expected here, so a missing save cannot pass by chance.
int storedInt(const std::string& key)
{
    return DataManager::getInstance()->loadData(key, -99, true);
}
} // namespace

class TowerTest : public BattleTest
{
protected:
    // Fells the monster of the top floor and steps until the next one opens.
    void clearTopFloor()
    {
        // The top floor is looked up before stepping, since it has moved up by one when this
        // returns. Two frames are needed: in the first the floor reports its monster down, in the
        // second the tower opens the next floor.
        monster(_game->_currTopFloor)->hurt(monster(_game->_currTopFloor)->_maxHP);
        stepSeconds(2 * FRAME);
    }
};

TEST_F(TowerTest, towerIndexOutsideTheEightIsCorrectedAndSaved)
{
    // Index 9 is past the last tower, so it becomes 7, both in the tower and in the saved game.
    buildTower(9);
    EXPECT_EQ(_tower->_towerIndex, 7);
    EXPECT_EQ(_tower->_floorCount, 280);
    EXPECT_EQ(_game->_currTower, 7);
    EXPECT_EQ(storedInt(CURR_TOWER_KEY), 7);
}

TEST_F(TowerTest, topFloorBeyondTheTowerIsBroughtIntoItAndSaved)
{
    _game->_currTopFloor = 120;
    buildTower(0);
    // Floor 120 is cut to the 50 floors of tower 0. The top floor is then the boss floor, so its
    // music flag is on from the build and no floor stays locked.
    EXPECT_EQ(_game->_currTopFloor, 50);
    EXPECT_EQ(storedInt(CURR_TOP_FLOOR_KEY), 50);
    EXPECT_TRUE(_tower->_bossBgmOn);
    for (const Floor* each : _tower->_floors)
        EXPECT_FALSE(each->isLocked());
}

TEST_F(TowerTest, buildUnlocksTheFloorsReachedAndSetsTheMusicFlags)
{
    // 45 is the first floor of the last tenth, since 0.9 x 50 = 45, so the near-top flag is
    // already set by the build while the boss flag waits for floor 50.
    _game->_currTopFloor = 45;
    buildTower(0);
    EXPECT_FALSE(floor(45)->isLocked());
    EXPECT_TRUE(floor(46)->isLocked());
    EXPECT_TRUE(_tower->_nearTopBgmOn);
    EXPECT_FALSE(_tower->_bossBgmOn);
    EXPECT_TRUE(_game->_towerReady);
    // The first floor stands at 401 and each further one 196 higher, so floor 50 starts at 401 +
    // 9604 = 10005, and the roof lies on top of that floor's own height.
    EXPECT_EQ(_tower->getRoofPosY(), 401.0f + 49 * 196.0f + floor(50)->contentSize().height);
}

TEST_F(TowerTest, soldierSpawnsOnItsIntervalAtTheSavePoint)
{
    _game->_soldierLevels[0] = 1;
    _game->updateGameValue();
    // The expected interval is never taken as shorter than one second, whatever the game value
    // says.
    const float interval = std::max(_game->_soldierIntervals[0], 1.0f);
    buildTower(0);
    // The small amount taken off before rounding up keeps a float error from adding a frame: a
    // quotient of 60.00001 must give 60, not 61. One frame less must still show no soldier.
    const int frames = static_cast<int>(std::ceil(interval / FRAME - 1e-3f));
    _harness.stepFrames(frames - 1);
    EXPECT_TRUE(_tower->_soldiers.empty());
    _harness.stepFrames(1);
    ASSERT_EQ(_tower->_soldiers.size(), 1u);
    EXPECT_EQ(_tower->_soldiers[0]->_floor, _game->_birthFloor);
    EXPECT_EQ(_tower->_soldiers[0]->_type, 0);
}

TEST_F(TowerTest, soldierIntervalNeverDropsBelowItsTypeFloor)
{
    _game->_soldierLevels[26] = 1;
    _game->updateGameValue();
    // A long-running first summon at a high level pushes the interval down as far as it goes, so
    // what is measured is the lower limit and not the ordinary interval.
    _game->_summonActiveTimes[0] = 1000.0f;
    _game->_summonLevels[0] = 500;
    buildTower(0);
    _harness.stepFrames(371); // 6.18 s
    EXPECT_TRUE(_tower->_soldiers.empty());
    // The limit falls between frame 371 and frame 373, about 6.18 s to 6.22 s; the two frames of
    // room absorb rounding in the summed frame times.
    _harness.stepFrames(2);
    EXPECT_EQ(_tower->_soldiers.size(), 1u);
}

TEST_F(TowerTest, tapSendsHeroesOnlyOntoReachedFloorsFromTheSavePoint)
{
    _game->_currTopFloor = 3;
    _game->_birthFloor = 2;
    _game->_maxHeroes = 10;
    buildTower(0);
    struct Case
    {
        engine::Vec2 _point;
        std::size_t _heroes;
    };
    // The cases share one tower, so the hero counts are running totals: the three refused taps
    // leave 0, then floors 2 and 3 add one hero each.
    const Case cases[] = {
        {floorCentre(1), 0},     // below the save point
        {floorCentre(4), 0},     // locked
        {{-500.0f, -500.0f}, 0}, // outside every floor
        {floorCentre(2), 1},     {floorCentre(3), 2},
    };
    for (const Case& c : cases)
    {
        // Cleared for each case so that the tap itself must set it. Even a tap that sends nobody
        // is accepted and counts as holding.
        _tower->_isHolding = false;
        EXPECT_TRUE(_tower->touchBeganAt(c._point));
        EXPECT_TRUE(_tower->_isHolding);
        EXPECT_EQ(_tower->_heroes.size(), c._heroes);
    }
    EXPECT_EQ(_tower->_heroes.back()->_floor, 3);
}

TEST_F(TowerTest, tapSendsOneHeroPerItemSixteenLevelUpToTheLimit)
{
    _game->_itemLevels[16] = 2;
    _game->_maxHeroes = 4;
    buildTower(0);
    _tower->touchBeganAt(floorCentre(1));
    // Level 2 adds two heroes to the usual one, giving 3. The next tap would make 6 but stops at
    // the limit of 4, and a tap at the limit adds none.
    EXPECT_EQ(_tower->_heroes.size(), 3u);
    _tower->touchBeganAt(floorCentre(1));
    EXPECT_EQ(_tower->_heroes.size(), 4u);
    _tower->touchBeganAt(floorCentre(1));
    EXPECT_EQ(_tower->_heroes.size(), 4u);
    // Heroes of one tap are spread sideways, at most 24 points from the floor's birth position.
    for (const Army* hero : _tower->_heroes)
        EXPECT_LE(std::abs(hero->positionX() - floor(1)->getArmyBirthPos().x), 24.0f);
}

TEST_F(TowerTest, heroStreamFollowsTheHeldTouchWhileTheFourthSummonRuns)
{
    _game->_maxHeroes = 100;
    _game->_summonActiveTimes[3] = 100.0f;
    _game->_summonLevels[3] = 1; // a hero every 0.1 s
    buildTower(0);
    _tower->touchBeganAt(floorCentre(1));
    EXPECT_EQ(_tower->_heroes.size(), 1u);
    stepSeconds(1.0f);
    // One hero comes from the tap and about ten from a second at 0.1 s each. The tolerance of one
    // allows for the frame on which the last is due.
    EXPECT_NEAR(static_cast<float>(_tower->_heroes.size()), 11.0f, 1.0f);
    _tower->_isHolding = false;
    const std::size_t held = _tower->_heroes.size();
    stepSeconds(1.0f);
    // After the release the count may fall but must not grow.
    EXPECT_LE(_tower->_heroes.size(), held);
}

TEST_F(TowerTest, fallenTopMonsterUnlocksTheNextFloorAndSavesTheRecord)
{
    _game->_currTopFloor = 3;
    _game->_allRoundsTopTowerFloor = 3;
    buildTower(0);
    Monster* top = monster(3);
    top->hurt(top->_maxHP);
    stepSeconds(FRAME); // the floor reports its monster down
    EXPECT_TRUE(floor(4)->isLocked());
    stepSeconds(FRAME);
    EXPECT_FALSE(floor(4)->isLocked());
    EXPECT_EQ(_game->_currTopFloor, 4);
    EXPECT_EQ(storedInt(CURR_TOP_FLOOR_KEY), 4);
    // The record over all rounds was equal to the old top floor, so it has to rise along with it.
    EXPECT_EQ(_game->_allRoundsTopTowerFloor, 4);
    EXPECT_EQ(storedInt(ALL_RD_TOP_TOWER_FLOOR_KEY), 4);
}

TEST_F(TowerTest, boxesComeOnlyOnTheirFloors)
{
    struct Case
    {
        int _tower;
        int _top;
        bool _box;
    };
    // _top is the floor that gets cleared; the box is looked for one floor higher. In tower 0,
    // clearing 24 opens floor 25 with a box, while clearing 29 opens floor 30 without one; in
    // tower 2 floor 30 has one and 35 has not.
    constexpr Case cases[] = {
        {0, 24, true}, {0, 34, true},  {0, 44, true},  {0, 29, false}, {0, 23, false},
        {2, 29, true}, {2, 49, true},  {2, 59, true},  {2, 34, false}, {2, 89, true},
        {2, 99, true}, {2, 94, false}, {2, 44, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "tower " << c._tower << " top " << c._top);
        _game->_currTower = c._tower;
        // Making this the highest tower reached keeps the one-in-ten draw for lower towers out of
        // the result.
        _game->_topTower = c._tower;
        _game->_currTopFloor = c._top;
        _game->_treasureFloor = 0;
        buildTower(c._tower);
        clearTopFloor();
        EXPECT_EQ(floor(c._top + 1)->_hasTreasure, c._box);
        EXPECT_EQ(_game->_treasureFloor, c._box ? c._top + 1 : 0);
        _tower->removeFromParent(true);
    }
}

TEST_F(TowerTest, aTowerBelowTheHighestGetsItsBoxOneTimeInTen)
{
    _game->_topTower = 3;
    for (unsigned int seed = 0; seed < 12; ++seed)
    {
        SCOPED_TRACE(seed);
        _game->_currTopFloor = 24;
        _game->_treasureFloor = 0;
        buildTower(0);
        // The monster is reported down before the seed is set, so that the frame which opens floor
        // 25 is the next to draw.
        monster(24)->hurt(monster(24)->_maxHP);
        stepSeconds(FRAME);
        std::srand(seed);
        const bool expected = std::rand() % 100 < 10;
        // Seeding again with the same number makes the tower's first draw equal to the one just
        // taken. An extra rand() call ahead of the box draw in that frame would break this match.
        std::srand(seed);
        stepSeconds(FRAME);
        EXPECT_EQ(floor(25)->_hasTreasure, expected);
        _tower->removeFromParent(true);
    }
}

TEST_F(TowerTest, theTappedBossFallsPaysOnceAndClearsTheTower)
{
    _game->_currTopFloor = 50;
    // Starting from zero lets the total be compared directly with the boss's single payment.
    _game->_coins = TrillionNumber(0L);
    buildTower(0);
    Monster* boss = monster(50);
    boss->hurt(boss->_maxHP);
    stepSeconds(FRAME);
    EXPECT_TRUE(_tower->_bossAlert->isVisible());
    // A boss without health waits, marked by the alert, until a tap on its floor fells it. That
    // tap is used up by the boss, hence false and no hero.
    EXPECT_FALSE(_tower->touchBeganAt(floorCentre(50)));
    EXPECT_TRUE(boss->_isDead);
    const TrillionNumber paid = boss->getCoinDrop();
    EXPECT_EQ(_game->_coins, paid);
    EXPECT_EQ(_game->_towerCoins, paid);
    // A second tap finds no waiting boss: it sends a hero and pays nothing.
    EXPECT_TRUE(_tower->touchBeganAt(floorCentre(50)));
    EXPECT_EQ(_game->_coins, paid);
    stepSeconds(FRAME);
    // Clearing takes two frames after the tap, just as an ordinary floor needs two frames to open
    // the next.
    EXPECT_FALSE(_game->_towerCleared);
    stepSeconds(FRAME);
    EXPECT_TRUE(_game->_towerCleared);
    EXPECT_FALSE(_tower->_bossAlert->isVisible());
    // Once cleared, taps do nothing and the boss never revives.
    const std::size_t heroes = _tower->_heroes.size();
    EXPECT_FALSE(_tower->touchBeganAt(floorCentre(49)));
    EXPECT_EQ(_tower->_heroes.size(), heroes);
    stepSeconds(5.0f);
    EXPECT_TRUE(boss->_isDead);
}

TEST_F(TowerTest, aBossNotYetWaitingCannotBeTapped)
{
    _game->_currTopFloor = 50;
    _game->_maxHeroes = 5;
    buildTower(0);
    _tower->touchBeganAt(floorCentre(50));
    // The boss still has its health, so the tap is an ordinary one and sends a hero.
    EXPECT_FALSE(monster(50)->_isDead);
    EXPECT_EQ(_tower->_heroes.size(), 1u);
}

TEST_F(TowerTest, stoppedBattleDoesNothing)
{
    _game->_soldierLevels[0] = 1;
    _game->updateGameValue();
    _game->_battleStopped = true;
    buildTower(0);
    stepSeconds(5.0f);
    EXPECT_TRUE(_tower->_soldiers.empty());
}

TEST_F(TowerTest, reachingTheLastTenthAndTheBossFloorStartsTheirMusicOnce)
{
    _game->_currTopFloor = 43;
    buildTower(0);
    ASSERT_FALSE(_tower->_nearTopBgmOn);
    clearTopFloor(); // floor 44, below (int)(0.9 x 50)
    EXPECT_FALSE(_tower->_nearTopBgmOn);
    // No path at all means that the build and the opening of floor 44 started no music.
    EXPECT_TRUE(AudioManager::getInstance()->bgmPath().empty());
    clearTopFloor(); // floor 45
    EXPECT_TRUE(_tower->_nearTopBgmOn);
    EXPECT_EQ(AudioManager::getInstance()->bgmPath(), "sounds/NSC-SC-8918.mp3");
    // Stopping empties the current path, so a second start of the same music on floor 46 would
    // show up.
    AudioManager::getInstance()->stopAll();
    clearTopFloor(); // floor 46: the near-top music is not started again
    EXPECT_TRUE(AudioManager::getInstance()->bgmPath().empty());
    while (_game->_currTopFloor < 49)
        clearTopFloor();
    EXPECT_FALSE(_tower->_bossBgmOn);
    clearTopFloor(); // floor 50
    EXPECT_TRUE(_tower->_bossBgmOn);
    EXPECT_EQ(AudioManager::getInstance()->bgmPath(), "sounds/NSF-444-24.mp3");
}

TEST_F(TowerTest, theThirdSummonSendsSoldiersToTheTopFloor)
{
    _game->_currTopFloor = 8;
    _game->_soldierLevels[0] = 1;
    _game->updateGameValue();
    _game->_birthFloor = 3;
    // (3 x 21 + 37) = 100: every draw is below it.
    _game->_summonLevels[2] = 21;
    buildTower(0);
    struct Case
    {
        float _summonSeconds;
        int _floor;
    };
    // With the summon running, soldiers go to top floor 8; with its time used up they go to save
    // point 3.
    constexpr Case cases[] = {{1000.0f, 8}, {0.0f, 3}};
    for (const Case& c : cases)
    {
        _game->_summonActiveTimes[2] = c._summonSeconds;
        _tower->_soldierTimers[0] = 1000.0f; // due this frame
        stepSeconds(FRAME);
        ASSERT_FALSE(_tower->_soldiers.empty());
        EXPECT_EQ(_tower->_soldiers.back()->_floor, c._floor);
        // The timer starts again from zero; the surplus over the interval is dropped and does not
        // bring further soldiers at once.
        EXPECT_EQ(_tower->_soldierTimers[0], 0.0f);
    }
}
