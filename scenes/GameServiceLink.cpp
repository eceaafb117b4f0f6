/*
 * Passes the game's service calls on to the singletons that carry them out: ads to AdsManager, the
 * login to ORBEL, the event campaign to CampaignManager and setting texts to ServiceSettings. No
 * method here keeps anything between calls. The create and init calls use the ids they are given
 * and do not look them up; setting() is the separate way to read them, through a table whose order
 * is checked at compile time.
 */
#include "scenes/GameServiceLink.h"

#include <array>
#include <utility>

#include "services/AdsManager.h"
#include "services/Campaign.h"
#include "services/CampaignManager.h"
#include "services/ORBEL.h"
#include "services/ServiceSettings.h"

namespace
{
using Setting = GameServices::Setting;

// The event campaign is the campaign with id 0.
constexpr int EVENT_CAMPAIGN = 0;

// Where each setting of the start-up lives among the service settings. The
// share address is a placeholder the share never opens: the maker's site.
constexpr std::array<std::pair<Setting, ServiceSetting>, 19> SETTINGS{{
    {Setting::AdServerUrl, ServiceSetting::AdServerUrl},
    {Setting::ClickAdLandingUrl, ServiceSetting::ClickAdLandingUrl},
    {Setting::ShareUrl, ServiceSetting::WebServerUrl},
    {Setting::AdmobAppId, ServiceSetting::AdmobAppId},
    {Setting::AdmobBannerUnitId, ServiceSetting::AdmobBannerUnitId},
    {Setting::AdmobInterstitialUnitId, ServiceSetting::AdmobInterstitialUnitId},
    {Setting::AdmobVideoUnitId, ServiceSetting::AdmobVideoUnitId},
    {Setting::AdGenerationBannerSlotId, ServiceSetting::AdGenerationBannerSlotId},
    {Setting::NendInterstitialApiKey, ServiceSetting::NendInterstitialApiKey},
    {Setting::NendInterstitialSpotId, ServiceSetting::NendInterstitialSpotId},
    {Setting::NendFullBoardApiKey, ServiceSetting::NendFullBoardApiKey},
    {Setting::NendFullBoardSpotId, ServiceSetting::NendFullBoardSpotId},
    {Setting::ImobilePublisherId, ServiceSetting::ImobilePublisherId},
    {Setting::ImobileMediaId, ServiceSetting::ImobileMediaId},
    {Setting::ImobileInterstitialSpotId, ServiceSetting::ImobileInterstitialSpotId},
    {Setting::AdfurikunVideoAppId, ServiceSetting::AdfurikunVideoAppId},
    {Setting::AdfurikunInterstitialAppId, ServiceSetting::AdfurikunInterstitialAppId},
    {Setting::OtherAppPackageId, ServiceSetting::AidMediaId},
    {Setting::StoreUrl, ServiceSetting::StoreUrl},
}};

// Checks that row i belongs to the setting with value i, which is what lets setting() index the
// table without a search. With two rows swapped, a caller asking for AdServerUrl could receive the
// landing address instead.
constexpr bool settingsInOrder()
{
    for (std::size_t i = 0; i < SETTINGS.size(); ++i)
        if (static_cast<std::size_t>(SETTINGS[i].first) != i)
            return false;
    return true;
}
// Stops the build when a row is out of place. Raising the array size without adding a row fails
// too, since the blank row holds setting 0. A new Setting at the end of the enum with no row still
// builds, and setting() answers empty text for it.
static_assert(settingsInOrder());

AdsManager& ads()
{
    // The pointer is dereferenced at once, so each ad call below depends on getInstance()
    // answering an object.
    return *AdsManager::getInstance();
}
} // namespace

std::string GameServiceLink::setting(Setting which) const
{
    const auto index = static_cast<std::size_t>(which);
    // The cast to an unsigned type turns a negative value into a huge index, so this one test
    // covers both ends of the range.
    if (index >= SETTINGS.size())
        return {};
    return ServiceSettings::getInstance().get(SETTINGS[index].second);
}

void GameServiceLink::logIn()
{
    // The login is the one call here that goes to ORBEL; the ad manager has no part in it.
    ORBEL::getInstance()->logIn();
}

void GameServiceLink::initAdGeneration()
{
    ads().initAdGeneration();
}

