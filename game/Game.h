#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/TrillionNumber.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "game/GameMode.h"
#include "game/GameServices.h"
#include "game/GameStore.h"
#include "game/ItemTable.h"
#include "game/ShopTable.h"
#include "game/SoldierTable.h"

class DataManager;
class UnitBonus;
class CommonListener;
class GameCenterListener;
class SocialShareListener;
class StoreReviewListener;
class PluginRelay;
namespace engine
{
class Label;
class Sprite;
} // namespace engine

// The whole state of a player's game: every value kept across launches and the
// values derived from it. Scenes, panels and the battle read and write the
// fields directly; whoever changes a stored field saves it under its key
// (game/GameKeys.h), and whoever changes a level, an item or a summon calls the
// matching update at once, since nothing is recomputed implicitly.
//
// Counts of seconds come from engine::wallClock(). The store is the caller's
// and outlives the object. Game thread only.
class Game final
{
public:
    explicit Game(DataManager& store);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The single object: the first call creates it over the process-wide save
    // store, fixes the screen constants, seeds rand(), chooses the fonts of the
    // chosen language and runs init(). Never null.
    static Game* getInstance();
    // Destroys the object; the next getInstance starts it again.
    static void destroyInstance();
    // The one-time start-up: audio, plug-ins, share, device login, ads by the
    // device language, the unit system, the save store, the offline credit and
    // the launch counter. Later calls do nothing.
    void init();
    // The services of the layers above, set by the application before the
    // first getInstance; the default one does nothing. Not owned; null
    // restores the default.
    static void setServices(GameServices* services);
    [[nodiscard]] static GameServices& services();

    // Fonts and the number unit system of a LanguageCode; every big number of
    // the state keeps its value across a change of the unit system.
    void setLangFonts(int lang);
    void setMode(GameMode mode)
    {
        _mode = mode;
    }
    [[nodiscard]] GameMode getMode() const
    {
        return _mode;
    }
    [[nodiscard]] bool isDebugMode() const;
    [[nodiscard]] bool isCheatMode() const;
    [[nodiscard]] bool isHintMode() const;
    // The device language as "ja", "cn" or "en".
    [[nodiscard]] std::string getLanguage() const;

    // Routes a callback of the Java side to the share, rank or common listener.
    static void onCommonCallback(const std::string& key, const std::string& value);
    void setCommonListener(CommonListener* listener)
    {
        _commonListener = listener;
    }
    void setSocialShareListener(SocialShareListener* listener)
    {
        _socialShareListener = listener;
    }
    void setGameCenterListener(GameCenterListener* listener)
    {
        _gameCenterListener = listener;
    }
    void setStoreReviewListener(StoreReviewListener* listener)
    {
        _storeReviewListener = listener;
    }
    // The link prompt for the game's social media, at most three times, each at
    // least one, two and three days after the one before; never in Japan.
    void showSocialMediaPromotion();
    // Every tenth call shows an interstitial.
    void showInterstitial();
    // Shows value in the caller's count digit labels and unit sprites (frames
    // "<prefix>_NN.png"), highest group first; tail is required right-aligned.
    void setTrillionImg(engine::Label** labels, engine::Sprite** units, const std::string& prefix,
                        int count, const TrillionNumber& value, bool leftAligned,
                        engine::Sprite* tail = nullptr) const;
    // A visible area of at least 16:9.
    [[nodiscard]] bool isTallScreenSize() const;
    void startProcess();
    void stopProcess() {}
    void logInFacebook() {}
    void logOutFacebook() {}
    void calcTrillionAfterSleep() {}
    // Opens the app's page in the platform store.
    void review();
    // The save store of this state, for the parts that save what they change.
    [[nodiscard]] GameStore& store()
    {
        return _store;
    }
    // The leaderboard and review plug-ins' wrappers and event forwarding.
    [[nodiscard]] PluginRelay& plugins() const
    {
        return *_plugins;
    }

    // Screen constants in design points, read by every layout: the design size,
    // the top-right corner and the centre of the visible area, and the frame
    // size of the drawing surface. Set once at start-up.
    static inline engine::Size SCREEN_BASE_SIZE{640.0f, 960.0f};
    static inline engine::Size SCREEN_SIZE;
    static inline engine::Vec2 SCREEN_CENTER;
    static inline engine::Size SCREEN_GL_SIZE;

