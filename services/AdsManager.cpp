/*
 * Picks the ad network to show, forwards to the platform bridge, and owns the banners, web-view
 * slots, click ads, more-app page, icon strip and cross promotion. Show calls mostly pass a small
 * gate that also notes that a pause may follow; events come back through static receivers, which
 * update the one instance's flags and the audio and then tell the registered listener. Weights,
 * intervals and promoted apps arrive later as JSON replies. The application must report pause and
 * resume, because the gates refuse interstitials by the flags these set.
 */
#include "services/AdsManager.h"

#include <cstdint>
#include <cstdlib>
#include <utility>

#include <rapidjson/document.h>

#include "core/AudioManager.h"
#include "core/DataManager.h"
#include "core/LanguageCode.h"
#include "core/bridge/CommonFunction.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/HttpRequest.h"
#include "engine/platform/HttpResponse.h"
#include "engine/scene/Node.h"
#include "engine/ui/WebView.h"
#include "game/Game.h"
#include "services/AdsBannerAdGeneration.h"
#include "services/AdsBannerAdmob.h"
#include "services/AdsClick.h"
#include "services/AdsClickListener.h"
#include "services/AdsCrossPromotion.h"
#include "services/AdsInterstitialListener.h"
#include "services/AdsUrl.h"
#include "services/AdsVideoListener.h"
#include "services/AdsWebView.h"
#include "services/ServiceSettings.h"

namespace
{
constexpr int HTTP_OK = 200;
constexpr int LAST_COUNTED_LAUNCH = 5;
constexpr int FIRST_ROTATING_LAUNCH = 1;
constexpr int PROMOTED_APPS = 3;
constexpr int SECONDS_PER_MINUTE = 60;
constexpr float MORE_APP_BOTTOM_STRIP = 50.0f;
constexpr float ICON_HEIGHT = 100.0f;
constexpr engine::Vec2 BOTTOM_MIDDLE{0.5f, 0.0f};
constexpr engine::Vec2 TOP_MIDDLE{0.5f, 1.0f};
constexpr const char* RATIO_TAG = "InterstitialRatio";
constexpr const char* NATIVE_RELOAD_TAG = "VideoNativeAdfurikunReloadTime";
constexpr const char* CROSS_PROMOTION_TAG = "CrossPromotionAdJson";
constexpr const char* CHINA_STORE_PARAMETER = "&s=taptap";
constexpr const char* MORE_APP_PATH = "/app/apps2.php?l=%s&os=android&pn=%s";
constexpr const char* ICON_PATH = "/ad/android/house_top/?pn=%s&l=%s";
constexpr const char* APP_LIST_PATH = "/ad/top/banner.php?os=android&pn=%s&cat=1&l=%s";

CommonFunction& bridge()
{
    return *CommonFunction::getInstance();
}

const std::string& setting(ServiceSetting which)
{
    return ServiceSettings::getInstance().get(which);
}

bool isJapaneseDevice()
{
    return LanguageCode::device() == LanguageCode::JAPANESE;
}

// The device language as the maker's servers name it.
std::string deviceLanguageText()
{
    // Simplified Chinese falls to the default and gives "en" here, while crossPromotionListUrl
    // sends "cn" for it.
    switch (LanguageCode::device())
    {
    case LanguageCode::JAPANESE:
        return "ja";
    case LanguageCode::TRADITIONAL_CHINESE:
        return "cn";
    default:
        return "en";
    }
}

// Returns before the reply is in. The completion runs later, perhaps after the manager has been
// destroyed, so it must not capture a pointer to the manager.
void sendGet(const std::string& url, const char* tag, engine::HttpRequest::Completion completion)
{
    engine::HttpRequest* request = engine::HttpRequest::create();
    request->setUrl(url);
    request->setTag(tag);
    request->setCompletion(std::move(completion));
    engine::HttpClient::instance()->send(request);
}

// Only a completed 200 reply whose body is a JSON object counts; anything else leaves the
// state as it was.
bool parseObjectReply(const engine::HttpResponse* response, rapidjson::Document& document)
{
    if (response == nullptr || !response->succeeded() || response->responseCode() != HTTP_OK)
        return false;
    const std::vector<char>& body = response->data();
    // The length is passed because the body is raw bytes with no closing zero to stop at.
    document.Parse(body.data(), body.size());
    return !document.HasParseError() && document.IsObject();
}

// A member that is present but not an integer counts as absent.
int intMemberOr(const rapidjson::Value& object, const char* name, int fallback)
{
    // FindMember reports a missing name, where operator[] on a const value would fail an
    // assertion. With a fallback of 50, both a missing member and a value of 2.5 give 50.
    const auto member = object.FindMember(name);
    if (member == object.MemberEnd() || !member->value.IsInt())
        return fallback;
    return member->value.GetInt();
}

std::string textMember(const rapidjson::Value& object, const char* name)
{
    const auto member = object.FindMember(name);
    if (member == object.MemberEnd() || !member->value.IsString())
        return {};
    // The stored length keeps text that holds a zero character whole.
    return {member->value.GetString(), member->value.GetStringLength()};
}

GameServices::BannerPlace bannerLayout(float x, float y, float width, float height,
                                       float screenWidth, float screenHeight, float frameWidth,
                                       float frameHeight)
{
    return {x, y, width, height, screenWidth, screenHeight, frameWidth, frameHeight};
}

// A view must leave its parent before it can join another or be replaced. The manager's own
// reference keeps it alive meanwhile; null and parentless views are passed over.
void detachView(engine::ui::WebView* view)
{
    if (view != nullptr && view->parent() != nullptr)
        view->removeFromParent(false);
}
} // namespace

