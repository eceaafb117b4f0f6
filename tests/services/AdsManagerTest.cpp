#include "services/AdsManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/DataManager.h"
#include "engine/jni/Jni.h"
#include "engine/platform/AudioEngine.h"
#include "services/AdsInterstitialListener.h"
#include "services/AdsVideoListener.h"
#include "tests/fakes/MakerServerProcess.h"
#include "tests/services/AdsTestSupport.h"

using ads_test::reply;

namespace
{
// The spot ids come from setNetworkIds(), and the closing false is the second argument of
// showInterstitial(), which forces the ad when true.
const std::string IMOBILE = "showImobile(im-spot,false)";
const std::string FULL_BOARD = "showNendFullBoard(fb-spot,false)";

// Keeps just the calls that put an ad on screen, so that set-up and readiness calls made on the
// way don't affect a comparison.
std::vector<std::string> showCalls(const std::vector<std::string>& calls)
{
    std::vector<std::string> shows;
    for (const std::string& call : calls)
        if (call.starts_with("show"))
            shows.push_back(call);
    return shows;
}

// Records each event with what the manager and the audio looked like when it arrived.
class RecordingListener final : public AdsVideoListener, public AdsInterstitialListener
{
public:
    void onAdsVideoReady() override
    {
        record("video ready");
    }
    void onAdsVideoStarted() override
    {
        record("video started");
    }
    void onAdsVideoReward() override
    {
        record("video reward");
    }
    void onAdsVideoClosed() override
    {
        record("video closed");
    }
    void onAdsVideoFailed() override
    {
        record("video failed");
    }
    void onAdsInterstitialReady() override
    {
        record("interstitial ready");
    }
    void onAdsInterstitialStarted() override
    {
        record("interstitial started");
    }
    void onAdsInterstitialReward() override
    {
        record("interstitial reward");
    }
    void onAdsInterstitialClosed() override
    {
        record("interstitial closed");
    }
    void onAdsInterstitialFailed() override
    {
        record("interstitial failed");
    }

    std::vector<std::string> _events;
    // With -1 no music counts as playing, so a test that starts none sees "quiet" in its events.
    int _musicId = -1;

private:
    // Takes the state at the moment of the call, since a check after delivery would miss the order
    // in which the manager changes audio and flags. An event that arrives while music is stopped
    // and an ad covers the game reads "video started quiet interrupting".
    void record(const std::string& event)
    {
        const AdsManager* manager = AdsManager::getInstance();
        const bool music = engine::AudioEngine::isPlaying(_musicId);
        _events.push_back(event + (music ? " music" : " quiet") +
                          (manager->isInterrupting() ? " interrupting" : "") +
                          (manager->isLeavingApp() ? " leaving" : ""));
    }
};

class AdsManagerTest : public ads_test::AdsJavaFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(engine::jni::startVM({GAME_JAVA_CLASSES, {}, {}}));
        AdsJavaFixture::SetUp();
    }

    // The base SetUp calls this when it builds the harness, so the sound is declared before a test
    // asks AudioManager to play it.
    [[nodiscard]] engine::testing::HarnessOptions harnessOptions() const override
    {
        engine::testing::HarnessOptions options;
        options._manifest = R"({"version":1,"sounds":{"sounds/ads-test.mp3":{"duration":100}}})";
        return options;
    }

    // Creates the manager on first use, so settings and answers that matter at its start must be
    // in place before the first call.
    AdsManager& manager()
    {
        return *AdsManager::getInstance();
    }

    // Calls the completion directly, with no request behind it. The temporary reply owns the
    // response until the end of the statement, so the raw pointer stays valid during the call.
    void setWeights(const std::string& json)
    {
        manager().onInterstitialRatioHttpRequestCompleted(nullptr, reply(200, json).get());
    }
};

