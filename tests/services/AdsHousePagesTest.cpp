#include "services/AdsManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/jni/Jni.h"
#include "engine/scene/Scene.h"
#include "engine/ui/WebView.h"
#include "tests/fakes/MakerServerProcess.h"
#include "tests/services/AdsTestSupport.h"

namespace
{
class AdsHousePagesTest : public ads_test::AdsJavaFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(engine::jni::startVM({GAME_JAVA_CLASSES, {}, {}}));
        AdsJavaFixture::SetUp();
        ASSERT_TRUE(_server.isRunning());
        // This and the URL below follow the base SetUp because it resets the HTTP client and
        // points AppServerUrl at a closed port.
        engine::HttpClient::instance()->setCaFile(_server.caFile());
        ServiceSettings::getInstance().set(ServiceSetting::AppServerUrl, _server.origin());
        _scene = engine::Scene::create();
        _harness->runScene(_scene);
    }

    MakerServerProcess _server;
    engine::Scene* _scene = nullptr;
};

TEST_F(AdsHousePagesTest, startUpLoadsBothPagesWithTheDeviceLanguageAndAnEncodedPackage)
{
    // The name holds & and = so that a missing escape would show up as a second pn parameter. Both
    // this answer and the language must be set before getInstance() builds the page addresses.
    JavaSideStandIn::setAnswer("getPackageName", "com.example&pn=evil");
    setDeviceLanguage("zh", "TW");
    AdsManager* manager = AdsManager::getInstance();
    ASSERT_TRUE(settleHttp());
    std::vector<std::string> queries;
    for (const MakerServerProcess::Request& request : _server.requests())
        queries.push_back(request._path + "?" + request._query);
    // The two pages load side by side, so they reach the server in either order.
    std::sort(queries.begin(), queries.end());
    EXPECT_EQ(queries, (std::vector<std::string>{
                           "/ad/android/house_top/?pn=com.example%26pn%3Devil&l=cn",
                           "/app/apps2.php?l=cn&os=android&pn=com.example%26pn%3Devil"}));

    engine::ui::WebView* moreApp = manager->getMoreAppWebView();
    EXPECT_FALSE(moreApp->isVisible());
    // With the fixture's 960 high screen this is 910.
    EXPECT_EQ(moreApp->contentSize().height, Game::SCREEN_SIZE.height - 50.0f);
    EXPECT_EQ(moreApp->anchorPoint().y, 0.0f);
    EXPECT_FALSE(manager->getIconWebView()->isVisible());
    EXPECT_FALSE(manager->getIconWebView()->isFocusable());
}

TEST_F(AdsHousePagesTest, theMoreAppPageShowsOverAParentAndHidesAgain)
{
    AdsManager* manager = AdsManager::getInstance();
    engine::ui::WebView* view = manager->getMoreAppWebView();
    // Hiding before the first show must leave the view without a parent and do no harm.
    manager->hideMoreApp();
    EXPECT_EQ(view->parent(), nullptr);
    manager->showMoreApp(_scene);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->parent(), _scene);
    EXPECT_EQ(view->zOrder(), AdsManager::AD_Z_ORDER);
    manager->hideMoreApp();
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(view->parent(), nullptr);
}

TEST_F(AdsHousePagesTest, theIconStripSitsOnTheEdgeItsGravityNames)
{
    AdsManager* manager = AdsManager::getInstance();
    engine::ui::WebView* icon = manager->getIconWebView();
    manager->showWebViewIcon(_scene, AdsManager::Gravity::Bottom);
    EXPECT_EQ(_harness->worldBox(icon).minY(), 0.0f);
    // The second show comes without a hide between, so it must move the strip that is already
    // attached: its top edge lands at 960.
    manager->showWebViewIcon(_scene, AdsManager::Gravity::Top);
    EXPECT_EQ(_harness->worldBox(icon).maxY(), Game::SCREEN_SIZE.height);
    EXPECT_TRUE(icon->isVisible());
    manager->hideWebViewIcon();
    EXPECT_FALSE(icon->isVisible());
    EXPECT_EQ(icon->parent(), nullptr);
}

TEST_F(AdsHousePagesTest, theIconPageStaysOnTheMakersServersAndSendsTheRestOut)
{
    AdsManager* manager = AdsManager::getInstance();
    engine::ui::WebView* icon = manager->getIconWebView();
    // True lets the web view load the address itself; false means it must not, whether or not the
    // browser was opened instead.
    EXPECT_TRUE(AdsManager::webViewIconShouldStartLoadWithRequest(icon, _server.url("/ad/x")));
    EXPECT_TRUE(_harness->openedURLs().empty());
    EXPECT_FALSE(
        AdsManager::webViewIconShouldStartLoadWithRequest(icon, "https://other.example/app"));
    EXPECT_EQ(_harness->openedURLs(), std::vector<std::string>{"https://other.example/app"});
    EXPECT_TRUE(manager->isLeavingApp());

    // Clears the leave mark set by the browser trip, so the check after the data address starts
    // from false.
    manager->resume();
    EXPECT_FALSE(AdsManager::webViewIconShouldStartLoadWithRequest(icon, "data:text/html,x"));
    EXPECT_FALSE(manager->isLeavingApp());
    // While the app is away nothing navigates and nothing opens.
    manager->pause();
    EXPECT_FALSE(AdsManager::webViewIconShouldStartLoadWithRequest(icon, _server.url("/ad/x")));
    EXPECT_FALSE(
        AdsManager::webViewIconShouldStartLoadWithRequest(icon, "https://other.example/app"));
    // Still the one address opened before the pause.
    EXPECT_EQ(_harness->openedURLs().size(), 1u);
    EXPECT_EQ(icon->runningActionCount(), 0);
}
} // namespace