std::unique_ptr<AdsManager> AdsManager::_instance;

AdsManager* AdsManager::getInstance()
{
    if (_instance)
        return _instance.get();
    // Stored before init runs, because the icon page's load filter calls getInstance: a call
    // during init must find this object instead of building another.
    _instance = std::make_unique<AdsManager>(Key{});
    _instance->init();
    return _instance.get();
}

// For callbacks that may outlive the manager: null means it is gone or was never made, and nothing
// is created.
AdsManager* AdsManager::existingInstance()
{
    return _instance.get();
}

void AdsManager::destroyInstance()
{
    // The destructor does not take the static receivers back from the bridge, which is why they
    // test _instance before touching anything.
    _instance.reset();
}

AdsManager::AdsManager(Key) : _random(&std::rand)
{
    bridge().setAdsAdmobNativeCallback(nullptr);
    // These are plain static functions, so the bridge is given no pointer to the manager itself.
    bridge().setAdsInterstitialCallback(&onAdsInterstitialReady, &onAdsInterstitialStarted,
                                        &onAdsInterstitialReward, &onAdsInterstitialClosed,
                                        &onAdsInterstitialFailed);
    bridge().setAdsVideoCallback(&onAdsVideoReady, &onAdsVideoStarted, &onAdsVideoReward,
                                 &onAdsVideoClosed, &onAdsVideoFailed);
    // The fallback -1 stands for an installation without a stored counter; init turns it into 0.
    _launchCounter = DataManager::getInstance()->loadData(LAUNCH_COUNTER_KEY, -1, true);
}

AdsManager::~AdsManager()
{
    for (engine::ui::WebView* view : {_moreAppWebView.get(), _iconWebView.get()})
        if (view != nullptr)
            AdsWebView::release(view);
}

void AdsManager::init()
{
    // A second run would count the same launch twice and load both pages again.
    if (_initialized)
        return;
    // Both texts become query values, so a character such as & must not split the address.
    const std::string language = AdsUrl::encodeQueryValue(deviceLanguageText());
    const std::string package = AdsUrl::encodeQueryValue(bridge().getPackageName());
    const std::string& appServer = setting(ServiceSetting::AppServerUrl);
    createMoreApp(appServer + engine::format(MORE_APP_PATH, language.c_str(), package.c_str()));
    // The value runs from -1 to 0, then 1 to 6 and back to 1: 5 gives 6, and 6, being above 5,
    // gives 1. A first launch gets 0, which createCrossPromotionAd tests. Six turns divide evenly
    // by one, two or three promoted apps, so the rotation has no seam.
    _launchCounter =
        _launchCounter > LAST_COUNTED_LAUNCH ? FIRST_ROTATING_LAUNCH : _launchCounter + 1;
    DataManager::getInstance()->saveData(LAUNCH_COUNTER_KEY, _launchCounter, true);
    createWebViewIcon(appServer + engine::format(ICON_PATH, package.c_str(), language.c_str()));
    _initialized = true;
}

void AdsManager::setRandomSource(RandomSource source)
{
    // An empty function selects std::rand; calling an empty std::function would throw.
    _random = source ? std::move(source) : RandomSource(&std::rand);
}

void AdsManager::mayPause()
{
    // Marks the next pause as expected. Once the app is paused the mark no longer changes, since
    // pause has already read it.
    if (!_paused)
        _leavingApp = true;
}

void AdsManager::pause()
{
    _paused = true;
    bridge().pauseAdsLoading();
    // Tells a pause that an ad or link caused from one the player caused: with mayPause before it,
    // _pausedByAd becomes true and unforced interstitials are refused until resume.
    _pausedByAd = _leavingApp;
}

void AdsManager::resume()
{
    _paused = false;
    bridge().resumeAdsLoading();
    // Both flags go together: a mark left from before would make the next ordinary pause look like
    // an ad's.
    _leavingApp = false;
    _pausedByAd = false;
}