void GameServiceLink::createBannerAdGeneration(int slot, const std::string& slotId,
                                               const BannerPlace& place, bool flag)
{
    // The place is spread into single arguments in the order position, size, screen, frame.
    // createBannerAdmob spreads it in the same order, so a change to BannerPlace touches both.
    ads().createBannerAdGeneration(slot, slotId, place._x, place._y, place._width, place._height,
                                   place._screenWidth, place._screenHeight, place._frameWidth,
                                   place._frameHeight, flag);
}

void GameServiceLink::initNend()
{
    ads().initNend();
}

void GameServiceLink::createInterstitialNend(const std::string& apiKey, const std::string& spotId)
{
    // Key and spot are both strings, so swapping them would still compile: the key goes first.
    ads().createInterstitialNend(apiKey, spotId);
}

void GameServiceLink::createFullBoardNend(const std::string& apiKey, const std::string& spotId,
                                          bool flag)
{
    ads().createFullBoardNend(apiKey, spotId, flag);
}

void GameServiceLink::initImobile(const std::string& publisherId, const std::string& mediaId)
{
    // Publisher first, then media; the compiler can't tell these two strings apart either.
    ads().initImobile(publisherId, mediaId);
}

void GameServiceLink::createInterstitialImobile(const std::string& spotId, bool flag)
{
    ads().createInterstitialImobile(spotId, flag);
}

void GameServiceLink::setInterstitialRatio(const std::string& url)
{
    // Takes an address, not a number, despite the name; nothing is fetched or read from it at this
    // level.
    ads().setInterstitialRatio(url);
}

void GameServiceLink::initAdfurikun()
{
    ads().initAdfurikun();
}

void GameServiceLink::createVideoAdfurikun(const std::string& appId)
{
    ads().createVideoAdfurikun(appId);
}

void GameServiceLink::createInterstitialAdfurikun(const std::string& appId, bool flag)
{
    ads().createInterstitialAdfurikun(appId, flag);
}

void GameServiceLink::initOtherAID(const std::string& packageId)
{
    // The table above fills the setting OtherAppPackageId from ServiceSetting::AidMediaId, so look
    // there when tracing where a package id comes from.
    ads().initOtherAID(packageId);
}

void GameServiceLink::initAdmob(const std::string& appId)
{
    ads().initAdmob(appId);
}

void GameServiceLink::createBannerAdmob(int slot, const std::string& unitId,
                                        const BannerPlace& place, bool flag)
{
    ads().createBannerAdmob(slot, unitId, place._x, place._y, place._width, place._height,
                            place._screenWidth, place._screenHeight, place._frameWidth,
                            place._frameHeight, flag);
}

void GameServiceLink::createInterstitialAdmob(const std::string& unitId, bool flag)
{
    ads().createInterstitialAdmob(unitId, flag);
}

void GameServiceLink::createVideoAdmob(const std::string& unitId)
{
    ads().createVideoAdmob(unitId);
}

void GameServiceLink::createWebViewAds(int slot, const std::string& url, engine::Size size,
                                       engine::Vec2 centre)
{
    // Unlike the banners, size and centre are handed over whole, and the position is the middle of
    // the view.
    ads().createWebViewAds(slot, url, size, centre);
}

void GameServiceLink::createClickAd(int slot, const std::string& landingUrl, engine::Size size,
                                    engine::Vec2 centre)
{
    ads().createClickAd(slot, landingUrl, size, centre);
}

void GameServiceLink::showInterstitial(bool useWeights, bool force)
{
    // Two bools in a row: the weights flag comes first and force second, and a swap would go
    // unnoticed by the compiler.
    ads().showInterstitial(useWeights, force);
}

void GameServiceLink::mayPause()
{
    ads().mayPause();
}

bool GameServiceLink::hasEventCampaign() const
{
    // Tells only that the campaign exists. One that exists but is not available still answers
    // true, so use isEventCampaignAvailable to learn whether it can be used now.
    return CampaignManager::getInstance()->getCampaign(EVENT_CAMPAIGN) != nullptr;
}

bool GameServiceLink::isEventCampaignAvailable() const
{
    const Campaign* campaign = CampaignManager::getInstance()->getCampaign(EVENT_CAMPAIGN);
    // The null test comes first, so a missing campaign answers false. A true answer therefore also
    // means that the campaign exists.
    return campaign && campaign->isAvailable();
}

void GameServiceLink::addEventCampaignProgress(int amount)
{
    // Without an event campaign the amount is dropped silently, so callers need not ask
    // hasEventCampaign first.
    if (Campaign* campaign = CampaignManager::getInstance()->getCampaign(EVENT_CAMPAIGN))
        campaign->setProgress(amount);
}
