#include "services/CampaignManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DataManager.h"
#include "engine/testing/Harness.h"
#include "services/Campaign.h"
#include "services/CampaignListener.h"
#include "tests/fakes/MakerServerProcess.h"
#include "tests/fakes/MakerServerSettings.h"
#include "tests/services/HttpPump.h"

namespace
{
constexpr const char* CAMPAIGN_PATH = "/ad/ios/NewSpirelord/ev_tovrin.php";

struct Event
{
    bool _update = false;
    Campaign* _campaign = nullptr;
    Campaign* _listedDuringCall = nullptr;
};

class RecordingListener final : public CampaignListener
{
public:
    void onCampaignLoadCompleted(Campaign* campaign) override
    {
        _events.push_back({false, campaign, listed(campaign)});
    }
    void onCampaignUpdateCompleted(Campaign* campaign) override
    {
        _events.push_back({true, campaign, listed(campaign)});
    }

    std::vector<Event> _events;

private:
    static Campaign* listed(const Campaign* campaign)
    {
        return CampaignManager::getInstance()->getCampaign(campaign->getId());
    }
};

std::string replyScenario(const std::string& reply)
{
    return std::string(R"({"endpoints":{")") + CAMPAIGN_PATH + "\":" + reply + "}}";
}

class CampaignManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(_server.isRunning());
        pointServicesAt(_server);
        CampaignManager::destroyInstance();
        _manager = CampaignManager::getInstance();
        _manager->setListener(&_listener);
    }
    void TearDown() override
    {
        CampaignManager::destroyInstance();
        ServiceSettings::getInstance().restoreDefaults();
    }

    void load(int id, const std::string& reply)
    {
        _server.setScenario(replyScenario(reply));
        _manager->loadCampaign(id, _server.url(CAMPAIGN_PATH));
        ASSERT_TRUE(deliverAllReplies(_harness));
    }

    engine::testing::Harness _harness;
    MakerServerProcess _server;
    CampaignManager* _manager = nullptr;
    RecordingListener _listener;
};
} // namespace

TEST_F(CampaignManagerTest, sendsAGetTaggedWithTheIdToTheAddressAsGiven)
{
    EXPECT_EQ(_manager->getCampaign(0), nullptr);
    _server.setScenario("{\"serverDate\":\"20261226\"}");
    _manager->loadCampaign(3, _server.url(CAMPAIGN_PATH));
    _manager->loadCampaign(3, _server.url(CAMPAIGN_PATH)); // no check for one in flight
    ASSERT_TRUE(deliverAllReplies(_harness));
    const auto requests = _server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0]._method, "GET");
    EXPECT_EQ(requests[0]._path, CAMPAIGN_PATH);
    EXPECT_EQ(requests[0]._query, "");
    // The stand-in's normal reply runs the campaign today only.
    ASSERT_EQ(_listener._events.size(), 2u);
    EXPECT_FALSE(_listener._events[0]._update);
    EXPECT_TRUE(_listener._events[1]._update);
    ASSERT_NE(_manager->getCampaign(3), nullptr);
    EXPECT_TRUE(_manager->getCampaign(3)->isAvailable());
    EXPECT_EQ(_manager->getCampaign(3)->getStartDate(), 20261226);
    EXPECT_EQ(_manager->getTodayDate(), 20261226);
}

TEST_F(CampaignManagerTest, availabilityFollowsTheServerDateAndTheFlag)
{
    struct Case
    {
        const char* _reply;
        bool _available;
    };
    const Case cases[] = {
        {R"({"json":{"server_date":"20260110","start_date":"20260101","end_date":"20260110","flag":true}})",
         true},
        {R"({"json":{"server_date":"20260101","start_date":"20260101","end_date":"20260110","flag":true}})",
         true},
        {R"({"json":{"server_date":"20260111","start_date":"20260101","end_date":"20260110","flag":true}})",
         false},
        {R"({"json":{"server_date":"20251231","start_date":"20260101","end_date":"20260110","flag":true}})",
         false},
        {R"({"json":{"server_date":"20260105","start_date":"20260101","end_date":"20260110","flag":"true"}})",
         false},
        {R"({"json":{"server_date":"20260105","start_date":"20260101","end_date":"20260110","flag":1}})",
         false},
        {R"({"json":{"server_date":"20260105","start_date":"20260101","end_date":"20260110"}})",
         false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c._reply);
        _listener._events.clear();
        load(0, c._reply);
        ASSERT_EQ(_listener._events.size(), 1u);
        EXPECT_EQ(_listener._events[0]._campaign->isAvailable(), c._available);
        EXPECT_EQ(_manager->isCampaignAvailable(0), c._available);
    }
}

TEST_F(CampaignManagerTest, anEmptyObjectLoadsACampaignWithDatesZero)
{
    load(0, R"({"json":{}})");
    ASSERT_EQ(_listener._events.size(), 1u);
    const Event& event = _listener._events[0];
    EXPECT_FALSE(event._update);
    EXPECT_EQ(event._listedDuringCall, nullptr); // appended after the call
    EXPECT_EQ(event._campaign->getId(), 0);
    EXPECT_EQ(event._campaign->getStartDate(), 0);
    EXPECT_EQ(event._campaign->getEndDate(), 0);
    EXPECT_FALSE(event._campaign->isAvailable());
    EXPECT_EQ(_manager->getTodayDate(), 0);
    EXPECT_EQ(_manager->getCampaign(0), event._campaign);
}

