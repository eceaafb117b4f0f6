/*
 * Forwards the game's platform requests to one Java object through JNI and brings Java's events
 * back. For a request, getJavaInstance fetches the Java object anew and a short-lived BridgeCall
 * finds the Java method by name and signature, converts the arguments, calls it and frees the
 * local references; a failure shows only as a default answer. For events, a callback setter stores
 * its callbacks and then registers the natives, which move to the game thread before reading the
 * stored callback. Names, signature strings and argument types must agree with the Java class, as
 * the C++ compiler cannot check them.
 */
#include "core/bridge/CommonFunction.h"

#include <array>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/GameThread.h"
#include "engine/jni/Jni.h"

namespace
{
// Slash-separated, as JNI lookups expect. The class and its methods are found by text at run time,
// so renaming or stripping them on the Java side still compiles here, and the calls then answer
// their defaults.
constexpr const char* BRIDGE_CLASS = "com/kestrelon/gameengine/CommonFunction";
// Repeats the name in BRIDGE_CLASS as the return type. The two strings have to change together, or
// getJavaInstance finds no method and the bridge calls fall back.
constexpr const char* GET_INSTANCE_SIGNATURE = "()Lcom/kestrelon/gameengine/CommonFunction;";

struct RegionCode
{
    std::string_view _text;
    int _region;
};

constexpr std::array<RegionCode, 2> REGIONS{{{"JP", 0}, {"CN", 1}}};
// Has to differ from the values in REGIONS, so a new entry there cannot take 2 unless this one
// moves.
constexpr int OTHER_REGION = 2;
static_assert(REGIONS[0]._region == 0 && REGIONS[1]._region == 1);

// One call into the Java bridge object. It owns every local reference the call makes (the
// bridge object, the class, the argument strings) and releases them when it ends, whichever
// way it ends. A missing object or method leaves it not ready, and the operation answers its
// default.
class BridgeCall final
{
public:
    // Takes over the local reference in instance, so the caller must not use or delete it
    // afterwards. The three lookup results are stored only after success, which lets isReady test
    // the method id alone.
    BridgeCall(jobject instance, const char* name, const char* signature) : _instance(instance)
    {
        if (!_instance)
            return;
        engine::jni::MethodInfo info;
        if (!engine::jni::method(info, BRIDGE_CLASS, name, signature))
            return;
        _env = info._env;
        _classId = info._classId;
        _methodId = info._methodId;
    }

    // A native thread that stays attached to the Java VM gets leftover local references freed only
    // when it detaches, so repeated calls would fill the reference table. Hence the release after
    // each call.
    ~BridgeCall()
    {
        // After a failed method lookup _env is still null although _instance has to be released,
        // so the environment is asked for again.
        JNIEnv* jniEnv = _env ? _env : engine::jni::env();
        if (!jniEnv)
            return;
        for (jstring text : _texts)
            jniEnv->DeleteLocalRef(text);
        jniEnv->DeleteLocalRef(_classId);
        jniEnv->DeleteLocalRef(_instance);
    }

    BridgeCall(const BridgeCall&) = delete;
    BridgeCall& operator=(const BridgeCall&) = delete;

    [[nodiscard]] bool isReady() const
    {
        return _methodId != nullptr;
    }

    // The call methods use _env and _methodId unchecked, so isReady must have answered true first.
    // They check for a Java exception straight after the call, because most JNI functions must not
    // be used while one is pending.
    template <typename... Args> void callVoid(const Args&... args)
    {
        auto values = arguments(args...);
        _env->CallVoidMethodA(_instance, _methodId, values.data());
        engine::jni::checkException();
    }

    template <typename... Args> bool callBool(bool fallback, const Args&... args)
    {
        auto values = arguments(args...);
        const jboolean result = _env->CallBooleanMethodA(_instance, _methodId, values.data());
        // Once Java has thrown, the returned value means nothing, so the fallback replaces it.
        if (engine::jni::checkException())
            return fallback;
        return result != JNI_FALSE;
    }