// Each new manager counts as one launch, while the stored value outlives it. Zero appears just for
// the first launch: after 6 the counter returns to 1, not 0. The read falls back to -2, a value
// the counter does not take here, so a missing entry can't pass for a count.
TEST_F(AdsManagerTest, theLaunchCounterCountsToSixThenRotatesFromOne)
{
    std::vector<int> stored;
    for (int launch = 0; launch < 8; ++launch)
    {
        AdsManager::destroyInstance();
        manager();
        stored.push_back(
            DataManager::getInstance()->loadData(AdsManager::LAUNCH_COUNTER_KEY, -2, true));
    }
    EXPECT_EQ(stored, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 1}));
}

// With weights in use, the draw is reduced modulo the sum of both weights and picks imobile when
// the rest is below the imobile weight. An empty reply gives 50 and 50, so 49 picks imobile, 50
// the full board, and 149 imobile again, because 149 % 100 is 49. A zero sum must not be divided
// by and gives the full board. Two weights of INT_MAX add up to more than an int holds, so the sum
// needs a wider type.
TEST_F(AdsManagerTest, japaneseInterstitialsFollowTheWeightsAndTheDraw)
{
    struct Case
    {
        const char* _weights;
        int _draw;
        // When false, the weights are ignored and the parity of the draw decides: even gives the
        // full board, odd gives imobile. The two rows with false use weights that would pick the
        // other network.
        bool _useRatio;
        const std::string& _expected;
    };
    const Case cases[] = {
        {R"({})", 49, true, IMOBILE},
        {R"({})", 50, true, FULL_BOARD},
        {R"({})", 149, true, IMOBILE},
        {R"({"nend":0,"imobile":0})", 0, true, FULL_BOARD},
        {R"({"nend":0,"imobile":0})", 7, true, FULL_BOARD},
        {R"({"nend":0,"imobile":100})", 99, true, IMOBILE},
        {R"({"nend":100,"imobile":0})", 0, true, FULL_BOARD},
        {R"({"nend":2147483647,"imobile":2147483647})", INT_MAX - 1, true, IMOBILE},
        {R"({"nend":0,"imobile":100})", 4, false, FULL_BOARD},
        {R"({"nend":100,"imobile":0})", 3, false, IMOBILE},
    };
    setDeviceLanguage("ja", "JP");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c._weights) + " draw " + std::to_string(c._draw));
        setWeights(c._weights);
        manager().setRandomSource([&] { return c._draw; });
        // Drops the calls of the pass before and of the manager's start, so the check sees this
        // show alone.
        bridgeCalls();
        manager().showInterstitial(c._useRatio, false);
        EXPECT_EQ(showCalls(bridgeCalls()), std::vector<std::string>{c._expected});
    }
}

// The counter hands out 0 and then 1, and ends at 2 just when each of the two shows asks the
// source exactly once, with the weights and without them.
TEST_F(AdsManagerTest, everyJapaneseInterstitialDrawsOnceWithOrWithoutWeights)
{
    setDeviceLanguage("ja", "JP");
    int draws = 0;
    manager().setRandomSource([&] { return draws++; });
    manager().showInterstitial(true, false);
    manager().showInterstitial(false, false);
    EXPECT_EQ(draws, 2);
}

// A reply counts when the transfer succeeded, the status is 200 and the body is a JSON object;
// otherwise both old weights stay. In a reply that counts, a member that is absent or not an
// integer becomes 50 rather than keeping its old value: {"nend":80} over 70 and 30 gives 80 and
// 50.
TEST_F(AdsManagerTest, aRatioReplySetsBothWeightsOrNothing)
{
    struct Case
    {
        const char* _name;
        int _status;
        bool _succeeded;
        const char* _body;
        int _nend;
        int _imobile;
    };
    // Every case starts from weights 70 and 30.
    const Case cases[] = {
        {"one member", 200, true, R"({"nend":80})", 80, 50},
        {"both members", 200, true, R"({"nend":1,"imobile":2})", 1, 2},
        {"members of other types", 200, true, R"({"nend":"9","imobile":1.5})", 50, 50},
        {"another status", 500, true, R"({"nend":1,"imobile":2})", 70, 30},
        {"no transfer", 0, false, "", 70, 30},
        {"malformed body", 200, true, R"({"nend":1,)", 70, 30},
        {"not an object", 200, true, R"([1,2])", 70, 30},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c._name);
        setWeights(R"({"nend":70,"imobile":30})");
        manager().onInterstitialRatioHttpRequestCompleted(
            nullptr, reply(c._status, c._body, c._succeeded).get());
        EXPECT_EQ(manager().getNendWeight(), c._nend);
        EXPECT_EQ(manager().getImobileWeight(), c._imobile);
    }
}

