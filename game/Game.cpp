/*
 * Keeps the player's progress in memory, derives battle values and prices from it, and links the
 * game to platform services. getInstance builds the single object, whose init loads the save,
 * computes the derived values and then settles the time spent away. Levels drive raw unit values
 * in the levelUp methods, and the update methods combine those with the current UnitBonus into the
 * values for battle. A change of level or bonus therefore needs the matching update call
 * afterwards. Big numbers are encoded in a global unit type that follows the language, so it is
 * set before loading and held numbers are converted when it changes.
 */
#include "game/Game.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/AudioManager.h"
#include "core/DataManager.h"
#include "core/LanguageCode.h"
#include "core/LocaleManager.h"
#include "core/bridge/CommonFunction.h"
#include "engine/base/Format.h"
#include "engine/base/WallClock.h"
#include "engine/platform/Application.h"
#include "engine/platform/LeaderboardPluginStandIn.h"
#include "engine/platform/ReviewPluginStandIn.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "game/AdSetup.h"
#include "game/CoinDrop.h"
#include "game/CommonListener.h"
#include "game/GameCenterListener.h"
#include "game/GameKeys.h"
#include "game/HeroTable.h"
#include "game/LevelGrowth.h"
#include "game/MusicTable.h"
#include "game/PluginRelay.h"
#include "game/SocialMediaPromotion.h"
#include "game/SocialShareListener.h"
#include "game/StoreReviewListener.h"
#include "game/TowerTable.h"
#include "game/TrillionDisplay.h"
#include "game/UnitBonus.h"

namespace
{
// The level part of speeds and spawn intervals counts steps of levels from
// level 10 up to level 250.
constexpr long LEVEL_PART_FIRST = 10;
constexpr long LEVEL_PART_LAST = 250;
constexpr long SPEED_STEP_LEVELS = 12;
constexpr double SPEED_PER_STEP = 0.01;
constexpr long INTERVAL_STEP_LEVELS = 20;
constexpr double INTERVAL_SECONDS_PER_STEP = 0.1;

constexpr float MAGIC_PRICE_GROWTH = 3.7f;
constexpr float SUMMON_PRICE_GROWTH = 2.4f;

constexpr int BIRTH_FLOORS_PER_LEVEL = 10;
// A save point past the top lands this far below the tower's last floor.
constexpr int BIRTH_FLOOR_BELOW_TOP = 19;

constexpr int HERO_LIMIT_BASE = 5;
constexpr int HERO_LIMIT_PER_LEVEL = 2;
constexpr int SUMMON_HEROES_BASE = 45;
constexpr int SUMMON_HEROES_PER_LEVEL = 5;
constexpr double SUMMON_HEROES_PER_ITEM_LEVEL = 0.05;

constexpr int RESET_FLOORS_FIRST = 11;
constexpr int RESET_FLOORS_PER_ROUND = 10;
constexpr int RESET_FLOORS_PER_DIAMOND = 10;

constexpr long OFFLINE_MIN_SECONDS = 15 * 60;
constexpr long OFFLINE_MAX_SECONDS = 6 * 60 * 60;
constexpr long SECONDS_PER_MINUTE = 60;
// Floors of a finished tower that the offline pay does not count.
constexpr int OFFLINE_FLOORS_SKIPPED_PER_TOWER = 5;

constexpr long DIAMOND_VIDEO_WAIT_SECONDS = 10 * 60;

constexpr int NO_TOWER = -1;

long wallSeconds()
{
    return static_cast<long>(engine::wallClock());
}

// Whole steps only: with 12 levels a step, level 21 gives 0, level 22 gives 1, and anything from
// 250 up gives 240 / 12 = 20. Levels below 10 give 0 too, because integer division rounds towards
// zero: (1 - 10) / 12 is 0.
long levelSteps(long level, long stepLevels)
{
    return (std::min(level, LEVEL_PART_LAST) - LEVEL_PART_FIRST) / stepLevels;
}

TrillionNumber fromText(std::string_view text)
{
    return TrillionNumber(std::string(text));
}
} // namespace

Game::Game(DataManager& store)
    : _store(store),
      _plugins(std::make_unique<PluginRelay>(*this, engine::ReviewPluginStandIn::instance(),
                                             engine::LeaderboardPluginStandIn::instance()))
{
}

// Defined where PluginRelay is a complete type, which unique_ptr needs in order to delete it.
Game::~Game() = default;

// Loads state without computing the values that include bonuses; updateGameValue has to follow.
// Units can be read before the reset count and the video hero level because readUnits rebuilds raw
// values only, and no bonus enters those.
void Game::readData()
{
    readFlagsAndClocks();
    readProgress();
    readRecords();
    readLevels();
    readUnits();
    _movieAdsHeroLevel = _store.loadInt(MOVIE_ADS_HERO_LV_KEY, 0);
    _resetCount = _store.loadInt(RESET_COUNT_KEY, 0);
    _partyHintShown = _store.loadFlag(PARTY_HINTS_KEY, false);
    _shopHintShown = _store.loadFlag(SHOP_HINTS_KEY, false);
    _itemHintShown = _store.loadFlag(ITEM_HINTS_KEY, false);
    _ownAdsShowCount = _store.loadInt(OWN_ADS_SHOW_COUNT_KEY, 0);
    _ownAdsTapped = _store.loadFlag(OWN_ADS_TAPPED_KEY, false);
    _ownAds2Tapped = _store.loadFlag(OWN_ADS_2_TAPPED_KEY, false);
}