bool AdsManager::isInterrupting() const
{
    // A click ad counts from showClickAd until its result arrives, as _clickAdReward spans that
    // time.
    return _interstitialShowing || _videoShowing || _clickAdReward;
}

void AdsManager::update(float, engine::Node*) {}

void AdsManager::leaveForUrl(const std::string& url)
{
    // Pages and servers supply such addresses, so one that is not browsable is dropped, and the
    // log line does not quote it.
    if (!AdsUrl::isBrowsable(url))
    {
        engine::logTag("ads", "an address that is no web or store page was not opened");
        return;
    }
    // Set before the browser opens, since the pause may follow at once.
    mayPause();
    AdsUrl::openInBrowser(url);
}

// Not a mere test: a pass also marks the coming pause as the ad's, so callers ask it once,
// directly before showing. force skips the refusal but not the mark.
bool AdsManager::passInterstitialGate(bool force)
{
    if (_pausedByAd && !force)
        return false;
    mayPause();
    return true;
}

// The same gate for a network call that takes no force flag.
bool AdsManager::passPlainInterstitialGate()
{
    if (_pausedByAd)
        return false;
    mayPause();
    return true;
}

bool AdsManager::passVideoGate()
{
    // Refuses a second video over a running one. A pause caused by an ad does not block a video,
    // unlike an interstitial.
    if (_videoShowing)
        return false;
    mayPause();
    return true;
}

int AdsManager::drawRandom() const
{
    return _random();
}

// Event receivers. The flags and the audio change before the listener hears of it, so a
// listener always sees them updated.

void AdsManager::onAdsInterstitialReady()
{
    if (_instance && _instance->_interstitialListener != nullptr)
        _instance->_interstitialListener->onAdsInterstitialReady();
}

void AdsManager::onAdsInterstitialStarted()
{
    if (!_instance)
        return;
    // isInterrupting reads this flag until the closed or failed event clears it.
    _instance->_interstitialShowing = true;
    AudioManager::getInstance()->pauseAll(false);
    if (_instance->_interstitialListener != nullptr)
        _instance->_interstitialListener->onAdsInterstitialStarted();
}

void AdsManager::onAdsInterstitialReward()
{
    if (_instance && _instance->_interstitialListener != nullptr)
        _instance->_interstitialListener->onAdsInterstitialReward();
}

void AdsManager::onAdsInterstitialClosed()
{
    if (!_instance)
        return;
    // Set again here so that a pause arriving as the ad closes still counts as the ad's.
    _instance->mayPause();
    _instance->_interstitialShowing = false;
    AudioManager::getInstance()->resumeAll(true);
    if (_instance->_interstitialListener != nullptr)
        _instance->_interstitialListener->onAdsInterstitialClosed();
}

void AdsManager::onAdsInterstitialFailed()
{
    if (!_instance)
        return;
    _instance->_interstitialShowing = false;
    if (_instance->_interstitialListener != nullptr)
        _instance->_interstitialListener->onAdsInterstitialFailed();
}

void AdsManager::onAdsVideoReady()
{
    if (_instance && _instance->_videoListener != nullptr)
        _instance->_videoListener->onAdsVideoReady();
}

void AdsManager::onAdsVideoStarted()
{
    if (!_instance)
        return;
    _instance->_videoShowing = true;
    AudioManager::getInstance()->pauseAll(false);
    if (_instance->_videoListener != nullptr)
        _instance->_videoListener->onAdsVideoStarted();
}

void AdsManager::onAdsVideoReward()
{
    if (_instance && _instance->_videoListener != nullptr)
        _instance->_videoListener->onAdsVideoReward();
}

void AdsManager::onAdsVideoClosed()
{
    if (!_instance)
        return;
    _instance->mayPause();
    // Cleared before the listener runs, so passVideoGate lets the listener start another video at
    // once.
    _instance->_videoShowing = false;
    AudioManager::getInstance()->resumeAll(true);
    if (_instance->_videoListener != nullptr)
        _instance->_videoListener->onAdsVideoClosed();
}

void AdsManager::onAdsVideoFailed()
{
    if (!_instance)
        return;
    _instance->_videoShowing = false;
    if (_instance->_videoListener != nullptr)
        _instance->_videoListener->onAdsVideoFailed();
}

void AdsManager::setAdsInterstitialListener(AdsInterstitialListener* listener)
{
    _interstitialListener = listener;
    if (listener != nullptr)
        listener->onAdsInterstitialReady();
}

void AdsManager::setAdsVideoListener(AdsVideoListener* listener)
{
    _videoListener = listener;
    // A video may have loaded before anyone listened; without this call the new listener would not
    // hear of it.
    if (listener != nullptr && isVideoReady())
        listener->onAdsVideoReady();
}

