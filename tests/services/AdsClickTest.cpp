/*
 * Checks the click ad, a web page whose addresses decide the outcome: addresses of the click
 * service can report OK or NG to the listener, other web pages go to the browser. While such an ad
 * is shown, AdsManager hides the banners, web view ads and icon, and brings them back when it is
 * hidden. Hiding also reloads the landing page, and a failed load sets up a retry. The request and
 * failure handlers are called directly, so no real service is involved.
 */
#include "services/AdsClick.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/jni/Jni.h"
#include "engine/scene/Scene.h"
#include "services/AdsClickListener.h"
#include "services/AdsManager.h"
#include "services/AdsWebView.h"
#include "tests/services/AdsTestSupport.h"

namespace
{
// A loopback address, so loading it does not leave the machine.
const std::string LANDING = "https://127.0.0.1:1/landing";

// Keeps the results in the order they arrive, so a missing, doubled or wrong report shows as a
// different list.
class ResultListener final : public AdsClickListener
{
public:
    void onAdsClickOK() override
    {
        _results.emplace_back("OK");
    }
    void onAdsClickNG() override
    {
        _results.emplace_back("NG");
    }

    std::vector<std::string> _results;
};

class AdsClickTest : public ads_test::AdsJavaFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(engine::jni::startVM({GAME_JAVA_CLASSES, {}, {}}));
        AdsJavaFixture::SetUp();
        ServiceSettings::getInstance().set(ServiceSetting::ClickAdHost, "click.reward.example");
        _scene = engine::Scene::create();
        _harness->runScene(_scene);
        _manager = AdsManager::getInstance();
        // The listener is set before the click ad exists, so no result can come before there is
        // someone to hear it.
        _manager->setAdsClickListener(&_listener);
        _manager->createClickAd(0, LANDING, Game::SCREEN_SIZE, Game::SCREEN_CENTER);
    }

    engine::ui::WebView* clickView() const
    {
        return _manager->findClickAd(0)->getWebView();
    }

    ResultListener _listener;
    engine::Scene* _scene = nullptr;
    AdsManager* _manager = nullptr;
};

TEST_F(AdsClickTest, onlyTheClickServiceReportsTheResult)
{
    // _active tells whether a reward is pending beforehand, _inPlace whether the web view may load
    // the address itself, and _browser whether it is opened outside instead.
    struct Case
    {
        const char* _url;
        bool _active;
        bool _inPlace;
        std::vector<std::string> _results;
        bool _browser;
    };
    // OK counts only while a reward is pending, NG at any time, and an address carrying both marks
    // gives OK alone. What decides is the parsed host, which may be the service's or a subdomain
    // of it. The service's name in a query, at the front of a longer host or before an @ does not
    // make it the service's page. An address that is not a web address is neither loaded nor
    // opened.
    const Case cases[] = {
        {"https://click.reward.example/done_OK", true, false, {"OK"}, false},
        {"https://click.reward.example/done_OK", false, false, {}, false},
        {"https://click.reward.example/x_OK_NG", true, false, {"OK"}, false},
        {"https://click.reward.example/x_NG", false, false, {"NG"}, false},
        {"https://click.reward.example/offer", true, true, {}, false},
        {"https://cdn.click.reward.example/offer", true, true, {}, false},
        {"https://other.example/_OK", true, false, {}, true},
        {"https://other.example/?r=https://click.reward.example/_OK", true, false, {}, true},
        {"https://click.reward.example.other.example/_OK", true, false, {}, true},
        {"https://click.reward.example@other.example/_NG", true, false, {}, true},
        {"javascript:void('_OK')", true, false, {}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c._url);
        _listener._results.clear();
        // Takes back the leaving mark of the case before, so the last check sees this case alone.
        _manager->resume();
        _manager->setClickAdReward(c._active);
        // The harness keeps the opened addresses of all cases, so only the increase is compared.
        const std::size_t opened = _harness->openedURLs().size();
        EXPECT_EQ(AdsClick::clickAdsShouldStartLoadWithRequest(clickView(), c._url), c._inPlace);
        EXPECT_EQ(_listener._results, c._results);
        // Either result uses up the pending reward; without one it stays as it was set.
        EXPECT_EQ(_manager->getClickAdReward(), c._active && c._results.empty());
        EXPECT_EQ(_harness->openedURLs().size(), opened + (c._browser ? 1 : 0));
        EXPECT_EQ(_manager->isLeavingApp(), c._browser);
    }
}

