#include "MakerReplies.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

#include <openssl/evp.h>
#include <rapidjson/document.h>

#include "MakerJson.h"

namespace
{
enum class Kind
{
    Ratio,
    AppList,
    Picture,
    AdPage,
    AppPage,
    Campaign,
    Login,
    Time,
};

struct Endpoint
{
    std::string_view _path;
    std::string_view _method;
    Kind _kind;
    bool _prefix; // the path starts with _path, as for pictures and query-less pages
};

constexpr std::array<Endpoint, 10> ENDPOINTS{{
    {"/ad/ios/NewSpirelord/getInterstitialRateAndroid.php", "GET", Kind::Ratio, false},
    {"/ad/top/banner.php", "GET", Kind::AppList, false},
    {"/ad/top/img/", "GET", Kind::Picture, true},
    {"/ad/ios/NewSpirelord/ad_floor_android.php", "GET", Kind::AdPage, false},
    {"/ad/ios/NewSpirelord/ad_status_android.php", "GET", Kind::AdPage, false},
    {"/ad/ios/NewSpirelord/ad_shop_android.php", "GET", Kind::AdPage, false},
    {"/app/apps2.php", "GET", Kind::AppPage, false},
    {"/ad/android/house_top/", "GET", Kind::AppPage, false},
    {"/ad/ios/NewSpirelord/ev_tovrin.php", "GET", Kind::Campaign, false},
    {"/orbel/post/post_android.php", "POST", Kind::Login, false},
}};
constexpr Endpoint TIME_ENDPOINT{"/frondhollow/getCurrentTime.php", "POST", Kind::Time, false};

constexpr int PROMOTED_APPS = 3;
constexpr int DEFAULT_USER_ID = 1001;

// A 1 x 1 PNG, enough for an image decoder to accept.
constexpr unsigned char PICTURE[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
    0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00,
    0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x44, 0x41, 0x54, 0x78,
    0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x00, 0x05, 0x00, 0x01, 0xff, 0x89, 0x99,
    0x3d, 0x1d, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// The injected touch script calls $(...).bind; the page provides just that much.
constexpr std::string_view AD_PAGE =
    "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><script>"
    "function $(target){return {bind:function(name,handler){"
    "(target===document.body?document.body:document).addEventListener(name,handler,"
    "{passive:false});}};}</script></head><body><p>maker ad</p></body></html>";
constexpr std::string_view APP_PAGE = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head>"
                                      "<body><p>maker apps</p></body></html>";

const Endpoint* endpointFor(const std::string& path)
{
    if (path == TIME_ENDPOINT._path)
        return &TIME_ENDPOINT;
    for (const Endpoint& endpoint : ENDPOINTS)
    {
        const bool matches = endpoint._prefix ? path.starts_with(endpoint._path) &&
                                                    path.size() > endpoint._path.size()
                                              : path == endpoint._path;
        if (matches)
            return &endpoint;
    }
    return nullptr;
}

std::string appList(const std::string& origin)
{
    std::string body = "{";
    for (int app = 1; app <= PROMOTED_APPS; ++app)
    {
        const std::string number = std::to_string(app);
        if (app > 1)
            body += ",";
        body += "\"App" + number + "\":{\"img\":\"" + origin + "/ad/top/img/app" + number +
                ".png\",\"URL\":\"" + origin + "/app/promoted" + number + "\"}";
    }
    return body + "}";
}

std::string campaign(const MakerScenario& scenario)
{
    const std::string& date = scenario.serverDate();
    return "{\"server_date\":\"" + date + "\",\"server_time\":\"" +
           std::to_string(scenario.serverTime()) + "\",\"start_date\":\"" + date +
           "\",\"end_date\":\"" + date + "\",\"flag\":true}";
}

MakerReplies::Reply normalReply(Kind kind, const MakerReplies::Request& request,
                                const MakerScenario& scenario)
{
    switch (kind)
    {
    case Kind::Ratio:
        return {200, "application/json", "{\"nend\":50,\"imobile\":50}", 0.0};
    case Kind::AppList:
        return {200, "application/json", appList(request._origin), 0.0};
    case Kind::Picture:
        return {200, "image/png",
                std::string(reinterpret_cast<const char*>(PICTURE), sizeof PICTURE), 0.0};
    case Kind::AdPage:
        return {200, "text/html", std::string(AD_PAGE), 0.0};
    case Kind::AppPage:
        return {200, "text/html", std::string(APP_PAGE), 0.0};
    case Kind::Campaign:
        return {200, "application/json", campaign(scenario), 0.0};
    case Kind::Login:
        return {200, "application/json",
                "{\"USERID\":" + std::to_string(DEFAULT_USER_ID) + ",\"DIALOGAD\":1}", 0.0};
    case Kind::Time:
        return {200, "application/json",
                "{\"timeInString\":\"" + std::to_string(scenario.serverTime()) + "\"}", 0.0};
    }
    return {404, "text/plain", "not found", 0.0};
}

// Strings become numbers, numbers and literals strings, objects arrays and arrays objects.
void retype(rapidjson::Value& value, rapidjson::Document::AllocatorType& allocator)
{
    if (value.IsString())
        value.SetInt(std::atoi(value.GetString()));
    else if (value.IsNumber() || value.IsBool() || value.IsNull())
    {
        const std::string text = jsonText(value);
        value.SetString(text.c_str(), static_cast<rapidjson::SizeType>(text.size()), allocator);
    }
    else if (value.IsObject())
        value.SetArray();
    else if (value.IsArray())
        value.SetObject();
}

std::string withWrongTypes(const std::string& body)
{
    rapidjson::Document document;
    document.Parse(body.c_str(), body.size());
    if (document.HasParseError() || !document.IsObject())
        return body;
    for (auto& member : document.GetObject())
        retype(member.value, document.GetAllocator());
    return jsonText(document);
}

std::string withFault(MakerScenario::Fault fault, std::string body, std::size_t oversizeBytes)
{
    switch (fault)
    {
    case MakerScenario::Fault::None:
        return body;
    case MakerScenario::Fault::Malformed:
        body.resize(body.size() / 2);
        return body;
    case MakerScenario::Fault::WrongTypes:
        return withWrongTypes(body);
    case MakerScenario::Fault::Oversize:
        // Leading white space keeps the JSON valid, so only the size can fail it.
        return std::string(oversizeBytes > body.size() ? oversizeBytes - body.size() : 0, ' ') +
               body;
    }
    return body;
}

std::string basicAuthorizationOf(const std::string& credentials)
{
    std::string encoded(4 * ((credentials.size() + 2) / 3) + 1, '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()),
                                       reinterpret_cast<const unsigned char*>(credentials.data()),
                                       static_cast<int>(credentials.size()));
    encoded.resize(static_cast<std::size_t>(std::max(length, 0)));
    return "Basic " + encoded;
}
} // namespace

MakerReplies::Reply MakerReplies::answer(const Request& request, const MakerScenario& scenario)
{
    const Endpoint* endpoint = endpointFor(request._path);
    if (endpoint == nullptr)
        return {404, "text/plain", "not found", 0.0};
    if (request._method != endpoint->_method)
        return {405, "text/plain", "method not allowed", 0.0};
    const MakerScenario::Rule rule = scenario.ruleFor(std::string(endpoint->_path));
    if (!rule._basicAuth.empty() && request._authorization != basicAuthorizationOf(rule._basicAuth))
        return {401, "text/plain", "unauthorized", rule._delaySeconds};
    Reply reply = normalReply(endpoint->_kind, request, scenario);
    if (rule._hasBody)
        reply._body = rule._body;
    reply._body = withFault(rule._fault, std::move(reply._body), rule._oversizeBytes);
    reply._status = rule._status;
    reply._delaySeconds = rule._delaySeconds;
    return reply;
}