    // Persistence. readData loads every stored value, bringing a damaged one
    // into its valid range (and storing the corrected value); it does not
    // compute the derived values: follow it with updateGameValue().
    void readData();
    // Writes the values that change during play: coins, coin totals, play
    // times, summon timers, diamonds, tickets, reset count and the save time.
    void autoSave();
    void resetEachRoundRecord();

    // Raw hero values: levelUpHero raises the level by n and regrows them; the
    // three others answer the raw value of level + n grown from raw at level.
    void levelUpHero(long n);
    [[nodiscard]] TrillionNumber levelUpHeroHp(TrillionNumber raw, long level, long n) const;
    [[nodiscard]] TrillionNumber levelUpHeroAtk(TrillionNumber raw, long level, long n) const;
    [[nodiscard]] TrillionNumber levelUpHeroPrice(TrillionNumber raw, long level, long n) const;

    // The soldier counterparts, for type 0..26; level 0 is not owned.
    void levelUpSoldier(int type, long n);
    [[nodiscard]] TrillionNumber levelUpSoldierHp(int type, TrillionNumber raw, long level,
                                                  long n) const;
    [[nodiscard]] TrillionNumber levelUpSoldierAtk(int type, TrillionNumber raw, long level,
                                                   long n) const;
    [[nodiscard]] TrillionNumber levelUpSoldierPrice(int type, TrillionNumber raw, long level,
                                                     long n) const;

    // Finals after the bonuses of magics, items and new rounds.
    void updateHeroValue();
    [[nodiscard]] TrillionNumber calHeroHP() const;
    [[nodiscard]] TrillionNumber calHeroAttk() const;
    [[nodiscard]] TrillionNumber calHeroPrice() const;
    [[nodiscard]] float calHeroSpeed(long level) const;
    void updateSoldierValue(int type);
    [[nodiscard]] TrillionNumber calSoldierHP(int type) const;
    [[nodiscard]] TrillionNumber calSoldierAttk(int type) const;
    [[nodiscard]] TrillionNumber calSoldierPrice(int type) const;
    [[nodiscard]] float calSoldierSpeed(int type, long level) const;
    // Seconds between two spawns of the type at that level.
    [[nodiscard]] float calSoldierAppearRate(int type, long level) const;
    void updateArmyValue();

    void updateBirthFloor();
    void updateMaxHero();
    void updateMagicPrice(int magic);
    void updateSummonPrice(int summon);
    // Every derived value at once.
    void updateGameValue();

    // Whether a new round may start; also sets _resetReward.
    bool canReset();
    // Hero and soldiers back to their first levels; the finals are left to the
    // caller's updateGameValue().
    void resetAllUnit();
    // Credits the time away since the last save: summon timers run down and,
    // after 15 minutes or more, _pendingCoins holds the coins of up to 6 hours.
    void actionDuringSleep();
    // Seconds until the diamond reward video may play again; 0 or less: now.
    [[nodiscard]] long getMovieCanPlayDiffTime() const;
    [[nodiscard]] bool needPushForMovieCanPlay() const;