    template <typename... Args> std::int64_t callLong(std::int64_t fallback, const Args&... args)
    {
        auto values = arguments(args...);
        const jlong result = _env->CallLongMethodA(_instance, _methodId, values.data());
        if (engine::jni::checkException())
            return fallback;
        return result;
    }

    template <typename... Args> std::string callText(const Args&... args)
    {
        auto values = arguments(args...);
        auto result =
            static_cast<jstring>(_env->CallObjectMethodA(_instance, _methodId, values.data()));
        if (engine::jni::checkException())
            return {};
        // The text has to be copied before the Java string's reference goes. That reference is not
        // in _texts, so it is released here and not by the destructor.
        std::string text = engine::jni::toUtf8(result);
        _env->DeleteLocalRef(result);
        return text;
    }

private:
    // Strings are made in argument order, as the Java side receives them.
    template <typename... Args> std::array<jvalue, sizeof...(Args)> arguments(const Args&... args)
    {
        // Braces guarantee left-to-right evaluation, which a function's argument list does not. A
        // Java method without parameters gets an array of size 0.
        return {value(args)...};
    }

    // The value overloads pick the jvalue member from the C++ type, and nothing compares it with
    // the signature. Pass text as std::string: a bare string literal would convert to bool and
    // choose the flag overload. A double or a 64-bit integer fits no overload better than another
    // and does not compile.
    jvalue value(const std::string& text)
    {
        jvalue converted{};
        jstring created = engine::jni::newString(text);
        _texts.push_back(created);
        converted.l = created;
        return converted;
    }

    static jvalue value(bool flag)
    {
        jvalue converted{};
        converted.z = flag ? JNI_TRUE : JNI_FALSE;
        return converted;
    }

    static jvalue value(int number)
    {
        jvalue converted{};
        converted.i = number;
        return converted;
    }

    static jvalue value(float number)
    {
        jvalue converted{};
        converted.f = number;
        return converted;
    }

    jobject _instance;
    JNIEnv* _env = nullptr;
    jclass _classId = nullptr;
    jmethodID _methodId = nullptr;
    std::vector<jstring> _texts;
};

// The instance is used up by the call, so each wrapper has to pass a fresh one from
// getJavaInstance. Nothing is reported back: a missing Java method and a thrown exception both
// look like success to the caller.
template <typename... Args>
void callVoid(jobject instance, const char* name, const char* signature, const Args&... args)
{
    BridgeCall call(instance, name, signature);
    if (call.isReady())
        call.callVoid(args...);
}

// The fallback stands before the Java arguments. For a Java method whose first parameter is a
// flag, forgetting the fallback still compiles: the flag is taken for it and Java gets one
// argument too few.
template <typename... Args>
bool callBool(jobject instance, const char* name, const char* signature, bool fallback,
              const Args&... args)
{
    BridgeCall call(instance, name, signature);
    return call.isReady() ? call.callBool(fallback, args...) : fallback;
}

// Like callText below, serves only Java methods without parameters, as no arguments can be passed
// on.
std::int64_t callLong(jobject instance, const char* name, const char* signature)
{
    constexpr std::int64_t fallback = 0;
    BridgeCall call(instance, name, signature);
    return call.isReady() ? call.callLong(fallback) : fallback;
}

std::string callText(jobject instance, const char* name, const char* signature)
{
    BridgeCall call(instance, name, signature);
    return call.isReady() ? call.callText() : std::string();
}

// Callbacks touch game state, which belongs to the game thread.
void deliverOnGameThread(std::function<void()> event)
{
    // On the game thread the event runs at once, inside the Java call that raised it. If Java
    // raises it while serving a request from the game, the callback runs before that request
    // returns and may enter this bridge again.
    if (engine::GameThread::isGameThread())
    {
        event();
        return;
    }
    engine::GameThread::post(std::move(event));
}

// The registration's outcome is not the game's concern: a Java side without the natives
// simply never reaches the callbacks. Its exception is still cleared, so later calls work; a
// missing class is an app without the Java side, which is no error and is not logged.
void registerNatives(const JNINativeMethod* natives, jint count)
{
    JNIEnv* jniEnv = engine::jni::env();
    if (!jniEnv)
        return;
    jclass bridgeClass = jniEnv->FindClass(BRIDGE_CLASS);
    if (!bridgeClass)
    {
        jniEnv->ExceptionClear();
        return;
    }
    // The entries of one table go in with a single call, which throws if Java lacks one of the
    // names or signatures. The common, interstitial and video natives use separate tables, so a
    // failure in one does not stop the others.
    jniEnv->RegisterNatives(bridgeClass, natives, count);
    engine::jni::checkException();
    jniEnv->DeleteLocalRef(bridgeClass);
}

// JNINativeMethod has char* text fields in some JNI headers and const char* in others; the casts
// fit both. The text is not copied here, so it must stay alive until RegisterNatives returns, as
// string literals do.
JNINativeMethod native(const char* name, const char* signature, void* function)
{
    return {const_cast<char*>(name), const_cast<char*>(signature), function};
}
} // namespace

