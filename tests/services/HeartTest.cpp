#include "services/Heart.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/DataManager.h"
#include "engine/base/Base64.h"
#include "engine/base/WallClock.h"
#include "engine/testing/Harness.h"
#include "engine/testing/LoopbackServer.h"
#include "services/ServiceSettings.h"
#include "tests/fakes/MakerServerProcess.h"
#include "tests/fakes/MakerServerSettings.h"
#include "tests/services/HttpPump.h"

namespace
{
constexpr long START = 1'800'000'000;
constexpr long PERIOD = 1800;
constexpr const char* TIME_PATH = "/frondhollow/getCurrentTime.php";

std::string stored(const char* key)
{
    return DataManager::getInstance()->loadData(key, std::string("<none>"), true);
}

int storedCount()
{
    return DataManager::getInstance()->loadData("HEART_COUNT", -100, true);
}

// The device clock through the engine's seam; no Java side runs, so the bridge answers 0.
class HeartTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ServiceSettings::getInstance().restoreDefaults();
        engine::setWallClock([this] { return static_cast<std::int64_t>(_now); });
    }
    void TearDown() override
    {
        engine::setWallClock({});
        ServiceSettings::getInstance().restoreDefaults();
    }

    // A counter whose clock was started `age` seconds ago with `lives` stored.
    std::unique_ptr<Heart> heartWith(int lives, long age)
    {
        DataManager* data = DataManager::getInstance();
        data->saveData("HEART_COUNT", lives, true);
        data->saveData("HM_LAST_SAVE_TIME", std::to_string(_now - age), true);
        auto heart = std::make_unique<Heart>();
        heart->init(5, PERIOD);
        return heart;
    }

    engine::testing::Harness _harness;
    long _now = START;
};
} // namespace

TEST_F(HeartTest, firstUseFillsTheCounterAndStartsTheClock)
{
    Heart heart;
    heart.init(5, PERIOD);
    EXPECT_EQ(heart.getHeartCount(), 5);
    EXPECT_EQ(storedCount(), 5);
    EXPECT_EQ(heart.manager().getStatus(), HeartManager::RUNNING);
    EXPECT_EQ(stored("HM_LAST_SAVE_TIME"), std::to_string(START));
    EXPECT_EQ(heart.getTimerCountToNextHeart(), PERIOD);
}

TEST_F(HeartTest, livesThatCameBackWhileClosedAreCredited)
{
    struct Case
    {
        int _lives;
        long _age;
        int _expectedLives;
        long _expectedClock; // as seconds before now
    };
    constexpr Case cases[] = {
        {2, 2 * PERIOD, 4, 0},          // the clock moves forward by the two periods
        {2, 2 * PERIOD + 100, 4, 100},  // the part period already run is kept
        {4, 3 * PERIOD, 5, 0},          // filling the counter restarts the clock now
        {2, PERIOD - 1, 2, PERIOD - 1}, // nothing due yet
        {6, 5 * PERIOD, 6, 5 * PERIOD}, // above the maximum nothing is added
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c._lives << " lives, clock " << c._age << " s old");
        const auto heart = heartWith(c._lives, c._age);
        EXPECT_EQ(heart->getHeartCount(), c._expectedLives);
        EXPECT_EQ(storedCount(), c._expectedLives);
        EXPECT_EQ(heart->manager().getLastSaveTime(), _now - c._expectedClock);
        EXPECT_EQ(stored("HM_LAST_SAVE_TIME"), std::to_string(_now - c._expectedClock));
    }
}

TEST_F(HeartTest, tickGrantsOneDueLifeAtATime)
{
    const auto heart = heartWith(2, 0);
    _now += 3 * PERIOD;
    heart->tick();
    EXPECT_EQ(heart->getHeartCount(), 3);
    EXPECT_EQ(heart->manager().getLastSaveTime(), START + PERIOD);
    heart->tick();
    EXPECT_EQ(heart->getHeartCount(), 4);
    heart->tick();
    EXPECT_EQ(heart->getHeartCount(), 5);
    // The life that fills the counter leaves the clock where it was.
    EXPECT_EQ(heart->manager().getLastSaveTime(), START + 2 * PERIOD);
    heart->tick();
    EXPECT_EQ(heart->getHeartCount(), 5);
    EXPECT_EQ(storedCount(), 5);

    const auto early = heartWith(2, PERIOD - 1);
    early->tick();
    EXPECT_EQ(early->getHeartCount(), 2);
}

