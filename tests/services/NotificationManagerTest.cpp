#include "services/NotificationManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/GameThread.h"
#include "engine/jni/Jni.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/testing/Harness.h"
#include "tests/core/bridge/JavaSideStandIn.h"

namespace
{
// The bridge calls the Java side saw, without the bridge's own look-ups of its object.
std::vector<std::string> bridgeCalls()
{
    std::vector<std::string> calls;
    for (std::string& call : JavaSideStandIn::takeCalls())
        if (call != "getInstance()")
            calls.push_back(std::move(call));
    return calls;
}

class NotificationManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::GameThread::bindToCurrentThread();
        ASSERT_TRUE(engine::jni::startVM({GAME_JAVA_CLASSES, {}, {}}));
        JavaSideStandIn::reset();
        NotificationManager::destroyInstance();
    }
    void TearDown() override
    {
        NotificationManager::destroyInstance();
        JavaSideStandIn::reset();
    }

    // A new gate over the store as it is now.
    NotificationManager* freshGate()
    {
        NotificationManager::destroyInstance();
        NotificationManager* gate = NotificationManager::getInstance();
        bridgeCalls();
        return gate;
    }

    [[nodiscard]] std::string storedSwitch()
    {
        return engine::KeyValueStore::instance().string(NotificationManager::SWITCH_KEY, "<none>");
    }

    engine::testing::Harness _harness;
};
} // namespace

TEST_F(NotificationManagerTest, withNothingStoredTheSwitchIsOnAndSchedulesPass)
{
    NotificationManager* gate = freshGate();
    gate->scheduleNotification("Come back", "DAILY_2000", 1234, 0, true, 1440);
    EXPECT_EQ(bridgeCalls(), std::vector<std::string>{
                                 "scheduleNotification(Come back,DAILY_2000,1234,0,true,1440)"});
    EXPECT_EQ(gate->getScheduledNotifications(), "DAILY_2000");
    EXPECT_EQ(storedSwitch(), "<none>"); // reading the switch stores nothing
}

TEST_F(NotificationManagerTest, aStoredOffSwitchHoldsSchedulesButLetsCancelsAndQueriesPass)
{
    engine::KeyValueStore::instance().setBool(NotificationManager::SWITCH_KEY, false);
    NotificationManager* gate = freshGate();
    gate->scheduleNotification("Come back", "DAY_1", 1440, 0, false, 0);
    gate->cancelAllNotifications();
    gate->cancelNotification("DAY_3");
    EXPECT_FALSE(gate->isNotificationScheduled("DAY_1"));
    EXPECT_EQ(bridgeCalls(),
              (std::vector<std::string>{"cancelAllNotifications()", "cancelNotification(DAY_3)",
                                        "isNotificationScheduled(DAY_1)"}));
    EXPECT_EQ(gate->getScheduledNotifications(), NotificationManager::OFF_TEXT);
    EXPECT_TRUE(bridgeCalls().empty());
}

TEST_F(NotificationManagerTest, turningOnTakesThePlatformsAnswer)
{
    struct Case
    {
        const char* _registered;
        bool _on;
    };
    constexpr Case cases[] = {{"false", false}, {"true", true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c._registered);
        JavaSideStandIn::setAnswer("registerNotifications", c._registered);
        NotificationManager* gate = freshGate();
        EXPECT_EQ(gate->setNotifications(true), c._on);
        EXPECT_EQ(bridgeCalls(), std::vector<std::string>{"registerNotifications()"});
        EXPECT_EQ(storedSwitch(), c._on ? "true" : "false");
        // The stored switch is what the next launch starts with.
        gate = freshGate();
        gate->scheduleNotification("m", "MOVIE", 5, 0, false, 0);
        EXPECT_EQ(bridgeCalls().size(), c._on ? 1u : 0u);
    }
}

TEST_F(NotificationManagerTest, turningOffStoresThenUnregistersAndCancelsAll)
{
    NotificationManager* gate = freshGate();
    EXPECT_FALSE(gate->setNotification(false));
    EXPECT_EQ(storedSwitch(), "false");
    EXPECT_EQ(bridgeCalls(),
              (std::vector<std::string>{"unregisterNotifications()", "cancelAllNotifications()"}));
    EXPECT_FALSE(gate->getNotification());
}

TEST_F(NotificationManagerTest, aWithdrawnPermissionTurnsTheSwitchOffForGood)
{
    NotificationManager* gate = freshGate();
    EXPECT_TRUE(gate->getNotifications());
    EXPECT_EQ(storedSwitch(), "<none>");

    JavaSideStandIn::setAnswer("checkNotificationsPermission", "false");
    EXPECT_FALSE(gate->getNotifications());
    EXPECT_EQ(storedSwitch(), "false");

    JavaSideStandIn::setAnswer("checkNotificationsPermission", "true");
    EXPECT_FALSE(gate->getNotifications());
    gate->scheduleNotification("m", "MOVIE", 5, 0, false, 0);
    EXPECT_EQ(bridgeCalls(), (std::vector<std::string>{"checkNotificationsPermission()",
                                                       "checkNotificationsPermission()",
                                                       "checkNotificationsPermission()"}));
    EXPECT_TRUE(gate->setNotifications(true));
}