// The eleven natives. Each creates the bridge object when Java calls before the game did, and
// reads its callback on the game thread, where the setters write them.
struct CommonFunctionNatives
{
    using Slot = CommonFunction::AdsEventCallback CommonFunction::*;

    static void JNICALL onCommonCallback(JNIEnv*, jclass, jstring key, jstring value)
    {
        CommonFunction* bridge = CommonFunction::getInstance();
        // The capture list converts both strings while still on the calling thread: the jstring
        // references are valid only there and only until this native returns, while the event may
        // run later. The bridge can be held by plain pointer because getInstance answers a static
        // object.
        deliverOnGameThread(
            [bridge, key = engine::jni::toUtf8(key), value = engine::jni::toUtf8(value)]
            {
                if (bridge->_commonCallback)
                    bridge->_commonCallback(key, value);
            });
    }

    // JNI hands a native no user data, so the slot is a template argument: each slot yields its
    // own plain function, whose address can go into the table. A further event needs a slot and a
    // table entry, but no new function body.
    template <Slot slot> static void JNICALL onEvent(JNIEnv*, jclass)
    {
        CommonFunction* bridge = CommonFunction::getInstance();
        deliverOnGameThread(
            [bridge]
            {
                // Read when the event runs, not when Java raised it: a callback replaced while the
                // event was queued gets the event, and an empty slot drops it.
                if (CommonFunction::AdsEventCallback callback = bridge->*slot)
                    callback();
            });
    }

    static void registerCommon()
    {
        const std::array natives{native("onCommonCallback",
                                        "(Ljava/lang/String;Ljava/lang/String;)V",
                                        reinterpret_cast<void*>(&onCommonCallback))};
        registerNatives(natives.data(), static_cast<jint>(natives.size()));
    }

    // One table of five "()V" natives, in the order ready, started, reward, closed, failed.
    template <Slot ready, Slot started, Slot reward, Slot closed, Slot failed>
    static void registerEvents(const std::array<const char*, 5>& names)
    {
        // Names and slots are paired by position alone: names[3] is bound to onEvent<closed>.
        // Swapping two names compiles and registers without complaint, but sends Java's event to
        // the wrong callback.
        const std::array natives{
            native(names[0], "()V", reinterpret_cast<void*>(&onEvent<ready>)),
            native(names[1], "()V", reinterpret_cast<void*>(&onEvent<started>)),
            native(names[2], "()V", reinterpret_cast<void*>(&onEvent<reward>)),
            native(names[3], "()V", reinterpret_cast<void*>(&onEvent<closed>)),
            native(names[4], "()V", reinterpret_cast<void*>(&onEvent<failed>)),
        };
        registerNatives(natives.data(), static_cast<jint>(natives.size()));
    }

    static void registerInterstitial()
    {
        registerEvents<&CommonFunction::_interstitialReady, &CommonFunction::_interstitialStarted,
                       &CommonFunction::_interstitialReward, &CommonFunction::_interstitialClosed,
                       &CommonFunction::_interstitialFailed>(
            {"onAdsInterstitialReady", "onAdsInterstitialStarted", "onAdsInterstitialReward",
             "onAdsInterstitialClosed", "onAdsInterstitialFailed"});
    }

