/*
 * Holds one text per setting, filled from a constant table and open to being overwritten from a
 * settings file. ROWS gives each setting its name in the file and its default, in enum order, so a
 * setting's number is its index in both ROWS and _values. The constructor applies the defaults;
 * loadFromFile reads a file and hands it to loadFromText, which finds each name and stores the
 * value through set. get and basicAuthorization read the current values.
 */
#include "services/ServiceSettings.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <strings.h>

#include "engine/base/Base64.h"
#include "engine/base/Log.h"

namespace
{
// The views point at string literals, so what nameOf and defaultOf return stays valid for the
// whole run.
struct Row
{
    ServiceSetting _setting;
    std::string_view _name;
    std::string_view _default;
};

// Server addresses default to https; credentials and network ids have no built-in value and
// come from the settings file of the release build, except the time server's user name.
constexpr std::array<Row, ServiceSettings::COUNT> ROWS{{
    {ServiceSetting::AdServerUrl, "ad_server_url", "https://ad.maker.example"},
    {ServiceSetting::AppServerUrl, "app_server_url", "https://app.maker.example"},
    {ServiceSetting::WebServerUrl, "web_server_url", "https://www.maker.example"},
    {ServiceSetting::TimeServerUrl, "time_server_url", "https://time.maker.example/frondhollow/"},
    {ServiceSetting::StoreUrl, "store_url", "https://play.google.com"},
    {ServiceSetting::ImobileHost1, "imobile_host_1", "spdeliver.i-mobile.co.jp"},
    {ServiceSetting::ImobileHost2, "imobile_host_2", "spad.i-mobile.co.jp"},
    {ServiceSetting::ImobileHost3, "imobile_host_3", "sp.i-mobile.co.jp"},
    {ServiceSetting::ImobileHost4, "imobile_host_4", "ad.i-mobile.co.jp"},
    {ServiceSetting::LoginUser, "login_user", "maker"},
    {ServiceSetting::LoginPassword, "login_password", ""},
    {ServiceSetting::TimeUser, "time_user", "frondhollow"},
    {ServiceSetting::TimePassword, "time_password", ""},
    {ServiceSetting::AdmobAppId, "admob_app_id", ""},
    {ServiceSetting::AdmobBannerUnitId, "admob_banner_unit_id", ""},
    {ServiceSetting::AdmobInterstitialUnitId, "admob_interstitial_unit_id", ""},
    {ServiceSetting::AdmobVideoUnitId, "admob_video_unit_id", ""},
    {ServiceSetting::AdGenerationBannerSlotId, "adgeneration_banner_slot_id", ""},
    {ServiceSetting::NendInterstitialApiKey, "nend_interstitial_api_key", ""},
    {ServiceSetting::NendInterstitialSpotId, "nend_interstitial_spot_id", ""},
    {ServiceSetting::NendFullBoardApiKey, "nend_full_board_api_key", ""},
    {ServiceSetting::NendFullBoardSpotId, "nend_full_board_spot_id", ""},
    {ServiceSetting::ImobilePublisherId, "imobile_publisher_id", ""},
    {ServiceSetting::ImobileMediaId, "imobile_media_id", ""},
    {ServiceSetting::ImobileInterstitialSpotId, "imobile_interstitial_spot_id", ""},
    {ServiceSetting::AdfurikunVideoAppId, "adfurikun_video_app_id", ""},
    {ServiceSetting::AdfurikunInterstitialAppId, "adfurikun_interstitial_app_id", ""},
    {ServiceSetting::AidMediaId, "aid_media_id", ""},
    {ServiceSetting::ClickAdLandingUrl, "click_ad_landing_url", "https://click.reward.example/"},
    {ServiceSetting::ClickAdHost, "click_ad_host", "click.reward.example"},
}};

// Checks that row i describes setting i. A row left out of the list would be filled with empty
// views, which the name check catches too.
constexpr bool rowsInEnumOrder()
{
    for (std::size_t i = 0; i < ROWS.size(); ++i)
        if (static_cast<std::size_t>(ROWS[i]._setting) != i || ROWS[i]._name.empty())
            return false;
    return true;
}
// Stops the build on a misplaced row; otherwise get would silently answer with another setting's
// value.
static_assert(rowsInEnumOrder());

constexpr std::string_view HTTPS_PREFIX = "https://";
// The carriage return is included so that files with Windows line endings leave none at the end of
// a value.
constexpr std::string_view SPACES = " \t\r";

// A number beyond the table is clamped to the last row, which keeps the array accesses in range;
// reading with such a number answers the last setting.
std::size_t indexOf(ServiceSetting setting)
{
    const auto index = static_cast<std::size_t>(setting);
    return std::min(index, ROWS.size() - 1);
}

// Returns a view into the given text, so it lives only as long as that text. " a b \r" gives "a
// b", and a text of blanks alone gives an empty view.
std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(SPACES);
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(SPACES);
    return text.substr(first, last - first + 1);
}
} // namespace

