/*
 * Creates the ad placements on the given services at start-up. The device language picks one of
 * two branches, and each branch initialises a network before it creates that network's placements,
 * with ids and URLs read through services.setting. Both branches share bannerPlace for the
 * banner's geometry and createWebViewSlots for the table of web views. Nothing is stored here, so
 * the results live in the services object alone.
 */
#include "game/AdSetup.h"

#include <array>
#include <string>

#include "core/LanguageCode.h"
#include "game/Game.h"
#include "game/GameServices.h"

namespace
{
using Setting = GameServices::Setting;

constexpr int BANNER_SLOT = 0;
constexpr int CLICK_AD_SLOT = 0;
constexpr float BANNER_Y = 50.0f;
constexpr float BANNER_WIDTH = 320.0f;
constexpr float BANNER_HEIGHT = 50.0f;
// Appended straight to the server setting, so the slash between them comes from this path, as with
// the pages in the table below.
constexpr const char* RATIO_PAGE = "/ad/ios/NewSpirelord/getInterstitialRateAndroid.php";

struct WebViewSlot
{
    const char* _page;
    float _width;
    float _height;
    // The centre's y: fixed, or this far above the screen centre when relative.
    float _y;
    bool _fromCentre;
};

// The row's index is the slot number passed to createWebViewAds, so reordering rows renumbers the
// slots.
constexpr std::array<WebViewSlot, 3> WEB_VIEW_SLOTS{{
    {"/ad/ios/NewSpirelord/ad_floor_android.php", 560.0f, 160.0f, 320.0f, false},
    {"/ad/ios/NewSpirelord/ad_status_android.php", 446.0f, 160.0f, 300.0f, true},
    {"/ad/ios/NewSpirelord/ad_shop_android.php", 558.0f, 160.0f, 420.0f, false},
}};

// Filled by position: centre x, y, width and height of the banner, then the screen size in Game's
// units, then its GL size. Swapping two values would still compile, since the screen values are
// read at call time and nothing names the fields.
GameServices::BannerPlace bannerPlace()
{
    return {Game::SCREEN_CENTER.x,
            BANNER_Y,
            BANNER_WIDTH,
            BANNER_HEIGHT,
            Game::SCREEN_SIZE.width,
            Game::SCREEN_SIZE.height,
            Game::SCREEN_GL_SIZE.width,
            Game::SCREEN_GL_SIZE.height};
}
} // namespace

void AdSetup::run(GameServices& services, int deviceLanguage)
{
    if (deviceLanguage == LanguageCode::JAPANESE)
        runJapanese(services);
    else
        runAdmob(services);
    // Outside the branch because both kinds of device get it.
    services.createClickAd(CLICK_AD_SLOT, services.setting(Setting::ClickAdLandingUrl),
                           Game::SCREEN_SIZE, Game::SCREEN_CENTER);
}

void AdSetup::runJapanese(GameServices& services)
{
    services.initAdGeneration();
    services.createBannerAdGeneration(
        BANNER_SLOT, services.setting(Setting::AdGenerationBannerSlotId), bannerPlace(), false);
    createWebViewSlots(services);
    services.initNend();
    services.createInterstitialNend(services.setting(Setting::NendInterstitialApiKey),
                                    services.setting(Setting::NendInterstitialSpotId));
    services.createFullBoardNend(services.setting(Setting::NendFullBoardApiKey),
                                 services.setting(Setting::NendFullBoardSpotId), false);
    services.initImobile(services.setting(Setting::ImobilePublisherId),
                         services.setting(Setting::ImobileMediaId));
    services.createInterstitialImobile(services.setting(Setting::ImobileInterstitialSpotId), false);
    services.setInterstitialRatio(services.setting(Setting::AdServerUrl) + RATIO_PAGE);
    services.initAdfurikun();
    services.createVideoAdfurikun(services.setting(Setting::AdfurikunVideoAppId));
    services.createInterstitialAdfurikun(services.setting(Setting::AdfurikunInterstitialAppId),
                                         false);
    services.initOtherAID(services.setting(Setting::OtherAppPackageId));
}

void AdSetup::runAdmob(GameServices& services)
{
    services.initAdmob(services.setting(Setting::AdmobAppId));
    services.createBannerAdmob(BANNER_SLOT, services.setting(Setting::AdmobBannerUnitId),
                               bannerPlace(), false);
    services.createInterstitialAdmob(services.setting(Setting::AdmobInterstitialUnitId), false);
    services.createVideoAdmob(services.setting(Setting::AdmobVideoUnitId));
    createWebViewSlots(services);
}

void AdSetup::createWebViewSlots(GameServices& services)
{
    const std::string server = services.setting(Setting::AdServerUrl);
    for (std::size_t slot = 0; slot < WEB_VIEW_SLOTS.size(); ++slot)
    {
        const WebViewSlot& row = WEB_VIEW_SLOTS[slot];
        // With a screen centre at y 480, row 1 is placed at 480 + 300 = 780, while row 0 stays at
        // 320 whatever the screen height.
        const float y = row._fromCentre ? Game::SCREEN_CENTER.y + row._y : row._y;
        services.createWebViewAds(static_cast<int>(slot), server + row._page,
                                  engine::Size(row._width, row._height),
                                  engine::Vec2(Game::SCREEN_CENTER.x, y));
    }
}
