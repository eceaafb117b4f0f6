#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/LocaleManager.h"
#include "core/TrillionNumber.h"
#include "core/bridge/CommonFunction.h"
#include "engine/base/GameThread.h"
#include "engine/jni/Jni.h"
#include "engine/testing/Harness.h"
#include "game/Game.h"
#include "game/SocialShareListener.h"
#include "tests/core/bridge/JavaSideStandIn.h"

namespace
{
// Keeps both outcomes in one list, so the test can check their order as well as their number.
class ShareResults final : public SocialShareListener
{
public:
    void onSocialShareSuccess() override
    {
        _heard.emplace_back("success");
    }
    void onSocialShareFailed() override
    {
        _heard.emplace_back("failed");
    }

    std::vector<std::string> _heard;
};

// The calls the stand-in recorded, without the bridge's object look-ups.
std::vector<std::string> operations()
{
    std::vector<std::string> calls = JavaSideStandIn::takeCalls();
    // Removes each matching entry, not just the first, so the set-up calls become neighbours in
    // the list.
    std::erase(calls, std::string("getInstance()"));
    return calls;
}
} // namespace

// The game's start-up with the Java side stand-in in the process.
class GameStartupJavaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The test's own thread takes the role of the game thread, which lets the test decide when
        // pending work runs.
        engine::GameThread::bindToCurrentThread();
        // A failed assertion in SetUp keeps the test body from running without a virtual machine.
        ASSERT_TRUE(engine::jni::startVM({GAME_JAVA_CLASSES, {}, {}}));
        JavaSideStandIn::reset();
        JavaSideStandIn::setEventDelayMillis(0);
        engine::GameThread::clear();
    }

    void TearDown() override
    {
        // The game and its managers are process-wide, as is the unit system below, so they are put
        // back for the next test.
        Game::destroyInstance();
        AudioManager::destroyInstance();
        LocaleManager::destroyInstance();
        TrillionNumber::init(UnitSeparatorType::English);
    }

    engine::testing::Harness _harness;
};

TEST_F(GameStartupJavaTest, startUpSetsUpTheJavaSideAndRoutesItsShareResults)
{
    Game* game = Game::getInstance();
    const std::vector<std::string> calls = operations();
    // These calls must appear one after another and in this order, but others may come before or
    // after them; that is why a search is used instead of a comparison of the whole list.
    const std::vector<std::string> expected = {"initLoadingIndicator()", "initGameShare()",
                                               "setGameShareInfo(Title,Desc,,share.png,-1)"};
    EXPECT_TRUE(std::search(calls.begin(), calls.end(), expected.begin(), expected.end()) !=
                calls.end())
        << testing::PrintToString(calls);

    ShareResults results;
    game->setSocialShareListener(&results);
    JavaSideStandIn::setShareResult("1");
    CommonFunction::getInstance()->showGameShare();
    ASSERT_TRUE(JavaSideStandIn::awaitEvents());
    engine::GameThread::runPending();
    // Set only after the first result has been delivered, so "success" is sure to come before
    // "failed".
    JavaSideStandIn::setShareResult("0");
    CommonFunction::getInstance()->showGameShare();
    ASSERT_TRUE(JavaSideStandIn::awaitEvents());
    engine::GameThread::runPending();
    EXPECT_EQ(results._heard, (std::vector<std::string>{"success", "failed"}));
    // The receiver is a local variable while the game lives on until TearDown, so it has to be
    // detached before it goes out of scope.
    game->setSocialShareListener(nullptr);
}