void Game::readFlagsAndClocks()
{
    _solveSavePointBug = _store.loadFlag(SOLVE_SAVE_POINT_BUG_KEY, false);
    _openingFinished = _store.loadFlag(OP_FINISHED_KEY, false);
    _tutorialFinished = _store.loadFlag(TU_FINISHED_KEY, false);
    _tutorialIndex = _store.loadInt(TU_INDEX_KEY, -1);
    _soundOn = _store.loadFlag(SOUND_ON_OFF_KEY, true);
    _showRate = _store.loadFlag(SHOW_RATE_KEY, false);
    _rated = _store.loadFlag(RATE_KEY, false);
    _rateBonus = _store.loadText(RATE_BONUS_KEY, "0");

    // One clock reading serves as the base of the game clock and as the default for missing times.
    // The comparison further down relies on this: a missing video time comes back equal to now.
    const long now = wallSeconds();
    _clockBase = now;
    _clockElapsed = 0.0f;
    _lastSaveTime = _store.loadCount(LAST_SAVE_TIME_KEY, now);
    _lastMovieAdsTime = _store.loadCount(LAST_MOVIE_ADS_TIME_KEY, now);
    // The default of 0 lies far enough in the past that a new player need not wait for the first
    // diamond video.
    _movieGetDiamondTime = _store.loadCount(MOVIE_GET_DIAMOND_TIME_KEY, 0);
    // A new player's first coin video is timed from the first start.
    if (_lastMovieAdsTime == now)
        _store.saveCount(LAST_MOVIE_ADS_TIME_KEY, now);
}

void Game::readProgress()
{
    // -1 is a legal value here, so code that indexes TOTAL_FLOOR with it has to test or clamp it
    // first.
    _currTower = _store.loadIntInRange(CURR_TOWER_KEY, 0, NO_TOWER, TOWER_COUNT - 1);
    _lastTower = _store.loadIntInRange(LAST_TOWER_KEY, 0, 0, TOWER_COUNT - 1);
    _currTopFloor = _store.loadIntInRange(CURR_TOP_FLOOR_KEY, 1, 1, INT_MAX);
    // This is used as an exclusive bound, so TOWER_COUNT itself is allowed: canReset then adds the
    // floors of all towers.
    _topTower = _store.loadIntInRange(TOP_TOWER_KEY, 0, 0, TOWER_COUNT);
    _clearedTower = _store.loadIntInRange(KEY_CLEARED_TOWER, 0, 0, TOWER_COUNT);
    // 0 is no pending treasure box.
    _treasureFloor = _store.loadIntInRange(TREASURE_FLOOR_KEY, 0, 0, INT_MAX);
    _diamonds = _store.loadInt(DIAMOND_KEY, 0);
    _skipTickets = _store.loadInt(KEY_SKIP_TICKET, 3);
    // Coins are stored as decimal text because they can outgrow the built-in integers.
    _coins = _store.loadText(CURR_COIN_KEY, "0");
    _allRoundsCoins = _store.loadText(ALL_RD_TOTAL_COIN_KEY, "0");
    _roundCoins = _store.loadText(CURR_RD_TOTAL_COIN_KEY, "0");
    _towerCoins = _store.loadText(TOWER_TOTAL_COIN_KEY, "0");
}

void Game::readRecords()
{
    _allRoundsTopTower = _store.loadIntInRange(ALL_RD_TOP_TOWER_KEY, 0, 0, TOWER_COUNT - 1);
    _allRoundsTopTowerFloor = _store.loadIntInRange(ALL_RD_TOP_TOWER_FLOOR_KEY, 1, 1, INT_MAX);
    _totalClearTower = _store.loadInt(TOTAL_CLEAR_TOWER_KEY, 0);
    _totalSummonHero = _store.loadCount(TOTAL_SUMMON_HERO_KEY, 0);
    _allRoundsPlayTime = _store.loadCount(ALL_RD_TOTAL_PLAY_TIME_KEY, 0);
    _roundPlayTime = _store.loadCount(CURR_RD_TOTAL_PLAY_TIME_KEY, 0);
    _towerPlayTime = _store.loadCount(TOWER_TOTAL_PLAY_TIME_KEY, 0);
}

