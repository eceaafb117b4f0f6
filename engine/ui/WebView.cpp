/*
 * Fetches pages over HTTP, keeps the last address that loaded and draws a box labelled with it.
 * Page loads lead to navigate, which asks the filter and then calls fetch; the reply comes back
 * through finish, which ends the load or fetches the redirect target. _loadSerial ties a reply to
 * the newest fetch. A second touch listener, apart from the one in Widget, is registered on enter
 * and removed on exit.
 */
#include "engine/ui/WebView.h"

#include <string_view>
#include <utility>

#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "engine/base/WeakRef.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchListener.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/HttpRequest.h"
#include "engine/platform/HttpResponse.h"
#include "engine/platform/UrlScheme.h"
#include "engine/render/DrawContext.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace engine::ui
{
namespace
{
constexpr std::string_view SCRIPT_SCHEME = "javascript:";
constexpr const char* BLANK_PAGE = "about:blank";
constexpr const char* REQUEST_TAG = "webview";

} // namespace

WebView* WebView::create()
{
    auto* view = new WebView();
    return autoreleasedOrNull(view, view->init());
}

WebView::~WebView()
{
    if (_touchListener == nullptr)
        return;
    // The listener's callback holds a bare pointer to this view, so it must leave the dispatcher
    // before the view is gone; release pairs with the retain in init.
    Director::instance().eventDispatcher().removeListener(_touchListener);
    _touchListener->release();
}

bool WebView::init()
{
    if (!Widget::init())
        return false;
    _touchListener = TouchListener::create();
    if (_touchListener == nullptr)
        return false;
    _touchListener->retain();
    _touchListener->setSwallowTouches(true);
    _touchListener->onTouchBegan = [this](Touch* touch, Event*)
    { return claimTouch(touch->location()); };
    return true;
}

std::string WebView::description() const
{
    return "WebView";
}

void WebView::load(const std::string& url)
{
    if (startsWithIgnoringCase(url, SCRIPT_SCHEME))
    {
        runScript(url.substr(SCRIPT_SCHEME.size()));
        return;
    }
    navigate(url);
}

void WebView::reload()
{
    // A copy is passed, so the address in use stays the same even if _currentURL is assigned
    // meanwhile.
    if (!_currentURL.empty())
        load(std::string(_currentURL));
}

void WebView::runScript(const std::string& script)
{
    // Recorded whether or not scripts are enabled.
    _scripts.push_back(script);
}

void WebView::simulateNavigation(const std::string& url)
{
    navigate(url);
}

void WebView::navigate(const std::string& url)
{
    if (passesFilter(url))
        fetch(url, 0);
}

bool WebView::passesFilter(const std::string& url)
{
    return !_loadFilter || _loadFilter(this, url);
}

void WebView::fetch(const std::string& url, int redirects)
{
    // Each fetch takes a new number. If load A gets 1 and load B gets 2, A's late reply finds 2
    // and is dropped without a callback.
    const std::uint64_t serial = ++_loadSerial;
    ++_loadCount;
    _loading = true;
    HttpRequest* request = HttpRequest::create();
    request->setUrl(url);
    request->setTag(REQUEST_TAG);
    // The reply may outlive the view: it holds only a weak reference.
    request->setCompletion(
        [self = WeakRef<WebView>(this), serial, url, redirects](HttpClient*, HttpResponse* response)
        {
            WebView* view = self.get();
            if (view != nullptr && view->_loadSerial == serial)
                view->finish(*response, url, redirects);
        });
    HttpClient::instance()->send(request);
}

void WebView::finish(const HttpResponse& response, const std::string& url, int redirects)
{
    // A callback may drop the last reference to the view.
    const RefPtr<WebView> keep(this);
    // Cleared before the callbacks, so a handler that starts another load leaves the view loading
    // again.
    _loading = false;
    if (!response.succeeded())
    {
        if (_onLoadFailed)
            _onLoadFailed(this, url);
        return;
    }
    const std::string& target = response.redirectUrl();
    if (target.empty())
    {
        _currentURL = url;
        if (_onLoaded)
            _onLoaded(this, url);
        return;
    }
    // The first fetch has redirects 0, so five redirects are followed as 1 to 5, and a sixth is
    // reported as failed with the address it points to.
    if (redirects >= MAX_PAGE_REDIRECTS)
    {
        if (_onLoadFailed)
            _onLoadFailed(this, target);
        return;
    }
    // A refusal ends the load here with no callback, and _currentURL keeps its old value.
    if (passesFilter(target))
        fetch(target, redirects + 1);
}

void WebView::onEnter()
{
    Widget::onEnter();
    Director::instance().eventDispatcher().addFixedListener(_touchListener, TOUCH_PRIORITY);
}

void WebView::onExit()
{
    Director::instance().eventDispatcher().removeListener(_touchListener);
    Widget::onExit();
}

bool WebView::isShownInRunningScene() const
{
    // Climbs to the topmost node, as a view can be attached to a scene that is not the running
    // one.
    const Node* root = this;
    while (root->parent() != nullptr)
        root = root->parent();
    return isVisibleInTree() && root == Director::instance().runningScene();
}

bool WebView::claimTouch(const Vec2& world)
{
    if (!isShownInRunningScene() || !worldBoundingBox().containsPoint(world))
        return false;
    ++_touchesReceived;
    return true;
}

void WebView::draw(DrawContext& context) const
{
    Widget::draw(context);
    const Size size = contentSize();
    const Rect box(0.0f, 0.0f, size.width, size.height);
    const std::string shown = _currentURL.empty() ? BLANK_PAGE : _currentURL;
    context.record(DrawKind::SHAPE, shown, box, effectiveColor(), effectiveOpacity(), false);
    context.drawPlaceholder(box, shown, effectiveOpacity(), DrawKind::SHAPE, false);
}

Widget* WebView::newCloneInstance() const
{
    return WebView::create();
}

void WebView::copyOwnProperties(const Widget* source)
{
    const auto* view = dynamic_cast<const WebView*>(source);
    if (view == nullptr)
        return;
    // Settings and handlers are copied; address, scripts and counters are not, so a clone starts
    // blank and loads nothing. The handlers receive the clone as their view argument.
    _scriptsEnabled = view->_scriptsEnabled;
    _focusable = view->_focusable;
    _loadFilter = view->_loadFilter;
    _onLoaded = view->_onLoaded;
    _onLoadFailed = view->_onLoadFailed;
}
} // namespace engine::ui