    static void registerVideo()
    {
        registerEvents<&CommonFunction::_videoReady, &CommonFunction::_videoStarted,
                       &CommonFunction::_videoReward, &CommonFunction::_videoClosed,
                       &CommonFunction::_videoFailed>({"onAdsVideoReady", "onAdsVideoStarted",
                                                       "onAdsVideoReward", "onAdsVideoClosed",
                                                       "onAdsVideoFailed"});
    }
};

CommonFunction* CommonFunction::getInstance()
{
    // Natives may arrive first on a Java thread; the static's initialisation is thread-safe.
    static CommonFunction instance;
    return &instance;
}

void CommonFunction::setAppSession(bool active)
{
    callVoid(getJavaInstance(), "setAppSession", "(Z)V", active);
}

bool CommonFunction::getAppSession()
{
    return callBool(getJavaInstance(), "getAppSession", "()Z", false);
}

// As with the other text getters that ask Java, a failed call gives empty text, which the caller
// cannot tell from an empty string sent by Java.
std::string CommonFunction::getPackageName()
{
    return callText(getJavaInstance(), "getPackageName", "()Ljava/lang/String;");
}

std::string CommonFunction::getPackageVersion()
{
    return callText(getJavaInstance(), "getPackageVersion", "()Ljava/lang/String;");
}

std::string CommonFunction::getOSVersion()
{
    return callText(getJavaInstance(), "getOSVersion", "()Ljava/lang/String;");
}

std::string CommonFunction::getModelName()
{
    return callText(getJavaInstance(), "getModelName", "()Ljava/lang/String;");
}

std::string CommonFunction::getIDFA()
{
    return {};
}

// The comparison is exact, case included: "JP" gives 0 and "CN" gives 1, while "jp" or "US" gives
// 2. A failed call yields empty text, matches no entry and so gives 2 as well.
int CommonFunction::getRegion()
{
    const std::string region = callText(getJavaInstance(), "getRegion", "()Ljava/lang/String;");
    for (const RegionCode& code : REGIONS)
        if (region == code._text)
            return code._region;
    return OTHER_REGION;
}

// 0 is also the answer of a failed call, so it should not be taken for a real time. The unit is
// whatever the Java method uses.
std::int64_t CommonFunction::getCurrentTime()
{
    return callLong(getJavaInstance(), "getCurrentTime", "()J");
}

bool CommonFunction::isAppInstalled(const std::string& packageName)
{
    return callBool(getJavaInstance(), "isAppInstalled", "(Ljava/lang/String;)Z", false,
                    packageName);
}

bool CommonFunction::isTablet()
{
    return callBool(getJavaInstance(), "isTablet", "()Z", false);
}

void CommonFunction::initLoadingIndicator()
{
    callVoid(getJavaInstance(), "initLoadingIndicator", "()V");
}

void CommonFunction::showLoadingIndicator(const std::string& text)
{
    callVoid(getJavaInstance(), "showLoadingIndicator", "(Ljava/lang/String;)V", text);
}

void CommonFunction::hideLoadingIndicator()
{
    callVoid(getJavaInstance(), "hideLoadingIndicator", "()V");
}

bool CommonFunction::isGoogleApiAvailable()
{
    return callBool(getJavaInstance(), "isGoogleApiAvailable", "()Z", false);
}

bool CommonFunction::isChinaRelease()
{
    return callBool(getJavaInstance(), "isChinaRelease", "()Z", false);
}

// The callback is stored before the native is registered, so an event raised right after
// registration already finds it. A later call binds the same function again and just replaces the
// callback. No lock guards the slot, so call this on the game thread.
void CommonFunction::setCommonCallback(CommonCallback callback)
{
    _commonCallback = callback;
    CommonFunctionNatives::registerCommon();
}

// Here and in registerNotifications the fallback is true, unlike the other yes/no queries: without
// a working Java side the game goes on as if permission were given.
bool CommonFunction::checkNotificationsPermission()
{
    return callBool(getJavaInstance(), "checkNotificationsPermission", "()Z", true);
}

void CommonFunction::grantNotificationsPermission() {}

// True does not prove that Java registered anything, since a failed call answers the same.
bool CommonFunction::registerNotifications()
{
    return callBool(getJavaInstance(), "registerNotifications", "()Z", true);
}