void Game::readLevels()
{
    for (int i = 0; i < MAGIC_COUNT; ++i)
        _magicLevels[i] =
            _store.loadIntInRange(DataManager::arrayKey(MAGIC_LV_KEY, i), 0, 0, INT_MAX);
    for (int i = 0; i < SUMMON_COUNT; ++i)
    {
        _summonLevels[i] =
            _store.loadIntInRange(DataManager::arrayKey(SUMMON_LV_KEY, i), 0, 0, INT_MAX);
        _summonCooldowns[i] =
            _store.loadWholeSeconds(DataManager::arrayKey(SUMMON_COOLDOWN_KEY, i));
        _summonActiveTimes[i] =
            _store.loadWholeSeconds(DataManager::arrayKey(SUMMON_ACTIVE_KEY, i));
    }
    for (int i = 0; i < ITEM_COUNT; ++i)
        _itemLevels[i] =
            _store.loadIntInRange(DataManager::arrayKey(ITEM_LV_KEY, i), 0, 0, INT_MAX);
}

void Game::readUnits()
{
    // The raw values are rebuilt from the levels, so loading again gives the same state.
    for (int type = 0; type < SOLDIER_TYPE_COUNT; ++type)
    {
        // levelUpSoldier adds to the present level, so without this reset a second load would turn
        // a saved level 40 into 80.
        _soldierLevels[type] = 0;
        levelUpSoldier(type,
                       _store.loadLongAtLeast(DataManager::arrayKey(SOLDIER_LV_KEY, type), 0, 0));
    }
    // The hero starts at level 1, not 0, hence one step fewer than the saved level: a saved 25 is
    // 1 plus 24 steps.
    _heroLevel = 1;
    levelUpHero(_store.loadLongAtLeast(HERO_LV_KEY, 1, 1) - 1);
}

// Writes the values that change continually during play. Tower, floor and unit levels are not
// among them, so code that changes those has to save them itself. The time written here is where
// the next start begins to count the absence.
void Game::autoSave()
{
    _store.saveCount(LAST_SAVE_TIME_KEY, wallSeconds());
    _store.saveText(CURR_COIN_KEY, _coins.toNumString());
    _store.saveInt(DIAMOND_KEY, _diamonds);
    _store.saveInt(KEY_SKIP_TICKET, _skipTickets);
    _store.saveText(ALL_RD_TOTAL_COIN_KEY, _allRoundsCoins.toNumString());
    _store.saveText(CURR_RD_TOTAL_COIN_KEY, _roundCoins.toNumString());
    _store.saveText(TOWER_TOTAL_COIN_KEY, _towerCoins.toNumString());
    _store.saveCount(ALL_RD_TOTAL_PLAY_TIME_KEY, _allRoundsPlayTime);
    _store.saveCount(CURR_RD_TOTAL_PLAY_TIME_KEY, _roundPlayTime);
    _store.saveCount(TOWER_TOTAL_PLAY_TIME_KEY, _towerPlayTime);
    _store.saveCount(TOTAL_SUMMON_HERO_KEY, _totalSummonHero);
    for (int i = 0; i < SUMMON_COUNT; ++i)
    {
        _store.saveFloat(DataManager::arrayKey(SUMMON_COOLDOWN_KEY, i), _summonCooldowns[i]);
        _store.saveFloat(DataManager::arrayKey(SUMMON_ACTIVE_KEY, i), _summonActiveTimes[i]);
    }
    _store.saveInt(RESET_COUNT_KEY, _resetCount);
}

// Saves the cleared values at once, so a restart before the next autoSave cannot bring the old
// round's totals back.
void Game::resetEachRoundRecord()
{
    _roundCoins = std::string("0");
    _store.saveText(CURR_RD_TOTAL_COIN_KEY, _roundCoins.toNumString());
    _roundPlayTime = 0;
    _store.saveCount(CURR_RD_TOTAL_PLAY_TIME_KEY, _roundPlayTime);
}

// All three raw values grow from the old level, so the level must move last. Raising it earlier
// would make the later calls start their growth n levels too high.
void Game::levelUpHero(long n)
{
    _rawHeroHP = levelUpHeroHp(_rawHeroHP, _heroLevel, n);
    _rawHeroAttack = levelUpHeroAtk(_rawHeroAttack, _heroLevel, n);
    _rawHeroPrice = levelUpHeroPrice(_rawHeroPrice, _heroLevel, n);
    _heroLevel += n;
}

// This and the similar methods below take the raw value and level as arguments and change no
// state, so they can also work out a level-up that is not carried out.
TrillionNumber Game::levelUpHeroHp(TrillionNumber raw, long level, long n) const
{
    return LevelGrowth::heroValue(HERO_HP, HERO_VALUE_GROWTH, raw, level, n);
}

TrillionNumber Game::levelUpHeroAtk(TrillionNumber raw, long level, long n) const
{
    return LevelGrowth::heroValue(HERO_ATTK, HERO_VALUE_GROWTH, raw, level, n);
}

TrillionNumber Game::levelUpHeroPrice(TrillionNumber raw, long level, long n) const
{
    return LevelGrowth::heroValue(HERO_PRICE, HERO_PRICE_GROWTH, raw, level, n);
}

void Game::levelUpSoldier(int type, long n)
{
    const long level = _soldierLevels[type];
    _rawSoldierHP[type] = levelUpSoldierHp(type, _rawSoldierHP[type], level, n);
    _rawSoldierAttack[type] = levelUpSoldierAtk(type, _rawSoldierAttack[type], level, n);
    _rawSoldierPrice[type] = levelUpSoldierPrice(type, _rawSoldierPrice[type], level, n);
    // Uses the level read at the start, before the growth calls; as with the hero, the stored
    // level changes only after the values are done.
    _soldierLevels[type] = level + n;
}

