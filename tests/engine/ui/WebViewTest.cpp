/*
 * Loads pages into a WebView from a local HTTP server and checks which callbacks fire, which
 * address the view ends on and how many loads it counts. The fixture puts one view into a running
 * scene and turns both callbacks into text in a shared event list, so one comparison covers kind,
 * address and order. Frames are stepped by hand: a test registers replies, calls load(), waits in
 * settle() and then looks at the results. Tests that expect no load step a few frames instead.
 */
#include "engine/ui/WebView.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/TouchListener.h"
#include "engine/platform/HttpClient.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/View.h"
#include "engine/testing/LoopbackServer.h"

using engine::Director;
using engine::testing::LoopbackServer;
using engine::ui::WebView;

namespace
{
constexpr float FRAME = 1.0f / 60.0f;
constexpr double WAIT_SECONDS = 10.0;

class WebViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The empty lambda drops log output for the length of the test. Director and HTTP client
        // are shared by the whole process, so both are reset before the scene is built, or state
        // from an earlier test could reach this one.
        engine::setLogSink([](std::string_view, std::string_view) {});
        Director::reset();
        engine::HttpClient::instance()->reset();
        _scene = engine::Scene::create();
        Director::instance().runFirstScene(_scene);
        Director::instance().step(FRAME);
        _view = WebView::create();
        _view->setContentSize({200.0f, 100.0f});
        _view->setPosition(320.0f, 480.0f); // centred: the box is 220..420 x 430..530
        _scene->addChild(_view);
        // Each event is the kind, a space and the address. The lambdas capture the fixture, which
        // works because TearDown resets the director while _events still exists.
        _view->setOnLoaded([this](WebView*, const std::string& url)
                           { _events.push_back("loaded " + url); });
        _view->setOnLoadFailed([this](WebView*, const std::string& url)
                               { _events.push_back("failed " + url); });
    }

    void TearDown() override
    {
        // The log sink is put back last, so whatever is logged while the client and the director
        // shut down is still dropped.
        engine::HttpClient::instance()->reset();
        Director::reset();
        engine::setLogSink({});
    }

    // Runs frames until the view is idle again.
    bool settle()
    {
        // The limit is measured in real time because the transfers are real and do not follow the
        // frame clock. An idle view returns true at once, without a single frame. On a time-out
        // the result is false, which callers turn into a stop with ASSERT_TRUE.
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(WAIT_SECONDS);
        while (_view->isLoading())
        {
            Director::instance().step(FRAME);
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    // A redirect chain /hop1 … /hopN, ending at /page.
    void addChain(int hops)
    {
        for (int i = 1; i <= hops; ++i)
        {
            // With hops = 2, /hop1 points to /hop2 and /hop2 points to /page. The caller registers
            // /page itself. A longer chain added later overwrites the old end: after 5 and then 6
            // hops, /hop5 leads to /hop6 instead of /page.
            const std::string next = i == hops ? "/page" : "/hop" + std::to_string(i + 1);
            _server.setReply("/hop" + std::to_string(i), {302, "", 0.0f, next, false});
        }
    }

    LoopbackServer _server{{false, LoopbackServer::Certificate::TRUSTED}};
    engine::Scene* _scene = nullptr;
    // A plain pointer, valid as long as the scene holds the view. A test that detaches the view
    // needs a reference of its own.
    WebView* _view = nullptr;
    std::vector<std::string> _events;
};
} // namespace

TEST_F(WebViewTest, anyCompletedTransferFinishesTheLoad)
{
    _server.setReply("/page", {200, "<html></html>", 0.0f, "", false});
    _server.setReply("/broken", {500, "oops", 0.0f, "", false});
    // The status code does not matter: a 500 and a path without a registered reply count as
    // loaded, just like a 200. The expected count goes 1, 2, 3 because the view is the same in all
    // three rounds.
    int loads = 0;
    for (const char* path : {"/page", "/broken", "/absent"})
    {
        SCOPED_TRACE(path);
        _events.clear();
        _view->load(_server.url(path));
        ASSERT_TRUE(settle());
        EXPECT_EQ(_events, (std::vector<std::string>{"loaded " + _server.url(path)}));
        EXPECT_EQ(_view->currentURL(), _server.url(path));
        EXPECT_EQ(_view->loadCount(), ++loads);
    }
}

