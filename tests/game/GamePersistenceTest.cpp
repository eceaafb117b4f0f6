/*
 * Checks that the game state survives being saved and loaded, down to default values, very large
 * numbers, fractional timers and damaged entries. The fixture supplies a game, a store and a clock
 * held in _now; a test fills the game, writes it out, moves the clock if need be, then builds a
 * second Game over the same store and reads it back. State reaches the store in two ways, through
 * saveAsTheWritersDo and through autoSave, and a full round trip needs both before readData.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/DataManager.h"
#include "game/Game.h"
#include "game/GameKeys.h"
#include "tests/game/GameTestFixture.h"

namespace
{
// Passed to the store's saveData and loadData calls alike, so that an entry is read back in the
// form it was written.
constexpr bool ENC = true;
// Default handed to loadData when a test asks whether an entry exists. No stored number reads like
// this, so a missing entry can be told from a stored "0".
const std::string ABSENT = "absent";

// Takes the key of one array element from DataManager, so that the tests hold no key format of
// their own.
std::string entry(const char* key, int index)
{
    return DataManager::arrayKey(key, index);
}

// A player well into the game, with every stored field away from its default.
void playFar(Game& game)
{
    game._openingFinished = true;
    game._tutorialFinished = true;
    game._tutorialIndex = 7;
    // The current, last, top and cleared towers are not all alike, which lets a value loaded from
    // a neighbouring key show up as a mismatch.
    game._currTower = 3;
    game._lastTower = 2;
    game._currTopFloor = 77;
    game._treasureFloor = 70;
    game._topTower = 4;
    game._clearedTower = 3;
    // Levels vary with the index (2, 3, 4 and so on), so an element stored under the wrong index
    // does not compare equal.
    for (int i = 0; i < MAGIC_COUNT; ++i)
        game._magicLevels[i] = i + 2;
    for (int i = 0; i < SUMMON_COUNT; ++i)
    {
        game._summonLevels[i] = i + 1;
        // Timers are given in whole seconds (100, 200, 300...) because the fraction is lost on
        // saving; a value such as 100.5 would not compare equal after a load.
        game._summonCooldowns[i] = 100.0f * static_cast<float>(i + 1);
        game._summonActiveTimes[i] = 10.0f * static_cast<float>(i);
    }
    // Runs 0, 1, 2, 3 and then starts again, so item levels stay between 0 and 3.
    for (int i = 0; i < ITEM_COUNT; ++i)
        game._itemLevels[i] = i % 4;
    game._movieAdsHeroLevel = 6;
    // Thirty digits do not fit a 64-bit integer, so the amount is given as text. The round,
    // all-rounds and tower amounts differ from it and from each other.
    game._coins = std::string("123456789012345678901234567890");
    game._roundCoins = std::string("98765432109876");
    game._roundPlayTime = 3601;
    game._allRoundsCoins = std::string("5000000000000000000000000000000000");
    // Nine billion seconds is beyond a 32-bit integer, so a load that narrowed the play time would
    // be noticed. The same holds for _totalSummonHero below.
    game._allRoundsPlayTime = 9'000'000'000L;
    game._towerCoins = std::string("4321");
    game._towerPlayTime = 61;
    game._allRoundsTopTower = 5;
    game._allRoundsTopTowerFloor = 120;
    game._totalClearTower = 9;
    game._totalSummonHero = 123'456'789'012L;
    game._diamonds = 41;
    game._skipTickets = 1;
    game._resetCount = 3;
    // Levels are raised through the game's own methods rather than assigned, because
    // expectSameStoredState also compares the raw HP, attack and price that belong to them.
    game.levelUpHero(1099);
    // Type 0 is raised by 30, type 1 by 29 and so on, which gives each soldier type its own level.
    for (int type = 0; type < SOLDIER_TYPE_COUNT; ++type)
        game.levelUpSoldier(type, 30 - type);
    // Both times lie before the start of the held clock, and they are 100 seconds apart so that an
    // exchange of the two would show.
    game._movieGetDiamondTime = GameTest::START_SECONDS - 300;
    game._lastMovieAdsTime = GameTest::START_SECONDS - 200;
    // Sound is on by default, so off is the value that proves the flag was really loaded.
    game._soundOn = false;
    game._showRate = true;
    game._rated = true;
    game._rateBonus = std::string("777000");
    game._solveSavePointBug = true;
    game._ownAdsShowCount = 12;
    game._ownAdsTapped = true;
    game._ownAds2Tapped = true;
    game._partyHintShown = true;
    game._shopHintShown = true;
    game._itemHintShown = true;
}

// What the panels, scenes and battle save as they change each value, in the
// stored forms of the game state; autoSave adds the volatile ones.
void saveAsTheWritersDo(DataManager& store, const Game& game)
{
    // The keys and value forms here must agree with what readData expects. A stored field added to
    // the game needs a line here, unless autoSave writes it, as well as one in playFar and one in
    // expectSameStoredState.
    store.saveData(OP_FINISHED_KEY, game._openingFinished, ENC);
    store.saveData(TU_FINISHED_KEY, game._tutorialFinished, ENC);
    store.saveData(TU_INDEX_KEY, game._tutorialIndex, ENC);
    store.saveData(CURR_TOWER_KEY, game._currTower, ENC);
    store.saveData(LAST_TOWER_KEY, game._lastTower, ENC);
    store.saveData(CURR_TOP_FLOOR_KEY, game._currTopFloor, ENC);
    store.saveData(TREASURE_FLOOR_KEY, game._treasureFloor, ENC);
    store.saveData(TOP_TOWER_KEY, game._topTower, ENC);
    store.saveData(KEY_CLEARED_TOWER, game._clearedTower, ENC);
    for (int i = 0; i < MAGIC_COUNT; ++i)
        store.saveData(entry(MAGIC_LV_KEY, i), game._magicLevels[i], ENC);
    for (int i = 0; i < SUMMON_COUNT; ++i)
        store.saveData(entry(SUMMON_LV_KEY, i), game._summonLevels[i], ENC);
    for (int i = 0; i < ITEM_COUNT; ++i)
        store.saveData(entry(ITEM_LV_KEY, i), game._itemLevels[i], ENC);
    store.saveData(MOVIE_ADS_HERO_LV_KEY, game._movieAdsHeroLevel, ENC);
    store.saveData(ALL_RD_TOP_TOWER_KEY, game._allRoundsTopTower, ENC);
    store.saveData(ALL_RD_TOP_TOWER_FLOOR_KEY, game._allRoundsTopTowerFloor, ENC);
    store.saveData(TOTAL_CLEAR_TOWER_KEY, game._totalClearTower, ENC);
    // For the hero, as for the soldiers below, the level alone is written here. The raw HP, attack
    // and price are not, though they are compared after the load.
    store.saveData(HERO_LV_KEY, game._heroLevel, ENC);
    for (int i = 0; i < SOLDIER_TYPE_COUNT; ++i)
        store.saveData(entry(SOLDIER_LV_KEY, i), game._soldierLevels[i], ENC);
    // The two ad times are written as decimal text, unlike the levels and flags around them, which
    // are passed in their own types.
    store.saveData(MOVIE_GET_DIAMOND_TIME_KEY, std::to_string(game._movieGetDiamondTime), ENC);
    store.saveData(LAST_MOVIE_ADS_TIME_KEY, std::to_string(game._lastMovieAdsTime), ENC);
    store.saveData(SOUND_ON_OFF_KEY, game._soundOn, ENC);
    store.saveData(SHOW_RATE_KEY, game._showRate, ENC);
    store.saveData(RATE_KEY, game._rated, ENC);
    // Written as plain digits, a form that does not depend on how the current unit system groups
    // them.
    store.saveData(RATE_BONUS_KEY, game._rateBonus.toNumString(), ENC);
    store.saveData(SOLVE_SAVE_POINT_BUG_KEY, game._solveSavePointBug, ENC);
    store.saveData(OWN_ADS_SHOW_COUNT_KEY, game._ownAdsShowCount, ENC);
    store.saveData(OWN_ADS_TAPPED_KEY, game._ownAdsTapped, ENC);
    store.saveData(OWN_ADS_2_TAPPED_KEY, game._ownAds2Tapped, ENC);
    store.saveData(PARTY_HINTS_KEY, game._partyHintShown, ENC);
    store.saveData(SHOP_HINTS_KEY, game._shopHintShown, ENC);
    store.saveData(ITEM_HINTS_KEY, game._itemHintShown, ENC);
}

// Uses EXPECT rather than ASSERT, so one run reports each field that differs instead of stopping
// at the first. The save time and the game clock are left out because they rightly differ between
// a saved game and a loaded one; the callers check them on their own.
void expectSameStoredState(const Game& loaded, const Game& saved)
{
    EXPECT_EQ(loaded._openingFinished, saved._openingFinished);
    EXPECT_EQ(loaded._tutorialFinished, saved._tutorialFinished);
    EXPECT_EQ(loaded._tutorialIndex, saved._tutorialIndex);
    EXPECT_EQ(loaded._currTower, saved._currTower);
    EXPECT_EQ(loaded._lastTower, saved._lastTower);
    EXPECT_EQ(loaded._currTopFloor, saved._currTopFloor);
    EXPECT_EQ(loaded._treasureFloor, saved._treasureFloor);
    EXPECT_EQ(loaded._topTower, saved._topTower);
    EXPECT_EQ(loaded._clearedTower, saved._clearedTower);
    EXPECT_EQ(loaded._magicLevels, saved._magicLevels);
    EXPECT_EQ(loaded._summonLevels, saved._summonLevels);
    EXPECT_EQ(loaded._summonCooldowns, saved._summonCooldowns);
    EXPECT_EQ(loaded._summonActiveTimes, saved._summonActiveTimes);
    EXPECT_EQ(loaded._itemLevels, saved._itemLevels);
    EXPECT_EQ(loaded._movieAdsHeroLevel, saved._movieAdsHeroLevel);
    EXPECT_EQ(loaded._coins, saved._coins);
    EXPECT_EQ(loaded._roundCoins, saved._roundCoins);
    EXPECT_EQ(loaded._roundPlayTime, saved._roundPlayTime);
    EXPECT_EQ(loaded._allRoundsCoins, saved._allRoundsCoins);
    EXPECT_EQ(loaded._allRoundsPlayTime, saved._allRoundsPlayTime);
    EXPECT_EQ(loaded._towerCoins, saved._towerCoins);
    EXPECT_EQ(loaded._towerPlayTime, saved._towerPlayTime);
    EXPECT_EQ(loaded._allRoundsTopTower, saved._allRoundsTopTower);
    EXPECT_EQ(loaded._allRoundsTopTowerFloor, saved._allRoundsTopTowerFloor);
    EXPECT_EQ(loaded._totalClearTower, saved._totalClearTower);
    EXPECT_EQ(loaded._totalSummonHero, saved._totalSummonHero);
    EXPECT_EQ(loaded._diamonds, saved._diamonds);
    EXPECT_EQ(loaded._skipTickets, saved._skipTickets);
    EXPECT_EQ(loaded._resetCount, saved._resetCount);
    EXPECT_EQ(loaded._heroLevel, saved._heroLevel);
    // These must come out equal although saveAsTheWritersDo stores only the level, so a change to
    // how they grow with the level has to give the same result by levelling up and by loading.
    EXPECT_EQ(loaded._rawHeroHP, saved._rawHeroHP);
    EXPECT_EQ(loaded._rawHeroAttack, saved._rawHeroAttack);
    EXPECT_EQ(loaded._rawHeroPrice, saved._rawHeroPrice);
    EXPECT_EQ(loaded._soldierLevels, saved._soldierLevels);
    EXPECT_EQ(loaded._rawSoldierHP, saved._rawSoldierHP);
    EXPECT_EQ(loaded._rawSoldierAttack, saved._rawSoldierAttack);
    EXPECT_EQ(loaded._rawSoldierPrice, saved._rawSoldierPrice);
    EXPECT_EQ(loaded._lastMovieAdsTime, saved._lastMovieAdsTime);
    EXPECT_EQ(loaded._movieGetDiamondTime, saved._movieGetDiamondTime);
    EXPECT_EQ(loaded._soundOn, saved._soundOn);
    EXPECT_EQ(loaded._showRate, saved._showRate);
    EXPECT_EQ(loaded._rated, saved._rated);
    EXPECT_EQ(loaded._rateBonus, saved._rateBonus);
    EXPECT_EQ(loaded._solveSavePointBug, saved._solveSavePointBug);
    EXPECT_EQ(loaded._ownAdsShowCount, saved._ownAdsShowCount);
    EXPECT_EQ(loaded._ownAdsTapped, saved._ownAdsTapped);
    EXPECT_EQ(loaded._ownAds2Tapped, saved._ownAds2Tapped);
    EXPECT_EQ(loaded._partyHintShown, saved._partyHintShown);
    EXPECT_EQ(loaded._shopHintShown, saved._shopHintShown);
    EXPECT_EQ(loaded._itemHintShown, saved._itemHintShown);
}
} // namespace

TEST_F(GameTest, firstStartLoadsTheDefaults)
{
    // The test writes nothing to the store beforehand, so the values below are the defaults that
    // readData falls back on.
    _game.readData();
    EXPECT_FALSE(_game._openingFinished);
    EXPECT_FALSE(_game._tutorialFinished);
    EXPECT_EQ(_game._tutorialIndex, -1);
    EXPECT_EQ(_game._currTower, 0);
    EXPECT_EQ(_game._currTopFloor, 1);
    EXPECT_EQ(_game._topTower, 0);
    EXPECT_EQ(_game._skipTickets, 3);
    EXPECT_EQ(_game._diamonds, 0);
    EXPECT_TRUE(_game._soundOn);
    EXPECT_EQ(_game._heroLevel, 1);
    EXPECT_EQ(_game._rawHeroHP.toNumString(), "6");
    EXPECT_EQ(_game._rawHeroPrice.toNumString(), "3");
    for (int type = 0; type < SOLDIER_TYPE_COUNT; ++type)
    {
        EXPECT_EQ(_game._soldierLevels[type], 0);
        // At level 0 a soldier's price is the base entry of its type, taken over digit for digit.
        EXPECT_EQ(_game._rawSoldierPrice[type].toNumString(), SOLDIER_PRICE_BASE[type]);
    }
    // Goes through the four amounts by address, which avoids copying them into the list.
    for (const TrillionNumber* coins :
         {&_game._coins, &_game._roundCoins, &_game._allRoundsCoins, &_game._towerCoins})
        EXPECT_EQ(coins->toNumString(), "0");
    EXPECT_EQ(_game._allRoundsTopTowerFloor, 1);
    // With no save time stored, the current time takes its place in memory. The check on the store
    // at the end shows that it is not written there.
    EXPECT_EQ(_game._lastSaveTime, START_SECONDS);
    EXPECT_EQ(_game._clockBase, START_SECONDS);

    // The first coin video is timed from the first start; the save time is
    // left to the first save.
    EXPECT_EQ(store().loadData(LAST_MOVIE_ADS_TIME_KEY, ABSENT, ENC),
              std::to_string(START_SECONDS));
    EXPECT_EQ(store().loadData(LAST_SAVE_TIME_KEY, ABSENT, ENC), ABSENT);
}

TEST_F(GameTest, wholeStateSurvivesSaveAndLoad)
{
    playFar(_game);
    saveAsTheWritersDo(store(), _game);
    // Needed besides the writers' saves: it adds the values that saveAsTheWritersDo leaves out,
    // such as coins, play times, summon timers and diamonds.
    _game.autoSave();
    // Separates the moment of saving from the moment of loading. The loaded game must then show
    // START_SECONDS as its last save and START_SECONDS + 5000 as its clock base.
    _now += 5000;

    // A second Game over the same store plays the part of a new launch, with none of the first
    // one's memory.
    Game loaded(store());
    loaded.readData();
    expectSameStoredState(loaded, _game);
    EXPECT_EQ(loaded._lastSaveTime, START_SECONDS);
    EXPECT_EQ(loaded._clockBase, _now);

    // Loading again rebuilds the same state; only the game clock restarts.
    _now += 60;
    // Puts a stale elapsed time in place, so that the zero expected after the second load can only
    // come from a reset.
    loaded._clockElapsed = 12.5f;
    loaded.readData();
    expectSameStoredState(loaded, _game);
    EXPECT_EQ(loaded._clockBase, _now);
    EXPECT_EQ(loaded._clockElapsed, 0.0f);
}

TEST_F(GameTest, bigNumbersReadBackInTheOtherUnitSystem)
{
    playFar(_game);
    _game.autoSave();
    // The unit system is shared by the whole process and is switched between save and load. Digits
    // are grouped by three in English and by four in Japanese, so stored text that relied on the
    // grouping would come back as another number.
    TrillionNumber::init(UnitSeparatorType::Japanese);
    Game loaded(store());
    loaded.readData();
    EXPECT_EQ(loaded._coins.toNumString(), "123456789012345678901234567890");
    EXPECT_EQ(loaded._allRoundsCoins.toNumString(), "5000000000000000000000000000000000");
}

TEST_F(GameTest, summonTimersComeBackInWholeSeconds)
{
    // Each pair is the saved and the loaded value. Fractions are cut off, not rounded: 12.7 gives
    // 12 and 2399.9 gives 2399. The tiny 0.00005 prints as 5e-05 in general float format, where
    // reading the leading digits alone would give 5 instead of 0.
    constexpr std::pair<float, float> cases[] = {
        {12.7f, 12.0f}, {0.5f, 0.0f}, {0.00005f, 0.0f}, {2399.9f, 2399.0f}, {0.0f, 0.0f}};
    for (auto [saved, loaded] : cases)
    {
        SCOPED_TRACE(saved);
        // The passes share one game and one store, so each autoSave has to replace the timers of
        // the pass before. The last pass expects 0 right after 2399 was stored.
        _game._summonCooldowns[0] = saved;
        _game._summonActiveTimes[4] = saved;
        _game.autoSave();
        Game relaunched(store());
        relaunched.readData();
        EXPECT_EQ(relaunched._summonCooldowns[0], loaded);
        EXPECT_EQ(relaunched._summonActiveTimes[4], loaded);
    }
}

TEST_F(GameTest, autoSaveMovesTheStoredSaveTimeOnly)
{
    // A value far from the clock, so that an autoSave that touched the member as well as the store
    // could not go unnoticed.
    _game._lastSaveTime = 5;
    _now += 100;
    _game.autoSave();
    EXPECT_EQ(_game._lastSaveTime, 5);
    EXPECT_EQ(store().loadData(LAST_SAVE_TIME_KEY, ABSENT, ENC), std::to_string(_now));
}

TEST_F(GameTest, roundRecordClearsAloneInMemoryAndInTheStore)
{
    playFar(_game);
    _game.autoSave();
    // No save follows this call, so the zeros read from the store below were written by the reset
    // itself.
    _game.resetEachRoundRecord();
    EXPECT_EQ(_game._roundCoins.toNumString(), "0");
    EXPECT_EQ(_game._roundPlayTime, 0);
    EXPECT_EQ(store().loadData(CURR_RD_TOTAL_COIN_KEY, ABSENT, ENC), "0");
    EXPECT_EQ(store().loadData(CURR_RD_TOTAL_PLAY_TIME_KEY, ABSENT, ENC), "0");

    Game loaded(store());
    loaded.readData();
    EXPECT_EQ(loaded._roundCoins.toNumString(), "0");
    EXPECT_EQ(loaded._roundPlayTime, 0);
    // Reads the neighbouring totals back from the store, which shows that the reset left their
    // entries as autoSave wrote them.
    EXPECT_EQ(loaded._allRoundsCoins, _game._allRoundsCoins);
    EXPECT_EQ(loaded._allRoundsPlayTime, _game._allRoundsPlayTime);
    EXPECT_EQ(loaded._towerCoins, _game._towerCoins);
    EXPECT_EQ(loaded._towerPlayTime, _game._towerPlayTime);
}

// A damaged entry reads as -1; levels, towers and floors are brought into range
// before any table is indexed, and the corrected value is stored.
TEST_F(GameTest, damagedAndOutOfRangeValuesAreBroughtIntoRange)
{
    const std::string damaged = "not a cipher text";
    // The text is put straight into the underlying file, past saveData, so the store meets an
    // entry it cannot decode. The entries cover single values as well as elements of the level
    // arrays.
    for (const std::string& key :
         {std::string(HERO_LV_KEY), entry(SOLDIER_LV_KEY, 4), entry(MAGIC_LV_KEY, 1),
          entry(SUMMON_LV_KEY, 2), entry(ITEM_LV_KEY, 7), std::string(CURR_TOP_FLOOR_KEY),
          std::string(ALL_RD_TOP_TOWER_FLOOR_KEY), std::string(LAST_TOWER_KEY),
          std::string(TREASURE_FLOOR_KEY), std::string(CURR_TOWER_KEY)})
        _temporary.file().setString(key, damaged);
    // These two are readable but too large, and their limits differ: the top tower comes down from
    // 9 to 8, the all-rounds top tower from 8 to 7.
    store().saveData(TOP_TOWER_KEY, 9, ENC);
    store().saveData(ALL_RD_TOP_TOWER_KEY, 8, ENC);
    // A readable negative level, as opposed to a damaged one, must also end up at 0.
    store().saveData(entry(SOLDIER_LV_KEY, 5), -7L, ENC);

    _game.readData();
    _game.updateGameValue();

    // One row ties the wanted value to the one in memory and to its key, so both places are
    // checked by the same loop. The loaded values are copied when the table is built, which has to
    // happen after readData.
    struct Expected
    {
        const char* _what;
        long _value;
        long _loaded;
        // Held as a string of its own because entry() returns a temporary; a plain pointer into it
        // would dangle once the table is built.
        std::string _key;
    };
    // Lower limits differ by kind: the hero level and the two top floors start at 1, while the
    // other levels, the towers and the treasure floor start at 0.
    const Expected expected[] = {
        {"hero level", 1, _game._heroLevel, HERO_LV_KEY},
        {"soldier 4", 0, _game._soldierLevels[4], entry(SOLDIER_LV_KEY, 4)},
        {"soldier 5", 0, _game._soldierLevels[5], entry(SOLDIER_LV_KEY, 5)},
        {"magic 1", 0, _game._magicLevels[1], entry(MAGIC_LV_KEY, 1)},
        {"summon 2", 0, _game._summonLevels[2], entry(SUMMON_LV_KEY, 2)},
        {"item 7", 0, _game._itemLevels[7], entry(ITEM_LV_KEY, 7)},
        {"top floor", 1, _game._currTopFloor, CURR_TOP_FLOOR_KEY},
        {"all rounds top floor", 1, _game._allRoundsTopTowerFloor, ALL_RD_TOP_TOWER_FLOOR_KEY},
        {"last tower", 0, _game._lastTower, LAST_TOWER_KEY},
        {"treasure floor", 0, _game._treasureFloor, TREASURE_FLOOR_KEY},
        {"top tower", 8, _game._topTower, TOP_TOWER_KEY},
        {"all rounds top tower", 7, _game._allRoundsTopTower, ALL_RD_TOP_TOWER_KEY},
    };
    for (const Expected& row : expected)
    {
        SCOPED_TRACE(row._what);
        EXPECT_EQ(row._loaded, row._value);
        // The default of -100 is neither a corrected value nor the -1 of a damaged entry, so a
        // correction that was never stored fails here.
        EXPECT_EQ(store().loadData(row._key, -100L, ENC), row._value);
    }
    // -1 is a valid current tower: none chosen.
    EXPECT_EQ(_game._currTower, -1);
    // The repaired level 1 hero has the same 6 HP as on a first start, so the figures follow the
    // corrected level and not the damaged one.
    EXPECT_EQ(_game._rawHeroHP.toNumString(), "6");
    EXPECT_EQ(_game._rawSoldierHP[4].toNumString(), SOLDIER_HP_BASE[4]);
    EXPECT_EQ(_game._birthFloor, 1);
}

TEST_F(GameTest, currentTowerPastTheLastIsTheLast)
{
    // Tower 12 is brought down to 7, the highest current tower, and the entry is rewritten.
    // Together with the -1 accepted above, the range for this field is -1 to 7.
    store().saveData(CURR_TOWER_KEY, 12, ENC);
    _game.readData();
    EXPECT_EQ(_game._currTower, 7);
    EXPECT_EQ(store().loadData(CURR_TOWER_KEY, -100, ENC), 7);
}