TrillionNumber Game::levelUpSoldierHp(int type, TrillionNumber raw, long level, long n) const
{
    return LevelGrowth::soldierValue(SOLDIER_HP_BASE[type], SOLDIER_HP_MULTIPLIER,
                                     SOLDIER_HP_GROWTH, raw, level, n);
}

TrillionNumber Game::levelUpSoldierAtk(int type, TrillionNumber raw, long level, long n) const
{
    return LevelGrowth::soldierValue(SOLDIER_ATTK_BASE[type], SOLDIER_ATTK_MULTIPLIER,
                                     SOLDIER_ATTK_GROWTH, raw, level, n);
}

TrillionNumber Game::levelUpSoldierPrice(int type, TrillionNumber raw, long level, long n) const
{
    return LevelGrowth::soldierValue(SOLDIER_PRICE_BASE[type], SOLDIER_PRICE_MULTIPLIER,
                                     SOLDIER_PRICE_GROWTH, raw, level, n);
}

// Refreshes the values that include bonuses from the raw ones. The raw values stay untouched, so
// repeated calls do not stack the bonus.
void Game::updateHeroValue()
{
    _heroHP = calHeroHP();
    _heroAttack = calHeroAttk();
    _heroPrice = calHeroPrice();
    _heroSpeed = calHeroSpeed(_heroLevel);
}

TrillionNumber Game::calHeroHP() const
{
    const UnitBonus bonus = currentBonus();
    return _rawHeroHP * bonus.heroHp() * bonus.newRound();
}

TrillionNumber Game::calHeroAttk() const
{
    const UnitBonus bonus = currentBonus();
    TrillionNumber attack = _rawHeroAttack * bonus.heroAttack();
    // With this magic the hero gains a share of the attack of soldier types at level 1 or higher.
    // The sum starts from raw values rather than _soldierAttack, because updateArmyValue refreshes
    // the hero before the soldiers. A soldier's level-up can therefore change the hero's attack
    // too, which makes updateHeroValue necessary after it.
    if (_magicLevels[MAGIC_SOLDIER_SHARE] > 0)
    {
        TrillionNumber soldiers;
        for (int type = 0; type < SOLDIER_TYPE_COUNT; ++type)
            if (_soldierLevels[type] >= 1)
                soldiers += _rawSoldierAttack[type] * bonus.soldierAttack() * bonus.newRound();
        attack += soldiers * bonus.soldierShare();
    }
    return attack * bonus.newRound();
}

TrillionNumber Game::calHeroPrice() const
{
    return _rawHeroPrice;
}

float Game::calHeroSpeed(long level) const
{
    // At level 130 this is (130 - 10) / 12 = 10 steps, a factor of 1.1; from level 250 it stays at
    // 1.2.
    const double levelPart = 1.0 + SPEED_PER_STEP * levelSteps(level, SPEED_STEP_LEVELS);
    return static_cast<float>(levelPart) * currentBonus().speed();
}

void Game::updateSoldierValue(int type)
{
    _soldierHP[type] = calSoldierHP(type);
    _soldierAttack[type] = calSoldierAttk(type);
    _soldierPrice[type] = calSoldierPrice(type);
    _soldierSpeeds[type] = calSoldierSpeed(type, _soldierLevels[type]);
    _soldierIntervals[type] = calSoldierAppearRate(type, _soldierLevels[type]);
}

TrillionNumber Game::calSoldierHP(int type) const
{
    const UnitBonus bonus = currentBonus();
    return _rawSoldierHP[type] * bonus.soldierHp() * bonus.newRound();
}

TrillionNumber Game::calSoldierAttk(int type) const
{
    const UnitBonus bonus = currentBonus();
    return _rawSoldierAttack[type] * bonus.soldierAttack() * bonus.newRound();
}

TrillionNumber Game::calSoldierPrice(int type) const
{
    return _rawSoldierPrice[type] * currentBonus().soldierPriceDiscount();
}

float Game::calSoldierSpeed(int type, long level) const
{
    // The level part adds to the type's own speed rather than scaling it.
    const double speed =
        SOLDIER_SPEED_BASE[type] + SPEED_PER_STEP * levelSteps(level, SPEED_STEP_LEVELS);
    return static_cast<float>(speed) * currentBonus().speed();
}

// The result is a time in seconds between spawns, so smaller means more soldiers. Level 110 gives
// 5 steps and takes off 0.5 seconds; the level cap limits the cut to 12 steps, or 1.2 seconds. The
// bonus is a pace, so it divides: a pace of 2 halves the interval.
float Game::calSoldierAppearRate(int type, long level) const
{
    const double seconds = SOLDIER_APPEAR_RATE_BASE[type] -
                           INTERVAL_SECONDS_PER_STEP * levelSteps(level, INTERVAL_STEP_LEVELS);
    return (1.0f / currentBonus().spawnPace()) * static_cast<float>(seconds);
}

