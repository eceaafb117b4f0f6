/*
 * Checks what the application base class shares across the process: the current instance, the
 * device locale and the list of opened addresses. The fixture resets the settings around each test
 * and collects log lines through a sink.
 */
#include "engine/platform/Application.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"

using engine::Application;

namespace
{
class TestApplication final : public Application
{
public:
    bool onStart() override
    {
        return true;
    }
};

class ApplicationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Application::resetSettings();
        engine::setLogSink([this](std::string_view, std::string_view line)
                           { _log.emplace_back(line); });
    }
    void TearDown() override
    {
        // The sink captures the fixture, so it is removed before _log is destroyed.
        engine::setLogSink({});
        Application::resetSettings();
    }

    std::vector<std::string> _log;
};
} // namespace

TEST_F(ApplicationTest, registersItselfForItsLifetime)
{
    EXPECT_EQ(Application::instance(), nullptr);
    {
        // The inner block ends the object's life, so the check after it sees the registration
        // undone by destruction.
        TestApplication application;
        EXPECT_EQ(Application::instance(), &application);
    }
    EXPECT_EQ(Application::instance(), nullptr);
}

TEST_F(ApplicationTest, deviceLocaleIsAHostSetting)
{
    TestApplication application;
    EXPECT_EQ(application.languageCode(), "en");
    EXPECT_EQ(application.countryCode(), "US");
    // The object already exists at this point and still has to answer the new values, so the
    // locale must not be frozen at construction.
    Application::setDeviceLocale("ja", "JP");
    EXPECT_EQ(application.languageCode(), "ja");
    EXPECT_EQ(application.countryCode(), "JP");
}

TEST_F(ApplicationTest, openedAddressesAreRecordedAndLogged)
{
    TestApplication application;
    EXPECT_TRUE(application.openURL("https://example.com/page"));
    EXPECT_TRUE(application.openURL("market://details?id=x"));
    EXPECT_EQ(Application::openedURLs(),
              (std::vector<std::string>{"https://example.com/page", "market://details?id=x"}));
    // One log line for each opened address, in the order of the calls.
    ASSERT_EQ(_log.size(), 2u);
    EXPECT_NE(_log[0].find("https://example.com/page"), std::string::npos);
}
