#include "services/AdsWebView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/WebView.h"
#include "services/AdsManager.h"
#include "tests/fakes/MakerServerProcess.h"
#include "tests/services/AdsTestSupport.h"

namespace
{
const std::string FLOOR_PAGE = "/ad/ios/NewSpirelord/ad_floor_android.php";

class AdsWebViewTest : public ads_test::AdsFixture
{
protected:
    void SetUp() override
    {
        AdsFixture::SetUp();
        ASSERT_TRUE(_server.isRunning());
        engine::HttpClient::instance()->setCaFile(_server.caFile());
        ServiceSettings::getInstance().set(ServiceSetting::AdServerUrl, _server.origin());
        _scene = engine::Scene::create();
        _harness->runScene(_scene);
        _manager = AdsManager::getInstance();
    }

    // Slot 0 with the floor page, loaded.
    engine::ui::WebView* loadedSlot()
    {
        _manager->createWebViewAds(0, _server.url(FLOOR_PAGE), engine::Size(560, 160),
                                   engine::Vec2(320, 320));
        engine::ui::WebView* view = _manager->findWebViewAds(0)->getWebView();
        EXPECT_TRUE(stepUntil([view] { return !view->currentURL().empty(); }));
        return view;
    }

    MakerServerProcess _server;
    engine::Scene* _scene = nullptr;
    AdsManager* _manager = nullptr;
};

TEST_F(AdsWebViewTest, aSlotLoadsHiddenAndShowsMovesAndHidesByItsId)
{
    engine::ui::WebView* view = loadedSlot();
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(view->parent(), nullptr);
    EXPECT_EQ(view->tag(), 0);
    EXPECT_EQ(view->executedScripts().size(), 2u);

    _manager->showWebViewAds(_scene, 0);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->parent(), _scene);
    EXPECT_EQ(view->zOrder(), AdsManager::AD_Z_ORDER);
    EXPECT_TRUE(_manager->isWebViewAdsVisible(0));
    _manager->setWebviewPos(_scene, 0, engine::Vec2(100, 200));
    EXPECT_EQ(view->position().x, 100.0f);

    _manager->hideWebViewAds(0);
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(view->parent(), nullptr);
    EXPECT_FALSE(_manager->isWebViewAdsVisible(0));
    // A hidden slot keeps its place for the next show.
    _manager->setWebviewPos(_scene, 0, engine::Vec2(5, 5));
    _manager->showWebViewAds(_scene, 0);
    EXPECT_EQ(view->position().x, 100.0f);
    EXPECT_EQ(view->position().y, 200.0f);

    // Unknown ids change nothing.
    _manager->showWebViewAds(_scene, 9);
    _manager->hideWebViewAds(9);
    EXPECT_FALSE(_manager->isWebViewAdsVisible(9));
    EXPECT_TRUE(_manager->isWebViewAdsVisible(0));
}

TEST_F(AdsWebViewTest, aFinishedLoadShowsOnlyASlotTheGameWantsVisible)
{
    engine::ui::WebView* view = loadedSlot();
    _manager->showWebViewAds(_scene, 0);
    _manager->hideWebViewAds(false);
    EXPECT_FALSE(view->isVisible());
    const int loads = view->loadCount();
    view->reload();
    ASSERT_TRUE(stepUntil([&] { return view->loadCount() > loads && !view->isLoading(); }));
    EXPECT_TRUE(view->isVisible());

    _manager->hideWebViewAds(0);
    view->reload();
    ASSERT_TRUE(stepUntil([&] { return !view->isLoading(); }));
    EXPECT_FALSE(view->isVisible());
}

TEST_F(AdsWebViewTest, navigationsStayOnlyOnTheAdHostsAndOthersGoToTheBrowser)
{
    struct Case
    {
        std::string _url;
        bool _inPlace;
        bool _browser;
    };
    const std::string port = _server.origin().substr(_server.origin().rfind(':'));
    const Case cases[] = {
        {_server.url("/ad/ios/NewSpirelord/ad_shop_android.php"), true, false},
        {"https://user@127.0.0.1" + port + FLOOR_PAGE, true, false},
        {"https://spad.i-mobile.co.jp/ad", true, false},
        {"https://other.example/page", false, true},
        {"https://other.example/?next=" + _server.origin(), false, true},
        {"https://127.0.0.1.other.example/", false, true},
        {"https://127.0.0.1" + port + "@other.example/", false, true},
        {"javascript:alert(document.cookie)", false, false},
        {"intent://x#Intent;end", false, false},
    };
    engine::ui::WebView* view = loadedSlot();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c._url);
        const std::size_t opened = _harness->openedURLs().size();
        EXPECT_EQ(AdsWebView::webViewAdsShouldStartLoadWithRequest(view, c._url), c._inPlace);
        EXPECT_EQ(_harness->openedURLs().size(), opened + (c._browser ? 1 : 0));
        if (c._browser)
        {
            EXPECT_EQ(_harness->openedURLs().back(), c._url);
        }
    }
    // A slot's link is an ordinary trip to the background.
    EXPECT_FALSE(_manager->isLeavingApp());

    // A refused navigation leaves the slot on its page.
    const std::string page = view->currentURL();
    const int loads = view->loadCount();
    view->simulateNavigation("https://other.example/page");
    EXPECT_EQ(view->loadCount(), loads);
    EXPECT_EQ(view->currentURL(), page);
}