void Game::updateArmyValue()
{
    updateHeroValue();
    for (int type = 0; type < SOLDIER_TYPE_COUNT; ++type)
        updateSoldierValue(type);
}

void Game::updateBirthFloor()
{
    // Magic level 3 starts units on floor 31. In a tower of 100 floors, level 10 would give 101,
    // which is past the top, and the start falls back to 100 - 19 = 81.
    int floor = BIRTH_FLOORS_PER_LEVEL * _magicLevels[MAGIC_BIRTH_FLOOR] + 1;
    // Tower -1 (none chosen) has no top to cap against.
    if (_currTower >= 0 && _currTower < TOWER_COUNT && floor > TOTAL_FLOOR[_currTower])
        floor = TOTAL_FLOOR[_currTower] - BIRTH_FLOOR_BELOW_TOP;
    _birthFloor = floor;
}

// Depends on a running timer as well as on levels, so it has to be called again when the summon
// starts or ends, not only after a purchase.
void Game::updateMaxHero()
{
    int heroes = HERO_LIMIT_PER_LEVEL * _magicLevels[MAGIC_HERO_LIMIT] + HERO_LIMIT_BASE;
    if (_summonActiveTimes[SUMMON_HERO_LIMIT] > 0.0f)
    {
        // With magic level 4 the base is 2 x 4 + 5 = 13. Summon level 2 and item level 10 add (5 x
        // 2 + 45) x 1.5 = 82.5, and the sum of 95.5 is cut to 95.
        const double summoned =
            (SUMMON_HEROES_PER_LEVEL * _summonLevels[SUMMON_HERO_LIMIT] + SUMMON_HEROES_BASE) *
            (1.0 + SUMMON_HEROES_PER_ITEM_LEVEL * _itemLevels[ITEM_SUMMON_HERO_LIMIT]);
        heroes = static_cast<int>(static_cast<float>(heroes) + static_cast<float>(summoned));
    }
    _maxHeroes = heroes;
}

// Rebuilds the price from its base instead of raising the old one, so extra calls do no harm. At
// level 2 the price is the base times 3.7 twice, about 13.7 times as much.
void Game::updateMagicPrice(int magic)
{
    TrillionNumber price = fromText(MAGIC_BASE_PRICE[magic]);
    // The new-round magic keeps its price.
    if (magic != MAGIC_NEW_ROUND)
        for (int level = 0; level < _magicLevels[magic]; ++level)
            price *= MAGIC_PRICE_GROWTH;
    _magicPrices[magic] = price;
}

void Game::updateSummonPrice(int summon)
{
    TrillionNumber price = fromText(SUMMON_BASE_PRICE[summon]);
    for (int level = 0; level < _summonLevels[summon]; ++level)
        price *= SUMMON_PRICE_GROWTH;
    _summonPrices[summon] = price;
}

// Brings the derived values up to date after loading. The steps read levels, counts, timers and
// raw values but not each other's results, so their order is free.
void Game::updateGameValue()
{
    updateArmyValue();
    updateBirthFloor();
    updateMaxHero();
    for (int magic = 0; magic < MAGIC_COUNT; ++magic)
        updateMagicPrice(magic);
    for (int summon = 0; summon < SUMMON_COUNT; ++summon)
        updateSummonPrice(summon);
}

// Besides answering, this stores the diamond reward for the present climb in _resetReward, so call
// it before reading that field.
bool Game::canReset()
{
    int floors = _currTopFloor;
    for (int tower = 0; tower < std::clamp(_topTower, 0, TOWER_COUNT); ++tower)
        floors += TOTAL_FLOOR[tower];
    // With 35 floors climbed the reward is 34 / 10 = 3 diamonds. After two resets the bar is 10 x
    // 2 + 11 = 31, which 35 passes and exactly 31 does not.
    _resetReward = (floors - 1) / RESET_FLOORS_PER_DIAMOND;
    return floors > RESET_FLOORS_PER_ROUND * _resetCount + RESET_FLOORS_FIRST;
}

// Changes memory only: the levels are not saved here, and the values with bonuses stay old until
// updateArmyValue runs.
void Game::resetAllUnit()
{
    _heroLevel = 1;
    _rawHeroHP = 0L;
    _rawHeroAttack = 0L;
    _rawHeroPrice = 0L;
    // A level-up by 0 leaves the level at 1 but passes the zeroed raw values through LevelGrowth,
    // the same call readUnits makes for a saved level of 1.
    levelUpHero(0);
    for (int type = 0; type < SOLDIER_TYPE_COUNT; ++type)
    {
        _soldierLevels[type] = 0;
        _rawSoldierHP[type] = 0L;
        _rawSoldierAttack[type] = 0L;
        _rawSoldierPrice[type] = 0L;
        levelUpSoldier(type, 0);
    }
}

