#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Every value of the online services that differs between builds or deployments: the maker's
// server addresses, the HTTP Basic credentials and the ad-network keys and ids.
enum class ServiceSetting : int
{
    AdServerUrl,   // the maker's ad server: ratio page, web-view pages, campaigns, app list
    AppServerUrl,  // the maker's app server: more-app and icon pages
    WebServerUrl,  // the maker's web server: device login
    TimeServerUrl, // the time server's base address, ending in a folder "/"
    StoreUrl,      // the platform store's host, before "/store/apps/details?id=%s"
    ImobileHost1,  // the four i-mobile ad hosts a web-view ad page may navigate to
    ImobileHost2,
    ImobileHost3,
    ImobileHost4,
    LoginUser, // HTTP Basic credentials of the device login
    LoginPassword,
    TimeUser, // HTTP Basic credentials of the time server
    TimePassword,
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
    AidMediaId,
    ClickAdLandingUrl, // the reward-click service's landing page for the app
    ClickAdHost,       // the reward-click service's host, whose pages report the result
    Count,
};

// The process-wide settings of the services, each a text with a built-in default that a
// settings file in the data folder can override. Values are never logged (credentials and keys
// live here). Game thread only.
//
// Settings file: one "name = value" a line (the names of nameOf); blank lines and lines
// starting with "#" are skipped; spaces around name and value are dropped; the value runs to
// the end of the line and may hold "=".
class ServiceSettings final
{
public:
    static constexpr std::size_t COUNT = static_cast<std::size_t>(ServiceSetting::Count);

    [[nodiscard]] static ServiceSettings& getInstance();

    // The name a settings file uses, such as "ad_server_url".
    [[nodiscard]] static std::string_view nameOf(ServiceSetting setting);
    [[nodiscard]] static std::optional<ServiceSetting> settingNamed(std::string_view name);
    [[nodiscard]] static std::string_view defaultOf(ServiceSetting setting);

    // True for an address that starts with "https://" (any case).
    [[nodiscard]] static bool isHttpsUrl(std::string_view url);

    [[nodiscard]] const std::string& get(ServiceSetting setting) const;
    void set(ServiceSetting setting, std::string value);
    void restoreDefaults();

    // Applies every well-formed line of the file; unknown names and lines without "=" are
    // logged by line number and skipped. False, with nothing changed, when the file cannot be
    // read.
    [[nodiscard]] bool loadFromFile(const std::string& path);
    // The same over a text already in memory; answers the number of lines skipped.
    int loadFromText(std::string_view text);

    // "Authorization: Basic " and the Base64 of user, ":" and password.
    [[nodiscard]] std::string basicAuthorization(ServiceSetting user,
                                                 ServiceSetting password) const;

private:
    ServiceSettings();

    static ServiceSettings _instance;

    std::array<std::string, COUNT> _values;
};