    bool _openingFinished = false;
    bool _tutorialFinished = false;
    int _tutorialIndex = -1;
    bool _towerReady = false;
    bool _towerCleared = false;
    bool _battleStopped = false;
    int _currTower = 0; // 0..7; -1 when none is chosen
    int _lastTower = 0;
    int _currTopFloor = 1;
    int _birthFloor = 1;
    int _treasureFloor = 0;
    int _topTower = 0; // 0..8, 8 once every tower is cleared
    int _clearedTower = 0;
    int _maxHeroes = 0;
    std::array<int, MAGIC_COUNT> _magicLevels{};
    std::array<TrillionNumber, MAGIC_COUNT> _magicPrices{};
    std::array<int, SUMMON_COUNT> _summonLevels{};
    std::array<TrillionNumber, SUMMON_COUNT> _summonPrices{};
    std::array<float, SUMMON_COUNT> _summonCooldowns{};   // seconds
    std::array<float, SUMMON_COUNT> _summonActiveTimes{}; // seconds
    std::array<int, ITEM_COUNT> _itemLevels{};
    int _movieAdsHeroLevel = 0;
    TrillionNumber _coins;
    TrillionNumber _roundCoins;
    long _roundPlayTime = 0; // seconds
    TrillionNumber _allRoundsCoins;
    long _allRoundsPlayTime = 0;
    TrillionNumber _towerCoins;
    long _towerPlayTime = 0;
    int _allRoundsTopTower = 0;
    int _allRoundsTopTowerFloor = 1;
    int _totalClearTower = 0;
    long _totalSummonHero = 0;
    int _diamonds = 0;
    int _skipTickets = 0;
    int _resetCount = 0;
    long _heroLevel = 1;
    TrillionNumber _heroHP;
    TrillionNumber _heroAttack;
    TrillionNumber _heroPrice;
    TrillionNumber _rawHeroHP;
    TrillionNumber _rawHeroAttack;
    TrillionNumber _rawHeroPrice;
    float _heroSpeed = 1.0f;
    std::array<long, SOLDIER_TYPE_COUNT> _soldierLevels{};
    std::array<TrillionNumber, SOLDIER_TYPE_COUNT> _soldierHP{};
    std::array<TrillionNumber, SOLDIER_TYPE_COUNT> _soldierAttack{};
    std::array<TrillionNumber, SOLDIER_TYPE_COUNT> _soldierPrice{};
    std::array<TrillionNumber, SOLDIER_TYPE_COUNT> _rawSoldierHP{};
    std::array<TrillionNumber, SOLDIER_TYPE_COUNT> _rawSoldierAttack{};
    std::array<TrillionNumber, SOLDIER_TYPE_COUNT> _rawSoldierPrice{};
    std::array<float, SOLDIER_TYPE_COUNT> _soldierSpeeds{};
    std::array<float, SOLDIER_TYPE_COUNT> _soldierIntervals{}; // seconds
    long _lastSaveTime = 0;                                    // wall-clock second
    TrillionNumber _pendingCoins;
    long _lastMovieAdsTime = 0;
    long _movieGetDiamondTime = 0;
    long _clockBase = 0;        // game clock = _clockBase + whole seconds of _clockElapsed
    float _clockElapsed = 0.0f; // seconds
    bool _launchInterstitialShown = false;
    bool _launchInterstitialArmed = true;
    bool _soundOn = true;
    bool _showRate = false;
    bool _rated = false;
    TrillionNumber _rateBonus;
    bool _shareDue = false;
    bool _solveSavePointBug = false;
    bool _splashShown = false;
    bool _interstitialOnResume = false;
    int _interstitialCounter = 0;
    int _resetReward = 0;
    int _ownAdsShowCount = 0;
    bool _ownAdsTapped = false;
    bool _ownAds2Tapped = false;
    bool _firstMovieButton = true;
    bool _partyHintShown = false;
    bool _shopHintShown = false;
    bool _itemHintShown = false;
    int _fontKind = 0; // 0 Japanese, 1 Chinese, 2 other
    std::string _fontPath;
    float _fontOffsetY = 0.0f;
    float _labelGap = 0.0f;
    bool _initialized = false;
    GameMode _mode = GameMode::Unset;
    CommonListener* _commonListener = nullptr;
    GameCenterListener* _gameCenterListener = nullptr;
    SocialShareListener* _socialShareListener = nullptr;
    StoreReviewListener* _storeReviewListener = nullptr;

private:
    static std::unique_ptr<Game> _instance;
    static GameServices* _services;

    void fixScreenConstants();
    void setUpPlatform();
    void reencodeBigNumbers(UnitSeparatorType type);
    void readFlagsAndClocks();
    void readProgress();
    void readRecords();
    void readLevels();
    void readUnits();
    [[nodiscard]] UnitBonus currentBonus() const;
    // Runs every summon timer down by seconds; true when an effect ran out.
    bool runDownSummons(float seconds);
    // The floor of the whole climb whose kills the offline credit pays.
    [[nodiscard]] int offlineFloor() const;

    GameStore _store;
    std::unique_ptr<PluginRelay> _plugins;
};