TEST_F(HeartTest, removeHeartStartsTheClockOnlyWhenLeavingAFullCounter)
{
    const auto heart = heartWith(5, 7 * PERIOD);
    _now += 100;
    EXPECT_TRUE(heart->removeHeart(1));
    EXPECT_EQ(heart->getHeartCount(), 4);
    EXPECT_EQ(heart->manager().getLastSaveTime(), _now);
    EXPECT_EQ(heart->getTimerCountToNextHeart(), PERIOD);

    _now += 10;
    EXPECT_TRUE(heart->removeHeart(2));
    EXPECT_EQ(heart->manager().getLastSaveTime(), _now - 10); // already counting

    EXPECT_FALSE(heart->removeHeart(3));
    EXPECT_FALSE(heart->removeHeart(0));
    EXPECT_FALSE(heart->removeHeart(-1));
    EXPECT_EQ(heart->getHeartCount(), 2);
    EXPECT_EQ(storedCount(), 2);
}

TEST_F(HeartTest, addHeartMayPassTheMaximumAndMovesTheClockOnlyBelowIt)
{
    const auto heart = heartWith(1, 100);
    heart->addHeart(2, true);
    EXPECT_EQ(heart->getHeartCount(), 3);
    EXPECT_EQ(heart->manager().getLastSaveTime(), START - 100 + 2 * PERIOD);
    heart->addHeart(4, true);
    EXPECT_EQ(heart->getHeartCount(), 7);
    EXPECT_EQ(heart->manager().getLastSaveTime(), START - 100 + 2 * PERIOD);
    EXPECT_EQ(storedCount(), 7);
}

TEST_F(HeartTest, aPeriodOfZeroOrLessKeepsThePreviousOne)
{
    Heart heart;
    heart.init(5, 0);
    EXPECT_EQ(heart.getSecondPerHeart(), PERIOD);
    heart.setSecondPerHeart(-60);
    EXPECT_EQ(heart.getSecondPerHeart(), PERIOD);
    heart.setSecondPerHeart(60);
    EXPECT_EQ(heart.getSecondPerHeart(), 60);

    // The manager, asked with no usable period, counts by the last one it was given.
    HeartManager manager;
    manager.saveToCurrentTime();
    _now += 2 * PERIOD;
    EXPECT_EQ(manager.getNewHeartsCount(0), 2);
    EXPECT_EQ(manager.getNextHeartTime(-1), -PERIOD);
    EXPECT_EQ(manager.getNewHeartsCount(60), 60);
    EXPECT_EQ(manager.getNewHeartsCount(-60), 60);
}

TEST_F(HeartTest, storedTimesThatCannotBeReadMeanNoClock)
{
    DataManager::getInstance()->saveData("HEART_COUNT", 1, true);
    DataManager::getInstance()->saveData("HM_LAST_SAVE_TIME", std::string("garbage"), true);
    Heart heart;
    EXPECT_EQ(heart.manager().getStatus(), HeartManager::NO_CLOCK);
    heart.init(5, PERIOD);
    EXPECT_EQ(heart.getHeartCount(), 5);
    EXPECT_EQ(heart.manager().getLastSaveTime(), START);
}

namespace
{
class HeartServerTest : public HeartTest
{
protected:
    void SetUp() override
    {
        HeartTest::SetUp();
        ASSERT_TRUE(_server.isRunning());
        pointServicesAt(_server);
        ServiceSettings::getInstance().set(ServiceSetting::TimePassword, "pw0123456789abcd");
    }

    void serverTimeIs(long seconds) const
    {
        _server.setScenario("{\"serverTime\":" + std::to_string(seconds) + "}");
    }

    bool compare(Heart& heart)
    {
        heart.updateServerTime();
        return deliverAllReplies(_harness);
    }

    MakerServerProcess _server;
};
} // namespace

