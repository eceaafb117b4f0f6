/*
 * Posts a login form to the web server and applies the JSON answer. logIn checks the address, has
 * loginBody build the form and sends it; the completion finds the object through _instance and
 * calls onHttpRequestCompleted, which leaves the device id and the ad switch to applyReply.
 * _connecting bars a second request while one is in flight, and once _loggedIn is set later
 * replies are ignored.
 */
#include "services/ORBEL.h"

#include <cctype>
#include <new>

#include <rapidjson/document.h>

#include "core/LanguageCode.h"
#include "core/bridge/CommonFunction.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/HttpRequest.h"
#include "engine/platform/HttpResponse.h"
#include "engine/platform/KeyValueStore.h"
#include "services/AdsManager.h"
#include "services/ServiceSettings.h"

namespace
{
constexpr int HTTP_OK = 200;
constexpr const char* HEX_DIGITS = "0123456789ABCDEF";
} // namespace

ORBEL* ORBEL::_instance = nullptr;

ORBEL* ORBEL::getInstance()
{
    if (_instance == nullptr)
        _instance = new (std::nothrow) ORBEL();
    return _instance;
}

ORBEL::~ORBEL()
{
    // The completion looks up _instance when the reply arrives; cleared here, it makes a late
    // reply drop out instead of reaching a deleted object.
    if (_instance == this)
        _instance = nullptr;
}

void ORBEL::logIn()
{
    if (_connecting)
        return;
    const ServiceSettings& settings = ServiceSettings::getInstance();
    const std::string url = settings.get(ServiceSetting::WebServerUrl) + LOGIN_PATH;
    // The login carries the build's credentials, which never travel in the clear.
    if (!ServiceSettings::isHttpsUrl(url))
    {
        engine::logTag("login", "the web server address is not https; not sent");
        return;
    }
    // Set only after the address check: any earlier, a refused address would leave it true and
    // block later logins.
    _connecting = true;
    engine::HttpRequest* request = engine::HttpRequest::create();
    request->setUrl(url);
    request->setMethod(engine::HttpRequest::Method::POST);
    request->setTag(REQUEST_TAG);
    request->setCompletion(
        [](engine::HttpClient* client, engine::HttpResponse* response)
        {
            if (_instance != nullptr)
                _instance->onHttpRequestCompleted(client, response);
        });
    request->setHeaders(
        {settings.basicAuthorization(ServiceSetting::LoginUser, ServiceSetting::LoginPassword)});
    const std::string body = loginBody(engine::KeyValueStore::instance().integer(DEVICE_ID_KEY, 0));
    request->setBody(body.data(), body.size());
    engine::HttpClient::instance()->send(request);
}

void ORBEL::onHttpRequestCompleted(engine::HttpClient*, engine::HttpResponse* response)
{
    // Cleared before the checks, so a failed reply also leaves the way free for another logIn.
    _connecting = false;
    if (response == nullptr || _loggedIn || response->responseCode() != HTTP_OK)
        return;
    applyReply(*response);
}

std::string ORBEL::formEncode(std::string_view value)
{
    std::string encoded;
    encoded.reserve(value.size());
    for (const char c : value)
    {
        // isalnum is undefined for negative values other than EOF, and a char above 0x7f may be
        // negative. The unsigned byte also keeps the shift below within 0 to 15. "&" is 0x26 and
        // becomes "%26"; a two-byte UTF-8 letter becomes two such groups.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '*' || c == '-' || c == '.' || c == '_')
            encoded += c;
        else if (c == ' ')
            encoded += '+';
        else
        {
            encoded += '%';
            encoded += HEX_DIGITS[byte >> 4];
            encoded += HEX_DIGITS[byte & 0x0f];
        }
    }
    return encoded;
}

// The bridge's texts are encoded because a "&" or "=" in them would break the form; the language
// is one of two plain literals. An id of 0, the value when none is stored, is left out, while 42
// adds "&id=42".
std::string ORBEL::loginBody(int deviceId)
{
    CommonFunction* bridge = CommonFunction::getInstance();
    // The device's language, not the one chosen in the game, tells the server who is asking.
    const char* language = LanguageCode::device() == LanguageCode::JAPANESE ? "ja" : "en";
    std::string body = engine::format(
        "pn=%s&pv=%s&ov=%s&lang=%s&model=%s&json=1", formEncode(bridge->getPackageName()).c_str(),
        formEncode(bridge->getPackageVersion()).c_str(), formEncode(bridge->getOSVersion()).c_str(),
        language, formEncode(bridge->getModelName()).c_str());
    if (deviceId > 0)
        body = engine::format("%s&id=%d", body.c_str(), deviceId);
    return body;
}

void ORBEL::applyReply(const engine::HttpResponse& response)
{
    const std::vector<char>& data = response.data();
    rapidjson::Document document;
    document.Parse(data.data(), data.size());
    // Returning here leaves _loggedIn false, so a later login's reply can still be applied.
    if (document.HasParseError() || !document.IsObject())
        return;
    engine::KeyValueStore& store = engine::KeyValueStore::instance();
    // A USERID of another type, such as a quoted "42", is passed over: the stored id stays and the
    // login still counts.
    if (document.HasMember("USERID") && document["USERID"].IsInt())
        store.setInteger(DEVICE_ID_KEY, document["USERID"].GetInt());
    // Only its presence counts: false or 0 switch the dialog ads on as well.
    if (document.HasMember("DIALOGAD"))
        AdsManager::getInstance()->setHasDialogAds(true);
    store.flush();
    _loggedIn = true;
}
