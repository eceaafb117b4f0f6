#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/AudioManager.h"
#include "core/DataManager.h"
#include "core/LocaleManager.h"
#include "engine/base/GameThread.h"
#include "engine/platform/Application.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/HttpResponse.h"
#include "engine/testing/Harness.h"
#include "game/Game.h"
#include "services/AdsManager.h"
#include "services/ServiceSettings.h"
#include "tests/core/bridge/JavaSideStandIn.h"

namespace ads_test
{
inline constexpr const char* CLOSED_ORIGIN = "https://127.0.0.1:1";

// The application object the device language and the browser go through.
class TestApplication final : public engine::Application
{
public:
    bool onStart() override
    {
        return true;
    }
};

// Recognisable network ids, so that a recorded bridge call names the ad it showed.
inline void setNetworkIds()
{
    ServiceSettings& settings = ServiceSettings::getInstance();
    settings.set(ServiceSetting::ImobileInterstitialSpotId, "im-spot");
    settings.set(ServiceSetting::NendFullBoardSpotId, "fb-spot");
    settings.set(ServiceSetting::AdmobInterstitialUnitId, "am-inter");
}

// A reply as the HTTP client would hand it to a completion.
inline engine::RefPtr<engine::HttpResponse> reply(int status, const std::string& body,
                                                  bool succeeded = true)
{
    engine::HttpResponse::Outcome outcome;
    outcome._responseCode = status;
    outcome._succeeded = succeeded;
    outcome._data.assign(body.begin(), body.end());
    engine::RefPtr<engine::HttpResponse> response;
    engine::HttpResponse* made = new engine::HttpResponse(engine::HttpRequest::create(), outcome);
    response = made;
    made->release();
    return response;
}

// A fresh manager per test over a headless director, a fresh store and default settings; the
// device language and the screen constants are the test's. Without a Java VM every bridge call
// answers its default.
class AdsFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _harness = std::make_unique<engine::testing::Harness>(harnessOptions());
        _application = std::make_unique<TestApplication>();
        engine::GameThread::bindToCurrentThread();
        engine::HttpClient::instance()->reset();
        ServiceSettings::getInstance().restoreDefaults();
        setNetworkIds();
        // The manager's own pages load at start; a closed local port fails them at once
        // instead of reaching out of the machine.
        ServiceSettings::getInstance().set(ServiceSetting::AppServerUrl, CLOSED_ORIGIN);
        ServiceSettings::getInstance().set(ServiceSetting::AdServerUrl, CLOSED_ORIGIN);
        Game::SCREEN_SIZE = engine::Size(640.0f, 960.0f);
        Game::SCREEN_CENTER = engine::Vec2(320.0f, 480.0f);
        Game::SCREEN_GL_SIZE = engine::Size(640.0f, 960.0f);
        setDeviceLanguage("en", "US");
    }

    void TearDown() override
    {
        AdsManager::destroyInstance();
        AudioManager::destroyInstance();
        LocaleManager::destroyInstance();
        engine::HttpClient::instance()->reset();
        ServiceSettings::getInstance().restoreDefaults();
        _application.reset();
        _harness.reset();
    }

    [[nodiscard]] virtual engine::testing::HarnessOptions harnessOptions() const
    {
        return {};
    }

    static void setDeviceLanguage(const std::string& language, const std::string& country)
    {
        engine::Application::setDeviceLocale(language, country);
    }

    // Steps frames, sleeping between them, until the condition holds or 15 s of real time
    // have passed; answers the condition.
    bool stepUntil(const std::function<bool()>& condition)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (!condition())
        {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            _harness->step();
        }
        return true;
    }

    // Runs every HTTP completion still due.
    bool settleHttp()
    {
        return stepUntil([] { return engine::HttpClient::instance()->pendingCount() == 0; });
    }

    std::unique_ptr<engine::testing::Harness> _harness;
    std::unique_ptr<TestApplication> _application;
};

// The same over the Java side stand-in in a real VM, which records every bridge call. The test
// file's own fixture starts the VM first (the build gives VM tests their class path by finding
// that call in the test source).
class AdsJavaFixture : public AdsFixture
{
protected:
    void SetUp() override
    {
        AdsFixture::SetUp();
        JavaSideStandIn::reset();
        JavaSideStandIn::setEventDelayMillis(0);
        engine::GameThread::clear();
    }

    // The bridge calls since the last take, without the bridge's own instance look-ups.
    static std::vector<std::string> bridgeCalls()
    {
        std::vector<std::string> calls;
        for (std::string& call : JavaSideStandIn::takeCalls())
            if (call != "getInstance()")
                calls.push_back(std::move(call));
        return calls;
    }

    // Hands the events the stand-in has sent so far to the manager on the game thread.
    void deliverEvents()
    {
        ASSERT_TRUE(JavaSideStandIn::awaitEvents());
        engine::GameThread::runPending();
    }
};
} // namespace ads_test
