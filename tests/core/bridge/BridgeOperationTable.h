#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/bridge/CommonFunction.h"

// Every bridge operation that calls Java, with sample arguments, the call the Java side
// stand-in records for them, and the answers: the default when Java is missing, and the
// result for a given Java answer. Results are compared as text ("" for operations without one).
namespace bridge_table
{
inline std::string text(bool value)
{
    return value ? "true" : "false";
}

inline std::string text(std::int64_t value)
{
    return std::to_string(value);
}

inline std::string text(int value)
{
    return std::to_string(value);
}

inline std::string text(std::string value)
{
    return value;
}

struct BridgeOperation
{
    const char* _javaName;
    const char* _signature;
    std::string (*_invoke)(CommonFunction& bridge);
    const char* _expectedCall;
    const char* _default;
    const char* _answer;         // what the Java method is set to answer; null for no result
    const char* _expectedResult; // the operation's result for that answer
};

using Bridge = CommonFunction;

// clang-format off
inline const auto OPERATIONS = std::to_array<BridgeOperation>({
    {"setAppSession", "(Z)V", [](Bridge& b) { b.setAppSession(true); return std::string(); }, "setAppSession(true)", "", nullptr, nullptr},
    {"getAppSession", "()Z", [](Bridge& b) { return text(b.getAppSession()); }, "getAppSession()", "false", "true", "true"},
    {"getPackageName", "()Ljava/lang/String;", [](Bridge& b) { return text(b.getPackageName()); }, "getPackageName()", "", "com.example.game", "com.example.game"},
    {"getPackageVersion", "()Ljava/lang/String;", [](Bridge& b) { return text(b.getPackageVersion()); }, "getPackageVersion()", "", "2.3.4", "2.3.4"},
    {"getOSVersion", "()Ljava/lang/String;", [](Bridge& b) { return text(b.getOSVersion()); }, "getOSVersion()", "", "14", "14"},
    {"getModelName", "()Ljava/lang/String;", [](Bridge& b) { return text(b.getModelName()); }, "getModelName()", "", "端末 \xF0\x9F\x98\x80", "端末 \xF0\x9F\x98\x80"},
    {"getRegion", "()Ljava/lang/String;", [](Bridge& b) { return text(b.getRegion()); }, "getRegion()", "2", "CN", "1"},
    {"getCurrentTime", "()J", [](Bridge& b) { return text(b.getCurrentTime()); }, "getCurrentTime()", "0", "4102444800123", "4102444800123"},
    {"isAppInstalled", "(Ljava/lang/String;)Z", [](Bridge& b) { return text(b.isAppInstalled("jp.other.app")); }, "isAppInstalled(jp.other.app)", "false", "true", "true"},
    {"isTablet", "()Z", [](Bridge& b) { return text(b.isTablet()); }, "isTablet()", "false", "true", "true"},
    {"initLoadingIndicator", "()V", [](Bridge& b) { b.initLoadingIndicator(); return std::string(); }, "initLoadingIndicator()", "", nullptr, nullptr},
    {"showLoadingIndicator", "(Ljava/lang/String;)V", [](Bridge& b) { b.showLoadingIndicator("読み込み中"); return std::string(); }, "showLoadingIndicator(読み込み中)", "", nullptr, nullptr},
    {"hideLoadingIndicator", "()V", [](Bridge& b) { b.hideLoadingIndicator(); return std::string(); }, "hideLoadingIndicator()", "", nullptr, nullptr},
    {"isGoogleApiAvailable", "()Z", [](Bridge& b) { return text(b.isGoogleApiAvailable()); }, "isGoogleApiAvailable()", "false", "true", "true"},
    {"isChinaRelease", "()Z", [](Bridge& b) { return text(b.isChinaRelease()); }, "isChinaRelease()", "false", "true", "true"},
    {"checkNotificationsPermission", "()Z", [](Bridge& b) { return text(b.checkNotificationsPermission()); }, "checkNotificationsPermission()", "true", "false", "false"},
    {"registerNotifications", "()Z", [](Bridge& b) { return text(b.registerNotifications()); }, "registerNotifications()", "true", "false", "false"},
    {"unregisterNotifications", "()V", [](Bridge& b) { b.unregisterNotifications(); return std::string(); }, "unregisterNotifications()", "", nullptr, nullptr},
    {"scheduleNotification", "(Ljava/lang/String;Ljava/lang/String;IIZI)V", [](Bridge& b) { b.scheduleNotification("Come back", "daily", 1440, 0, true, 60); return std::string(); }, "scheduleNotification(Come back,daily,1440,0,true,60)", "", nullptr, nullptr},
    {"isNotificationScheduled", "(Ljava/lang/String;)Z", [](Bridge& b) { return text(b.isNotificationScheduled("daily")); }, "isNotificationScheduled(daily)", "false", "true", "true"},
    {"getScheduledNotifications", "()Ljava/lang/String;", [](Bridge& b) { return text(b.getScheduledNotifications()); }, "getScheduledNotifications()", "", "daily,weekly", "daily,weekly"},
    {"cancelNotification", "(Ljava/lang/String;)V", [](Bridge& b) { b.cancelNotification("daily"); return std::string(); }, "cancelNotification(daily)", "", nullptr, nullptr},
    {"cancelAllNotifications", "()V", [](Bridge& b) { b.cancelAllNotifications(); return std::string(); }, "cancelAllNotifications()", "", nullptr, nullptr},
    {"initGameShare", "()V", [](Bridge& b) { b.initGameShare(); return std::string(); }, "initGameShare()", "", nullptr, nullptr},
    {"setGameShareInfo", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V", [](Bridge& b) { b.setGameShareInfo("desc", "link", "#tag", "/tmp/shot.png", -1); return std::string(); }, "setGameShareInfo(desc,link,#tag,/tmp/shot.png,-1)", "", nullptr, nullptr},
    {"showGameShare", "()V", [](Bridge& b) { b.showGameShare(); return std::string(); }, "showGameShare()", "", nullptr, nullptr},
    {"showGameShareMail", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", [](Bridge& b) { b.showGameShareMail("help@example.com", "Subject", "Body"); return std::string(); }, "showGameShareMail(help@example.com,Subject,Body)", "", nullptr, nullptr},
    {"pauseAdsLoading", "()V", [](Bridge& b) { b.pauseAdsLoading(); return std::string(); }, "pauseAdsLoading()", "", nullptr, nullptr},
    {"resumeAdsLoading", "()V", [](Bridge& b) { b.resumeAdsLoading(); return std::string(); }, "resumeAdsLoading()", "", nullptr, nullptr},
    {"initAmazon", "(Ljava/lang/String;Z)V", [](Bridge& b) { b.initAmazon("amazon-key", true); return std::string(); }, "initAmazon(amazon-key,true)", "", nullptr, nullptr},
    {"showAmazon", "()V", [](Bridge& b) { b.showAmazon(); return std::string(); }, "showAmazon()", "", nullptr, nullptr},
    {"hideAmazon", "()V", [](Bridge& b) { b.hideAmazon(); return std::string(); }, "hideAmazon()", "", nullptr, nullptr},
    {"showAmazonDialog", "()V", [](Bridge& b) { b.showAmazonDialog(); return std::string(); }, "showAmazonDialog()", "", nullptr, nullptr},
    {"showDialogAds", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", [](Bridge& b) { b.showDialogAds("Title", "Message", "Cancel", "OK", "https://example.com/app"); return std::string(); }, "showDialogAds(Title,Message,Cancel,OK,https://example.com/app)", "", nullptr, nullptr},
    {"showDialogAds", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", [](Bridge& b) { b.showAlert("Title", "Message", "Cancel", "OK", "https://example.com/app"); return std::string(); }, "showDialogAds(Title,Message,Cancel,OK,https://example.com/app)", "", nullptr, nullptr},
    {"initAdmob", "(Ljava/lang/String;)V", [](Bridge& b) { b.initAdmob("ca-app-pub"); return std::string(); }, "initAdmob(ca-app-pub)", "", nullptr, nullptr},
    {"createAdmobBanner", "(ILjava/lang/String;FFFFFFFFZ)V", [](Bridge& b) { b.createAdmobBanner(3, "banner-unit", 1.5f, 2.5f, 320, 50, 640, 960, 1080, 1920, true); return std::string(); }, "createAdmobBanner(3,banner-unit,1.5,2.5,320.0,50.0,640.0,960.0,1080.0,1920.0,true)", "", nullptr, nullptr},
    {"showAdmobBanner", "(I)V", [](Bridge& b) { b.showAdmobBanner(3); return std::string(); }, "showAdmobBanner(3)", "", nullptr, nullptr},
    {"hideAdmobBanner", "(I)V", [](Bridge& b) { b.hideAdmobBanner(4); return std::string(); }, "hideAdmobBanner(4)", "", nullptr, nullptr},
    {"createAdmobInterstitial", "(Ljava/lang/String;Z)V", [](Bridge& b) { b.createAdmobInterstitial("inter-unit", false); return std::string(); }, "createAdmobInterstitial(inter-unit,false)", "", nullptr, nullptr},
    {"isAdmobInterstitialReady", "(Ljava/lang/String;)Z", [](Bridge& b) { return text(b.isAdmobInterstitialReady("inter-unit")); }, "isAdmobInterstitialReady(inter-unit)", "false", "true", "true"},
    {"showAdmobInterstitial", "(Ljava/lang/String;Z)V", [](Bridge& b) { b.showAdmobInterstitial("inter-unit", true); return std::string(); }, "showAdmobInterstitial(inter-unit,true)", "", nullptr, nullptr},
    {"createAdmobVideo", "(Ljava/lang/String;)V", [](Bridge& b) { b.createAdmobVideo("video-unit"); return std::string(); }, "createAdmobVideo(video-unit)", "", nullptr, nullptr},
    {"isAdmobVideoReady", "()Z", [](Bridge& b) { return text(b.isAdmobVideoReady()); }, "isAdmobVideoReady()", "false", "true", "true"},
    {"showAdmobVideo", "()V", [](Bridge& b) { b.showAdmobVideo(); return std::string(); }, "showAdmobVideo()", "", nullptr, nullptr},
    {"initAdGeneration", "()V", [](Bridge& b) { b.initAdGeneration(); return std::string(); }, "initAdGeneration()", "", nullptr, nullptr},
    {"createAdGenerationBanner", "(ILjava/lang/String;FFFFFFFFZ)V", [](Bridge& b) { b.createAdGenerationBanner(5, "slot-7", 320, 25.25f, 640, 100, 640, 1136, 750, 1334, false); return std::string(); }, "createAdGenerationBanner(5,slot-7,320.0,25.25,640.0,100.0,640.0,1136.0,750.0,1334.0,false)", "", nullptr, nullptr},
    {"showAdGenerationBanner", "(I)V", [](Bridge& b) { b.showAdGenerationBanner(5); return std::string(); }, "showAdGenerationBanner(5)", "", nullptr, nullptr},
    {"hideAdGenerationBanner", "(I)V", [](Bridge& b) { b.hideAdGenerationBanner(6); return std::string(); }, "hideAdGenerationBanner(6)", "", nullptr, nullptr},
    {"initYomob", "(Ljava/lang/String;)V", [](Bridge& b) { b.initYomob("yomob-app"); return std::string(); }, "initYomob(yomob-app)", "", nullptr, nullptr},
    {"createYomobVideo", "(Ljava/lang/String;)V", [](Bridge& b) { b.createYomobVideo("yomob-scene"); return std::string(); }, "createYomobVideo(yomob-scene)", "", nullptr, nullptr},
    {"isYomobVideoReady", "()Z", [](Bridge& b) { return text(b.isYomobVideoReady()); }, "isYomobVideoReady()", "false", "true", "true"},
    {"showYomobVideo", "()V", [](Bridge& b) { b.showYomobVideo(); return std::string(); }, "showYomobVideo()", "", nullptr, nullptr},
    {"showYomobTestView", "()V", [](Bridge& b) { b.showYomobTestView(); return std::string(); }, "showYomobTestView()", "", nullptr, nullptr},
    {"initAID", "(Ljava/lang/String;)V", [](Bridge& b) { b.initAID("com.other.app"); return std::string(); }, "initAID(com.other.app)", "", nullptr, nullptr},
    {"startAIDLoading", "()V", [](Bridge& b) { b.startAIDLoading(); return std::string(); }, "startAIDLoading()", "", nullptr, nullptr},
    {"stopAIDLoading", "()V", [](Bridge& b) { b.stopAIDLoading(); return std::string(); }, "stopAIDLoading()", "", nullptr, nullptr},
    {"showAIDDialog", "()V", [](Bridge& b) { b.showAIDDialog(); return std::string(); }, "showAIDDialog()", "", nullptr, nullptr},
    {"initNend", "()V", [](Bridge& b) { b.initNend(); return std::string(); }, "initNend()", "", nullptr, nullptr},
    {"createNendInterstitial", "(Ljava/lang/String;Ljava/lang/String;)V", [](Bridge& b) { b.createNendInterstitial("nend-key", "nend-spot"); return std::string(); }, "createNendInterstitial(nend-key,nend-spot)", "", nullptr, nullptr},
    {"showNendInterstitial", "()V", [](Bridge& b) { b.showNendInterstitial(); return std::string(); }, "showNendInterstitial()", "", nullptr, nullptr},
    {"createNendInterstitialVideo", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Z)V", [](Bridge& b) { b.createNendInterstitialVideo("t1", "t2", "t3", "t4", true); return std::string(); }, "createNendInterstitialVideo(t1,t2,t3,t4,true)", "", nullptr, nullptr},
    {"isNendInterstitialVideoReady", "(Ljava/lang/String;)Z", [](Bridge& b) { return text(b.isNendInterstitialVideoReady("t2")); }, "isNendInterstitialVideoReady(t2)", "false", "true", "true"},
    {"showNendInterstitialVideo", "(Ljava/lang/String;Z)V", [](Bridge& b) { b.showNendInterstitialVideo("t2", false); return std::string(); }, "showNendInterstitialVideo(t2,false)", "", nullptr, nullptr},
    {"createNendFullBoard", "(Ljava/lang/String;Ljava/lang/String;Z)V", [](Bridge& b) { b.createNendFullBoard("board-key", "board-spot", true); return std::string(); }, "createNendFullBoard(board-key,board-spot,true)", "", nullptr, nullptr},
    {"isNendFullBoardReady", "(Ljava/lang/String;)Z", [](Bridge& b) { return text(b.isNendFullBoardReady("board-spot")); }, "isNendFullBoardReady(board-spot)", "false", "true", "true"},
    {"showNendFullBoard", "(Ljava/lang/String;Z)V", [](Bridge& b) { b.showNendFullBoard("board-spot", true); return std::string(); }, "showNendFullBoard(board-spot,true)", "", nullptr, nullptr},
    {"initImobile", "(Ljava/lang/String;Ljava/lang/String;)V", [](Bridge& b) { b.initImobile("publisher", "media"); return std::string(); }, "initImobile(publisher,media)", "", nullptr, nullptr},
    {"createImobile", "(Ljava/lang/String;Z)V", [](Bridge& b) { b.createImobile("imobile-spot", false); return std::string(); }, "createImobile(imobile-spot,false)", "", nullptr, nullptr},
    {"isImobileReady", "(Ljava/lang/String;)Z", [](Bridge& b) { return text(b.isImobileReady("imobile-spot")); }, "isImobileReady(imobile-spot)", "false", "true", "true"},
    {"showImobile", "(Ljava/lang/String;Z)V", [](Bridge& b) { b.showImobile("imobile-spot", true); return std::string(); }, "showImobile(imobile-spot,true)", "", nullptr, nullptr},
    {"initAdfurikun", "()V", [](Bridge& b) { b.initAdfurikun(); return std::string(); }, "initAdfurikun()", "", nullptr, nullptr},
    {"createAdfurikunInterstitial", "(Ljava/lang/String;Z)V", [](Bridge& b) { b.createAdfurikunInterstitial("furi-inter", true); return std::string(); }, "createAdfurikunInterstitial(furi-inter,true)", "", nullptr, nullptr},
    {"isAdfurikunInterstitialReady", "(Ljava/lang/String;)Z", [](Bridge& b) { return text(b.isAdfurikunInterstitialReady("furi-inter")); }, "isAdfurikunInterstitialReady(furi-inter)", "false", "true", "true"},
    {"showAdfurikunInterstitial", "(Ljava/lang/String;Z)V", [](Bridge& b) { b.showAdfurikunInterstitial("furi-inter", false); return std::string(); }, "showAdfurikunInterstitial(furi-inter,false)", "", nullptr, nullptr},
    {"createAdfurikunVideo", "(Ljava/lang/String;)V", [](Bridge& b) { b.createAdfurikunVideo("furi-video"); return std::string(); }, "createAdfurikunVideo(furi-video)", "", nullptr, nullptr},
    {"isAdfurikunVideoReady", "()Z", [](Bridge& b) { return text(b.isAdfurikunVideoReady()); }, "isAdfurikunVideoReady()", "false", "true", "true"},
    {"showAdfurikunVideo", "()V", [](Bridge& b) { b.showAdfurikunVideo(); return std::string(); }, "showAdfurikunVideo()", "", nullptr, nullptr},
    {"createAdfurikunNativeVideo", "(Ljava/lang/String;FFFFFFFF)V", [](Bridge& b) { b.createAdfurikunNativeVideo("furi-native", 1, 2, 3, 4, 5, 6, 7, 8.5f); return std::string(); }, "createAdfurikunNativeVideo(furi-native,1.0,2.0,3.0,4.0,5.0,6.0,7.0,8.5)", "", nullptr, nullptr},
    {"showAdfurikunNativeVideo", "()V", [](Bridge& b) { b.showAdfurikunNativeVideo(); return std::string(); }, "showAdfurikunNativeVideo()", "", nullptr, nullptr},
    {"hideAdfurikunNativeVideo", "()V", [](Bridge& b) { b.hideAdfurikunNativeVideo(); return std::string(); }, "hideAdfurikunNativeVideo()", "", nullptr, nullptr},
    {"isNetworkAvailable", "()Z", [](Bridge& b) { return text(b.isNetworkAvailable()); }, "isNetworkAvailable()", "false", "true", "true"},
});
// clang-format on

inline void ignoreNativeAd(const std::string&, const std::string&, const std::string&,
                           const std::string&, std::string)
{
}

struct SilentOperation
{
    const char* _name;
    std::string (*_invoke)(CommonFunction& bridge);
    const char* _result;
};

// The operations that never reach Java, whatever the Java side offers.
// clang-format off
inline const auto SILENT_OPERATIONS = std::to_array<SilentOperation>({
    {"getIDFA", [](Bridge& b) { return text(b.getIDFA()); }, ""},
    {"grantNotificationsPermission", [](Bridge& b) { b.grantNotificationsPermission(); return std::string(); }, ""},
    {"showGameShareTwitter", [](Bridge& b) { b.showGameShareTwitter(); return std::string(); }, ""},
    {"showGameShareFacebook", [](Bridge& b) { b.showGameShareFacebook(); return std::string(); }, ""},
    {"showGameShareLine", [](Bridge& b) { b.showGameShareLine(); return std::string(); }, ""},
    {"showGameShareInstagram", [](Bridge& b) { b.showGameShareInstagram(); return std::string(); }, ""},
    {"showGameShareWeibo", [](Bridge& b) { b.showGameShareWeibo(); return std::string(); }, ""},
    {"createAdmobNative", [](Bridge& b) { b.createAdmobNative(); return std::string(); }, ""},
    {"setAdsAdmobNativeCallback", [](Bridge& b) { b.setAdsAdmobNativeCallback(&ignoreNativeAd); return std::string(); }, ""},
    {"setAdsAdmobNativeCallback(null)", [](Bridge& b) { b.setAdsAdmobNativeCallback(nullptr); return std::string(); }, ""},
});
// clang-format on
} // namespace bridge_table