void AdsManager::showInterstitial(bool useRatio, bool force)
{
    if (isJapaneseDevice())
    {
        showJapaneseInterstitial(useRatio, force);
        return;
    }
    // Outside Japanese devices there is a single network, AdMob, so useRatio has no effect.
    const std::string& unitId = setting(ServiceSetting::AdmobInterstitialUnitId);
    if (passInterstitialGate(force))
        bridge().showAdmobInterstitial(unitId, force);
}

void AdsManager::showJapaneseInterstitial(bool useRatio, bool force)
{
    // Drawn on every call, weights or not, so the sequence of draws does not depend on them.
    const int r = drawRandom();
    // Without weights an odd draw means i-mobile and an even one nend.
    bool imobile = r % 2 != 0;
    if (useRatio)
    {
        // Server weights are any ints: their sum is taken in 64 bits so it cannot overflow.
        const std::int64_t sum =
            static_cast<std::int64_t>(_nendWeight) + static_cast<std::int64_t>(_imobileWeight);
        // With nend 30 and i-mobile 70 the sum is 100: a draw of 165 gives 65, below 70, so
        // i-mobile; 185 gives 85, so nend. A zero sum would divide by zero, so the draw is then
        // used as it is, and with both weights 0 a draw of 0 or more picks nend.
        const std::int64_t m = sum == 0 ? r : r % sum;
        imobile = m < _imobileWeight;
    }
    // The two show calls pass the gate themselves, so none is asked here.
    if (imobile)
        showInterstitialImobile(setting(ServiceSetting::ImobileInterstitialSpotId), force);
    else
        showFullBoardNend(setting(ServiceSetting::NendFullBoardSpotId), force);
}

void AdsManager::showVideo()
{
    // The device language is asked first, so a Japanese device gets Adfurikun even in the China
    // release.
    if (isJapaneseDevice())
    {
        showVideoAdfurikun();
        return;
    }
    // The China release's platform side runs Yomob by itself, without the gate.
    if (bridge().isChinaRelease())
    {
        bridge().showYomobVideo();
        return;
    }
    showVideoAdmob();
}

bool AdsManager::isVideoReady() const
{
    // True when any of the three networks has a video, whichever one showVideo would pick here.
    return bridge().isAdfurikunVideoReady() || bridge().isAdmobVideoReady() ||
           bridge().isYomobVideoReady();
}

void AdsManager::setInterstitialRatio(const std::string& url)
{
    // The weights in use stay until the reply arrives, so interstitials before that run on the
    // earlier ones.
    sendGet(url, RATIO_TAG,
            [](engine::HttpClient* client, engine::HttpResponse* response)
            {
                if (AdsManager* manager = existingInstance())
                    manager->onInterstitialRatioHttpRequestCompleted(client, response);
            });
}

void AdsManager::onInterstitialRatioHttpRequestCompleted(engine::HttpClient*,
                                                         engine::HttpResponse* response)
{
    rapidjson::Document document;
    if (!parseObjectReply(response, document))
        return;
    // An object without "imobile" puts that weight back to DEFAULT_WEIGHT, whereas a reply that is
    // no object changes neither.
    _nendWeight = intMemberOr(document, "nend", DEFAULT_WEIGHT);
    _imobileWeight = intMemberOr(document, "imobile", DEFAULT_WEIGHT);
}

// AdMob.

void AdsManager::initAdmob(const std::string& appId)
{
    bridge().initAdmob(appId);
}

void AdsManager::createBannerAdmob(int id, const std::string& unitId, float x, float y, float width,
                                   float height, float screenWidth, float screenHeight,
                                   float frameWidth, float frameHeight, bool flag)
{
    // Ids are not checked for duplicates: a call by id reaches the first match, a call for all
    // banners reaches both.
    _banners.push_back(std::make_unique<AdsBannerAdmob>(
        id, unitId,
        bannerLayout(x, y, width, height, screenWidth, screenHeight, frameWidth, frameHeight),
        flag));
}

void AdsManager::createInterstitialAdmob(const std::string& unitId, bool flag)
{
    bridge().createAdmobInterstitial(unitId, flag);
}

bool AdsManager::isInterstitialAdmobReady(const std::string& unitId) const
{
    return bridge().isAdmobInterstitialReady(unitId);
}

void AdsManager::showInterstitialAdmob(const std::string& unitId, bool force)
{
    if (passInterstitialGate(force))
        bridge().showAdmobInterstitial(unitId, force);
}

void AdsManager::createVideoAdmob(const std::string& unitId)
{
    bridge().createAdmobVideo(unitId);
}

bool AdsManager::isVideoAdmobReady() const
{
    return bridge().isAdmobVideoReady();
}

void AdsManager::showVideoAdmob()
{
    // showVideo also ends here, so one gate serves both ways in.
    if (passVideoGate())
        bridge().showAdmobVideo();
}

void AdsManager::createNativeAdmob()
{
    bridge().createAdmobNative();
}

