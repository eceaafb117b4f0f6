#include <gtest/gtest.h>

#include <string>

#include "core/DataManager.h"
#include "game/Game.h"
#include "game/GameKeys.h"
#include "tests/game/GameTestFixture.h"

namespace
{
constexpr bool ENC = true;

struct AwayCase
{
    long _away;
    int _tower;
    int _topFloor;
    const char* _pending; // "7" is the coins left waiting from before
    float _cooldownLeft;  // of a cooldown of 1000 s
};

// Kill coins above floor 10 come from an independent model of the big
// number's float multiplication.
constexpr AwayCase AWAY_CASES[] = {
    {899, 0, 6, "7", 101.0f},
    {900, 0, 6, "5400", 100.0f},   // floor 5: 360 coins a kill, 15 minutes
    {36000, 0, 6, "129600", 0.0f}, // 10 hours pay 6 hours
    {21600, 0, 1, "9720", 0.0f},   // floor 1 counts from the top floor 1 too
    {900, 2, 1, "193394445", 100.0f},
    {-30, 0, 6, "7", 1000.0f}, // a clock set back pays nothing
};
} // namespace

TEST_F(GameTest, offlineCreditPaysUpToSixHoursOfKillsAfterFifteenMinutes)
{
    for (const AwayCase& row : AWAY_CASES)
    {
        SCOPED_TRACE(row._away);
        Game game(store());
        game._currTower = row._tower;
        game._currTopFloor = row._topFloor;
        game._pendingCoins = 7L;
        game._summonCooldowns[2] = 1000.0f;
        game._lastSaveTime = static_cast<long>(_now) - row._away;
        game.actionDuringSleep();
        EXPECT_EQ(game._pendingCoins.toNumString(), row._pending);
        EXPECT_EQ(game._summonCooldowns[2], row._cooldownLeft);
        EXPECT_EQ(game._lastSaveTime, static_cast<long>(_now) - row._away);
        EXPECT_EQ(store().loadData(LAST_SAVE_TIME_KEY, std::string(), ENC), std::to_string(_now));
    }
}

TEST_F(GameTest, offlineCreditPaysInTheJapaneseUnitSystemToo)
{
    TrillionNumber::init(UnitSeparatorType::Japanese);
    _game._currTower = 2;
    _game._lastSaveTime = static_cast<long>(_now) - 900;
    _game.actionDuringSleep();
    EXPECT_EQ(_game._pendingCoins.toNumString(), "193394460");
}

// A summon that runs out while the app is away must not keep raising the hero
// limit once the game is back.
TEST_F(GameTest, summonEndingWhileAwayDropsItsBonus)
{
    _game._summonLevels[SUMMON_HERO_LIMIT] = 1;
    _game._summonActiveTimes[SUMMON_HERO_LIMIT] = 120.0f;
    _game.updateGameValue();
    ASSERT_EQ(_game._maxHeroes, 55);

    _game._lastSaveTime = static_cast<long>(_now) - 60;
    _game.actionDuringSleep();
    EXPECT_EQ(_game._summonActiveTimes[SUMMON_HERO_LIMIT], 60.0f);
    EXPECT_EQ(_game._maxHeroes, 55);

    _game._lastSaveTime = static_cast<long>(_now) - 61;
    _game.actionDuringSleep();
    EXPECT_EQ(_game._summonActiveTimes[SUMMON_HERO_LIMIT], 0.0f);
    EXPECT_EQ(_game._maxHeroes, 5);
}
