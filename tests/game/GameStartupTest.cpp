/*
 * Runs the game's real start-up and checks what it sets up, what it stores and how outside events
 * reach their listeners. The fixture installs a recorder for services and a clock that a test can
 * move, and start-up itself happens inside the first Game::getInstance(). Whatever start-up reads,
 * such as the device locale, the stored language or the save times, must therefore be set before
 * that call. To start again over the same store, a test calls restart(), which drops the game and
 * two managers but leaves the stored data.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/DataManager.h"
#include "core/LocaleManager.h"
#include "core/TrillionNumber.h"
#include "engine/base/GameThread.h"
#include "engine/base/WallClock.h"
#include "engine/platform/Application.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/LeaderboardPluginStandIn.h"
#include "engine/platform/ReviewPluginStandIn.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/testing/Harness.h"
#include "game/CommonListener.h"
#include "game/Game.h"
#include "game/GameCenterListener.h"
#include "game/GameKeys.h"
#include "game/GameStore.h"
#include "game/PluginRelay.h"
#include "game/SocialShareListener.h"
#include "game/StoreReviewListener.h"
#include "tests/game/GameServicesRecorder.h"

namespace
{
// The held clock starts here and moves only when a test changes _now.
constexpr std::int64_t START_SECONDS = 1'700'000'000;

// One object takes all four listener roles and writes to one list. A message sent to the wrong
// listener, or to two of them, is then visible in the same comparison.
class Receivers final : public SocialShareListener,
                        public CommonListener,
                        public GameCenterListener,
                        public StoreReviewListener
{
public:
    void onSocialShareSuccess() override
    {
        _heard.push_back("share success");
    }
    void onSocialShareFailed() override
    {
        _heard.push_back("share failed");
    }
    // Key and value are both written out, so the tests can see that they arrive unchanged.
    void onCommonCallback(const std::string& key, const std::string& value) override
    {
        _heard.push_back("common " + key + "=" + value);
    }
    void onGameCenterRank(const std::string& key, int rank) override
    {
        _heard.push_back("rank " + key + "=" + std::to_string(rank));
    }
    void onGameCenterIncrementalAchievementStep(const std::string& name, int steps) override
    {
        _heard.push_back("step " + name + "=" + std::to_string(steps));
    }
    void onStoreReviewRate() override
    {
        _heard.push_back("rate");
    }
    void onStoreReviewDecline() override
    {
        _heard.push_back("decline");
    }

    std::vector<std::string> _heard;
};

// Stands for the game's application, so that the device locale can be set.
class DeviceApplication final : public engine::Application
{
public:
    // Nothing has to be started here; the object is needed only for its presence.
    bool onStart() override
    {
        return true;
    }
};

// The names of the calls, without their arguments.
std::vector<std::string> names(const std::vector<std::string>& calls)
{
    // Cuts each entry at its first parenthesis, so "initAdmob(#3)" becomes "initAdmob". An entry
    // without one would be kept whole, since find then returns npos.
    std::vector<std::string> result;
    for (const std::string& call : calls)
        result.push_back(call.substr(0, call.find('(')));
    return result;
}
} // namespace

// The game's real start-up on a headless director over a fresh store, with no
// Java side, the services recorded and the wall clock held.
class GameStartupTest : public ::testing::Test
{
protected:
    GameStartupTest() : _harness(options())
    {
        // The lambda reads _now through this fixture at each call, so a test moves time for the
        // game by assigning to the member. It must not outlive the fixture, so the destructor
        // replaces it.
        engine::setWallClock([this] { return _now; });
        // Has to be in place before the first getInstance(), or the calls made during start-up
        // would not be recorded.
        Game::setServices(&_services);
    }

    ~GameStartupTest() override
    {
        // The game goes first, while the services and the clock it uses are still in place. Only
        // then are the pointer to _services and the lambda over _now withdrawn, before the members
        // themselves are destroyed.
        restart();
        Game::setServices(nullptr);
        TrillionNumber::init(UnitSeparatorType::English);
        engine::setWallClock({});
    }

    // Static because it is called while the first member is being constructed, before the rest of
    // the fixture exists.
    static engine::testing::HarnessOptions options()
    {
        engine::testing::HarnessOptions harness;
        // Frame and design size are equal, so the same 640 by 960 appears in both the screen and
        // the frame part of the recorded banner calls.
        harness._frame = engine::Size(640.0f, 960.0f);
        harness._design = engine::Size(640.0f, 960.0f);
        return harness;
    }

    // The next start runs as a new launch over the same store.
    static void restart()
    {
        // DataManager is not destroyed along with these, and the saved entries carry over to the
        // next start.
        Game::destroyInstance();
        AudioManager::destroyInstance();
        LocaleManager::destroyInstance();
    }

    static GameStore store()
    {
        return GameStore(*DataManager::getInstance());
    }

    // Declared first, so it is built before the other members and destroyed after them.
    engine::testing::Harness _harness;
    DeviceApplication _application;
    std::int64_t _now = START_SECONDS;
    GameServicesRecorder _services;
};

TEST_F(GameStartupTest, startsOnceAndCountsEachLaunch)
{
    Game* game = Game::getInstance();
    EXPECT_EQ(Game::getInstance(), game);
    EXPECT_TRUE(game->_initialized);
    EXPECT_EQ(game->_ownAdsShowCount, 1);
    // A repeated init() must be without effect: the number of recorded calls and the launch count
    // both stay as they were.
    const std::size_t calls = _services._calls.size();
    game->init();
    EXPECT_EQ(_services._calls.size(), calls);
    EXPECT_EQ(game->_ownAdsShowCount, 1);
    EXPECT_EQ(game->getMode(), GameMode::Unset);
    EXPECT_FALSE(game->_towerReady);

    restart();
    // The count moves from 1 to 2 because the new game finds the first launch's value in the
    // store. The next check confirms that the 2 was written back as well.
    EXPECT_EQ(Game::getInstance()->_ownAdsShowCount, 2);
    EXPECT_EQ(DataManager::getInstance()->loadData(OWN_ADS_SHOW_COUNT_KEY, 0, true), 2);
}

TEST_F(GameStartupTest, screenConstantsComeFromTheDirector)
{
    Game::getInstance();
    EXPECT_EQ(Game::SCREEN_SIZE, engine::Size(640.0f, 960.0f));
    EXPECT_EQ(Game::SCREEN_CENTER, engine::Vec2(320.0f, 480.0f));
    EXPECT_EQ(Game::SCREEN_GL_SIZE, engine::Size(640.0f, 960.0f));
    EXPECT_FALSE(Game::getInstance()->isTallScreenSize());
    // The size is a static member that can be assigned, so the tall case needs no second harness.
    // A height of 960 does not count as tall at this width, while 1138 does.
    Game::SCREEN_SIZE = engine::Size(640.0f, 1138.0f);
    EXPECT_TRUE(Game::getInstance()->isTallScreenSize());
}

TEST_F(GameStartupTest, japaneseDeviceSetsUpTheJapaneseNetworksWithEnglishUnits)
{
    // Comes before the first getInstance(), since start-up picks the ad networks by the device
    // locale.
    engine::Application::setDeviceLocale("ja", "JP");
    // The player chose English on this device.
    DataManager::getInstance()->saveData("KEY_LANGUAGE", 0, true);
    Game* game = Game::getInstance();
    // The complete list in order. Each "#n" is the recorder's answer for setting number n, so
    // "createInterstitialNend(#8,#9)" shows that settings 8 and 9 were passed, in that order.
    const std::vector<std::string> expected = {
        "logIn()",
        "initAdGeneration()",
        "createBannerAdGeneration(0,#7,320,50,320,50,640,960,640,960,0)",
        "createWebViewAds(0,#0/ad/ios/NewSpirelord/ad_floor_android.php,560x160,320,320)",
        "createWebViewAds(1,#0/ad/ios/NewSpirelord/ad_status_android.php,446x160,320,780)",
        "createWebViewAds(2,#0/ad/ios/NewSpirelord/ad_shop_android.php,558x160,320,420)",
        "initNend()",
        "createInterstitialNend(#8,#9)",
        "createFullBoardNend(#10,#11,0)",
        "initImobile(#12,#13)",
        "createInterstitialImobile(#14,0)",
        "setInterstitialRatio(#0/ad/ios/NewSpirelord/getInterstitialRateAndroid.php)",
        "initAdfurikun()",
        "createVideoAdfurikun(#15)",
        "createInterstitialAdfurikun(#16,0)",
        "initOtherAID(#17)",
        "createClickAd(0,#1,640x960,320,480)",
    };
    EXPECT_EQ(_services._calls, expected);
    // Units follow the stored language 0, although the device is Japanese and getLanguage() still
    // answers "ja". The two sources are independent of each other.
    EXPECT_EQ(TrillionNumber::getUnitType(), UnitSeparatorType::English);
    EXPECT_EQ(game->_fontPath, "fonts/Hiragino Kaku Gothic ProN W6.otf");
    EXPECT_EQ(game->_fontKind, 2);
    EXPECT_EQ(game->_fontOffsetY, 11.0f);
    EXPECT_EQ(game->_labelGap, 5.0f);
    EXPECT_EQ(game->getLanguage(), "ja");
}

TEST_F(GameStartupTest, englishDeviceSetsUpAdmob)
{
    engine::Application::setDeviceLocale("en", "US");
    Game::getInstance();
    // The sequence is checked by name alone, and the arguments of the four Admob calls are then
    // checked one by one. The web view and click ad arguments are left to the Japanese test.
    EXPECT_EQ(
        names(_services._calls),
        (std::vector<std::string>{"logIn", "initAdmob", "createBannerAdmob",
                                  "createInterstitialAdmob", "createVideoAdmob", "createWebViewAds",
                                  "createWebViewAds", "createWebViewAds", "createClickAd"}));
    EXPECT_EQ(_services._calls[1], "initAdmob(#3)");
    EXPECT_EQ(_services._calls[2], "createBannerAdmob(0,#4,320,50,320,50,640,960,640,960,0)");
    EXPECT_EQ(_services._calls[3], "createInterstitialAdmob(#5,0)");
    EXPECT_EQ(_services._calls[4], "createVideoAdmob(#6)");
    EXPECT_EQ(Game::getInstance()->getLanguage(), "en");
}

TEST_F(GameStartupTest, unitSystemAndFontsFollowTheGameLanguage)
{
    struct Case
    {
        int _language;
        UnitSeparatorType _units;
        int _fontKind;
        const char* _font;
        float _offsetY;
        float _gap;
    };
    // Languages 10 and 0 share a font file but differ in units and font kind, while 1 and 2 share
    // the whole set. Of the four, only language 10 groups digits the Japanese way.
    const Case cases[] = {
        {10, UnitSeparatorType::Japanese, 0, "fonts/Hiragino Kaku Gothic ProN W6.otf", 11, 5},
        {0, UnitSeparatorType::English, 2, "fonts/Hiragino Kaku Gothic ProN W6.otf", 11, 5},
        {1, UnitSeparatorType::English, 1, "fonts/msjhbd.ttc", 8, 0},
        {2, UnitSeparatorType::English, 1, "fonts/msjhbd.ttc", 8, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c._language);
        // The order matters: the old game is dropped, the language is stored while no game exists,
        // and the next getInstance() reads it.
        restart();
        DataManager::getInstance()->saveData("KEY_LANGUAGE", c._language, true);
        const Game* game = Game::getInstance();
        EXPECT_EQ(TrillionNumber::getUnitType(), c._units);
        EXPECT_EQ(game->_fontKind, c._fontKind);
        EXPECT_EQ(game->_fontPath, c._font);
        EXPECT_EQ(game->_fontOffsetY, c._offsetY);
        EXPECT_EQ(game->_labelGap, c._gap);
    }
}

TEST_F(GameStartupTest, offlineCoinsAreCreditedOnlyOnceOpeningAndTutorialAreDone)
{
    for (bool done : {false, true})
    {
        SCOPED_TRACE(done);
        restart();
        // The opening is finished in both passes, so the tutorial flag alone decides whether coins
        // are credited.
        DataManager::getInstance()->saveData(OP_FINISHED_KEY, true, true);
        DataManager::getInstance()->saveData(TU_FINISHED_KEY, done, true);
        store().saveInt(CURR_TOP_FLOOR_KEY, 20);
        // Puts the last save one hour before the held clock, which gives the game 3600 seconds of
        // absence to pay for. It is written in each pass, so both begin with the same absence.
        store().saveCount(LAST_SAVE_TIME_KEY, static_cast<long>(_now - 3600));
        const Game* game = Game::getInstance();
        EXPECT_EQ(game->_pendingCoins > 0, done);
    }
}

TEST_F(GameStartupTest, languageSwitchKeepsEveryValue)
{
    Game* game = Game::getInstance();
    game->_coins = TrillionNumber(1234567L);
    // Twenty digits in a late slot of the price table, to show that the switch also converts the
    // array elements and large values.
    game->_soldierPrice[26] = TrillionNumber(std::string_view("98765432109876543210"));
    game->setLangFonts(10);
    EXPECT_EQ(TrillionNumber::getUnitType(), UnitSeparatorType::Japanese);
    EXPECT_EQ(game->_coins.toNumString(), "1234567");
    // Group 0 is the lowest. In groups of four, 1234567 splits into 123 and 4567; after the switch
    // back to groups of three, the lowest group is 567.
    EXPECT_EQ(game->_coins.getUnitValue(0), 4567);
    EXPECT_EQ(game->_coins.getUnitValue(1), 123);
    EXPECT_EQ(game->_soldierPrice[26].toNumString(), "98765432109876543210");
    game->setLangFonts(0);
    EXPECT_EQ(game->_coins.getUnitValue(0), 567);
    EXPECT_EQ(game->_coins.toNumString(), "1234567");
}

TEST_F(GameStartupTest, aValueTooLongForBaseThousandBecomesTheLargestItHolds)
{
    DataManager::getInstance()->saveData("KEY_LANGUAGE", 10, true);
    Game* game = Game::getInstance();
    // A one followed by a hundred zeros, 101 digits in all. It fits while digits are held in
    // groups of four, as the assertion below confirms.
    const std::string googol = "1" + std::string(100, '0');
    game->_coins = TrillionNumber(std::string_view(googol));
    ASSERT_EQ(game->_coins.toNumString(), googol);
    game->setLangFonts(0);
    // In groups of three the number ends at 96 digits, or 32 groups. The googol is too long for
    // that, so it becomes 96 nines instead of losing its upper digits.
    EXPECT_EQ(game->_coins.toNumString(), std::string(96, '9'));
}

TEST_F(GameStartupTest, commonCallbacksReachTheirListeners)
{
    Game* game = Game::getInstance();
    Receivers receivers;
    // The three flags say which listeners are attached for the case; the strings are what arrives
    // and what should be heard.
    struct Case
    {
        bool _share;
        bool _rank;
        bool _common;
        const char* _key;
        const char* _value;
        const char* _heard; // "" when dropped
    };
    // Keys are matched by their beginning, so "GameShareTwitter" is a share result too. Only the
    // value "1" means success; "true" and an empty value count as failure. A rank that is not a
    // number becomes 0. When the special listener is absent the message goes to the common one,
    // and with no common listener it is dropped.
    const Case cases[] = {
        {true, true, true, "GameShare", "1", "share success"},
        {true, true, true, "GameShare", "0", "share failed"},
        {true, true, true, "GameShare", "true", "share failed"},
        {true, true, true, "GameShare", "", "share failed"},
        {true, true, true, "GameShareTwitter", "1", "share success"},
        {false, true, true, "GameShare", "1", "common GameShare=1"},
        {true, true, true, "GameCenter_Rank_best", "12", "rank GameCenter_Rank_best=12"},
        {true, true, true, "GameCenter_Rank_best", "x", "rank GameCenter_Rank_best=0"},
        {true, false, true, "GameCenter_Rank_best", "3", "common GameCenter_Rank_best=3"},
        {true, true, true, "Other", "v", "common Other=v"},
        {true, true, false, "Other", "v", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c._key << "=" << c._value);
        game->setSocialShareListener(c._share ? &receivers : nullptr);
        game->setGameCenterListener(c._rank ? &receivers : nullptr);
        game->setCommonListener(c._common ? &receivers : nullptr);
        receivers._heard.clear();
        Game::onCommonCallback(c._key, c._value);
        // A dropped message means an empty list. A list built from "" would hold one empty string
        // and would not compare equal.
        EXPECT_EQ(receivers._heard, std::string(c._heard).empty()
                                        ? std::vector<std::string>{}
                                        : std::vector<std::string>{c._heard});
    }
    // The receiver dies with this test body, before the fixture destroys the game, so it must be
    // detached here.
    game->setSocialShareListener(nullptr);
    game->setGameCenterListener(nullptr);
    game->setCommonListener(nullptr);
}

TEST_F(GameStartupTest, everyTenthPanelOpeningShowsAnInterstitial)
{
    Game* game = Game::getInstance();
    // Drops the calls recorded during start-up; otherwise the first pass would count them as a
    // shown interstitial.
    _services._calls.clear();
    std::vector<int> shownAt;
    // Thirty-one calls cover three full rounds and one more, which shows that the count starts
    // afresh after each showing.
    for (int call = 1; call <= 31; ++call)
    {
        game->showInterstitial();
        if (!_services._calls.empty())
            shownAt.push_back(call);
        _services._calls.clear();
    }
    EXPECT_EQ(shownAt, (std::vector<int>{10, 20, 30}));
}

TEST_F(GameStartupTest, socialMediaPromptComesOneTwoAndThreeDaysApart)
{
    Game* game = Game::getInstance();
    // Reads the stored counter directly, so the test sees what the game has kept rather than what
    // it displays.
    auto count = [] {
        return engine::KeyValueStore::instance().integer("KEY_SOCIAL_MEDIA_PROMOTION_SHOW_COUNT",
                                                         0);
    };
    constexpr std::int64_t HOUR = 3600;
    constexpr std::int64_t DAY = 24 * HOUR;
    // The first call only starts the waiting time; nothing is shown, and the count stays at 0.
    game->showSocialMediaPromotion();
    EXPECT_EQ(count(), 0);
    const std::int64_t first = _now;
    struct Step
    {
        std::int64_t _at;
        int _count;
    };
    // Each wait is measured from the previous prompt: one day, then two, then three, so prompts
    // come on days 1, 3 and 6. The calls in between stop an hour or a second short of the limit.
    // After the third prompt the count stays at 3, even on day 60.
    const Step steps[] = {
        {first + 23 * HOUR, 0}, {first + DAY, 1},         {first + DAY + 47 * HOUR, 1},
        {first + 3 * DAY, 2},   {first + 6 * DAY - 1, 2}, {first + 6 * DAY, 3},
        {first + 60 * DAY, 3},
    };
    for (const Step& step : steps)
    {
        _now = step._at;
        game->showSocialMediaPromotion();
        EXPECT_EQ(count(), step._count) << step._at - first;
    }
}

TEST_F(GameStartupTest, socialMediaPromptNeverOnAJapaneseDevice)
{
    engine::Application::setDeviceLocale("ja", "JP");
    Game* game = Game::getInstance();
    game->showSocialMediaPromotion();
    // Ten days is well past the first wait of one day, so a prompt would be due on another device.
    _now += 10 * 86400;
    game->showSocialMediaPromotion();
    // The start of the wait is not stored either, so the game leaves before it begins any timing.
    EXPECT_EQ(engine::KeyValueStore::instance().integer("KEY_SOCIAL_MEDIA_PROMOTION_TIME", 0), 0);
}

TEST_F(GameStartupTest, digitGroupsShowWithTheirUnitPictures)
{
    const Game* game = Game::getInstance();
    engine::Label* labels[2] = {engine::Label::createSystem("", "", 20),
                                engine::Label::createSystem("", "", 20)};
    engine::Sprite* units[2] = {engine::Sprite::create(), engine::Sprite::create()};
    // 1234567 has the groups 1, 234 and 567, but there are two labels, so only the two highest are
    // shown. The lowest group has no unit picture, which is why 234 gets picture 00 and 1 gets
    // picture 01.
    game->setTrillionImg(labels, units, "unit", 2, TrillionNumber(1234567L), true);
    EXPECT_EQ(labels[0]->string(), "1");
    EXPECT_EQ(labels[1]->string(), "234");
    EXPECT_TRUE(units[0]->isVisible());
    EXPECT_EQ(units[0]->pictureName(), "unit_01.png");
    EXPECT_EQ(units[1]->pictureName(), "unit_00.png");
    EXPECT_EQ(units[0]->positionX(), labels[0]->positionX() + labels[0]->contentSize().width);

    // The same labels and sprites are used again, so what the larger number left visible has to be
    // hidden. Zero still shows a single "0" without a unit.
    game->setTrillionImg(labels, units, "unit", 2, TrillionNumber(0L), true);
    EXPECT_EQ(labels[0]->string(), "0");
    EXPECT_TRUE(labels[0]->isVisible());
    EXPECT_FALSE(labels[1]->isVisible());
    EXPECT_FALSE(units[0]->isVisible());
    EXPECT_FALSE(units[1]->isVisible());
}

TEST_F(GameStartupTest, modesAnswerTheirQueries)
{
    Game* game = Game::getInstance();
    struct Case
    {
        GameMode _mode;
        bool _debug;
        bool _cheat;
        bool _hint;
    };
    // The combined mode answers yes to both debug and cheat, while hint mode answers yes to
    // neither of them.
    constexpr Case cases[] = {
        {GameMode::Cheat, false, true, false},        {GameMode::Debug, true, false, false},
        {GameMode::DebugAndCheat, true, true, false}, {GameMode::Hint, false, false, true},
        {GameMode::Release, false, false, false},
    };
    for (const Case& c : cases)
    {
        game->setMode(c._mode);
        EXPECT_EQ(game->isDebugMode(), c._debug);
        EXPECT_EQ(game->isCheatMode(), c._cheat);
        EXPECT_EQ(game->isHintMode(), c._hint);
    }
}

TEST_F(GameStartupTest, pluginsAreSetUpAndTheirEventsForwarded)
{
    engine::ReviewPluginStandIn::instance().reset();
    engine::LeaderboardPluginStandIn::instance().reset();
    Game* game = Game::getInstance();
    EXPECT_EQ(engine::ReviewPluginStandIn::instance().calls().front(), "init()");
    Receivers receivers;
    game->setStoreReviewListener(&receivers);
    game->setGameCenterListener(&receivers);
    PluginRelay& relay = game->plugins();
    relay.onRate();
    relay.onDeclineToRate();
    // Being reminded later reaches the listener as a decline, which is why "decline" is expected
    // twice below.
    relay.onRemindLater();
    // The step count arrives as a floating-point number and loses its fraction: 4.7 becomes 4. The
    // rank of 12.9 in the next reply becomes 12 in the same way.
    relay.onIncrementalAchievementStep("climb", 4.7);
    relay.onPlayerCenteredScores("best", 2, 2, R"([{"rank": 12.9}])");
    // The last three replies must produce nothing: a list with two entries, an object in place of
    // a list, and text that is not JSON.
    relay.onPlayerCenteredScores("best", 2, 2, R"([{"rank": 1}, {"rank": 2}])");
    relay.onPlayerCenteredScores("best", 2, 2, R"({"rank": 1})");
    relay.onPlayerCenteredScores("best", 2, 2, "not json");
    EXPECT_EQ(receivers._heard,
              (std::vector<std::string>{"rate", "decline", "decline", "step climb=4",
                                        "rank GameCenter_Rank_best=12"}));
    game->setStoreReviewListener(nullptr);
    game->setGameCenterListener(nullptr);
}

TEST_F(GameStartupTest, reviewMarksTheLeaveAndTellsTheReceiver)
{
    Game* game = Game::getInstance();
    Receivers receivers;
    game->setStoreReviewListener(&receivers);
    _services._calls.clear();
    game->review();
    EXPECT_EQ(_services._calls, std::vector<std::string>{"mayPause()"});
    EXPECT_EQ(receivers._heard, std::vector<std::string>{"rate"});
    // No Java side: the package id is empty.
    EXPECT_EQ(engine::Application::openedURLs(),
              std::vector<std::string>{"#18/store/apps/details?id="});
    // Without a receiver review() must still work and still record the pause, so the call is
    // repeated with the listener detached.
    game->setStoreReviewListener(nullptr);
    _services._calls.clear();
    game->review();
    EXPECT_EQ(_services._calls, std::vector<std::string>{"mayPause()"});
}

TEST_F(GameStartupTest, ranksOutsideTheIntRangeAreClamped)
{
    Game* game = Game::getInstance();
    Receivers receivers;
    game->setGameCenterListener(&receivers);
    // The limits are written out from INT_MAX and INT_MIN, so the expected text follows the
    // platform's int.
    const std::string most = std::to_string(INT_MAX);
    const std::string least = std::to_string(INT_MIN);
    struct Case
    {
        const char* _reply;
        std::string _rank;
    };
    // Covers the forms a JSON number can take. 5000000000 fits 64 bits but not an int, and
    // 18446744073709551615 is the largest unsigned 64-bit value, which would turn into -1 if it
    // were simply cast to a signed type.
    const Case replies[] = {
        {R"([{"rank": 3.0}])", "3"},
        {R"([{"rank": 1e10}])", most},
        {R"([{"rank": -1e10}])", least},
        {R"([{"rank": 5000000000}])", most},
        {R"([{"rank": 18446744073709551615}])", most},
    };
    for (const Case& c : replies)
    {
        SCOPED_TRACE(c._reply);
        receivers._heard.clear();
        game->plugins().onPlayerCenteredScores("best", 2, 2, c._reply);
        EXPECT_EQ(receivers._heard,
                  std::vector<std::string>{"rank GameCenter_Rank_best=" + c._rank});
    }
    // The same limits apply to ranks that arrive as text through the common callback, which takes
    // a different path from the JSON replies.
    const Case callbacks[] = {
        {"99999999999", most},
        {"-99999999999", least},
    };
    for (const Case& c : callbacks)
    {
        SCOPED_TRACE(c._reply);
        receivers._heard.clear();
        Game::onCommonCallback("GameCenter_Rank_best", c._reply);
        EXPECT_EQ(receivers._heard,
                  std::vector<std::string>{"rank GameCenter_Rank_best=" + c._rank});
    }
    receivers._heard.clear();
    // Achievement steps are clamped at the upper limit as well, not only ranks.
    game->plugins().onIncrementalAchievementStep("climb", 1e12);
    EXPECT_EQ(receivers._heard, std::vector<std::string>{"step climb=" + most});
    game->setGameCenterListener(nullptr);
}

TEST_F(GameStartupTest, destroyedGameNoLongerListensToThePlugins)
{
    engine::ReviewPluginStandIn& review = engine::ReviewPluginStandIn::instance();
    engine::LeaderboardPluginStandIn& leaderboard = engine::LeaderboardPluginStandIn::instance();
    review.reset();
    leaderboard.reset();
    Game::getInstance();
    // Both events are raised while the game is still listening but are not yet delivered. They are
    // run after the destruction, where a listener left attached would be called on a game that no
    // longer exists.
    review.fire([](engine::ReviewPluginListener& listener) { listener.onRate(); });
    leaderboard.fire([](engine::LeaderboardPluginListener& listener)
                     { listener.onConnectionStatusChanged(1); });
    Game::destroyInstance();
    EXPECT_EQ(review.calls().back(), "setListener(null)");
    EXPECT_EQ(leaderboard.calls().back(), "setListener(null)");
    // The events queued before the destruction find no listener.
    engine::GameThread::runPending();
}

TEST_F(GameStartupTest, leaderboardAliasesMakeTheSameCalls)
{
    engine::LeaderboardPluginStandIn& leaderboard = engine::LeaderboardPluginStandIn::instance();
    PluginRelay& relay = Game::getInstance()->plugins();
    // Set before the comparisons, so that both names of each request are tried as a signed-in
    // player.
    leaderboard.setSignedIn(true);
    // Runs one request and returns only the calls it added, by noting the length of the list
    // beforehand. Each use measures from its own start, so it does not matter which side of a
    // comparison is evaluated first.
    const auto callsOf = [&leaderboard](const std::function<void()>& call)
    {
        const std::size_t before = leaderboard.calls().size();
        call();
        return std::vector<std::string>(leaderboard.calls().begin() +
                                            static_cast<std::ptrdiff_t>(before),
                                        leaderboard.calls().end());
    };
    EXPECT_EQ(callsOf([&] { relay.postLeaderboardScore("best", 42); }),
              callsOf([&] { relay.submitScore("best", 42); }));
    EXPECT_EQ(callsOf([&] { relay.getLeaderboardScore("best", 1, 0); }),
              callsOf([&] { relay.retrieveScore("best", 1, 0); }));
    EXPECT_EQ(callsOf([&] { relay.getLeaderboardRanking("best"); }),
              callsOf([&] { relay.retrieveRanking("best"); }));
    leaderboard.reset();
}

TEST_F(GameStartupTest, rightAlignedDigitGroupsEndAtTheTail)
{
    const Game* game = Game::getInstance();
    engine::Label* labels[3];
    engine::Sprite* units[3];
    for (int i = 0; i < 3; ++i)
    {
        labels[i] = engine::Label::createSystem("", "", 20);
        units[i] = engine::Sprite::create();
        // The sprites get a known width of 20, so a position worked out without it would differ
        // from the expected one.
        units[i]->setContentSize(engine::Size(20.0f, 10.0f));
    }
    // An unusual position for the sprite that should stay unused, so the test can tell whether the
    // layout moved it.
    units[2]->setPosition(7.0f, 8.0f);
    engine::Sprite* tail = engine::Sprite::create();
    tail->setContentSize(engine::Size(30.0f, 10.0f));
    tail->setPosition(600.0f, 40.0f);
    game->setTrillionImg(labels, units, "unit", 3, TrillionNumber(1234567L), false, tail);

    // Each element sits left of the one after it, by that one's width.
    const auto leftOf = [](const engine::Node* after)
    { return after->positionX() - after->contentSize().width; };
    // With 1234567 the three labels hold 1, 234 and 567, and the last group has no unit. The 567
    // label therefore stands directly against the tail, at 600 - 30 = 570, and the rest follow to
    // its left.
    EXPECT_FALSE(units[2]->isVisible());
    EXPECT_EQ(units[2]->positionX(), 7.0f);
    EXPECT_EQ(labels[2]->positionX(), leftOf(tail));
    EXPECT_EQ(units[1]->positionX(), leftOf(labels[2]));
    EXPECT_EQ(labels[1]->positionX(), leftOf(units[1]));
    EXPECT_EQ(units[0]->positionX(), leftOf(labels[1]));
    EXPECT_EQ(labels[0]->positionX(), leftOf(units[0]));
    // Labels and sprites are cast to their common base so that one list can hold them. The
    // elements checked take over the tail's height of 40.
    for (const engine::Node* node :
         {static_cast<engine::Node*>(labels[0]), static_cast<engine::Node*>(units[0]),
          static_cast<engine::Node*>(labels[2])})
        EXPECT_EQ(node->positionY(), 40.0f);
}
