#include "engine/platform/ReviewPluginStandIn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/GameThread.h"
#include "engine/platform/ReviewPluginListener.h"

using engine::GameThread;
using engine::ReviewPluginListener;
using engine::ReviewPluginStandIn;

namespace
{
class RecordingListener final : public ReviewPluginListener
{
public:
    void onRate() override
    {
        _events.emplace_back("rate");
    }
    void onRemindLater() override
    {
        _events.emplace_back("later");
    }

    std::vector<std::string> _events;
};
} // namespace

TEST(ReviewPluginStandIn, recordsCallsAndDeliversEventsOnTheGameThread)
{
    // There is no fixture here, so the test binds the thread and empties the shared queue and
    // plugin itself.
    GameThread::bindToCurrentThread();
    GameThread::clear();
    ReviewPluginStandIn& plugin = ReviewPluginStandIn::instance();
    plugin.reset();
    RecordingListener listener;
    plugin.init();
    plugin.setListener(&listener);
    plugin.show(true);
    plugin.userDidSignificantEvent(false);
    EXPECT_EQ(plugin.calls(),
              (std::vector<std::string>{"init()", "setListener(listener)", "show(true)",
                                        "userDidSignificantEvent(false)"}));

    plugin.fire([](ReviewPluginListener& l) { l.onRate(); });
    plugin.fire([](ReviewPluginListener& l) { l.onRemindLater(); });
    // Firing only queues: both events arrive in runPending(), in the order they were fired.
    EXPECT_TRUE(listener._events.empty());
    GameThread::runPending();
    EXPECT_EQ(listener._events, (std::vector<std::string>{"rate", "later"}));
    // The listener is a local, so the shared plugin is reset while it still exists.
    plugin.reset();
}