// Settles the time since the save time that was loaded at the start: summon timers run down by the
// full absence, while coins are paid only from 15 minutes on. The pay goes to _pendingCoins and is
// not added to _coins here.
void Game::actionDuringSleep()
{
    const long now = wallSeconds();
    const long away = now - _lastSaveTime;
    // Saved before the test for a clock set back, so the next absence is measured from the new
    // clock even when this one pays nothing.
    _store.saveCount(LAST_SAVE_TIME_KEY, now);
    // A clock set back pays nothing and leaves the timers as they are.
    if (away < 0)
        return;
    const bool summonEnded = runDownSummons(static_cast<float>(away));
    if (away >= OFFLINE_MIN_SECONDS)
    {
        // Whole minutes count: 1000 seconds pay 16 of them, and eight hours pay no more than the
        // six-hour limit of 360.
        const long paidMinutes = std::min(away, OFFLINE_MAX_SECONDS) / SECONDS_PER_MINUTE;
        _pendingCoins = CoinDrop::ofFloor(offlineFloor()) * static_cast<float>(paidMinutes);
    }
    // An effect that ran out while away must not keep its bonus.
    if (summonEnded)
    {
        updateMaxHero();
        updateArmyValue();
    }
}

// Seconds left until the next diamond video; 0 or less means it can play. It runs on the start
// time plus the elapsed play time, not on a fresh reading of the system clock. A video taken at
// 1000 with the game clock at 1200 leaves 1000 + 600 - 1200 = 400.
long Game::getMovieCanPlayDiffTime() const
{
    const long gameClock = _clockBase + static_cast<long>(_clockElapsed);
    return _movieGetDiamondTime + DIAMOND_VIDEO_WAIT_SECONDS - gameClock;
}

bool Game::needPushForMovieCanPlay() const
{
    return getMovieCanPlayDiffTime() > 0;
}

// Built anew on each call, so the cal methods see level changes at once and there is no cached
// bonus to refresh.
UnitBonus Game::currentBonus() const
{
    return UnitBonus(_magicLevels, _itemLevels, _resetCount, _movieAdsHeroLevel);
}

bool Game::runDownSummons(float seconds)
{
    bool ended = false;
    for (int i = 0; i < SUMMON_COUNT; ++i)
    {
        _summonCooldowns[i] = std::max(_summonCooldowns[i] - seconds, 0.0f);
        const bool wasActive = _summonActiveTimes[i] > 0.0f;
        _summonActiveTimes[i] = std::max(_summonActiveTimes[i] - seconds, 0.0f);
        // The exact comparison with 0 works because max returns precisely 0.0f for a timer that
        // has run out. Timers that were already at 0 do not count as ended.
        ended = ended || (wasActive && _summonActiveTimes[i] == 0.0f);
    }
    return ended;
}

int Game::offlineFloor() const
{
    // Paid as if standing one floor below the top, with every finished tower
    // counted short of its last floors.
    int floor = std::max(_currTopFloor - 1, 1);
    // On floor 8 of tower 1, with 50 floors in tower 0, the pay is that of floor 7 + 45 = 52. The
    // clamp makes a tower of -1 add nothing.
    for (int tower = 0; tower < std::clamp(_currTower, 0, TOWER_COUNT); ++tower)
        floor += TOTAL_FLOOR[tower] - OFFLINE_FLOORS_SKIPPED_PER_TOWER;
    return floor;
}

namespace
{
// Asked of a service before the application has set any: nothing happens.
GameServices NO_SERVICES;

constexpr const char* SHARE_TITLE = "Title";
constexpr const char* SHARE_DESCRIPTION = "Desc";
constexpr const char* SHARE_PICTURE = "share.png";
constexpr int SHARE_NUMBER = -1;

constexpr const char* CHINESE_FONT = "fonts/msjhbd.ttc";
constexpr const char* DEFAULT_FONT = "fonts/Hiragino Kaku Gothic ProN W6.otf";
constexpr int FONT_KIND_JAPANESE = 0;
constexpr int FONT_KIND_CHINESE = 1;
constexpr int FONT_KIND_OTHER = 2;
constexpr float CHINESE_FONT_OFFSET_Y = 8.0f;
constexpr float CHINESE_LABEL_GAP = 0.0f;
constexpr float DEFAULT_FONT_OFFSET_Y = 11.0f;
constexpr float DEFAULT_LABEL_GAP = 5.0f;

constexpr int INTERSTITIAL_EVERY = 10;
constexpr float TALL_SCREEN_RATIO = 16.0f / 9.0f;

constexpr const char* STORE_PAGE = "/store/apps/details?id=%s";

UnitSeparatorType unitTypeOf(int lang)
{
    return lang == LanguageCode::JAPANESE ? UnitSeparatorType::Japanese
                                          : UnitSeparatorType::English;
}

// Digits a number holds in the unit system: 32 groups of 3 or 4.
std::size_t digitCapacity(UnitSeparatorType type)
{
    const std::size_t groupDigits = type == UnitSeparatorType::Japanese ? 4 : 3;
    return groupDigits * static_cast<std::size_t>(TrillionNumber::GROUP_COUNT);
}
} // namespace

std::unique_ptr<Game> Game::_instance;
GameServices* Game::_services = nullptr;

