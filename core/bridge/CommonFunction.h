#pragma once

#include <jni.h>

#include <cstdint>
#include <string>

// The one bridge from the game to the app's Java side (device facts, notifications, share and
// mail, the loading indicator, the platform dialog and every ad network), and the receiver of
// the eleven natives that the Java side calls back.
//
// Every operation asks the Java side for its bridge object and calls the instance method of the
// same name; when the Java side, its object or the method is missing, or the method throws (the
// exception is logged and cleared), the operation answers its default: nothing, false, the empty
// text or 0, except checkNotificationsPermission and registerNotifications, which answer true.
// Operations are called on the game thread. Callbacks always run on the game thread: a native
// that arrives on another thread is queued there with its texts copied, in arrival order.
class CommonFunction
{
public:
    using CommonCallback = void (*)(const std::string& key, const std::string& value);
    using AdsNativeCallback = void (*)(const std::string&, const std::string&, const std::string&,
                                       const std::string&, std::string);
    using AdsEventCallback = void (*)();

    // The single object, created with every callback null on first use; never null.
    static CommonFunction* getInstance();

    ~CommonFunction() = default;

    // Device queries.
    virtual void setAppSession(bool active);
    virtual bool getAppSession();
    virtual std::string getPackageName();
    virtual std::string getPackageVersion();
    virtual std::string getOSVersion();
    virtual std::string getModelName();
    virtual std::string getIDFA();         // always empty; never calls Java
    virtual int getRegion();               // 0 for "JP", 1 for "CN", 2 for any other region text
    virtual std::int64_t getCurrentTime(); // seconds
    virtual bool isAppInstalled(const std::string& packageName);
    virtual bool isTablet();
    virtual void initLoadingIndicator();
    virtual void showLoadingIndicator(const std::string& text);
    virtual void hideLoadingIndicator();
    virtual bool isGoogleApiAvailable();
    virtual bool isChinaRelease();
    // Stores the callback (null allowed) and registers "onCommonCallback" with Java.
    virtual void setCommonCallback(CommonCallback callback);

    // Notifications.
    virtual bool checkNotificationsPermission();
    virtual void grantNotificationsPermission(); // does nothing
    virtual bool registerNotifications();
    virtual void unregisterNotifications();
    virtual void scheduleNotification(const std::string& message, const std::string& identifier,
                                      int delayMinutes, int extra, bool repeats, int repeatMinutes);
    virtual bool isNotificationScheduled(const std::string& identifier);
    virtual std::string getScheduledNotifications();
    virtual void cancelNotification(const std::string& identifier);
    virtual void cancelAllNotifications();

    // Share and mail; the five per-network shares do nothing.
    virtual void initGameShare();
    virtual void setGameShareInfo(const std::string& text1, const std::string& text2,
                                  const std::string& text3, const std::string& text4, int number);
    virtual void showGameShare();
    virtual void showGameShareMail(const std::string& address, const std::string& subject,
                                   const std::string& body);
    virtual void showGameShareTwitter();
    virtual void showGameShareFacebook();
    virtual void showGameShareLine();
    virtual void showGameShareInstagram();
    virtual void showGameShareWeibo();

    // Ad loading, Amazon and the platform dialog.
    virtual void pauseAdsLoading();
    virtual void resumeAdsLoading();
    virtual void initAmazon(const std::string& id, bool flag);
    virtual void showAmazon();
    virtual void hideAmazon();
    virtual void showAmazonDialog();
    // Forwards to the virtual showAlert, which makes the Java call "showDialogAds".
    virtual void showDialogAds(const std::string& title, const std::string& message,
                               const std::string& cancelCaption, const std::string& okCaption,
                               const std::string& link);
    virtual void showAlert(const std::string& title, const std::string& message,
                           const std::string& cancelCaption, const std::string& okCaption,
                           const std::string& link);

    // AdMob. Banner floats: centre x and y, width and height in design points, the visible
    // screen's width and height, the GL frame's width and height.
    virtual void initAdmob(const std::string& appId);
    virtual void createAdmobBanner(int id, const std::string& adUnitId, float x, float y,
                                   float width, float height, float screenWidth, float screenHeight,
                                   float frameWidth, float frameHeight, bool flag);
    virtual void showAdmobBanner(int id);
    virtual void hideAdmobBanner(int id);
    virtual void createAdmobInterstitial(const std::string& adUnitId, bool flag);
    virtual bool isAdmobInterstitialReady(const std::string& adUnitId);
    virtual void showAdmobInterstitial(const std::string& adUnitId, bool force);
    virtual void createAdmobVideo(const std::string& adUnitId);
    virtual bool isAdmobVideoReady();
    virtual void showAdmobVideo();
    virtual void createAdmobNative(); // does nothing
    // Only keeps the callback; nothing invokes it and nothing is registered.
    virtual void setAdsAdmobNativeCallback(AdsNativeCallback callback);