void AdsManager::onAdsAdmobNativeRecevied(const std::string&, const std::string&,
                                          const std::string&, const std::string&, std::string)
{
}

// AdGeneration.

void AdsManager::initAdGeneration()
{
    bridge().initAdGeneration();
}

void AdsManager::createBannerAdGeneration(int id, const std::string& slotId, float x, float y,
                                          float width, float height, float screenWidth,
                                          float screenHeight, float frameWidth, float frameHeight,
                                          bool flag)
{
    _banners.push_back(std::make_unique<AdsBannerAdGeneration>(
        id, slotId,
        bannerLayout(x, y, width, height, screenWidth, screenHeight, frameWidth, frameHeight),
        flag));
}

// nend.

void AdsManager::initNend()
{
    bridge().initNend();
}

void AdsManager::createInterstitialNend(const std::string& apiKey, const std::string& spotId)
{
    bridge().createNendInterstitial(apiKey, spotId);
}

void AdsManager::showInterstitialNend()
{
    // This call has no force parameter, so a pause caused by an ad always blocks it.
    if (passPlainInterstitialGate())
        bridge().showNendInterstitial();
}

void AdsManager::createInterstitialVideoNend(const std::string& text1, const std::string& text2,
                                             const std::string& text3, const std::string& text4,
                                             bool flag)
{
    bridge().createNendInterstitialVideo(text1, text2, text3, text4, flag);
}

bool AdsManager::isInterstitialVideoNendReady(const std::string& spotId) const
{
    return bridge().isNendInterstitialVideoReady(spotId);
}

void AdsManager::showInterstitialVideoNend(const std::string& spotId, bool force)
{
    if (passInterstitialGate(force))
        bridge().showNendInterstitialVideo(spotId, force);
}

void AdsManager::createFullBoardNend(const std::string& apiKey, const std::string& spotId,
                                     bool flag)
{
    bridge().createNendFullBoard(apiKey, spotId, flag);
}

bool AdsManager::isFullBoardNendReady(const std::string& spotId) const
{
    return bridge().isNendFullBoardReady(spotId);
}

void AdsManager::showFullBoardNend(const std::string& spotId, bool force)
{
    if (passInterstitialGate(force))
        bridge().showNendFullBoard(spotId, force);
}

// i-mobile.

void AdsManager::initImobile(const std::string& publisherId, const std::string& mediaId)
{
    bridge().initImobile(publisherId, mediaId);
}

void AdsManager::createInterstitialImobile(const std::string& spotId, bool flag)
{
    bridge().createImobile(spotId, flag);
}

bool AdsManager::isInterstitialImobileReady(const std::string& spotId) const
{
    return bridge().isImobileReady(spotId);
}

void AdsManager::showInterstitialImobile(const std::string& spotId, bool force)
{
    if (passInterstitialGate(force))
        bridge().showImobile(spotId, force);
}

// Adfurikun.

void AdsManager::initAdfurikun()
{
    bridge().initAdfurikun();
}

void AdsManager::initVideoAdfurikun(const std::string& appId)
{
    // The network is initialised before its video is created; createVideoAdfurikun makes only the
    // second call and leaves the first to the caller.
    bridge().initAdfurikun();
    bridge().createAdfurikunVideo(appId);
}

void AdsManager::createVideoAdfurikun(const std::string& appId)
{
    bridge().createAdfurikunVideo(appId);
}

bool AdsManager::isVideoAdfurikunReady() const
{
    return bridge().isAdfurikunVideoReady();
}

void AdsManager::showVideoAdfurikun()
{
    if (passVideoGate())
        bridge().showAdfurikunVideo();
}

void AdsManager::createInterstitialAdfurikun(const std::string& appId, bool flag)
{
    bridge().createAdfurikunInterstitial(appId, flag);
}

bool AdsManager::isInterstitialAdfurikunReady(const std::string& appId) const
{
    return bridge().isAdfurikunInterstitialReady(appId);
}

void AdsManager::showInterstitialAdfurikun(const std::string& appId, bool force)
{
    if (passInterstitialGate(force))
        bridge().showAdfurikunInterstitial(appId, force);
}

void AdsManager::createVideoAdfurikunNative(const std::string& id, float x, float y, float width,
                                            float height, float screenWidth, float screenHeight,
                                            float frameWidth, float frameHeight)
{
    bridge().createAdfurikunNativeVideo(id, x, y, width, height, screenWidth, screenHeight,
                                        frameWidth, frameHeight);
}

void AdsManager::showVideoAdfurikunNative()
{
    // Shown without a gate: it neither asks about a running ad nor marks a coming pause.
    bridge().showAdfurikunNativeVideo();
}

void AdsManager::hideVideoAdfurikunNative()
{
    bridge().hideAdfurikunNativeVideo();
}