void CommonFunction::unregisterNotifications()
{
    callVoid(getJavaInstance(), "unregisterNotifications", "()V");
}

// IIZI stands for delayMinutes, extra, repeats and repeatMinutes. Three of them are ints, so
// swapping delayMinutes with extra would still compile and still match the signature; only the
// order of this list keeps them apart. The values go to Java without a range check.
void CommonFunction::scheduleNotification(const std::string& message, const std::string& identifier,
                                          int delayMinutes, int extra, bool repeats,
                                          int repeatMinutes)
{
    callVoid(getJavaInstance(), "scheduleNotification",
             "(Ljava/lang/String;Ljava/lang/String;IIZI)V", message, identifier, delayMinutes,
             extra, repeats, repeatMinutes);
}

bool CommonFunction::isNotificationScheduled(const std::string& identifier)
{
    return callBool(getJavaInstance(), "isNotificationScheduled", "(Ljava/lang/String;)Z", false,
                    identifier);
}

// The text is passed on as Java built it and is not parsed here.
std::string CommonFunction::getScheduledNotifications()
{
    return callText(getJavaInstance(), "getScheduledNotifications", "()Ljava/lang/String;");
}

void CommonFunction::cancelNotification(const std::string& identifier)
{
    callVoid(getJavaInstance(), "cancelNotification", "(Ljava/lang/String;)V", identifier);
}

void CommonFunction::cancelAllNotifications()
{
    callVoid(getJavaInstance(), "cancelAllNotifications", "()V");
}

void CommonFunction::initGameShare()
{
    callVoid(getJavaInstance(), "initGameShare", "()V");
}

// The four texts share one type, so only their position tells Java which is which.
void CommonFunction::setGameShareInfo(const std::string& text1, const std::string& text2,
                                      const std::string& text3, const std::string& text4,
                                      int number)
{
    callVoid(getJavaInstance(), "setGameShareInfo",
             "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V", text1,
             text2, text3, text4, number);
}

void CommonFunction::showGameShare()
{
    callVoid(getJavaInstance(), "showGameShare", "()V");
}

void CommonFunction::showGameShareMail(const std::string& address, const std::string& subject,
                                       const std::string& body)
{
    callVoid(getJavaInstance(), "showGameShareMail",
             "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", address, subject, body);
}

void CommonFunction::showGameShareTwitter() {}

void CommonFunction::showGameShareFacebook() {}

void CommonFunction::showGameShareLine() {}

void CommonFunction::showGameShareInstagram() {}

void CommonFunction::showGameShareWeibo() {}

void CommonFunction::pauseAdsLoading()
{
    callVoid(getJavaInstance(), "pauseAdsLoading", "()V");
}

void CommonFunction::resumeAdsLoading()
{
    callVoid(getJavaInstance(), "resumeAdsLoading", "()V");
}

void CommonFunction::initAmazon(const std::string& id, bool flag)
{
    callVoid(getJavaInstance(), "initAmazon", "(Ljava/lang/String;Z)V", id, flag);
}

void CommonFunction::showAmazon()
{
    callVoid(getJavaInstance(), "showAmazon", "()V");
}

void CommonFunction::hideAmazon()
{
    callVoid(getJavaInstance(), "hideAmazon", "()V");
}

void CommonFunction::showAmazonDialog()
{
    callVoid(getJavaInstance(), "showAmazonDialog", "()V");
}

// Ends in the same Java call as showAlert, so the two are interchangeable for callers.
void CommonFunction::showDialogAds(const std::string& title, const std::string& message,
                                   const std::string& cancelCaption, const std::string& okCaption,
                                   const std::string& link)
{
    showAlert(title, message, cancelCaption, okCaption, link);
}

// The Java method is called showDialogAds, not showAlert. Lookup goes by name, so changing the
// text to match the C++ name would silently turn both methods into no-ops unless Java changes too.
void CommonFunction::showAlert(const std::string& title, const std::string& message,
                               const std::string& cancelCaption, const std::string& okCaption,
                               const std::string& link)
{
    callVoid(getJavaInstance(), "showDialogAds",
             "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/"
             "String;)V",
             title, message, cancelCaption, okCaption, link);
}