// Built during static initialisation, so another file's static initialisers may run before its
// values are filled.
ServiceSettings ServiceSettings::_instance;

ServiceSettings::ServiceSettings()
{
    restoreDefaults();
}

ServiceSettings& ServiceSettings::getInstance()
{
    return _instance;
}

std::string_view ServiceSettings::nameOf(ServiceSetting setting)
{
    return ROWS[indexOf(setting)]._name;
}

std::optional<ServiceSetting> ServiceSettings::settingNamed(std::string_view name)
{
    for (const Row& row : ROWS)
        if (row._name == name)
            return row._setting;
    return std::nullopt;
}

std::string_view ServiceSettings::defaultOf(ServiceSetting setting)
{
    return ROWS[indexOf(setting)]._default;
}

bool ServiceSettings::isHttpsUrl(std::string_view url)
{
    return url.size() > HTTPS_PREFIX.size() &&
           strncasecmp(url.data(), HTTPS_PREFIX.data(), HTTPS_PREFIX.size()) == 0;
}

const std::string& ServiceSettings::get(ServiceSetting setting) const
{
    return _values[indexOf(setting)];
}

void ServiceSettings::set(ServiceSetting setting, std::string value)
{
    // Without this return, indexOf would clamp Count and the last setting would be overwritten.
    if (setting == ServiceSetting::Count)
        return;
    _values[indexOf(setting)] = std::move(value);
}

void ServiceSettings::restoreDefaults()
{
    for (const Row& row : ROWS)
        _values[indexOf(row._setting)] = std::string(row._default);
}

// False means the file could not be opened or read, and the values are then unchanged. True does
// not mean that every line was understood: the count of skipped lines is not passed on.
bool ServiceSettings::loadFromFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
    {
        engine::logTag("settings", "cannot read the settings file");
        return false;
    }
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad())
        return false;
    loadFromText(text);
    return true;
}

int ServiceSettings::loadFromText(std::string_view text)
{
    int skipped = 0;
    int lineNumber = 0;
    while (!text.empty())
    {
        // Without a further newline find gives npos, and the minimum takes the rest of the text as
        // the last line.
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = trimmed(text.substr(0, end));
        // Steps over the newline too; the clamp covers a last line that has none.
        text.remove_prefix(std::min(end + 1, text.size()));
        ++lineNumber;
        if (line.empty() || line.front() == '#')
            continue;
        // The first "=" separates name and value, so a value may itself contain "=", as base64
        // text often does.
        const std::size_t equals = line.find('=');
        const std::optional<ServiceSetting> setting =
            equals == std::string_view::npos ? std::nullopt
                                             : settingNamed(trimmed(line.substr(0, equals)));
        if (!setting)
        {
            // The line may hold a secret: only its number is logged.
            engine::logTag("settings", "line %d skipped: no known setting", lineNumber);
            ++skipped;
            continue;
        }
        set(*setting, std::string(trimmed(line.substr(equals + 1))));
    }
    return skipped;
}

// Returns a complete header line, not just the value: user "a" and password "b" give the base64 of
// "a:b", "YTpi". The user name must hold no colon, since Basic authorization splits the pair at
// the first one.
std::string ServiceSettings::basicAuthorization(ServiceSetting user, ServiceSetting password) const
{
    return "Authorization: Basic " + engine::base64Encode(get(user) + ":" + get(password));
}
