/*
 * Gives the game one interface for advertising, login, event campaigns and settings, so that game
 * code need not know the classes behind it. The class adds overrides and no data members of its
 * own, which leaves nothing here to set up or keep in step. For an ad network the calls go in
 * stages: its init, then its create calls, and showInterstitial once there is something to show.
 */
#pragma once

#include "game/GameServices.h"

// The game's services over the real ad manager, device login, campaign
// client and service settings. The application hands one to
// Game::setServices before the first Game::getInstance and keeps it for the
// life of the process.
class GameServiceLink final : public GameServices
{
public:
    [[nodiscard]] std::string setting(Setting which) const override;
    void logIn() override;

    void initAdGeneration() override;
    void createBannerAdGeneration(int slot, const std::string& slotId, const BannerPlace& place,
                                  bool flag) override;
    void initNend() override;
    void createInterstitialNend(const std::string& apiKey, const std::string& spotId) override;
    void createFullBoardNend(const std::string& apiKey, const std::string& spotId,
                             bool flag) override;
    void initImobile(const std::string& publisherId, const std::string& mediaId) override;
    void createInterstitialImobile(const std::string& spotId, bool flag) override;
    // AdsManager's call of this name only starts a request: an interstitial shown before the reply
    // still uses the earlier weights.
    void setInterstitialRatio(const std::string& url) override;
    void initAdfurikun() override;
    void createVideoAdfurikun(const std::string& appId) override;
    void createInterstitialAdfurikun(const std::string& appId, bool flag) override;
    void initOtherAID(const std::string& packageId) override;
    void initAdmob(const std::string& appId) override;
    void createBannerAdmob(int slot, const std::string& unitId, const BannerPlace& place,
                           bool flag) override;
    void createInterstitialAdmob(const std::string& unitId, bool flag) override;
    void createVideoAdmob(const std::string& unitId) override;
    void createWebViewAds(int slot, const std::string& url, engine::Size size,
                          engine::Vec2 centre) override;
    void createClickAd(int slot, const std::string& landingUrl, engine::Size size,
                       engine::Vec2 centre) override;
    // In AdsManager the first flag matters only on Japanese devices, where it lets the server's
    // weights choose between nend and i-mobile; force gets past the refusal that follows a pause
    // caused by an ad.
    void showInterstitial(bool useWeights, bool force) override;
    void mayPause() override;

    [[nodiscard]] bool hasEventCampaign() const override;
    [[nodiscard]] bool isEventCampaignAvailable() const override;
    void addEventCampaignProgress(int amount) override;
};