TEST_F(AdsWebViewTest, whileAwayAPageMayNotNavigateAndStartsAgainLater)
{
    engine::ui::WebView* view = loadedSlot();
    _manager->showWebViewAds(_scene, 0);
    _manager->pause();
    const int loads = view->loadCount();
    view->simulateNavigation(_server.url("/ad/ios/NewSpirelord/ad_shop_android.php"));
    EXPECT_EQ(view->loadCount(), loads);
    EXPECT_EQ(view->runningActionCount(), 1);
    _manager->resume();
    _harness->stepSeconds(AdsManager::RELOAD_DELAY_SECONDS + 0.1f);
    EXPECT_EQ(view->loadCount(), loads + 1);
    EXPECT_TRUE(_harness->openedURLs().empty());
}

TEST_F(AdsWebViewTest, aForeignAddressRefusedWhileAwayIsNeverOpenedLater)
{
    // A page that has not finished its first load has no page of its own to reload yet.
    engine::ui::WebView* view =
        AdsWebView::createView(5, engine::Size(560, 160), engine::Vec2(320, 320));
    view->setLoadFilter(&AdsWebView::webViewAdsShouldStartLoadWithRequest);
    _scene->addChild(view);
    _manager->pause();
    EXPECT_FALSE(AdsWebView::webViewAdsShouldStartLoadWithRequest(view, "https://other.example/"));
    _manager->resume();
    _harness->stepSeconds(AdsManager::RELOAD_DELAY_SECONDS + 0.1f);
    EXPECT_TRUE(_harness->openedURLs().empty());
    EXPECT_EQ(view->loadCount(), 0);
}

TEST_F(AdsWebViewTest, aFailedPageOfTheAdHostIsHiddenAndRetriedEvery30Seconds)
{
    // The ad host with nothing listening: every load fails in transport.
    const std::string failing = "https://127.0.0.1:1" + FLOOR_PAGE;
    _manager->createWebViewAds(1, failing, engine::Size(446, 160), engine::Vec2(320, 780));
    engine::ui::WebView* view = _manager->findWebViewAds(1)->getWebView();
    _manager->showWebViewAds(_scene, 1);
    ASSERT_TRUE(stepUntil([view] { return !view->isLoading(); }));
    EXPECT_FALSE(view->isVisible());
    EXPECT_TRUE(_manager->isWebViewAdsVisible(1));
    for (int retry = 1; retry <= 2; ++retry)
    {
        SCOPED_TRACE(retry);
        const int loads = view->loadCount();
        _harness->stepSeconds(AdsManager::RELOAD_DELAY_SECONDS - 1.0f);
        EXPECT_EQ(view->loadCount(), loads);
        _harness->stepSeconds(1.1f);
        EXPECT_EQ(view->loadCount(), loads + 1);
        ASSERT_TRUE(stepUntil([view] { return !view->isLoading(); }));
    }

    // A failure inside the page at another host is the page's own business.
    _manager->createWebViewAds(2, _server.url(FLOOR_PAGE), engine::Size(558, 160),
                               engine::Vec2(320, 420));
    engine::ui::WebView* other = _manager->findWebViewAds(2)->getWebView();
    _manager->showWebViewAds(_scene, 2);
    ASSERT_TRUE(stepUntil([other] { return !other->isLoading(); }));
    AdsWebView::webViewAdsDidFailLoad(other, "https://ads.other.example/banner.js");
    EXPECT_TRUE(other->isVisible());
    EXPECT_EQ(other->runningActionCount(), 0);
}

class AdsWebViewZoomTest : public AdsWebViewTest
{
protected:
    [[nodiscard]] engine::testing::HarnessOptions harnessOptions() const override
    {
        engine::testing::HarnessOptions options;
        options._frame = engine::Size(1080, 1620);
        options._design = engine::Size(640, 960);
        return options;
    }
};

TEST_F(AdsWebViewZoomTest, theZoomScriptGetsTheSlotWidthInPixelsAndPoints)
{
    engine::ui::WebView* view = loadedSlot();
    ASSERT_FALSE(view->executedScripts().empty());
    const std::string& zoom = view->executedScripts().front();
    EXPECT_NE(zoom.find("(945.000000 / (560.000000 * (window.devicePixelRatio / 2)))"),
              std::string::npos)
        << zoom;
}
} // namespace