void CommonFunction::initAdmob(const std::string& appId)
{
    callVoid(getJavaInstance(), "initAdmob", "(Ljava/lang/String;)V", appId);
}

void CommonFunction::createAdmobBanner(int id, const std::string& adUnitId, float x, float y,
                                       float width, float height, float screenWidth,
                                       float screenHeight, float frameWidth, float frameHeight,
                                       bool flag)
{
    callVoid(getJavaInstance(), "createAdmobBanner", "(ILjava/lang/String;FFFFFFFFZ)V", id,
             adUnitId, x, y, width, height, screenWidth, screenHeight, frameWidth, frameHeight,
             flag);
}

void CommonFunction::showAdmobBanner(int id)
{
    callVoid(getJavaInstance(), "showAdmobBanner", "(I)V", id);
}

void CommonFunction::hideAdmobBanner(int id)
{
    callVoid(getJavaInstance(), "hideAdmobBanner", "(I)V", id);
}

void CommonFunction::createAdmobInterstitial(const std::string& adUnitId, bool flag)
{
    callVoid(getJavaInstance(), "createAdmobInterstitial", "(Ljava/lang/String;Z)V", adUnitId,
             flag);
}

// False also stands for a failed call, so a caller that waits for true needs a limit of its own.
bool CommonFunction::isAdmobInterstitialReady(const std::string& adUnitId)
{
    return callBool(getJavaInstance(), "isAdmobInterstitialReady", "(Ljava/lang/String;)Z", false,
                    adUnitId);
}

void CommonFunction::showAdmobInterstitial(const std::string& adUnitId, bool force)
{
    callVoid(getJavaInstance(), "showAdmobInterstitial", "(Ljava/lang/String;Z)V", adUnitId, force);
}

void CommonFunction::createAdmobVideo(const std::string& adUnitId)
{
    callVoid(getJavaInstance(), "createAdmobVideo", "(Ljava/lang/String;)V", adUnitId);
}

bool CommonFunction::isAdmobVideoReady()
{
    return callBool(getJavaInstance(), "isAdmobVideoReady", "()Z", false);
}

void CommonFunction::showAdmobVideo()
{
    callVoid(getJavaInstance(), "showAdmobVideo", "()V");
}

void CommonFunction::createAdmobNative() {}

void CommonFunction::setAdsAdmobNativeCallback(AdsNativeCallback callback)
{
    _adsNativeCallback = callback;
}

void CommonFunction::initAdGeneration()
{
    callVoid(getJavaInstance(), "initAdGeneration", "()V");
}

// Order and signature equal those of createAdmobBanner, with slotId in the text position; the Java
// method's name alone tells the two calls apart.
void CommonFunction::createAdGenerationBanner(int id, const std::string& slotId, float x, float y,
                                              float width, float height, float screenWidth,
                                              float screenHeight, float frameWidth,
                                              float frameHeight, bool flag)
{
    callVoid(getJavaInstance(), "createAdGenerationBanner", "(ILjava/lang/String;FFFFFFFFZ)V", id,
             slotId, x, y, width, height, screenWidth, screenHeight, frameWidth, frameHeight, flag);
}

void CommonFunction::showAdGenerationBanner(int id)
{
    callVoid(getJavaInstance(), "showAdGenerationBanner", "(I)V", id);
}

void CommonFunction::hideAdGenerationBanner(int id)
{
    callVoid(getJavaInstance(), "hideAdGenerationBanner", "(I)V", id);
}

void CommonFunction::initYomob(const std::string& id)
{
    callVoid(getJavaInstance(), "initYomob", "(Ljava/lang/String;)V", id);
}

void CommonFunction::createYomobVideo(const std::string& id)
{
    callVoid(getJavaInstance(), "createYomobVideo", "(Ljava/lang/String;)V", id);
}

bool CommonFunction::isYomobVideoReady()
{
    return callBool(getJavaInstance(), "isYomobVideoReady", "()Z", false);
}