void AdsManager::setVideoAdfurikunNativeReloadTime(const std::string& url)
{
    sendGet(url, NATIVE_RELOAD_TAG,
            [](engine::HttpClient* client, engine::HttpResponse* response)
            {
                if (AdsManager* manager = existingInstance())
                    manager->onVideoAdfurikunNativeReloadTimeHttpRequestCompleted(client, response);
            });
}

void AdsManager::onVideoAdfurikunNativeReloadTimeHttpRequestCompleted(
    engine::HttpClient*, engine::HttpResponse* response)
{
    rapidjson::Document document;
    if (!parseObjectReply(response, document))
        return;
    const auto interval = document.FindMember("adfuriInterval");
    // A good object without an integer interval sets the fixed fallback, while a reply that fails
    // to parse keeps the current value.
    if (interval == document.MemberEnd() || !interval->value.IsInt())
    {
        _nativeVideoReloadTime = ABSENT_NATIVE_VIDEO_INTERVAL_SECONDS;
        return;
    }
    // The server counts in minutes: 5 becomes 300 seconds. The product is taken in 64 bits because
    // 40,000,000 minutes would give 2,400,000,000, beyond a 32-bit int.
    _nativeVideoReloadTime = static_cast<float>(
        static_cast<std::int64_t>(interval->value.GetInt()) * SECONDS_PER_MINUTE);
}

// Yomob and AID.

void AdsManager::initYomob(const std::string& appId)
{
    bridge().initYomob(appId);
}

void AdsManager::createVideoYomob(const std::string& appId)
{
    // Yomob has one bridge call for both steps, so this does the same as initYomob.
    bridge().initYomob(appId);
}

bool AdsManager::isVideoYomobReady() const
{
    return bridge().isYomobVideoReady();
}

void AdsManager::showVideoYomob()
{
    // As in showVideo's China branch, no gate is passed and no pause is marked.
    bridge().showYomobVideo();
}

void AdsManager::initOtherAID(const std::string& mediaId)
{
    bridge().initAID(mediaId);
}

void AdsManager::showOtherAID()
{
    bridge().showAIDDialog();
}

// Banners.

void AdsManager::showBanner(bool remember)
{
    // With false this only ends a cover: banners the game does not want stay hidden.
    for (const auto& banner : _banners)
        banner->show(remember);
}

void AdsManager::hideBanner(bool remember)
{
    // With false each banner keeps its remembered wish, so showBanner(false) can undo this.
    for (const auto& banner : _banners)
        banner->hide(remember);
}

// The overloads differ by argument type alone: showBanner(0) shows the banner with id 0, while
// showBanner(false) lifts a cover from all of them. The first match is shown and remembered; an
// unknown id does nothing.
void AdsManager::showBanner(int id)
{
    for (const auto& banner : _banners)
        if (banner->getId() == id)
        {
            banner->show(true);
            return;
        }
}

void AdsManager::hideBanner(int id)
{
    for (const auto& banner : _banners)
        if (banner->getId() == id)
        {
            banner->hide(true);
            return;
        }
}

// Web-view ad slots.

void AdsManager::createWebViewAds(int id, const std::string& url, engine::Size size,
                                  engine::Vec2 position)
{
    _webViewAds.push_back(std::make_unique<AdsWebView>(id, url, size, position));
}

AdsWebView* AdsManager::findWebViewAds(int id) const
{
    // Null for an unknown id; the callers turn that into no action, or into false for
    // isWebViewAdsVisible.
    for (const auto& slot : _webViewAds)
        if (slot->getId() == id)
            return slot.get();
    return nullptr;
}

void AdsManager::showWebViewAds(engine::Node* parent, int id)
{
    if (AdsWebView* slot = findWebViewAds(id))
        slot->show(parent, true);
}

void AdsManager::hideWebViewAds(int id)
{
    if (AdsWebView* slot = findWebViewAds(id))
        slot->hide(true);
}

bool AdsManager::isWebViewAdsVisible(int id) const
{
    const AdsWebView* slot = findWebViewAds(id);
    return slot != nullptr && slot->isVisible();
}

void AdsManager::setWebviewPos(engine::Node*, int id, engine::Vec2 position)
{
    // The parent is not used, and only a visible slot is moved; a hidden one keeps its place.
    AdsWebView* slot = findWebViewAds(id);
    if (slot != nullptr && slot->isVisible())
        slot->setPosition(position);
}

void AdsManager::showWebViewAds(engine::Node* parent, bool remember)
{
    // The bool overload takes in every slot, so an id passed as a bool would show them all.
    for (const auto& slot : _webViewAds)
        slot->show(parent, remember);
}

void AdsManager::hideWebViewAds(bool remember)
{
    for (const auto& slot : _webViewAds)
        slot->hide(remember);
}

// Reward-click views.