    // AdGeneration.
    virtual void initAdGeneration();
    virtual void createAdGenerationBanner(int id, const std::string& slotId, float x, float y,
                                          float width, float height, float screenWidth,
                                          float screenHeight, float frameWidth, float frameHeight,
                                          bool flag);
    virtual void showAdGenerationBanner(int id);
    virtual void hideAdGenerationBanner(int id);

    // Yomob.
    virtual void initYomob(const std::string& id);
    virtual void createYomobVideo(const std::string& id);
    virtual bool isYomobVideoReady();
    virtual void showYomobVideo();
    virtual void showYomobTestView();

    // AID.
    virtual void initAID(const std::string& id);
    virtual void startAIDLoading();
    virtual void stopAIDLoading();
    virtual void showAIDDialog();

    // nend.
    virtual void initNend();
    virtual void createNendInterstitial(const std::string& apiKey, const std::string& spotId);
    virtual void showNendInterstitial();
    virtual void createNendInterstitialVideo(const std::string& text1, const std::string& text2,
                                             const std::string& text3, const std::string& text4,
                                             bool flag);
    virtual bool isNendInterstitialVideoReady(const std::string& spotId);
    virtual void showNendInterstitialVideo(const std::string& spotId, bool force);
    virtual void createNendFullBoard(const std::string& apiKey, const std::string& spotId,
                                     bool flag);
    virtual bool isNendFullBoardReady(const std::string& spotId);
    virtual void showNendFullBoard(const std::string& spotId, bool force);

    // i-mobile. The setter stores the five interstitial callbacks (ready, started, reward,
    // closed, failed) and registers the five interstitial natives with Java.
    virtual void initImobile(const std::string& publisherId, const std::string& mediaId);
    virtual void createImobile(const std::string& spotId, bool flag);
    virtual bool isImobileReady(const std::string& spotId);
    virtual void showImobile(const std::string& spotId, bool force);
    virtual void setAdsInterstitialCallback(AdsEventCallback ready, AdsEventCallback started,
                                            AdsEventCallback reward, AdsEventCallback closed,
                                            AdsEventCallback failed);

    // Adfurikun. The setter does the same for the five video callbacks and natives.
    virtual void initAdfurikun();
    virtual void createAdfurikunInterstitial(const std::string& appId, bool flag);
    virtual bool isAdfurikunInterstitialReady(const std::string& appId);
    virtual void showAdfurikunInterstitial(const std::string& appId, bool force);
    virtual void createAdfurikunVideo(const std::string& appId);
    virtual bool isAdfurikunVideoReady();
    virtual void showAdfurikunVideo();
    virtual void createAdfurikunNativeVideo(const std::string& appId, float x, float y, float width,
                                            float height, float screenWidth, float screenHeight,
                                            float frameWidth, float frameHeight);
    virtual void showAdfurikunNativeVideo();
    virtual void hideAdfurikunNativeVideo();
    virtual void setAdsVideoCallback(AdsEventCallback ready, AdsEventCallback started,
                                     AdsEventCallback reward, AdsEventCallback closed,
                                     AdsEventCallback failed);

    // Network and the Java object.
    virtual bool isNetworkAvailable();
    // A new local reference to the Java bridge object (the caller deletes it), or null when
    // the class, its static getInstance or its answer is missing, or getInstance threw.
    virtual jobject getJavaInstance();

protected:
    CommonFunction() = default;

private:
    friend struct CommonFunctionNatives;

    CommonCallback _commonCallback = nullptr;
    AdsNativeCallback _adsNativeCallback = nullptr;
    AdsEventCallback _interstitialReady = nullptr;
    AdsEventCallback _interstitialStarted = nullptr;
    AdsEventCallback _interstitialReward = nullptr;
    AdsEventCallback _interstitialClosed = nullptr;
    AdsEventCallback _interstitialFailed = nullptr;
    AdsEventCallback _videoReady = nullptr;
    AdsEventCallback _videoStarted = nullptr;
    AdsEventCallback _videoReward = nullptr;
    AdsEventCallback _videoClosed = nullptr;
    AdsEventCallback _videoFailed = nullptr;
};