TEST_F(WebViewTest, transportErrorFailsAndKeepsThePage)
{
    _server.setReply("/page", {200, "", 0.0f, "", false});
    _view->load(_server.url("/page"));
    ASSERT_TRUE(settle());
    // The second server lives only inside the block. Once it is destroyed nothing answers at its
    // address, so the load fails in transport rather than with an HTTP status.
    std::string deadUrl;
    {
        LoopbackServer gone({false, LoopbackServer::Certificate::TRUSTED});
        deadUrl = gone.url("/page");
    }
    _events.clear();
    _view->load(deadUrl);
    ASSERT_TRUE(settle());
    EXPECT_EQ(_events, (std::vector<std::string>{"failed " + deadUrl}));
    EXPECT_EQ(_view->currentURL(), _server.url("/page"));
}

TEST_F(WebViewTest, refusedLoadChangesNothing)
{
    // Both ways of navigating must ask the filter, hence two entries. The empty request list at
    // the end shows that the refusal comes before anything is sent.
    std::vector<std::string> asked;
    _view->setLoadFilter(
        [&asked](WebView*, const std::string& url)
        {
            asked.push_back(url);
            return url.find("blocked") == std::string::npos;
        });
    _view->load(_server.url("/blocked"));
    _view->simulateNavigation(_server.url("/blocked-too"));
    // settle() would return immediately here as no load is running, so fixed frames give a wrongly
    // started load the chance to show itself.
    Director::instance().stepFrames(3, FRAME);
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_FALSE(_view->isLoading());
    EXPECT_EQ(_view->loadCount(), 0);
    EXPECT_TRUE(_events.empty());
    EXPECT_TRUE(_server.received().empty());
}

TEST_F(WebViewTest, pageRedirectsGoThroughTheFilterUpToFive)
{
    _server.setReply("/page", {200, "", 0.0f, "", false});
    struct Case
    {
        int _hops;
        bool _finishes;
    };
    // The filter sees the first address and each redirect that is followed, at most five. With 5
    // hops that is /hop1 to /hop5 and /page, six calls. With 6 hops it is /hop1 to /hop6, again
    // six; the sixth redirect is not put to the filter, and the failure names its target, /page.
    for (const Case c : {Case{5, true}, Case{6, false}})
    {
        SCOPED_TRACE(c._hops);
        addChain(c._hops);
        std::vector<std::string> asked;
        _view->setLoadFilter(
            [&asked](WebView*, const std::string& url)
            {
                asked.push_back(url);
                return true;
            });
        _events.clear();
        _view->load(_server.url("/hop1"));
        ASSERT_TRUE(settle());
        EXPECT_EQ(asked.size(), static_cast<std::size_t>(std::min(c._hops, 5) + 1));
        if (c._finishes)
            EXPECT_EQ(_events, (std::vector<std::string>{"loaded " + _server.url("/page")}));
        else
            EXPECT_EQ(_events, (std::vector<std::string>{"failed " + _server.url("/page")}));
    }
}

TEST_F(WebViewTest, refusedRedirectStopsQuietly)
{
    // /hop1 is fetched and its redirect to /hop2 is refused. The view goes idle with neither
    // callback called, keeps its empty address, and the server has seen one request.
    addChain(2);
    _view->setLoadFilter([](WebView*, const std::string& url)
                         { return url.find("/hop2") == std::string::npos; });
    _view->load(_server.url("/hop1"));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(_events.empty());
    EXPECT_EQ(_view->currentURL(), "");
    EXPECT_EQ(_server.received().size(), 1u);
}

TEST_F(WebViewTest, newerLoadDropsTheOlderOne)
{
    _server.setReply("/slow", {200, "", 0.4f, "", false});
    _server.setReply("/fast", {200, "", 0.0f, "", false});
    _view->load(_server.url("/slow"));
    _view->load(_server.url("/fast"));
    ASSERT_TRUE(settle());
    // The slow reply is due after 0.4 s, so 0.6 s is enough for it to arrive. The frames after the
    // sleep would then deliver it if the view still listened, and a second event would appear.
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    Director::instance().stepFrames(3, FRAME);
    EXPECT_EQ(_events, (std::vector<std::string>{"loaded " + _server.url("/fast")}));
    EXPECT_EQ(_view->currentURL(), _server.url("/fast"));
}

