#include "engine/platform/LeaderboardPluginStandIn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/GameThread.h"
#include "engine/platform/LeaderboardPluginListener.h"

using engine::GameThread;
using engine::LeaderboardPluginListener;
using engine::LeaderboardPluginStandIn;

namespace
{
// Turns each callback into one line of text, so that a test can compare content and order in one
// step.
class RecordingListener final : public LeaderboardPluginListener
{
public:
    void onMyScore(const std::string& board, int span, int collection, std::int64_t score) override
    {
        _events.push_back(board + " " + std::to_string(span) + " " + std::to_string(collection) +
                          " " + std::to_string(score));
    }
    void onIncrementalAchievementStep(const std::string& name, double steps) override
    {
        // std::to_string prints a double with six decimals, so 2.5 steps become "2.500000".
        _events.push_back(name + " " + std::to_string(steps));
    }

    std::vector<std::string> _events;
};

class LeaderboardPluginStandInTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GameThread::bindToCurrentThread();
        GameThread::clear();
        _plugin.reset();
    }
    // The listeners are locals of the test bodies and are gone by now, so no queued event may be
    // left to run.
    void TearDown() override
    {
        _plugin.reset();
        GameThread::clear();
    }

    LeaderboardPluginStandIn& _plugin = LeaderboardPluginStandIn::instance();
};
} // namespace

TEST_F(LeaderboardPluginStandInTest, recordsCallsInOrderAndAnswersSignedOut)
{
    // The zero in the middle would cut the data short if it were handled as a C string.
    const unsigned char bytes[] = {'{', '}', 0, 7};
    _plugin.init();
    _plugin.signIn();
    // 9000000000 doesn't fit in 32 bits, so a narrowed score would show in the recorded text.
    _plugin.submitScore("floors", 9000000000LL);
    _plugin.requestScore("floors", 2, 1);
    _plugin.requestPlayerCenteredScores("floors", 2, 2, 1);
    _plugin.showLeaderboard("");
    _plugin.unlockAchievement("first");
    _plugin.incrementAchievement("climber", 3);
    _plugin.showAchievements();
    _plugin.saveGameData("TestCloud", bytes, sizeof bytes);
    _plugin.signOut();
    // The log holds only the length of the saved data; the bytes are compared separately through
    // savedGameData().
    EXPECT_EQ(_plugin.calls(),
              (std::vector<std::string>{"init()", "signIn()", "submitScore(floors, 9000000000)",
                                        "requestScore(floors, 2, 1)",
                                        "requestPlayerCenteredScores(floors, 2, 2, 1)",
                                        "showLeaderboard()", "unlockAchievement(first)",
                                        "incrementAchievement(climber, 3)", "showAchievements()",
                                        "saveGameData(TestCloud, 4)", "signOut()"}));
    EXPECT_EQ(_plugin.savedGameData("TestCloud"), std::vector<unsigned char>(bytes, bytes + 4));
    EXPECT_FALSE(_plugin.isSignedIn());
    EXPECT_EQ(_plugin.playerId(), "");
    EXPECT_EQ(_plugin.playerField("name"), "");
}

TEST_F(LeaderboardPluginStandInTest, firedEventsReachTheListenerAtTheNextGameThreadRun)
{
    RecordingListener first;
    RecordingListener second;
    _plugin.setListener(&first);
    _plugin.fire([](LeaderboardPluginListener& l) { l.onMyScore("floors", 2, 1, 42); });
    EXPECT_TRUE(first._events.empty());
    // The listener is changed while the event is still queued, and the second one gets it: the
    // target is looked up on delivery, not when fire() is called.
    _plugin.setListener(&second);
    GameThread::runPending();
    EXPECT_TRUE(first._events.empty());
    EXPECT_EQ(second._events, (std::vector<std::string>{"floors 2 1 42"}));

    _plugin.setListener(nullptr);
    // With no listener set the event is dropped without a call, so second keeps its single entry.
    _plugin.fire([](LeaderboardPluginListener& l) { l.onIncrementalAchievementStep("a", 2.5); });
    GameThread::runPending();
    EXPECT_EQ(second._events.size(), 1u);
}

TEST_F(LeaderboardPluginStandInTest, resetDropsEventsNotYetDelivered)
{
    RecordingListener listener;
    _plugin.setListener(&listener);
    _plugin.fire([](LeaderboardPluginListener& l) { l.onMyScore("floors", 0, 0, 1); });
    _plugin.reset();
    // Set again so that an event surviving the reset would have somewhere to land.
    _plugin.setListener(&listener);
    GameThread::runPending();
    EXPECT_TRUE(listener._events.empty());
    // The earlier setListener call is missing from the list because reset() clears the recorded
    // calls too.
    EXPECT_EQ(_plugin.calls(), (std::vector<std::string>{"setListener(listener)"}));
}