TEST_F(HeartServerTest, sendsOnePostWithTheBasicCredentialsOnlyWhenAllowed)
{
    Heart heart;
    heart.init(5, PERIOD);
    heart.updateServerTime(); // not allowed yet
    ASSERT_TRUE(deliverAllReplies(_harness));
    EXPECT_TRUE(_server.requests().empty());

    heart.setCanGetServerTime(true);
    EXPECT_EQ(heart.manager().getStatus(), HeartManager::WAITING);
    heart.updateServerTime(); // one in flight already
    ASSERT_TRUE(deliverAllReplies(_harness));
    const auto requests = _server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]._method, "POST");
    EXPECT_EQ(requests[0]._path, TIME_PATH);
    EXPECT_EQ(requests[0]._body, "");
    EXPECT_EQ(MakerServerProcess::headerOf(requests[0], "Authorization"),
              "Basic " + engine::base64Encode("frondhollow:pw0123456789abcd"));
    EXPECT_EQ(heart.manager().getStatus(), HeartManager::RUNNING);
}

TEST_F(HeartServerTest, whileWaitingForTheServerNoLifeIsGrantedAndNoTimeGiven)
{
    _server.setScenario(
        R"({"endpoints":{"/frondhollow/getCurrentTime.php":{"delaySeconds":0.5}}})");
    const auto heart = heartWith(2, 3 * PERIOD);
    EXPECT_EQ(heart->getHeartCount(), 5);
    ASSERT_TRUE(heart->removeHeart(3));
    _now += 3 * PERIOD;
    heart->setCanGetServerTime(true);
    heart->tick();
    EXPECT_EQ(heart->getHeartCount(), 2);
    EXPECT_EQ(heart->getTimerCountToNextHeart(), 0);
    ASSERT_TRUE(deliverAllReplies(_harness));
    heart->tick();
    EXPECT_EQ(heart->getHeartCount(), 3);
}

TEST_F(HeartServerTest, driftAfterTheDeviceClockMovesIsTakenOff)
{
    const long serverStart = START - 5000; // the device runs 5000 s ahead from the start
    serverTimeIs(serverStart);
    Heart heart;
    heart.init(5, PERIOD);
    ASSERT_TRUE(heart.removeHeart(1)); // the clock starts at START
    heart.setCanGetServerTime(true);
    ASSERT_TRUE(deliverAllReplies(_harness));
    EXPECT_EQ(stored("HM_DIFF_TIME"), "5000");
    EXPECT_TRUE(DataManager::getInstance()->loadData("HM_HAS_DT_RECORD", false, true));
    EXPECT_EQ(heart.manager().getCheatTime(), 0);

    // 100 real seconds later the player moves the device clock 600 s forward.
    _now = START + 100 + 600;
    serverTimeIs(serverStart + 100);
    ASSERT_TRUE(compare(heart));
    EXPECT_EQ(heart.manager().getCheatTime(), 600);
    EXPECT_EQ(stored("HM_DIFF_TIME"), "5000"); // the reference stays

    // The life still comes PERIOD real seconds after the start, not 600 s early.
    _now = START + PERIOD - 1 + 600;
    EXPECT_EQ(heart.getTimerCountToNextHeart(), 1);
    heart.tick();
    EXPECT_EQ(heart.getHeartCount(), 4);
    _now += 1;
    heart.tick();
    EXPECT_EQ(heart.getHeartCount(), 5);
}

TEST_F(HeartServerTest, aBadReplyChangesNothingStoredAndSwitchesTheCorrectionOff)
{
    constexpr const char* faults[] = {
        R"({"status":500})",
        R"({"status":404,"json":{"timeInString":"1700000000"}})",
        R"({"fault":"malformed"})",
        R"({"fault":"wrongTypes"})",
        R"({"fault":"oversize"})",
        R"({"body":"plain text"})",
        R"({"json":["1700000000"]})",
        R"({"json":{}})",
        R"({"json":{"timeInString":1700000000}})",
        R"({"json":{"timeInString":"0"}})",
        R"({"json":{"timeInString":"-5"}})",
        R"({"json":{"timeInString":"soon"}})",
        R"({"delaySeconds":3})", // longer than the client waits
    };
    engine::HttpClient::instance()->setTotalTimeout(1.0f);
    for (const char* fault : faults)
    {
        SCOPED_TRACE(fault);
        DataManager* data = DataManager::getInstance();
        data->saveData("HM_DIFF_TIME", std::string("0"), true);
        data->saveData("HM_HAS_DT_RECORD", false, true);
        serverTimeIs(START - 5000);
        Heart heart;
        heart.init(5, PERIOD);
        heart.setCanGetServerTime(true);
        ASSERT_TRUE(deliverAllReplies(_harness));
        ASSERT_EQ(stored("HM_DIFF_TIME"), "5000");

        _now += 600; // the device clock moves; a good reply would measure it
        _server.setScenario(std::string(R"({"endpoints":{")") + TIME_PATH + "\":" + fault + "}}");
        ASSERT_TRUE(compare(heart));
        EXPECT_EQ(heart.manager().getServerTime(), 0);
        EXPECT_EQ(heart.manager().getCheatTime(), 0);
        EXPECT_EQ(stored("HM_DIFF_TIME"), "5000");
        EXPECT_EQ(heart.manager().getStatus(), HeartManager::RUNNING);
        _now -= 600;
    }
}

