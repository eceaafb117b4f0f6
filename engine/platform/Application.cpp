#include "engine/platform/Application.h"

#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <utility>

#include "engine/base/Log.h"
#include "engine/platform/UrlScheme.h"

extern char** environ;

namespace engine
{
namespace
{
constexpr const char* TAG = "application";
constexpr const char* DEFAULT_LANGUAGE = "en";
constexpr const char* DEFAULT_COUNTRY = "US";
constexpr const char* DESKTOP_OPENER = "xdg-open";

struct HostSettings
{
    Application* _instance = nullptr;
    std::string _language = DEFAULT_LANGUAGE;
    std::string _country = DEFAULT_COUNTRY;
    std::vector<std::string> _openedURLs;
    bool _opensOnDesktop = false;
};

HostSettings& settings()
{
    static HostSettings instance;
    return instance;
}

// The address is one argument of the opener, never shell text.
void openOnDesktop(const std::string& url)
{
    std::string program = DESKTOP_OPENER;
    std::string address = url;
    char* arguments[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, DESKTOP_OPENER, nullptr, nullptr, arguments, environ) != 0)
    {
        logTag(TAG, "could not start %s", DESKTOP_OPENER);
        return;
    }
    // Reaped aside so that a slow opener never holds up a frame.
    std::thread(
        [child]
        {
            int status = 0;
            waitpid(child, &status, 0);
        })
        .detach();
}
} // namespace

Application::Application()
{
    settings()._instance = this;
}

Application::~Application()
{
    if (settings()._instance == this)
        settings()._instance = nullptr;
}

Application* Application::instance()
{
    return settings()._instance;
}

const std::string& Application::languageCode() const
{
    return settings()._language;
}

const std::string& Application::countryCode() const
{
    return settings()._country;
}

void Application::setDeviceLocale(std::string languageCode, std::string countryCode)
{
    settings()._language = std::move(languageCode);
    settings()._country = std::move(countryCode);
}

bool Application::openURL(const std::string& url)
{
    HostSettings& host = settings();
    host._openedURLs.push_back(url);
    logTag(TAG, "open URL %s", url.c_str());
    if (host._opensOnDesktop && isWebAddress(url))
        openOnDesktop(url);
    return true;
}

const std::vector<std::string>& Application::openedURLs()
{
    return settings()._openedURLs;
}

void Application::setOpensUrlsOnDesktop(bool opens)
{
    settings()._opensOnDesktop = opens;
}

void Application::resetSettings()
{
    HostSettings& host = settings();
    host._language = DEFAULT_LANGUAGE;
    host._country = DEFAULT_COUNTRY;
    host._openedURLs.clear();
    host._opensOnDesktop = false;
}
} // namespace engine
