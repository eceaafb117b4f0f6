#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine
{
class HttpClient;
class HttpResponse;
class Node;
namespace ui
{
class WebView;
}
} // namespace engine

class AdsBanner;
class AdsClick;
class AdsClickListener;
class AdsCrossPromotion;
class AdsInterstitialListener;
class AdsVideoListener;
class AdsWebView;

// The one object through which the game shows advertising. Every network lives on the Java side
// behind CommonFunction; the manager adds what the bridge does not know: whether the app is in
// the background, whether the user has just left for an ad or a link, whether an interstitial or
// a video is on screen, which network serves this device (read from the DEVICE language on every
// call), and which game object hears the events. It owns the banners, web-view slots, reward-
// click views, the more-app and icon pages and the cross-promotion pop-up for the life of the
// process. Server addresses and network ids come from ServiceSettings. Game thread only.
class AdsManager final
{
public:
    // Answers a value from 0 up, as rand() does.
    using RandomSource = std::function<int()>;
    // The icon strip's edge: Bottom, or the top edge for every other value.
    enum class Gravity : int
    {
        Top = 0,
        Bottom = 1,
    };

    static constexpr const char* LAUNCH_COUNTER_KEY = "KEY_ADS_CROSSPROMOTION_LC";
    static constexpr int DEFAULT_WEIGHT = 50;
    static constexpr float DEFAULT_NATIVE_VIDEO_RELOAD_SECONDS = 60.0f;
    static constexpr float ABSENT_NATIVE_VIDEO_INTERVAL_SECONDS = 420.0f;
    static constexpr int AD_Z_ORDER = 10000;
    static constexpr float RELOAD_DELAY_SECONDS = 30.0f;

    // The single manager: the first call constructs it (registering the ten event receivers
    // with the bridge and reading the launch counter) and runs init. Never null.
    static AdsManager* getInstance();
    // The manager when it exists, else null: for replies that may arrive after a test reset.
    [[nodiscard]] static AdsManager* existingInstance();
    // Test resets: destroys the manager and its views; the next getInstance starts again.
    static void destroyInstance();
    ~AdsManager();
    AdsManager(const AdsManager&) = delete;
    AdsManager& operator=(const AdsManager&) = delete;

    // Once: loads the hidden more-app and icon pages and advances the stored launch counter.
    void init();
    // Randomness of the interstitial choice; null restores rand().
    void setRandomSource(RandomSource source);

    // The leave mark and the background state.
    void mayPause();
    void pause();
    void resume();
    [[nodiscard]] bool isPaused() const
    {
        return _paused;
    }
    [[nodiscard]] bool isLeavingApp() const
    {
        return _leavingApp;
    }
    // Whether the present trip to the background began with the leave mark set.
    [[nodiscard]] bool isInterstitialPaused() const
    {
        return _pausedByAd;
    }
    // An interstitial or video on screen, or a reward-click ad without its result.
    [[nodiscard]] bool isInterrupting() const;
    void setHasDialogAds(bool hasDialogAds)
    {
        _hasDialogAds = hasDialogAds;
    }
    [[nodiscard]] bool getHasDialogAds() const
    {
        return _hasDialogAds;
    }
    void update(float dt, engine::Node* parent);

    // Receivers of the bridge's ten natives; each updates the flags and the audio, then tells
    // the listener.
    static void onAdsInterstitialReady();
    static void onAdsInterstitialStarted();
    static void onAdsInterstitialReward();
    static void onAdsInterstitialClosed();
    static void onAdsInterstitialFailed();
    static void onAdsVideoReady();
    static void onAdsVideoStarted();
    static void onAdsVideoReward();
    static void onAdsVideoClosed();
    static void onAdsVideoFailed();
    // Not owned; null clears. A listener set here hears Ready at once.
    void setAdsInterstitialListener(AdsInterstitialListener* listener);
    // Not owned; null clears. Hears Ready at once when a network has a video ready.
    void setAdsVideoListener(AdsVideoListener* listener);

    // The interstitial and reward-video choices for the device.
    void showInterstitial(bool useRatio, bool force);
    [[nodiscard]] bool isInterstitialReady() const
    {
        return true;
    }
    void showVideo();
    [[nodiscard]] bool isVideoReady() const;

    // GET of the interstitial weights; a 200 reply with a JSON object sets both.
    void setInterstitialRatio(const std::string& url);
    void onInterstitialRatioHttpRequestCompleted(engine::HttpClient* client,
                                                 engine::HttpResponse* response);
    [[nodiscard]] int getNendWeight() const
    {
        return _nendWeight;
    }
    [[nodiscard]] int getImobileWeight() const
    {
        return _imobileWeight;
    }