TEST_F(HeartServerTest, aFirstBadReplyNeverBecomesTheReference)
{
    _server.setScenario(
        R"({"endpoints":{"/frondhollow/getCurrentTime.php":{"json":{"timeInString":"12"}}}})");
    Heart heart;
    heart.init(5, PERIOD);
    heart.setCanGetServerTime(true);
    ASSERT_TRUE(deliverAllReplies(_harness));
    // "12" parses, so it is taken: only what cannot be a time is refused.
    EXPECT_TRUE(heart.manager().hasDiffRecord());

    DataManager::getInstance()->saveData("HM_HAS_DT_RECORD", false, true);
    _server.setScenario(R"({"endpoints":{"/frondhollow/getCurrentTime.php":{"json":{}}}})");
    Heart second;
    second.init(5, PERIOD);
    second.setCanGetServerTime(true);
    ASSERT_TRUE(deliverAllReplies(_harness));
    EXPECT_FALSE(second.manager().hasDiffRecord());
    EXPECT_FALSE(DataManager::getInstance()->loadData("HM_HAS_DT_RECORD", true, true));
}

TEST_F(HeartServerTest, aComparisonAskedDirectlyIsSentButCorrectsNothingUntilAllowed)
{
    serverTimeIs(START - 5000);
    Heart heart;
    heart.init(5, PERIOD);
    ASSERT_TRUE(heart.removeHeart(1)); // the clock starts at START
    heart.manager().updateCurrentTimeFromServer();
    EXPECT_EQ(heart.manager().getStatus(), HeartManager::WAITING);
    ASSERT_TRUE(deliverAllReplies(_harness));
    EXPECT_EQ(_server.requests().size(), 1u);
    EXPECT_EQ(stored("HM_DIFF_TIME"), "5000");

    // The device clock moves 600 s forward; the next reply measures it.
    _now = START + 600;
    serverTimeIs(START - 5000);
    heart.manager().updateCurrentTimeFromServer();
    ASSERT_TRUE(deliverAllReplies(_harness));
    EXPECT_EQ(heart.manager().getCheatTime(), 600);
    // Without the comparison allowed the drift is not taken off.
    EXPECT_EQ(heart.getTimerCountToNextHeart(), PERIOD - 600);
    heart.setCanGetServerTime(true);
    ASSERT_TRUE(deliverAllReplies(_harness));
    EXPECT_EQ(heart.getTimerCountToNextHeart(), PERIOD);
}

TEST_F(HeartServerTest, neverSendsTheCredentialsOverPlainHttp)
{
    engine::testing::LoopbackServer plain({false});
    ASSERT_TRUE(plain.isRunning());
    ServiceSettings::getInstance().set(ServiceSetting::TimeServerUrl, plain.url("/frondhollow/"));
    Heart heart;
    heart.init(5, PERIOD);
    heart.setCanGetServerTime(true);
    heart.manager().updateCurrentTimeFromServer();
    EXPECT_EQ(heart.manager().getStatus(), HeartManager::RUNNING);
    ASSERT_TRUE(deliverAllReplies(_harness));
    EXPECT_TRUE(plain.received().empty());
}

TEST_F(HeartServerTest, aReplyAfterTheCounterIsGoneIsDropped)
{
    _server.setScenario(
        R"({"endpoints":{"/frondhollow/getCurrentTime.php":{"delaySeconds":0.3}}})");
    {
        Heart heart;
        heart.init(5, PERIOD);
        heart.setCanGetServerTime(true);
    }
    ASSERT_TRUE(deliverAllReplies(_harness));
    EXPECT_EQ(stored("HM_DIFF_TIME"), "<none>");
}
