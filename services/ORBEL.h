#pragma once

#include <string>
#include <string_view>

#include "engine/base/RefCounted.h"

namespace engine
{
class HttpClient;
class HttpResponse;
} // namespace engine

// The device login: once per launch posts the app's package, version, OS version, device
// language, model and the device id handed out earlier to the maker's web server. The reply
// may assign the device id (plain int "device_id" in the key-value store) and switch on the
// ad manager's dialog-type ads. Fire and forget: failures change nothing and are not retried.
// Game thread only.
class ORBEL final : public engine::RefCounted
{
public:
    static constexpr const char* LOGIN_PATH = "/orbel/post/post_android.php";
    static constexpr const char* REQUEST_TAG = "ORBEL";
    static constexpr const char* DEVICE_ID_KEY = "device_id";

    // Created on first use; null only when the allocation fails.
    [[nodiscard]] static ORBEL* getInstance();
    ~ORBEL() override;

    // Sends the login unless one is in flight; also after a successful login.
    void logIn();
    void onHttpRequestCompleted(engine::HttpClient* client, engine::HttpResponse* response);

    [[nodiscard]] bool isConnecting() const
    {
        return _connecting;
    }
    [[nodiscard]] bool isLoggedIn() const
    {
        return _loggedIn;
    }

    // application/x-www-form-urlencoded form of one value: letters, digits and "*-._" stay,
    // a space becomes "+", every other byte "%XX".
    [[nodiscard]] static std::string formEncode(std::string_view value);

private:
    ORBEL() = default;
    [[nodiscard]] static std::string loginBody(int deviceId);
    void applyReply(const engine::HttpResponse& response);

    static ORBEL* _instance;

    bool _connecting = false;
    bool _loggedIn = false;
};
