#pragma once

#include <string>

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

// What the game state and the battle ask of the ad manager, the device login
// and the event campaign. The game library sits below those services, so the
// application hands an implementation to Game::setServices at start-up; until
// then (and in tests that want none) every call does nothing and every query
// answers false. Game thread only.
class GameServices
{
public:
    // Account settings the start-up hands to the ad networks.
    enum class Setting : int
    {
        AdServerUrl,
        ClickAdLandingUrl,
        ShareUrl,
        AdmobAppId,
        AdmobBannerUnitId,
        AdmobInterstitialUnitId,
        AdmobVideoUnitId,
        AdGenerationBannerSlotId,
        NendInterstitialApiKey,
        NendInterstitialSpotId,
        NendFullBoardApiKey,
        NendFullBoardSpotId,
        ImobilePublisherId,
        ImobileMediaId,
        ImobileInterstitialSpotId,
        AdfurikunVideoAppId,
        AdfurikunInterstitialAppId,
        OtherAppPackageId,
        StoreUrl,
    };

    // The eight floats of a banner: position, size, visible area and frame.
    struct BannerPlace
    {
        float _x = 0.0f;
        float _y = 0.0f;
        float _width = 0.0f;
        float _height = 0.0f;
        float _screenWidth = 0.0f;
        float _screenHeight = 0.0f;
        float _frameWidth = 0.0f;
        float _frameHeight = 0.0f;
    };

    virtual ~GameServices() = default;

    // "" when the setting is not configured.
    [[nodiscard]] virtual std::string setting(Setting /*which*/) const
    {
        return {};
    }

    // Device login.
    virtual void logIn() {}

    // Ad set-up for a Japanese device.
    virtual void initAdGeneration() {}
    virtual void createBannerAdGeneration(int /*slot*/, const std::string& /*slotId*/,
                                          const BannerPlace& /*place*/, bool /*flag*/)
    {
    }
    virtual void initNend() {}
    virtual void createInterstitialNend(const std::string& /*apiKey*/,
                                        const std::string& /*spotId*/)
    {
    }
    virtual void createFullBoardNend(const std::string& /*apiKey*/, const std::string& /*spotId*/,
                                     bool /*flag*/)
    {
    }
    virtual void initImobile(const std::string& /*publisherId*/, const std::string& /*mediaId*/) {}
    virtual void createInterstitialImobile(const std::string& /*spotId*/, bool /*flag*/) {}
    virtual void setInterstitialRatio(const std::string& /*url*/) {}
    virtual void initAdfurikun() {}
    virtual void createVideoAdfurikun(const std::string& /*appId*/) {}
    virtual void createInterstitialAdfurikun(const std::string& /*appId*/, bool /*flag*/) {}
    virtual void initOtherAID(const std::string& /*packageId*/) {}

    // Ad set-up for every other device.
    virtual void initAdmob(const std::string& /*appId*/) {}
    virtual void createBannerAdmob(int /*slot*/, const std::string& /*unitId*/,
                                   const BannerPlace& /*place*/, bool /*flag*/)
    {
    }
    virtual void createInterstitialAdmob(const std::string& /*unitId*/, bool /*flag*/) {}
    virtual void createVideoAdmob(const std::string& /*unitId*/) {}

    // Both kinds of device.
    virtual void createWebViewAds(int /*slot*/, const std::string& /*url*/, engine::Size /*size*/,
                                  engine::Vec2 /*centre*/)
    {
    }
    virtual void createClickAd(int /*slot*/, const std::string& /*landingUrl*/,
                               engine::Size /*size*/, engine::Vec2 /*centre*/)
    {
    }

    // Play-time ad calls.
    virtual void showInterstitial(bool /*useWeights*/, bool /*force*/) {}
    virtual void mayPause() {}

    // Campaign 0, the event campaign that event monsters count for.
    [[nodiscard]] virtual bool hasEventCampaign() const
    {
        return false;
    }
    [[nodiscard]] virtual bool isEventCampaignAvailable() const
    {
        return false;
    }
    virtual void addEventCampaignProgress(int /*amount*/) {}
};