TEST_F(AdsClickTest, aClickAdHasTheScreenToItselfUntilItIsHidden)
{
    _manager->createBannerAdmob(0, "unit", 0, 0, 0, 0, 0, 0, 0, 0, false);
    _manager->createWebViewAds(0, "https://127.0.0.1:1/slot", engine::Size(10, 10), engine::Vec2());
    _manager->createWebViewAds(1, "https://127.0.0.1:1/other", engine::Size(10, 10),
                               engine::Vec2());
    _manager->showBanner(0);
    _manager->showWebViewAds(_scene, 0);
    _manager->showWebViewIcon(_scene, AdsManager::Gravity::Bottom);
    engine::ui::WebView* slot = _manager->findWebViewAds(0)->getWebView();
    // This second web view is never put in the scene. It shows that bringing the ads back restores
    // visibility but attaches nothing.
    engine::ui::WebView* detached = _manager->findWebViewAds(1)->getWebView();
    bridgeCalls();

    _manager->showClickAd(_scene, 0);
    EXPECT_TRUE(clickView()->isVisible());
    EXPECT_EQ(clickView()->parent(), _scene);
    EXPECT_FALSE(slot->isVisible());
    EXPECT_FALSE(_manager->getIconWebView()->isVisible());
    EXPECT_EQ(bridgeCalls(), std::vector<std::string>{"hideAdmobBanner(0)"});
    EXPECT_TRUE(_manager->isInterrupting());

    // A second click ad before a result does nothing.
    _manager->hideWebViewAds(false);
    _manager->showClickAd(_scene, 0);
    EXPECT_TRUE(bridgeCalls().empty());

    _manager->hideClickAd();
    EXPECT_FALSE(clickView()->isVisible());
    EXPECT_EQ(clickView()->parent(), nullptr);
    EXPECT_TRUE(slot->isVisible());
    EXPECT_TRUE(detached->isVisible());
    EXPECT_EQ(detached->parent(), nullptr);
    EXPECT_TRUE(_manager->getIconWebView()->isVisible());
    EXPECT_EQ(bridgeCalls(), std::vector<std::string>{"showAdmobBanner(0)"});
    // Without a result the click ad still counts as running.
    EXPECT_TRUE(_manager->isInterrupting());
    // A result, here NG, is what ends the interruption; hiding alone did not.
    AdsClick::clickAdsShouldStartLoadWithRequest(clickView(), "https://click.reward.example/r_NG");
    EXPECT_FALSE(_manager->isInterrupting());
}

TEST_F(AdsClickTest, everyHideStartsTheLandingPageAfreshAndAFailureRetries)
{
    // A landing page of the service itself (the start-up's page elsewhere would go to the
    // browser at once).
    ServiceSettings::getInstance().set(ServiceSetting::ClickAdHost, "127.0.0.1");
    _manager->createClickAd(5, LANDING, Game::SCREEN_SIZE, Game::SCREEN_CENTER);
    AdsClick* click = _manager->findClickAd(5);
    engine::ui::WebView* view = click->getWebView();
    // The first load must be finished, or its late end could disturb the count taken below.
    ASSERT_TRUE(stepUntil([view] { return !view->isLoading(); }));
    _manager->showClickAd(_scene, 5);
    const int loads = view->loadCount();
    click->hide(false);
    EXPECT_EQ(view->loadCount(), loads + 1);
    // The reload started by hide must end as well, before the failure handler is called by hand.
    ASSERT_TRUE(stepUntil([view] { return !view->isLoading(); }));

    view->setVisible(true);
    // Removes a retry that the real loads may have left waiting, so the one action counted at the
    // end comes from this failure.
    view->stopAllActions();
    AdsClick::clickAdsDidFailLoad(view, "https://anywhere.example/");
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(view->runningActionCount(), 1);
}
} // namespace
