#include "services/ServiceSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace
{
class ServiceSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _settings.restoreDefaults();
        engine::setLogSink([this](std::string_view, std::string_view line)
                           { _log.emplace_back(line); });
    }
    void TearDown() override
    {
        _settings.restoreDefaults();
        engine::setLogSink({});
    }

    ServiceSettings& _settings = ServiceSettings::getInstance();
    std::vector<std::string> _log;
};
} // namespace

TEST_F(ServiceSettingsTest, everyServerDefaultsToHttpsAndEveryNameIsUnique)
{
    constexpr ServiceSetting servers[] = {ServiceSetting::AdServerUrl, ServiceSetting::AppServerUrl,
                                          ServiceSetting::WebServerUrl,
                                          ServiceSetting::TimeServerUrl, ServiceSetting::StoreUrl};
    for (ServiceSetting server : servers)
        EXPECT_TRUE(ServiceSettings::isHttpsUrl(_settings.get(server)))
            << ServiceSettings::nameOf(server);
    EXPECT_TRUE(_settings.get(ServiceSetting::TimeServerUrl).ends_with("/frondhollow/"));
    EXPECT_EQ(_settings.get(ServiceSetting::TimeUser), "frondhollow");
    for (std::size_t i = 0; i < ServiceSettings::COUNT; ++i)
    {
        const auto setting = static_cast<ServiceSetting>(i);
        EXPECT_EQ(ServiceSettings::settingNamed(ServiceSettings::nameOf(setting)), setting);
    }
}

TEST_F(ServiceSettingsTest, fileOverridesKnownNamesAndSkipsTheRestWithoutLoggingValues)
{
    const std::string path =
        (std::filesystem::temp_directory_path() / "service-settings-test.txt").string();
    {
        std::ofstream file(path);
        file << "# release values\n"
                "\n"
                "  login_password =  s3cr=t  \r\n"
                "ad_server_url=https://ads.test\n"
                "no_such_setting = leaked-value\n"
                "a line without equals leaked-value\n";
    }
    ASSERT_TRUE(_settings.loadFromFile(path));
    std::filesystem::remove(path);

    EXPECT_EQ(_settings.get(ServiceSetting::LoginPassword), "s3cr=t");
    EXPECT_EQ(_settings.get(ServiceSetting::AdServerUrl), "https://ads.test");
    EXPECT_EQ(_settings.get(ServiceSetting::AppServerUrl),
              ServiceSettings::defaultOf(ServiceSetting::AppServerUrl));
    ASSERT_EQ(_log.size(), 2u);
    for (const std::string& line : _log)
    {
        EXPECT_EQ(line.find("leaked-value"), std::string::npos) << line;
        EXPECT_EQ(line.find("s3cr=t"), std::string::npos) << line;
    }
    EXPECT_NE(_log[0].find("line 5"), std::string::npos) << _log[0];
}

TEST_F(ServiceSettingsTest, missingFileChangesNothing)
{
    _settings.set(ServiceSetting::TimePassword, "kept");
    EXPECT_FALSE(_settings.loadFromFile("/nonexistent/folder/settings.txt"));
    EXPECT_EQ(_settings.get(ServiceSetting::TimePassword), "kept");
}

TEST_F(ServiceSettingsTest, basicAuthorizationEncodesUserColonPassword)
{
    _settings.set(ServiceSetting::LoginUser, "Aladdin");
    _settings.set(ServiceSetting::LoginPassword, "open sesame");
    // The example of RFC 7617.
    EXPECT_EQ(
        _settings.basicAuthorization(ServiceSetting::LoginUser, ServiceSetting::LoginPassword),
        "Authorization: Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==");
}

TEST_F(ServiceSettingsTest, onlyHttpsAddressesCountAsSecure)
{
    struct Case
    {
        const char* _url;
        bool _secure;
    };
    constexpr Case cases[] = {{"https://a.test/", true},  {"HTTPS://a.test", true},
                              {"http://a.test/", false},  {"https://", false},
                              {"ftp://https://a", false}, {"", false}};
    for (const Case& c : cases)
        EXPECT_EQ(ServiceSettings::isHttpsUrl(c._url), c._secure) << c._url;
}