// The object is stored in _instance before it is set up, so a nested call during setup returns it
// instead of building a second one. The shared callback is cleared first and set again at the end
// of init. setLangFonts comes before init so that the unit type is in place when saved numbers are
// read.
Game* Game::getInstance()
{
    if (_instance)
        return _instance.get();
    _instance = std::make_unique<Game>(*DataManager::getInstance());
    _instance->fixScreenConstants();
    std::srand(static_cast<unsigned int>(engine::wallClock()));
    CommonFunction::getInstance()->setCommonCallback(nullptr);
    _instance->setLangFonts(LocaleManager::getInstance()->getLanguage());
    _instance->init();
    return _instance.get();
}

void Game::destroyInstance()
{
    // The plug-ins outlive the object and must not call back into it.
    if (_instance)
        _instance->_plugins->releasePlugins();
    _instance.reset();
}

// The caller keeps ownership, and the object must outlive its use here. Set it before the first
// getInstance, because init logs in and sets up the ads through it.
void Game::setServices(GameServices* services)
{
    _services = services;
}

GameServices& Game::services()
{
    return _services ? *_services : NO_SERVICES;
}

void Game::fixScreenConstants()
{
    const engine::Director& director = engine::Director::instance();
    const engine::Vec2 origin = director.visibleOrigin();
    const engine::Size visible = director.visibleSize();
    SCREEN_BASE_SIZE = engine::Size(640.0f, 960.0f);
    // This is the far corner of the visible area measured from 0, not its extent: an origin of 20
    // and a width of 600 give 620, while the centre lies at 320.
    SCREEN_SIZE = engine::Size(origin.x + visible.width, origin.y + visible.height);
    SCREEN_CENTER = engine::Vec2(origin.x + visible.width * 0.5f, origin.y + visible.height * 0.5f);
    SCREEN_GL_SIZE = director.view() ? director.view()->frameSize() : visible;
}

void Game::init()
{
    if (_initialized)
        return;
    // Set before the work starts, so a nested call to init returns at once.
    _initialized = true;
    AudioManager* audio = AudioManager::getInstance();
    for (std::string_view music : SOUND_BGM)
        audio->preloadBgm(std::string(music));
    _plugins->initPlugins();
    setUpPlatform();
    services().logIn();
    AdSetup::run(services(), LanguageCode::device());
    // Has to come before readData, because numbers loaded from text are encoded in the unit type
    // that is set at that moment.
    TrillionNumber::init(unitTypeOf(LocaleManager::getInstance()->getLanguage()));
    readData();
    // Derived values must exist before the absence is settled, which may then recompute some of
    // them when a summon has run out.
    updateGameValue();
    // Until both the opening and the tutorial are finished, time away neither pays coins nor runs
    // down summon timers.
    if (_tutorialFinished && _openingFinished)
        actionDuringSleep();
    _resetReward = 0;
    _firstMovieButton = true;
    _interstitialCounter = 0;
    // A damaged counter starts again from the first launch.
    _ownAdsShowCount = _store.loadIntInRange(OWN_ADS_SHOW_COUNT_KEY, 0, 0, INT_MAX - 1) + 1;
    // The upper limit of INT_MAX - 1 on the loaded count leaves room for the one added to it.
    _store.saveInt(OWN_ADS_SHOW_COUNT_KEY, _ownAdsShowCount);
    _towerReady = false;
    _towerCleared = false;
    _battleStopped = false;
    // Registered once loading is complete, so that a platform callback does not reach listeners
    // through a half-loaded game.
    CommonFunction::getInstance()->setCommonCallback(&Game::onCommonCallback);
    _interstitialOnResume = false;
}

void Game::setUpPlatform()
{
    CommonFunction* bridge = CommonFunction::getInstance();
    bridge->initLoadingIndicator();
    bridge->initGameShare();
    bridge->setGameShareInfo(SHARE_TITLE, SHARE_DESCRIPTION,
                             services().setting(GameServices::Setting::ShareUrl), SHARE_PICTURE,
                             SHARE_NUMBER);
}

void Game::setLangFonts(int lang)
{
    if (lang == LanguageCode::TRADITIONAL_CHINESE || lang == LanguageCode::SIMPLIFIED_CHINESE)
    {
        _fontKind = FONT_KIND_CHINESE;
        _fontPath = CHINESE_FONT;
        _fontOffsetY = CHINESE_FONT_OFFSET_Y;
        _labelGap = CHINESE_LABEL_GAP;
    }
    else
    {
        _fontKind = lang == LanguageCode::JAPANESE ? FONT_KIND_JAPANESE : FONT_KIND_OTHER;
        _fontPath = DEFAULT_FONT;
        _fontOffsetY = DEFAULT_FONT_OFFSET_Y;
        _labelGap = DEFAULT_LABEL_GAP;
    }
    // The grouping of digits follows the language, so numbers already held must be converted
    // together with the fonts.
    reencodeBigNumbers(unitTypeOf(lang));
}