// Guards against an ad shown right after the player comes back from another ad. Each case runs
// once after a trip marked by mayPause() and once after a plain one. The unforced shows and the
// nend launch interstitial are held back in the first run, while forced shows go out in both.
TEST_F(AdsManagerTest, anUnforcedInterstitialNeverFollowsATripCausedByAnAd)
{
    struct Case
    {
        const char* _name;
        const char* _language;
        // Called between pause() and resume(), when the manager knows what caused the trip.
        std::function<void(AdsManager&)> _show;
        std::vector<std::string> _afterAdTrip;
        std::vector<std::string> _afterPlainTrip;
    };
    const Case cases[] = {
        {"admob unforced",
         "en",
         [](AdsManager& m) { m.showInterstitial(true, false); },
         {},
         {"showAdmobInterstitial(am-inter,false)"}},
        {"admob forced",
         "en",
         [](AdsManager& m) { m.showInterstitial(true, true); },
         {"showAdmobInterstitial(am-inter,true)"},
         {"showAdmobInterstitial(am-inter,true)"}},
        {"japanese unforced",
         "ja",
         [](AdsManager& m) { m.showInterstitial(false, false); },
         {},
         {FULL_BOARD}},
        {"japanese forced",
         "ja",
         [](AdsManager& m) { m.showInterstitial(false, true); },
         {"showNendFullBoard(fb-spot,true)"},
         {"showNendFullBoard(fb-spot,true)"}},
        {"nend launch interstitial",
         "ja",
         [](AdsManager& m) { m.showInterstitialNend(); },
         {},
         {"showNendInterstitial()"}},
        {"adfurikun replacement",
         "ja",
         [](AdsManager& m) { m.showInterstitialAdfurikun("af-inter", true); },
         {"showAdfurikunInterstitial(af-inter,true)"},
         {"showAdfurikunInterstitial(af-inter,true)"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c._name);
        setDeviceLanguage(c._language, "");
        // Zero is even, so the Japanese shows without weights settle on the full board.
        manager().setRandomSource([] { return 0; });
        // The ad trip goes first, so the plain trip also proves that resume() left nothing behind.
        for (const bool adTrip : {true, false})
        {
            if (adTrip)
                manager().mayPause();
            // The mark has to be set before this call, because pause() is where it becomes the
            // interstitial-paused state.
            manager().pause();
            bridgeCalls();
            c._show(manager());
            EXPECT_EQ(showCalls(bridgeCalls()), adTrip ? c._afterAdTrip : c._afterPlainTrip);
            manager().resume();
            EXPECT_FALSE(manager().isLeavingApp());
            EXPECT_FALSE(manager().isInterstitialPaused());
        }
    }
}

// No mayPause() is needed before the first pause: showing the interstitial sets the mark itself,
// and pause() then reads it.
TEST_F(AdsManagerTest, aGatedShowSetsTheLeaveMarkSoTheNextTripCountsAsAnAd)
{
    manager().showInterstitial(true, false);
    EXPECT_TRUE(manager().isLeavingApp());
    manager().pause();
    EXPECT_TRUE(manager().isInterstitialPaused());
    // Nothing marks a trip while the app is away.
    manager().resume();
    manager().pause();
    manager().mayPause();
    EXPECT_FALSE(manager().isLeavingApp());
}

// Japanese devices get Adfurikun even in the China release. Other languages get Yomob in the China
// release and AdMob elsewhere, so a Chinese device language alone does not select Yomob. A video
// already on screen blocks Adfurikun and AdMob but not Yomob.
TEST_F(AdsManagerTest, theVideoNetworkFollowsTheDeviceAndTheChinaRelease)
{
    struct Case
    {
        const char* _language;
        bool _china;
        bool _videoShowing;
        std::vector<std::string> _expected;
    };
    const Case cases[] = {
        {"ja", false, false, {"showAdfurikunVideo()"}},
        {"ja", true, false, {"showAdfurikunVideo()"}},
        {"en", false, false, {"showAdmobVideo()"}},
        {"zh", false, false, {"showAdmobVideo()"}},
        {"en", true, false, {"showYomobVideo()"}},
        {"ja", false, true, {}},
        {"en", false, true, {}},
        {"en", true, true, {"showYomobVideo()"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c._language) + (c._china ? " china" : "") +
                     (c._videoShowing ? " while a video shows" : ""));
        // The country is CN in each case, which shows that it does not choose the network.
        setDeviceLanguage(c._language, "CN");
        JavaSideStandIn::setAnswer("isChinaRelease", c._china ? "true" : "false");
        // These static event entries set the showing state directly; the failed event clears what
        // an earlier pass left.
        if (c._videoShowing)
            AdsManager::onAdsVideoStarted();
        else
            AdsManager::onAdsVideoFailed();
        bridgeCalls();
        manager().showVideo();
        EXPECT_EQ(showCalls(bridgeCalls()), c._expected);
    }
}

// The manager must stop the music and set its flag before it tells the listener of the start, and
// undo both before it tells of the close. Otherwise a listener that starts a sound or asks for the
// state would act on the old one.
TEST_F(AdsManagerTest, videoEventsReachTheListenerWithAudioAlreadyPausedOrResumed)
{
    RecordingListener listener;
    // Music has to be playing first, or "quiet" would prove nothing.
    listener._musicId = AudioManager::getInstance()->playBgm("sounds/ads-test.mp3", true);
    ASSERT_NE(listener._musicId, -1);
    manager().setAdsVideoListener(&listener);
    manager().showVideo();
    // The show itself set the leave mark; the trip that follows is the ad's.
    manager().resume();
    deliverEvents();
    EXPECT_EQ(listener._events, (std::vector<std::string>{"video started quiet interrupting",
                                                          "video reward quiet interrupting",
                                                          "video closed music leaving"}));
    EXPECT_FALSE(manager().isInterrupting());
}

// The ready event comes from registering the listener, before anything is shown. No resume follows
// the close, so the failed event still reads "leaving". It also reads "music" and not
// "interrupting", because a failed ad must not leave the game silent or blocked.
TEST_F(AdsManagerTest, interstitialEventsReachTheListenerAndAFailureClearsTheScreen)
{
    RecordingListener listener;
    listener._musicId = AudioManager::getInstance()->playBgm("sounds/ads-test.mp3", true);
    manager().setAdsInterstitialListener(&listener);
    manager().showInterstitial(true, false);
    manager().resume();
    deliverEvents();
    JavaSideStandIn::setAdsFailing(true);
    manager().showInterstitial(true, true);
    deliverEvents();
    EXPECT_EQ(listener._events, (std::vector<std::string>{"interstitial ready music",
                                                          "interstitial started quiet interrupting",
                                                          "interstitial closed music leaving",
                                                          "interstitial failed music leaving"}));
    EXPECT_FALSE(manager().isInterrupting());
}

// An interstitial listener is told "ready" at once, whereas a video listener is told so just when
// a network has a video. Registering null must be accepted and sends nothing.
TEST_F(AdsManagerTest, registeringAListenerSendsReadyOnlyWhenThereIsSomethingToSay)
{
    RecordingListener listener;
    manager().setAdsInterstitialListener(nullptr);
    manager().setAdsVideoListener(&listener);
    EXPECT_TRUE(listener._events.empty());
    manager().setAdsInterstitialListener(&listener);
    // Registering the same listener again after this answer makes the manager ask once more, and
    // now it reports the video.
    JavaSideStandIn::setAnswer("isAdmobVideoReady", "true");
    manager().setAdsVideoListener(&listener);
    EXPECT_EQ(listener._events,
              (std::vector<std::string>{"interstitial ready quiet", "video ready quiet"}));
    // Readiness is asked network by network and stops at the first yes.
    JavaSideStandIn::takeCalls();
    EXPECT_TRUE(manager().isVideoReady());
    EXPECT_EQ(bridgeCalls(),
              (std::vector<std::string>{"isAdfurikunVideoReady()", "isAdmobVideoReady()"}));
}

// The event entries must work with no listener set. Started and closed switch the interrupting
// flag even while the app is paused, but a close sets the leave mark just while the app is in
// front.
TEST_F(AdsManagerTest, eventsWithoutAListenerOnlyChangeTheFlags)
{
    manager().pause();
    AdsManager::onAdsInterstitialStarted();
    EXPECT_TRUE(manager().isInterrupting());
    AdsManager::onAdsInterstitialClosed();
    EXPECT_FALSE(manager().isInterrupting());
    // A close while away leaves the leave mark as it was.
    EXPECT_FALSE(manager().isLeavingApp());
    manager().resume();
    AdsManager::onAdsVideoStarted();
    AdsManager::onAdsVideoClosed();
    EXPECT_TRUE(manager().isLeavingApp());
}

// Compares the full list of calls, so an extra call or a changed order fails too. One manager
// serves the whole table. initVideoAdfurikun() must initialise the network before it creates the
// video, and createVideoYomob() makes the same single call as initYomob(). Repeated initialisation
// reaches the bridge each time.
TEST_F(AdsManagerTest, eachWrapperMakesItsBridgeCall)
{
    struct Case
    {
        std::function<void(AdsManager&)> _call;
        std::vector<std::string> _expected;
    };
    const Case cases[] = {
        {[](AdsManager& m) { m.initAdmob("app"); }, {"initAdmob(app)"}},
        {[](AdsManager& m) { m.createInterstitialAdmob("unit", false); },
         {"createAdmobInterstitial(unit,false)"}},
        {[](AdsManager& m) { m.createVideoAdmob("unit"); }, {"createAdmobVideo(unit)"}},
        {[](AdsManager& m) { m.initAdGeneration(); }, {"initAdGeneration()"}},
        {[](AdsManager& m) { m.initNend(); }, {"initNend()"}},
        {[](AdsManager& m) { m.createInterstitialNend("key", "spot"); },
         {"createNendInterstitial(key,spot)"}},
        {[](AdsManager& m) { m.createFullBoardNend("key", "spot", false); },
         {"createNendFullBoard(key,spot,false)"}},
        {[](AdsManager& m) { m.createInterstitialVideoNend("a", "b", "c", "d", true); },
         {"createNendInterstitialVideo(a,b,c,d,true)"}},
        {[](AdsManager& m) { m.showInterstitialVideoNend("spot", false); },
         {"showNendInterstitialVideo(spot,false)"}},
        {[](AdsManager& m) { m.initImobile("pub", "media"); }, {"initImobile(pub,media)"}},
        {[](AdsManager& m) { m.createInterstitialImobile("spot", false); },
         {"createImobile(spot,false)"}},
        {[](AdsManager& m) { m.initAdfurikun(); }, {"initAdfurikun()"}},
        {[](AdsManager& m) { m.initVideoAdfurikun("app"); },
         {"initAdfurikun()", "createAdfurikunVideo(app)"}},
        {[](AdsManager& m) { m.createVideoAdfurikun("app"); }, {"createAdfurikunVideo(app)"}},
        {[](AdsManager& m) { m.createInterstitialAdfurikun("app", false); },
         {"createAdfurikunInterstitial(app,false)"}},
        {[](AdsManager& m) { m.showVideoAdfurikunNative(); }, {"showAdfurikunNativeVideo()"}},
        {[](AdsManager& m) { m.hideVideoAdfurikunNative(); }, {"hideAdfurikunNativeVideo()"}},
        {[](AdsManager& m) { m.initYomob("app"); }, {"initYomob(app)"}},
        {[](AdsManager& m) { m.createVideoYomob("app"); }, {"initYomob(app)"}},
        {[](AdsManager& m) { m.showVideoYomob(); }, {"showYomobVideo()"}},
        {[](AdsManager& m) { m.initOtherAID("media"); }, {"initAID(media)"}},
        {[](AdsManager& m) { m.showOtherAID(); }, {"showAIDDialog()"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c._expected.front());
        // Makes sure the manager exists, so its start-up calls are recorded now and dropped by the
        // next line.
        manager();
        bridgeCalls();
        c._call(manager());
        EXPECT_EQ(bridgeCalls(), c._expected);
    }
}

// The reply gives minutes and the manager keeps seconds: 3 becomes 180. A valid reply without a
// usable integer gives 420, while a bad status or a body that isn't JSON leaves a fresh manager at
// 60.
TEST_F(AdsManagerTest, theNativeVideoIntervalComesInMinutesOr420Seconds)
{
    struct Case
    {
        int _status;
        const char* _body;
        float _seconds;
    };
    const Case cases[] = {
        {200, R"({"adfuriInterval":3})", 180.0f},
        {200, R"({})", 420.0f},
        {200, R"({"adfuriInterval":"3"})", 420.0f},
        {500, R"({"adfuriInterval":3})", 60.0f},
        {200, R"(not json)", 60.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c._body);
        // A new manager for each case keeps the interval of the one before from showing through
        // when a reply is ignored.
        AdsManager::destroyInstance();
        manager().onVideoAdfurikunNativeReloadTimeHttpRequestCompleted(
            nullptr, reply(c._status, c._body).get());
        EXPECT_FLOAT_EQ(manager().getNativeVideoReloadTime(), c._seconds);
    }
}
// Sends the ratio request over real HTTP, so it also covers faults the direct calls can't produce,
// such as a reply that is too large or too late.
TEST_F(AdsManagerTest, theRatioPageSetsTheWeightsAndItsFaultsChangeNothing)
{
    MakerServerProcess server;
    ASSERT_TRUE(server.isRunning());
    // The client needs the server's CA file before the first request, or the connection would fail
    // and each case would keep 70 and 30.
    engine::HttpClient::instance()->setCaFile(server.caFile());
    const std::string page = "/ad/ios/NewSpirelord/getInterstitialRateAndroid.php";
    struct Case
    {
        const char* _name;
        std::string _rule;
        int _nend;
        int _imobile;
    };
    const Case cases[] = {
        {"normal", R"({"json":{"nend":80,"imobile":20}})", 80, 20},
        {"status", R"({"status":503,"json":{"nend":1,"imobile":1}})", 70, 30},
        {"malformed", R"({"fault":"malformed","json":{"nend":1,"imobile":1}})", 70, 30},
        {"oversize", R"({"fault":"oversize"})", 70, 30},
        {"slow beyond the time-out", R"({"delaySeconds":3})", 70, 30},
        // Members of the wrong type count as absent.
        {"wrong types", R"({"fault":"wrongTypes"})", 50, 50},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c._name);
        // One second is below the slow case's delay of 3, so that request ends in a time-out well
        // inside the 15 seconds settleHttp() allows.
        engine::HttpClient::instance()->setTotalTimeout(1.0f);
        // Gives each case known weights, so an unchanged pair can be told from the 50 and 50 of a
        // reply without usable members.
        setWeights(R"({"nend":70,"imobile":30})");
        // Joins page and rule into one JSON object, so the server answers this path by the current
        // case's rule.
        server.setScenario(R"({"endpoints":{")" + page + "\":" + c._rule + "}}");
        manager().setInterstitialRatio(server.url(page));
        // The completion sets the weights while frames are stepped, so they can't be read before
        // this returns.
        ASSERT_TRUE(settleHttp());
        EXPECT_EQ(manager().getNendWeight(), c._nend);
        EXPECT_EQ(manager().getImobileWeight(), c._imobile);
    }
    // One request for each case shows that a failure is not tried again. The manager's own pages
    // don't add to the count, because the fixture leaves their addresses on the closed port.
    EXPECT_EQ(server.requests().size(), std::size(cases));
}
} // namespace