void CommonFunction::showYomobVideo()
{
    callVoid(getJavaInstance(), "showYomobVideo", "()V");
}

void CommonFunction::showYomobTestView()
{
    callVoid(getJavaInstance(), "showYomobTestView", "()V");
}

void CommonFunction::initAID(const std::string& id)
{
    callVoid(getJavaInstance(), "initAID", "(Ljava/lang/String;)V", id);
}

void CommonFunction::startAIDLoading()
{
    callVoid(getJavaInstance(), "startAIDLoading", "()V");
}

void CommonFunction::stopAIDLoading()
{
    callVoid(getJavaInstance(), "stopAIDLoading", "()V");
}

void CommonFunction::showAIDDialog()
{
    callVoid(getJavaInstance(), "showAIDDialog", "()V");
}

void CommonFunction::initNend()
{
    callVoid(getJavaInstance(), "initNend", "()V");
}

void CommonFunction::createNendInterstitial(const std::string& apiKey, const std::string& spotId)
{
    callVoid(getJavaInstance(), "createNendInterstitial", "(Ljava/lang/String;Ljava/lang/String;)V",
             apiKey, spotId);
}

// Takes no spot id, unlike the video and full-board variants, so Java decides which interstitial
// is meant.
void CommonFunction::showNendInterstitial()
{
    callVoid(getJavaInstance(), "showNendInterstitial", "()V");
}

void CommonFunction::createNendInterstitialVideo(const std::string& text1, const std::string& text2,
                                                 const std::string& text3, const std::string& text4,
                                                 bool flag)
{
    callVoid(getJavaInstance(), "createNendInterstitialVideo",
             "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Z)V", text1,
             text2, text3, text4, flag);
}

bool CommonFunction::isNendInterstitialVideoReady(const std::string& spotId)
{
    return callBool(getJavaInstance(), "isNendInterstitialVideoReady", "(Ljava/lang/String;)Z",
                    false, spotId);
}

// Readiness is not checked here, and force reaches Java unchanged. A caller that cares asks
// isNendInterstitialVideoReady first.
void CommonFunction::showNendInterstitialVideo(const std::string& spotId, bool force)
{
    callVoid(getJavaInstance(), "showNendInterstitialVideo", "(Ljava/lang/String;Z)V", spotId,
             force);
}

void CommonFunction::createNendFullBoard(const std::string& apiKey, const std::string& spotId,
                                         bool flag)
{
    callVoid(getJavaInstance(), "createNendFullBoard", "(Ljava/lang/String;Ljava/lang/String;Z)V",
             apiKey, spotId, flag);
}

bool CommonFunction::isNendFullBoardReady(const std::string& spotId)
{
    return callBool(getJavaInstance(), "isNendFullBoardReady", "(Ljava/lang/String;)Z", false,
                    spotId);
}

void CommonFunction::showNendFullBoard(const std::string& spotId, bool force)
{
    callVoid(getJavaInstance(), "showNendFullBoard", "(Ljava/lang/String;Z)V", spotId, force);
}

void CommonFunction::initImobile(const std::string& publisherId, const std::string& mediaId)
{
    callVoid(getJavaInstance(), "initImobile", "(Ljava/lang/String;Ljava/lang/String;)V",
             publisherId, mediaId);
}

void CommonFunction::createImobile(const std::string& spotId, bool flag)
{
    callVoid(getJavaInstance(), "createImobile", "(Ljava/lang/String;Z)V", spotId, flag);
}

bool CommonFunction::isImobileReady(const std::string& spotId)
{
    return callBool(getJavaInstance(), "isImobileReady", "(Ljava/lang/String;)Z", false, spotId);
}

void CommonFunction::showImobile(const std::string& spotId, bool force)
{
    callVoid(getJavaInstance(), "showImobile", "(Ljava/lang/String;Z)V", spotId, force);
}

// Each call replaces all five slots, so an event the caller does not pass a callback for goes
// silent even if it had one before. The natives carry no arguments, so a callback cannot learn
// from them which ad network or spot raised the event.
void CommonFunction::setAdsInterstitialCallback(AdsEventCallback ready, AdsEventCallback started,
                                                AdsEventCallback reward, AdsEventCallback closed,
                                                AdsEventCallback failed)
{
    _interstitialReady = ready;
    _interstitialStarted = started;
    _interstitialReward = reward;
    _interstitialClosed = closed;
    _interstitialFailed = failed;
    CommonFunctionNatives::registerInterstitial();
}

