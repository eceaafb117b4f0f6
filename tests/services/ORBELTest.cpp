#include "services/ORBEL.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/LanguageCode.h"
#include "core/LocaleManager.h"
#include "engine/base/Base64.h"
#include "engine/base/GameThread.h"
#include "engine/jni/Jni.h"
#include "engine/platform/Application.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/testing/Harness.h"
#include "engine/testing/LoopbackServer.h"
#include "services/AdsManager.h"
#include "services/ServiceSettings.h"
#include "tests/core/bridge/JavaSideStandIn.h"
#include "tests/fakes/MakerServerProcess.h"
#include "tests/fakes/MakerServerSettings.h"
#include "tests/services/HttpPump.h"

namespace
{
constexpr const char* LOGIN_PATH = "/orbel/post/post_android.php";
constexpr const char* NO_ID = "<none>";

// The device locale is the application object's.
class TestApplication final : public engine::Application
{
public:
    bool onStart() override
    {
        return true;
    }
};

class ORBELTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::GameThread::bindToCurrentThread();
        ASSERT_TRUE(engine::jni::startVM({GAME_JAVA_CLASSES, {}, {}}));
        JavaSideStandIn::reset();
        JavaSideStandIn::setAnswer("getPackageName", "com.example.tower");
        JavaSideStandIn::setAnswer("getPackageVersion", "1.2 beta");
        JavaSideStandIn::setAnswer("getOSVersion", "14");
        JavaSideStandIn::setAnswer("getModelName", "X&id=1");
        ASSERT_TRUE(_server.isRunning());
        pointServicesAt(_server);
        ServiceSettings& settings = ServiceSettings::getInstance();
        settings.set(ServiceSetting::LoginUser, "maker");
        settings.set(ServiceSetting::LoginPassword, "pa55word");
        AdsManager::destroyInstance();
        _orbel = ORBEL::getInstance();
        ASSERT_NE(_orbel, nullptr);
    }
    void TearDown() override
    {
        // A fresh client for the next test: the object is reference counted.
        _orbel->release();
        AdsManager::destroyInstance();
        LocaleManager::destroyInstance();
        ServiceSettings::getInstance().restoreDefaults();
        JavaSideStandIn::reset();
    }

    void replyWith(const std::string& rule) const
    {
        _server.setScenario(std::string(R"({"endpoints":{")") + LOGIN_PATH + "\":" + rule + "}}");
    }

    void logInAndWait()
    {
        _orbel->logIn();
        ASSERT_TRUE(deliverAllReplies(_harness));
    }

    // The ad manager, once created, loads pages of its own from the same server.
    [[nodiscard]] std::vector<MakerServerProcess::Request> logins() const
    {
        std::vector<MakerServerProcess::Request> found;
        for (MakerServerProcess::Request& request : _server.requests())
            if (request._path == LOGIN_PATH)
                found.push_back(std::move(request));
        return found;
    }

    [[nodiscard]] std::string lastBody() const
    {
        const auto requests = logins();
        return requests.empty() ? "<no request>" : requests.back()._body;
    }

    [[nodiscard]] static bool dialogAdsOn()
    {
        const AdsManager* ads = AdsManager::existingInstance();
        return ads != nullptr && ads->getHasDialogAds();
    }

    [[nodiscard]] static std::string storedId()
    {
        return engine::KeyValueStore::instance().string(ORBEL::DEVICE_ID_KEY, NO_ID);
    }

    engine::testing::Harness _harness;
    MakerServerProcess _server;
    ORBEL* _orbel = nullptr;
};
} // namespace

TEST_F(ORBELTest, postsEveryFieldFormEncodedWithOneBasicHeader)
{
    replyWith(R"({"json":{}})");
    logInAndWait();
    const auto requests = logins();
    ASSERT_EQ(requests.size(), 1u);
    const MakerServerProcess::Request& request = requests[0];
    EXPECT_EQ(request._method, "POST");
    EXPECT_EQ(request._path, LOGIN_PATH);
    EXPECT_EQ(request._query, "");
    // The model cannot add a field of its own.
    EXPECT_EQ(request._body,
              "pn=com.example.tower&pv=1.2+beta&ov=14&lang=en&model=X%26id%3D1&json=1");
    EXPECT_EQ(MakerServerProcess::headerOf(request, "Authorization"),
              "Basic " + engine::base64Encode("maker:pa55word"));
    EXPECT_TRUE(_orbel->isLoggedIn());
    EXPECT_FALSE(_orbel->isConnecting());
}

TEST_F(ORBELTest, theLanguageIsTheDevicesNotThePlayers)
{
    struct Case
    {
        const char* _language;
        const char* _country;
        int _chosen; // the player's choice in the game
        const char* _sent;
    };
    constexpr Case cases[] = {{"ja", "JP", LanguageCode::ENGLISH, "ja"},
                              {"en", "US", LanguageCode::JAPANESE, "en"},
                              {"zh", "CN", LanguageCode::JAPANESE, "en"},
                              {"fr", "FR", LanguageCode::JAPANESE, "en"}};
    TestApplication application;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c._language);
        engine::Application::setDeviceLocale(c._language, c._country);
        LocaleManager::destroyInstance();
        LocaleManager::getInstance()->setLanguage(c._chosen);
        ASSERT_EQ(LocaleManager::getInstance()->getLanguage(), c._chosen);
        logInAndWait();
        EXPECT_NE(lastBody().find(std::string("&lang=") + c._sent + "&"), std::string::npos)
            << lastBody();
    }
}