// Converts numbers to another unit type in three passes: all are written out as text under the old
// type, the global type is switched, and all are read back under the new one. Switching any
// earlier would misread those not yet written out. A TrillionNumber field added to Game must join
// this list.
void Game::reencodeBigNumbers(UnitSeparatorType type)
{
    std::vector<TrillionNumber*> numbers;
    for (TrillionNumber& price : _magicPrices)
        numbers.push_back(&price);
    for (TrillionNumber& price : _summonPrices)
        numbers.push_back(&price);
    for (TrillionNumber* number :
         {&_coins, &_roundCoins, &_allRoundsCoins, &_towerCoins, &_heroHP, &_heroAttack,
          &_heroPrice, &_rawHeroHP, &_rawHeroAttack, &_rawHeroPrice})
        numbers.push_back(number);
    for (std::size_t soldier = 0; soldier < _soldierHP.size(); ++soldier)
        for (TrillionNumber* number :
             {&_soldierHP[soldier], &_soldierAttack[soldier], &_soldierPrice[soldier],
              &_rawSoldierHP[soldier], &_rawSoldierAttack[soldier], &_rawSoldierPrice[soldier]})
            numbers.push_back(number);
    numbers.push_back(&_pendingCoins);
    numbers.push_back(&_rateBonus);

    std::vector<std::string> texts;
    texts.reserve(numbers.size());
    for (const TrillionNumber* number : numbers)
        texts.push_back(number->toNumString());
    TrillionNumber::setUnitType(type);
    // A value beyond what the new system holds keeps as much as it can rather
    // than its lowest digits.
    const std::size_t capacity = digitCapacity(type);
    // English units hold 32 x 3 = 96 digits and Japanese units 32 x 4 = 128, so a value of 100
    // digits moved to English becomes 96 nines.
    for (std::size_t i = 0; i < numbers.size(); ++i)
        *numbers[i] = texts[i].size() > capacity ? std::string(capacity, '9') : texts[i];
}

bool Game::isDebugMode() const
{
    return _mode == GameMode::Debug || _mode == GameMode::DebugAndCheat;
}

bool Game::isCheatMode() const
{
    return _mode == GameMode::Cheat || _mode == GameMode::DebugAndCheat;
}

bool Game::isHintMode() const
{
    return _mode == GameMode::Hint;
}

std::string Game::getLanguage() const
{
    // Goes by the device's language, which may differ from the one LocaleManager holds.
    const int device = LanguageCode::device();
    if (device == LanguageCode::TRADITIONAL_CHINESE)
        return "cn";
    if (device == LanguageCode::JAPANESE)
        return "ja";
    return "en";
}

void Game::onCommonCallback(const std::string& key, const std::string& value)
{
    // Reads _instance directly, because getInstance would build a new game when a callback arrives
    // after destroyInstance.
    Game* game = _instance.get();
    if (!game)
        return;
    // The key is tested only if the matching listener is set; otherwise the event moves on and can
    // end at the common listener. A share result other than "1" counts as failed.
    if (game->_socialShareListener && key.find("GameShare") != std::string::npos)
    {
        if (value == "1")
            game->_socialShareListener->onSocialShareSuccess();
        else
            game->_socialShareListener->onSocialShareFailed();
        return;
    }
    if (game->_gameCenterListener && key.find("GameCenter_Rank") != std::string::npos)
    {
        // Extraction leaves 0 for no number and the nearest int for one beyond int.
        std::istringstream in(value);
        int rank = 0;
        in >> rank;
        game->_gameCenterListener->onGameCenterRank(key, rank);
        return;
    }
    if (game->_commonListener)
        game->_commonListener->onCommonCallback(key, value);
}

void Game::showSocialMediaPromotion()
{
    SocialMediaPromotion::show();
}

// Nine calls only count, and the tenth asks for the advertisement and starts the count again,
// whatever comes of the request.
void Game::showInterstitial()
{
    ++_interstitialCounter;
    if (_interstitialCounter < INTERSTITIAL_EVERY)
        return;
    services().showInterstitial(true, false);
    _interstitialCounter = 0;
}

void Game::setTrillionImg(engine::Label** labels, engine::Sprite** units, const std::string& prefix,
                          int count, const TrillionNumber& value, bool leftAligned,
                          engine::Sprite* tail) const
{
    TrillionDisplay::show(labels, units, prefix, count, value, leftAligned, tail);
}

bool Game::isTallScreenSize() const
{
    // A screen of 720 by 1280 is exactly 16:9 and counts as tall; 640 by 960, at 1.5, does not.
    return SCREEN_SIZE.height / SCREEN_SIZE.width >= TALL_SCREEN_RATIO;
}

void Game::startProcess()
{
    services().mayPause();
}

void Game::review()
{
    const std::string address =
        services().setting(GameServices::Setting::StoreUrl) +
        engine::format(STORE_PAGE, CommonFunction::getInstance()->getPackageName().c_str());
    services().mayPause();
    if (engine::Application* application = engine::Application::instance())
        application->openURL(address);
    // Tells the listener that the store page was requested, not that a rating was given; it is
    // told even if there is no application object to open the page.
    if (_storeReviewListener)
        _storeReviewListener->onStoreReviewRate();
}