void AdsManager::createClickAd(int id, const std::string& landingUrl, engine::Size size,
                               engine::Vec2 position)
{
    _clickAds.push_back(std::make_unique<AdsClick>(id, landingUrl, size, position));
}

AdsClick* AdsManager::findClickAd(int id) const
{
    for (const auto& click : _clickAds)
        if (click->getId() == id)
            return click.get();
    return nullptr;
}

void AdsManager::showClickAd(engine::Node* parent, int id)
{
    // One click ad at a time: the flag stays set until a result comes, and AdsClick pays only
    // while it is set.
    if (_clickAdReward)
        return;
    _clickAdReward = true;
    AdsClick* click = findClickAd(id);
    if (click != nullptr && !click->isVisible())
        click->show(parent, true);
    setClickAdsCovered(true);
}

void AdsManager::hideClickAd()
{
    // Hiding also reloads the landing page, so only visible views are touched. The awaited result
    // is left to onAdsClickOK and onAdsClickNG.
    for (const auto& click : _clickAds)
        if (click->isVisible())
            click->hide(true);
    setClickAdsCovered(false);
}

// The click ad has the screen to itself: every other ad view is covered for the moment,
// keeping what the game wants of it.
void AdsManager::setClickAdsCovered(bool covered)
{
    if (covered)
        hideBanner(false);
    else
        showBanner(false);
    // Without the _iconShowing test, lifting the cover would show an icon strip that the game had
    // hidden.
    if (_iconShowing && _iconWebView)
        _iconWebView->setVisible(!covered);
    if (covered)
        hideWebViewAds(false);
    else
        showWebViewAds(nullptr, false);
}

void AdsManager::onAdsClickOK()
{
    if (!_instance)
        return;
    // Cleared first, since showClickAd refuses while it is set and the listener may start the next
    // one.
    _instance->_clickAdReward = false;
    if (_instance->_clickListener != nullptr)
        _instance->_clickListener->onAdsClickOK();
}

void AdsManager::onAdsClickNG()
{
    if (!_instance)
        return;
    _instance->_clickAdReward = false;
    if (_instance->_clickListener != nullptr)
        _instance->_clickListener->onAdsClickNG();
}

// More-app page and icon strip.

void AdsManager::createMoreApp(const std::string& url)
{
    // The old view may still hang in a scene, which would keep it after the pointer moves on.
    detachView(_moreAppWebView.get());
    _moreAppWebView = engine::ui::WebView::create();
    engine::ui::WebView* view = _moreAppWebView.get();
    view->setVisible(false);
    // With the anchor at the bottom edge, the page fills the screen up to 50 points below its top:
    // 910 of 960.
    view->setContentSize(
        engine::Size(Game::SCREEN_SIZE.width, Game::SCREEN_SIZE.height - MORE_APP_BOTTOM_STRIP));
    view->setAnchorPoint(BOTTOM_MIDDLE);
    view->setPosition(Game::SCREEN_CENTER.x, 0.0f);
    view->load(url);
}

void AdsManager::showMoreApp(engine::Node* parent)
{
    if (!_moreAppWebView || parent == nullptr)
        return;
    // The view may still belong to an earlier scene, and a node takes one parent at a time.
    detachView(_moreAppWebView.get());
    parent->addChild(_moreAppWebView.get(), AD_Z_ORDER);
    _moreAppWebView->setVisible(true);
}

void AdsManager::hideMoreApp()
{
    if (!_moreAppWebView || !_moreAppWebView->isVisible())
        return;
    _moreAppWebView->setVisible(false);
    detachView(_moreAppWebView.get());
}

void AdsManager::createWebViewIcon(const std::string& url)
{
    // A new strip starts hidden even when the old one was showing; the game must call
    // showWebViewIcon again.
    _iconShowing = false;
    if (_iconWebView)
        AdsWebView::release(_iconWebView.get());
    _iconWebView = engine::ui::WebView::create();
    engine::ui::WebView* view = _iconWebView.get();
    view->setVisible(false);
    view->setFocusable(false);
    view->setContentSize(engine::Size(Game::SCREEN_SIZE.width, ICON_HEIGHT));
    view->setLoadFilter(&AdsManager::webViewIconShouldStartLoadWithRequest);
    view->setOnLoaded(&AdsManager::webViewIconDidFinishLoad);
    view->setOnLoadFailed(&AdsManager::webViewIconDidFailLoad);
    view->load(url);
}

void AdsManager::showWebViewIcon(engine::Node* parent, Gravity gravity)
{
    if (!_iconWebView || parent == nullptr)
        return;
    engine::ui::WebView* view = _iconWebView.get();
    detachView(view);
    // Recorded apart from the view's visibility, which a click ad may switch off for a while.
    _iconShowing = true;
    if (gravity == Gravity::Bottom)
    {
        view->setAnchorPoint(BOTTOM_MIDDLE);
        view->setPosition(Game::SCREEN_CENTER.x, 0.0f);
    }
    else
    {
        // Any gravity but Bottom hangs the strip from the top edge.
        view->setAnchorPoint(TOP_MIDDLE);
        view->setPosition(Game::SCREEN_CENTER.x, Game::SCREEN_SIZE.height);
    }
    parent->addChild(view, AD_Z_ORDER);
    view->setVisible(true);
}