TEST_F(ORBELTest, theStoredIdIsSentOnlyWhenPositive)
{
    struct Case
    {
        int _stored;
        const char* _tail;
    };
    constexpr Case cases[] = {{0, "&json=1"}, {-3, "&json=1"}, {1, "&json=1&id=1"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c._stored);
        engine::KeyValueStore::instance().setInteger(ORBEL::DEVICE_ID_KEY, c._stored);
        logInAndWait();
        EXPECT_TRUE(lastBody().ends_with(c._tail)) << lastBody();
    }
}

TEST_F(ORBELTest, theReplyStoresTheIdAndSwitchesDialogAdsOn)
{
    replyWith(R"({"json":{"USERID":42,"DIALOGAD":false}})");
    logInAndWait();
    EXPECT_EQ(storedId(), "42");
    EXPECT_TRUE(dialogAdsOn());
    EXPECT_TRUE(_orbel->isLoggedIn());

    // The next launch sends the id it was given.
    _orbel->release();
    _orbel = ORBEL::getInstance();
    replyWith(R"({"json":{}})");
    logInAndWait();
    EXPECT_TRUE(lastBody().ends_with("&id=42")) << lastBody();
    EXPECT_TRUE(dialogAdsOn());
}

TEST_F(ORBELTest, anIdThatIsNotAnIntIsNotStored)
{
    constexpr const char* replies[] = {
        R"({"json":{"USERID":"42"}})",       R"({"json":{"USERID":4.5}})",
        R"({"json":{"USERID":9999999999}})", R"({"json":{"USERID":null}})",
        R"({"fault":"wrongTypes"})",
    };
    for (const char* reply : replies)
    {
        SCOPED_TRACE(reply);
        _orbel->release();
        _orbel = ORBEL::getInstance();
        replyWith(reply);
        logInAndWait();
        EXPECT_EQ(storedId(), NO_ID);
        EXPECT_TRUE(_orbel->isLoggedIn());
    }
}

TEST_F(ORBELTest, aSecondLogInWhileConnectingSendsNothing)
{
    replyWith(R"({"delaySeconds":0.3})");
    _orbel->logIn();
    EXPECT_TRUE(_orbel->isConnecting());
    _orbel->logIn();
    ASSERT_TRUE(deliverAllReplies(_harness));
    EXPECT_EQ(logins().size(), 1u);
}

TEST_F(ORBELTest, aLogInAfterSuccessSendsAgainButItsReplyChangesNothing)
{
    replyWith(R"({"json":{"USERID":7}})");
    logInAndWait();
    replyWith(R"({"json":{"USERID":8,"DIALOGAD":1}})");
    logInAndWait();
    EXPECT_EQ(logins().size(), 2u);
    EXPECT_EQ(storedId(), "7");
    EXPECT_FALSE(dialogAdsOn());
    EXPECT_FALSE(_orbel->isConnecting());
}

TEST_F(ORBELTest, aFailedLogInChangesNothingAndMayBeTriedAgain)
{
    constexpr const char* faults[] = {
        R"({"status":500,"json":{"USERID":5,"DIALOGAD":1}})",
        R"({"status":401})",
        R"({"basicAuth":"maker:other"})",
        R"({"fault":"malformed"})",
        R"({"fault":"oversize"})",
        R"({"json":[{"USERID":5}]})",
        R"({"body":"USERID=5"})",
        R"({"delaySeconds":3})",
    };
    engine::HttpClient::instance()->setTotalTimeout(1.0f);
    engine::KeyValueStore::instance().setInteger(ORBEL::DEVICE_ID_KEY, 3);
    for (const char* fault : faults)
    {
        SCOPED_TRACE(fault);
        replyWith(fault);
        logInAndWait();
        EXPECT_EQ(storedId(), "3");
        EXPECT_FALSE(dialogAdsOn());
        EXPECT_FALSE(_orbel->isLoggedIn());
        EXPECT_FALSE(_orbel->isConnecting());
    }
    EXPECT_EQ(logins().size(), std::size(faults));
}

TEST_F(ORBELTest, neverSendsTheCredentialsOverPlainHttp)
{
    engine::testing::LoopbackServer plain({false});
    ASSERT_TRUE(plain.isRunning());
    ServiceSettings::getInstance().set(ServiceSetting::WebServerUrl, plain.url(""));
    _orbel->logIn();
    EXPECT_FALSE(_orbel->isConnecting());
    ASSERT_TRUE(deliverAllReplies(_harness));
    EXPECT_TRUE(plain.received().empty());
}

TEST(ORBEL, formEncodingKeepsOnlyTheUnreservedBytes)
{
    struct Case
    {
        const char* _value;
        const char* _encoded;
    };
    constexpr Case cases[] = {{"Pixel 8", "Pixel+8"},        {"a&b=c", "a%26b%3Dc"},
                              {"x+y%z", "x%2By%25z"},        {"A-Z.a_z*09", "A-Z.a_z*09"},
                              {"\xe6\x97\xa5", "%E6%97%A5"}, {"", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(ORBEL::formEncode(c._value), c._encoded) << c._value;
}