void CommonFunction::initAdfurikun()
{
    callVoid(getJavaInstance(), "initAdfurikun", "()V");
}

void CommonFunction::createAdfurikunInterstitial(const std::string& appId, bool flag)
{
    callVoid(getJavaInstance(), "createAdfurikunInterstitial", "(Ljava/lang/String;Z)V", appId,
             flag);
}

bool CommonFunction::isAdfurikunInterstitialReady(const std::string& appId)
{
    return callBool(getJavaInstance(), "isAdfurikunInterstitialReady", "(Ljava/lang/String;)Z",
                    false, appId);
}

void CommonFunction::showAdfurikunInterstitial(const std::string& appId, bool force)
{
    callVoid(getJavaInstance(), "showAdfurikunInterstitial", "(Ljava/lang/String;Z)V", appId,
             force);
}

void CommonFunction::createAdfurikunVideo(const std::string& appId)
{
    callVoid(getJavaInstance(), "createAdfurikunVideo", "(Ljava/lang/String;)V", appId);
}

bool CommonFunction::isAdfurikunVideoReady()
{
    return callBool(getJavaInstance(), "isAdfurikunVideoReady", "()Z", false);
}

void CommonFunction::showAdfurikunVideo()
{
    callVoid(getJavaInstance(), "showAdfurikunVideo", "()V");
}

// Unlike the banner calls this has neither id nor flag: the text comes first, then eight floats.
// The show and hide calls below take no argument either, so they cannot name one of several
// videos.
void CommonFunction::createAdfurikunNativeVideo(const std::string& appId, float x, float y,
                                                float width, float height, float screenWidth,
                                                float screenHeight, float frameWidth,
                                                float frameHeight)
{
    callVoid(getJavaInstance(), "createAdfurikunNativeVideo", "(Ljava/lang/String;FFFFFFFF)V",
             appId, x, y, width, height, screenWidth, screenHeight, frameWidth, frameHeight);
}

void CommonFunction::showAdfurikunNativeVideo()
{
    callVoid(getJavaInstance(), "showAdfurikunNativeVideo", "()V");
}

void CommonFunction::hideAdfurikunNativeVideo()
{
    callVoid(getJavaInstance(), "hideAdfurikunNativeVideo", "()V");
}

// Fills slots separate from the interstitial ones, so the two sets can be replaced independently.
// The five parameters share one type: swapping reward and closed compiles, and then the wrong
// callback runs.
void CommonFunction::setAdsVideoCallback(AdsEventCallback ready, AdsEventCallback started,
                                         AdsEventCallback reward, AdsEventCallback closed,
                                         AdsEventCallback failed)
{
    _videoReady = ready;
    _videoStarted = started;
    _videoReward = reward;
    _videoClosed = closed;
    _videoFailed = failed;
    CommonFunctionNatives::registerVideo();
}

// A failed call reads as no network.
bool CommonFunction::isNetworkAvailable()
{
    return callBool(getJavaInstance(), "isNetworkAvailable", "()Z", false);
}

// Answers a local reference that the caller owns, or null, and BridgeCall accepts either. The
// object is fetched for each request because a local reference is valid only on its own thread and
// for a limited time; keeping it between calls would take a global reference.
jobject CommonFunction::getJavaInstance()
{
    engine::jni::MethodInfo info;
    if (!engine::jni::staticMethod(info, BRIDGE_CLASS, "getInstance", GET_INSTANCE_SIGNATURE))
        return nullptr;
    jobject instance = info._env->CallStaticObjectMethod(info._classId, info._methodId);
    // DeleteLocalRef is among the few JNI functions allowed while an exception is pending, so the
    // class can be released before the check, which covers both ways out.
    info._env->DeleteLocalRef(info._classId);
    if (engine::jni::checkException())
        return nullptr;
    return instance;
}
