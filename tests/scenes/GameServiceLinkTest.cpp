/*
 * Checks that GameServiceLink passes the game's questions on to the settings, the campaigns and
 * the ad manager. These are shared singletons, so the fixture resets them after each test.
 */
#include <gtest/gtest.h>

#include "engine/testing/Harness.h"
#include "scenes/GameServiceLink.h"
#include "services/AdsManager.h"
#include "services/CampaignManager.h"
#include "services/ServiceSettings.h"

class GameServiceLinkTest : public ::testing::Test
{
protected:
    // The body runs before the members are destroyed, so the managers go while the harness still
    // exists. Settings changed by one test would otherwise reach the next.
    ~GameServiceLinkTest() override
    {
        AdsManager::destroyInstance();
        CampaignManager::destroyInstance();
        ServiceSettings::getInstance().restoreDefaults();
    }

    engine::testing::Harness _harness;
    GameServiceLink _link;
};

TEST_F(GameServiceLinkTest, settingsComeFromTheServiceSettings)
{
    using Setting = GameServices::Setting;
    ServiceSettings& settings = ServiceSettings::getInstance();
    settings.set(ServiceSetting::AdmobAppId, "app-7");
    settings.set(ServiceSetting::AidMediaId, "com.example.other");
    EXPECT_EQ(_link.setting(Setting::AdmobAppId), "app-7");
    // The two enums use different names for this value: OtherAppPackageId is read from AidMediaId.
    EXPECT_EQ(_link.setting(Setting::OtherAppPackageId), "com.example.other");
    EXPECT_EQ(_link.setting(Setting::StoreUrl), settings.get(ServiceSetting::StoreUrl));
    EXPECT_EQ(_link.setting(Setting::AdServerUrl), settings.get(ServiceSetting::AdServerUrl));
    EXPECT_EQ(_link.setting(Setting::ClickAdLandingUrl),
              settings.get(ServiceSetting::ClickAdLandingUrl));
    // A number outside the enum gives an empty text.
    EXPECT_EQ(_link.setting(static_cast<Setting>(99)), "");
}

TEST_F(GameServiceLinkTest, noCampaignLoadedMeansNoEventCampaign)
{
    EXPECT_FALSE(_link.hasEventCampaign());
    EXPECT_FALSE(_link.isEventCampaignAvailable());
    // Progress without a campaign must be ignored and must not create one.
    _link.addEventCampaignProgress(1);
    EXPECT_EQ(CampaignManager::getInstance()->getCampaign(0), nullptr);
}

TEST_F(GameServiceLinkTest, theLeaveMarkReachesTheAdManager)
{
    EXPECT_FALSE(AdsManager::getInstance()->isLeavingApp());
    _link.mayPause();
    EXPECT_TRUE(AdsManager::getInstance()->isLeavingApp());
}