    // AdMob.
    void initAdmob(const std::string& appId);
    void createBannerAdmob(int id, const std::string& unitId, float x, float y, float width,
                           float height, float screenWidth, float screenHeight, float frameWidth,
                           float frameHeight, bool flag);
    void createInterstitialAdmob(const std::string& unitId, bool flag);
    [[nodiscard]] bool isInterstitialAdmobReady(const std::string& unitId) const;
    void showInterstitialAdmob(const std::string& unitId, bool force);
    void createVideoAdmob(const std::string& unitId);
    [[nodiscard]] bool isVideoAdmobReady() const;
    void showVideoAdmob();
    void createNativeAdmob();
    static void onAdsAdmobNativeRecevied(const std::string& title, const std::string& text,
                                         const std::string& image, const std::string& link,
                                         std::string extra);

    // AdGeneration.
    void initAdGeneration();
    void createBannerAdGeneration(int id, const std::string& slotId, float x, float y, float width,
                                  float height, float screenWidth, float screenHeight,
                                  float frameWidth, float frameHeight, bool flag);

    // nend.
    void initNend();
    void createInterstitialNend(const std::string& apiKey, const std::string& spotId);
    void showInterstitialNend();
    void createInterstitialVideoNend(const std::string& text1, const std::string& text2,
                                     const std::string& text3, const std::string& text4, bool flag);
    [[nodiscard]] bool isInterstitialVideoNendReady(const std::string& spotId) const;
    void showInterstitialVideoNend(const std::string& spotId, bool force);
    void createFullBoardNend(const std::string& apiKey, const std::string& spotId, bool flag);
    [[nodiscard]] bool isFullBoardNendReady(const std::string& spotId) const;
    void showFullBoardNend(const std::string& spotId, bool force);

    // i-mobile.
    void initImobile(const std::string& publisherId, const std::string& mediaId);
    void createInterstitialImobile(const std::string& spotId, bool flag);
    [[nodiscard]] bool isInterstitialImobileReady(const std::string& spotId) const;
    void showInterstitialImobile(const std::string& spotId, bool force);

    // Adfurikun.
    void initAdfurikun();
    void initVideoAdfurikun(const std::string& appId);
    void createVideoAdfurikun(const std::string& appId);
    [[nodiscard]] bool isVideoAdfurikunReady() const;
    void showVideoAdfurikun();
    void createInterstitialAdfurikun(const std::string& appId, bool flag);
    [[nodiscard]] bool isInterstitialAdfurikunReady(const std::string& appId) const;
    void showInterstitialAdfurikun(const std::string& appId, bool force);
    void createVideoAdfurikunNative(const std::string& id, float x, float y, float width,
                                    float height, float screenWidth, float screenHeight,
                                    float frameWidth, float frameHeight);
    void showVideoAdfurikunNative();
    void hideVideoAdfurikunNative();
    // GET of the native video's reload interval ("adfuriInterval", minutes).
    void setVideoAdfurikunNativeReloadTime(const std::string& url);
    void onVideoAdfurikunNativeReloadTimeHttpRequestCompleted(engine::HttpClient* client,
                                                              engine::HttpResponse* response);
    [[nodiscard]] float getNativeVideoReloadTime() const
    {
        return _nativeVideoReloadTime;
    }

    // Yomob and AID.
    void initYomob(const std::string& appId);
    void createVideoYomob(const std::string& appId);
    [[nodiscard]] bool isVideoYomobReady() const;
    void showVideoYomob();
    void initOtherAID(const std::string& mediaId);
    void showOtherAID();

    // Banners. A bool is the remember flag (false: a temporary cover that keeps the wish), an
    // int a banner id.
    void showBanner(bool remember);
    void hideBanner(bool remember);
    void showBanner(int id);
    void hideBanner(int id);

    // Web-view ad slots, by id (first match), or all of them with a remember flag.
    void createWebViewAds(int id, const std::string& url, engine::Size size, engine::Vec2 position);
    void showWebViewAds(engine::Node* parent, int id);
    void hideWebViewAds(int id);
    [[nodiscard]] bool isWebViewAdsVisible(int id) const;
    void setWebviewPos(engine::Node* parent, int id, engine::Vec2 position);
    void showWebViewAds(engine::Node* parent, bool remember);
    void hideWebViewAds(bool remember);
    [[nodiscard]] AdsWebView* findWebViewAds(int id) const;

