/*
 * Checks which calls reach the Java side when banners are created, shown and hidden through
 * AdsManager. The manager remembers which banners the game wants, separately from what is on
 * screen, so a temporary cover can be undone. bridgeCalls returns the calls since it was last
 * asked, which is why it is also called just to drop those of the preparation.
 */
#include "services/AdsBanner.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/jni/Jni.h"
#include "services/AdsManager.h"
#include "tests/services/AdsTestSupport.h"

namespace
{
class AdsBannerTest : public ads_test::AdsJavaFixture
{
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp makes the test framework skip the test body, so no test runs
        // without the virtual machine.
        ASSERT_TRUE(engine::jni::startVM({GAME_JAVA_CLASSES, {}, {}}));
        AdsJavaFixture::SetUp();
        _manager = AdsManager::getInstance();
    }

    AdsManager* _manager = nullptr;
};

TEST_F(AdsBannerTest, creationHandsTheLayoutToTheBannersNetwork)
{
    bridgeCalls();
    _manager->createBannerAdmob(0, "unit", 320, 50, 320, 50, 640, 1136, 1080, 1920, false);
    _manager->createBannerAdGeneration(1, "12345", 1, 2, 3, 4, 5, 6, 7, 8, true);
    // The whole numbers given above arrive as floating-point values, in the same order; each
    // network has its own creation call.
    EXPECT_EQ(bridgeCalls(),
              (std::vector<std::string>{
                  "createAdmobBanner(0,unit,320.0,50.0,320.0,50.0,640.0,1136.0,1080.0,1920.0,"
                  "false)",
                  "createAdGenerationBanner(1,12345,1.0,2.0,3.0,4.0,5.0,6.0,7.0,8.0,true)"}));
}

TEST_F(AdsBannerTest, aTemporaryCoverKeepsWhatTheGameWants)
{
    // The argument's type picks the overload: a number names a banner id, while a bool addresses
    // all banners and says whether the wish is remembered. So showBanner(0) and showBanner(false)
    // are different calls.
    struct Case
    {
        const char* _name;
        std::function<void(AdsManager&)> _steps;
        std::vector<std::string> _expected;
    };
    // In the covered case, hideBanner(false) hides all three banners in the order they were
    // created but leaves the wish for banner 0, so showBanner(false) brings back that one alone.
    // After hideBanner(0) the wish is gone and nothing returns.
    const Case cases[] = {
        {"a temporary show before any wish", [](AdsManager& m) { m.showBanner(false); }, {}},
        {"shown by id, covered and back",
         [](AdsManager& m)
         {
             m.showBanner(0);
             m.hideBanner(false);
             m.showBanner(false);
         },
         {"showAdmobBanner(0)", "hideAdmobBanner(0)", "hideAdGenerationBanner(1)",
          "hideAdmobBanner(1)", "showAdmobBanner(0)"}},
        {"hidden by id stays hidden",
         [](AdsManager& m)
         {
             m.showBanner(0);
             m.hideBanner(0);
             m.showBanner(false);
         },
         {"showAdmobBanner(0)", "hideAdmobBanner(0)"}},
        {"an unknown id", [](AdsManager& m) { m.showBanner(7); }, {}},
        {"all remembered",
         [](AdsManager& m) { m.showBanner(true); },
         {"showAdmobBanner(0)", "showAdGenerationBanner(1)", "showAdmobBanner(1)"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c._name);
        // A new manager for each case, since remembered wishes would carry over.
        AdsManager::destroyInstance();
        _manager = AdsManager::getInstance();
        _manager->createBannerAdmob(0, "unit", 0, 0, 0, 0, 0, 0, 0, 0, false);
        _manager->createBannerAdGeneration(1, "slot", 0, 0, 0, 0, 0, 0, 0, 0, false);
        _manager->createBannerAdmob(1, "second", 0, 0, 0, 0, 0, 0, 0, 0, false);
        bridgeCalls();
        c._steps(*_manager);
        EXPECT_EQ(bridgeCalls(), c._expected);
    }
}

TEST_F(AdsBannerTest, ofTwoBannersWithOneIdOnlyTheFirstIsShown)
{
    _manager->createBannerAdGeneration(0, "first", 0, 0, 0, 0, 0, 0, 0, 0, false);
    _manager->createBannerAdmob(0, "second", 0, 0, 0, 0, 0, 0, 0, 0, false);
    bridgeCalls();
    // Ids are shared between the networks, so the search stops at the banner created first.
    _manager->showBanner(0);
    EXPECT_EQ(bridgeCalls(), std::vector<std::string>{"showAdGenerationBanner(0)"});
}
} // namespace