TEST_F(WebViewTest, scriptsAreRecordedAndNeverNavigate)
{
    // The scheme is recognised in either case and cut off, while runScript() text is kept as
    // given. All three land in one list in call order.
    _view->load("javascript:showScore(10)");
    _view->load("JavaScript:close()");
    _view->runScript("window.scrollTo(0, 0)");
    Director::instance().stepFrames(2, FRAME);
    EXPECT_EQ(_view->executedScripts(),
              (std::vector<std::string>{"showScore(10)", "close()", "window.scrollTo(0, 0)"}));
    EXPECT_EQ(_view->loadCount(), 0);
    EXPECT_EQ(_view->currentURL(), "");
}

TEST_F(WebViewTest, reloadFetchesTheCurrentPageAgain)
{
    // With no page loaded yet, reload() does nothing and is not counted. Later it counts as a load
    // and sends a second request.
    _view->reload();
    EXPECT_EQ(_view->loadCount(), 0);
    _server.setReply("/page", {200, "", 0.0f, "", false});
    _view->load(_server.url("/page"));
    ASSERT_TRUE(settle());
    _view->reload();
    ASSERT_TRUE(settle());
    EXPECT_EQ(_view->loadCount(), 2);
    EXPECT_EQ(_server.received().size(), 2u);
}

TEST_F(WebViewTest, detachingAndReattachingKeepsThePage)
{
    _server.setReply("/page", {200, "", 0.0f, "", false});
    _view->load(_server.url("/page"));
    ASSERT_TRUE(settle());
    // Keeps the view alive while it has no parent; without it, removal could destroy the object
    // that the next line adds again.
    const engine::RefPtr<WebView> keep(_view);
    // Two cases: detached and attached again with no frame between, then left out of the scene for
    // five frames. Neither may fetch again or repeat the event.
    _view->removeFromParent(false);
    _scene->addChild(_view);
    Director::instance().stepFrames(5, FRAME);
    _view->removeFromParent(false);
    Director::instance().stepFrames(5, FRAME);
    _scene->addChild(_view);
    Director::instance().stepFrames(5, FRAME);
    EXPECT_EQ(_view->loadCount(), 1);
    EXPECT_EQ(_view->currentURL(), _server.url("/page"));
    EXPECT_EQ(_events.size(), 1u);
}

TEST_F(WebViewTest, claimsAndSwallowsTouchesInsideItsBoxAheadOfOthers)
{
    int behind = 0;
    engine::TouchListener* other = engine::TouchListener::create();
    // Returning true claims the touch, so this listener would count every tap that the view lets
    // through.
    other->onTouchBegan = [&behind](engine::Touch*, engine::Event*)
    {
        ++behind;
        return true;
    };
    other->onTouchEnded = [](engine::Touch*, engine::Event*) {};
    Director::instance().eventDispatcher().addFixedListener(other, -1000);
    const auto tap = [](float x, float y)
    {
        auto& dispatcher = Director::instance().eventDispatcher();
        // Callers give y counted from the bottom, as in the scene, while the dispatcher takes view
        // coordinates counted from the top, so y is flipped against the frame height.
        const float viewY = Director::instance().view()->frameSize().height - y;
        dispatcher.dispatchTouch(engine::EventDispatcher::TouchPhase::BEGAN, 0, {x, viewY});
        dispatcher.dispatchTouch(engine::EventDispatcher::TouchPhase::ENDED, 0, {x, viewY});
    };
    tap(320.0f, 480.0f); // inside
    EXPECT_EQ(_view->touchesReceived(), 1);
    EXPECT_EQ(behind, 0);
    tap(100.0f, 100.0f); // outside
    EXPECT_EQ(_view->touchesReceived(), 1);
    EXPECT_EQ(behind, 1);
    // A hidden view must give up its box: the same point that it claimed before now reaches the
    // other listener.
    _view->setVisible(false);
    tap(320.0f, 480.0f);
    EXPECT_EQ(_view->touchesReceived(), 1);
    EXPECT_EQ(behind, 2);
    // The listener's callback refers to the local counter, so it has to go before the test
    // returns.
    Director::instance().eventDispatcher().removeListener(other);
}