TEST_F(CampaignManagerTest, aRefusedReplyLeavesEverythingAsItWas)
{
    load(
        0,
        R"({"json":{"server_date":"20260105","start_date":"20260101","end_date":"20260110","flag":true}})");
    ASSERT_EQ(_listener._events.size(), 1u);
    Campaign* accepted = _manager->getCampaign(0);

    const char* refused[] = {
        R"({"json":{"server_time":"-1","server_date":"20260106"}})",
        R"({"json":{"server_date":"-1"}})",
        R"({"json":{"start_date":" -1x"}})",
        R"({"json":{"server_date":"99999999999"}})", // no int: no value
        R"({"json":{"server_date":20260106}})",      // present but not a string
        R"({"json":{"end_date":null}})",
        R"({"fault":"wrongTypes"})",
        R"({"status":500})",
        R"({"status":404,"json":{}})",
        R"({"fault":"malformed"})",
        R"({"fault":"oversize"})",
        R"({"json":[{"server_date":"20260106"}]})",
        R"({"body":"20260106"})",
        R"({"body":""})",
        R"({"delaySeconds":3})", // longer than the client waits
    };
    engine::HttpClient::instance()->setTotalTimeout(1.0f);
    for (const char* reply : refused)
    {
        SCOPED_TRACE(reply);
        load(0, reply);
        EXPECT_EQ(_listener._events.size(), 1u);
        EXPECT_EQ(_manager->getCampaign(0), accepted);
        EXPECT_EQ(_manager->getTodayDate(), 20260105);
    }
    // A tag that reads as no value is refused as well.
    load(-1, R"({"json":{"server_date":"20260107"}})");
    EXPECT_EQ(_listener._events.size(), 1u);
    EXPECT_EQ(_manager->getCampaign(-1), nullptr);
    EXPECT_EQ(_manager->getTodayDate(), 20260105);
}

TEST_F(CampaignManagerTest, aSecondReplyReplacesTheCampaignAndKeepsTheOldOneValid)
{
    load(
        0,
        R"({"json":{"server_date":"20260105","start_date":"20260101","end_date":"20260110","flag":true}})");
    load(1, R"({"json":{"server_date":"20260105"}})");
    Campaign* first = _manager->getCampaign(0);
    ASSERT_NE(first, nullptr);
    first->setProgress(7);

    load(
        0,
        R"({"json":{"server_date":"20260111","start_date":"20260101","end_date":"20260110","flag":true}})");
    ASSERT_EQ(_listener._events.size(), 3u);
    const Event& update = _listener._events[2];
    EXPECT_TRUE(update._update);
    EXPECT_NE(update._campaign, first);
    EXPECT_EQ(update._listedDuringCall, nullptr); // old one removed, new one not yet added
    EXPECT_EQ(update._campaign->getProgress(), 7);
    EXPECT_FALSE(update._campaign->isAvailable());
    EXPECT_EQ(_manager->getCampaign(0), update._campaign);
    EXPECT_NE(_manager->getCampaign(1), nullptr);
    // Holders of the replaced object still use it.
    EXPECT_TRUE(first->isAvailable());
    EXPECT_EQ(first->getProgress(), 7);
}

TEST_F(CampaignManagerTest, withoutAListenerTheReplyIsStillTaken)
{
    _manager->setListener(nullptr);
    load(2, R"({"json":{"server_date":"20260105"}})");
    EXPECT_TRUE(_listener._events.empty());
    EXPECT_NE(_manager->getCampaign(2), nullptr);
    EXPECT_EQ(_manager->getTodayDate(), 20260105);
}

TEST(Campaign, progressIsAddedAndStoredUnderItsIdWithoutALowerBound)
{
    engine::testing::Harness harness;
    DataManager* data = DataManager::getInstance();
    data->saveData(Campaign::progressKey(4), 3, true);
    Campaign campaign(4, true, 20260101, 20260110);
    EXPECT_EQ(Campaign::progressKey(4), "KEY_CAMPAIGN_4_PROGRESS");
    EXPECT_EQ(campaign.getProgress(), 3);
    campaign.setProgress(1);
    campaign.setProgress(1);
    EXPECT_EQ(data->loadData("KEY_CAMPAIGN_4_PROGRESS", 0, true), 5);
    campaign.setProgress(-2);
    EXPECT_EQ(data->loadData("KEY_CAMPAIGN_4_PROGRESS", 0, true), 3);
    campaign.setProgress(-10);
    EXPECT_EQ(campaign.getProgress(), -7);
    EXPECT_EQ(Campaign(4, false, 0, 0).getProgress(), -7);
    EXPECT_EQ(Campaign(5, false, 0, 0).getProgress(), 0);
}

TEST(CampaignManager, strToIntReadsLikeAtoiAndFailsOutsideTheIntRange)
{
    struct Case
    {
        const char* _text;
        int _value;
    };
    constexpr Case cases[] = {{"20261226", 20261226},
                              {"  42abc", 42},
                              {"+7", 7},
                              {"-1", -1},
                              {"", 0},
                              {"abc", 0},
                              {"-", 0},
                              {"2147483647", 2147483647},
                              {"2147483648", -1},
                              {"-2147483649", -1},
                              {"-2147483648", -2147483647 - 1}};
    for (const Case& c : cases)
        EXPECT_EQ(CampaignManager::strToInt(c._text), c._value) << '"' << c._text << '"';
}