    // Reward-click views.
    void createClickAd(int id, const std::string& landingUrl, engine::Size size,
                       engine::Vec2 position);
    void showClickAd(engine::Node* parent, int id);
    void hideClickAd();
    void setClickAdReward(bool active)
    {
        _clickAdReward = active;
    }
    [[nodiscard]] bool getClickAdReward() const
    {
        return _clickAdReward;
    }
    // Not owned; null clears. Nothing is sent at registration.
    void setAdsClickListener(AdsClickListener* listener)
    {
        _clickListener = listener;
    }
    static void onAdsClickOK();
    static void onAdsClickNG();
    [[nodiscard]] AdsClick* findClickAd(int id) const;

    // The more-app page and the icon strip.
    void createMoreApp(const std::string& url);
    void showMoreApp(engine::Node* parent);
    void hideMoreApp();
    void createWebViewIcon(const std::string& url);
    void showWebViewIcon(engine::Node* parent, Gravity gravity);
    void hideWebViewIcon();
    [[nodiscard]] engine::ui::WebView* getMoreAppWebView() const;
    [[nodiscard]] engine::ui::WebView* getIconWebView() const;

    // Cross promotion: GET of the app list when dialog ads are on and the launch counter is not
    // 0; the reply makes and shows the pop-up.
    void createCrossPromotionAd(const std::string& url);
    // The app list's address on the maker's ad server for this app and device: the package id
    // from the bridge and "ja", "cn" (either Chinese) or "en", percent-encoded.
    [[nodiscard]] static std::string crossPromotionListUrl();
    void onCrossPromotionAdsHttpRequestCompleted(engine::HttpClient* client,
                                                 engine::HttpResponse* response);
    [[nodiscard]] bool isCrossPromotionAdShowing() const;
    [[nodiscard]] AdsCrossPromotion* getCrossPromotion() const
    {
        return _crossPromotion.get();
    }
    [[nodiscard]] int getLaunchCounter() const
    {
        return _launchCounter;
    }

    // The leave mark, then the system browser; an address that is no web or store page is
    // dropped with a debug line and sets no mark.
    void leaveForUrl(const std::string& url);

    // The icon strip's callbacks: navigations in place only to the maker's servers, none while
    // the app is away; every other address leaves for the browser.
    static bool webViewIconShouldStartLoadWithRequest(engine::ui::WebView* view,
                                                      const std::string& url);
    static void webViewIconDidFinishLoad(engine::ui::WebView* view, const std::string& url);
    static void webViewIconDidFailLoad(engine::ui::WebView* view, const std::string& url);

private:
    // Only the manager makes itself.
    struct Key
    {
        explicit Key() = default;
    };

public:
    explicit AdsManager(Key key);

private:
    // The gates of every show: each answers whether the platform call may follow, having set
    // the leave mark when it may.
    [[nodiscard]] bool passInterstitialGate(bool force);
    [[nodiscard]] bool passPlainInterstitialGate();
    [[nodiscard]] bool passVideoGate();
    [[nodiscard]] int drawRandom() const;
    void showJapaneseInterstitial(bool useRatio, bool force);
    void setCrossPromotionPicture(engine::HttpResponse* response);
    void setClickAdsCovered(bool covered);

    static std::unique_ptr<AdsManager> _instance;

    bool _initialized = false;
    bool _paused = false;
    engine::RefPtr<engine::ui::WebView> _moreAppWebView;
    bool _iconShowing = false;
    engine::RefPtr<engine::ui::WebView> _iconWebView;
    std::vector<std::unique_ptr<AdsWebView>> _webViewAds;
    bool _hasDialogAds = false;
    std::vector<std::unique_ptr<AdsBanner>> _banners;
    bool _leavingApp = false;
    bool _pausedByAd = false;
    bool _interstitialShowing = false;
    int _nendWeight = DEFAULT_WEIGHT;
    int _imobileWeight = DEFAULT_WEIGHT;
    AdsInterstitialListener* _interstitialListener = nullptr;
    bool _videoShowing = false;
    float _nativeVideoReloadTime = DEFAULT_NATIVE_VIDEO_RELOAD_SECONDS;
    AdsVideoListener* _videoListener = nullptr;
    bool _clickAdReward = false;
    std::vector<std::unique_ptr<AdsClick>> _clickAds;
    AdsClickListener* _clickListener = nullptr;
    int _launchCounter = -1;
    std::unique_ptr<AdsCrossPromotion> _crossPromotion;
    RandomSource _random;
};