void AdsManager::hideWebViewIcon()
{
    // Cleared so that the end of a click ad does not show the strip again.
    _iconShowing = false;
    if (!_iconWebView)
        return;
    _iconWebView->setVisible(false);
    detachView(_iconWebView.get());
}

engine::ui::WebView* AdsManager::getMoreAppWebView() const
{
    return _moreAppWebView.get();
}

engine::ui::WebView* AdsManager::getIconWebView() const
{
    return _iconWebView.get();
}

bool AdsManager::webViewIconShouldStartLoadWithRequest(engine::ui::WebView*, const std::string& url)
{
    AdsManager* manager = getInstance();
    // While the app is paused the page may neither load nor open the browser.
    if (manager->isPaused())
        return false;
    // The strip may move within these two servers; a tap leading elsewhere goes to the browser and
    // the view stays where it is.
    const std::vector<std::string> makerHosts{AdsUrl::hostOf(setting(ServiceSetting::AppServerUrl)),
                                              AdsUrl::hostOf(setting(ServiceSetting::AdServerUrl))};
    if (AdsUrl::isAllowed(url, makerHosts))
        return true;
    manager->leaveForUrl(url);
    return false;
}

void AdsManager::webViewIconDidFinishLoad(engine::ui::WebView*, const std::string&) {}

void AdsManager::webViewIconDidFailLoad(engine::ui::WebView*, const std::string&) {}

// Cross promotion.

void AdsManager::createCrossPromotionAd(const std::string& url)
{
    // The first launch of an installation never promotes.
    if (!_hasDialogAds || _launchCounter == 0)
        return;
    std::string address = url;
    // The parameter begins with &, so the address must already carry a query, as the one from
    // crossPromotionListUrl does.
    if (bridge().isChinaRelease())
        address += CHINA_STORE_PARAMETER;
    sendGet(address, CROSS_PROMOTION_TAG,
            [](engine::HttpClient* client, engine::HttpResponse* response)
            {
                if (AdsManager* manager = existingInstance())
                    manager->onCrossPromotionAdsHttpRequestCompleted(client, response);
            });
}

std::string AdsManager::crossPromotionListUrl()
{
    const int language = LanguageCode::device();
    const char* code = "en";
    if (language == LanguageCode::JAPANESE)
        code = "ja";
    else if (language == LanguageCode::TRADITIONAL_CHINESE ||
             language == LanguageCode::SIMPLIFIED_CHINESE)
        code = "cn";
    const std::string package = AdsUrl::encodeQueryValue(bridge().getPackageName());
    return setting(ServiceSetting::AdServerUrl) +
           engine::format(APP_LIST_PATH, package.c_str(), code);
}

void AdsManager::onCrossPromotionAdsHttpRequestCompleted(engine::HttpClient*,
                                                         engine::HttpResponse* response)
{
    // The pop-up is made at most once per launch.
    rapidjson::Document document;
    if (_crossPromotion || !parseObjectReply(response, document))
        return;
    std::vector<std::pair<std::string, std::string>> apps;
    for (int app = 1; app <= PROMOTED_APPS; ++app)
    {
        // Gaps close up: a reply with App1 and App3 gives a list of two. An app without picture or
        // page keeps its turn, with empty text.
        const std::string key = engine::format("App%d", app);
        const auto member = document.FindMember(key.c_str());
        if (member == document.MemberEnd() || !member->value.IsObject())
            continue;
        apps.emplace_back(textMember(member->value, "img"), textMember(member->value, "URL"));
    }
    if (apps.empty())
        return;
    // The counter rotates through the list from launch to launch; a damaged stored counter
    // may be negative, so the index is brought into range either way.
    const int count = static_cast<int>(apps.size());
    // With three apps, counters 1, 2 and 3 give 0, 1 and 2, and 4 starts again at 0. For -6 the
    // first remainder is -4 % 3 = -1, as C++ keeps the sign, and adding 3 makes it 2.
    const int index = ((count + _launchCounter - 1) % count + count) % count;
    // Making the object already sends the picture request; the pop-up opens when the picture
    // arrives.
    _crossPromotion = std::make_unique<AdsCrossPromotion>(
        apps[static_cast<std::size_t>(index)].first, apps[static_cast<std::size_t>(index)].second);
}

bool AdsManager::isCrossPromotionAdShowing() const
{
    return _crossPromotion && _crossPromotion->isShowing();
}
