#include "services/AdsWebView.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Format.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "services/AdsManager.h"
#include "services/AdsUrl.h"
#include "services/ServiceSettings.h"

namespace
{
// The zoom is computed by the page from its own pixel ratio, so the slot hands it the slot's
// width in device pixels and in design points.
constexpr const char* ZOOM_SCRIPT =
    "javascript:(function() { document.body.style.zoom = (%f / (%f * (window.devicePixelRatio "
    "/ 2))); })()";
// Stops the page from scrolling under the finger; the page defines the selector function.
constexpr const char* NO_SCROLL_SCRIPT =
    "javascript:(function() { $('body').bind('touchmove', function(e) { e.preventDefault() }) "
    "})()";
constexpr engine::Vec2 MIDDLE{0.5f, 0.5f};
constexpr ServiceSetting IMOBILE_HOSTS[] = {
    ServiceSetting::ImobileHost1, ServiceSetting::ImobileHost2, ServiceSetting::ImobileHost3,
    ServiceSetting::ImobileHost4};
} // namespace

AdsWebView::AdsWebView(int id, const std::string& url, engine::Size size, engine::Vec2 position)
    : _id(id), _webView(createView(id, size, position))
{
    engine::ui::WebView* view = _webView.get();
    view->setLoadFilter(&AdsWebView::webViewAdsShouldStartLoadWithRequest);
    view->setOnLoaded(&AdsWebView::webViewAdsDidFinishLoad);
    view->setOnLoadFailed(&AdsWebView::webViewAdsDidFailLoad);
    view->load(url);
}

AdsWebView::~AdsWebView()
{
    release(_webView.get());
}

void AdsWebView::show(engine::Node* parent, bool remember)
{
    showView(_webView.get(), parent, remember, _visible);
}

void AdsWebView::hide(bool remember)
{
    hideView(_webView.get(), remember, _visible);
}

void AdsWebView::showView(engine::ui::WebView* view, engine::Node* parent, bool remember,
                          bool& visible)
{
    if (!remember)
    {
        view->setVisible(true);
        return;
    }
    visible = true;
    detach(view);
    if (parent == nullptr)
        return;
    view->setVisible(true);
    parent->addChild(view, AdsManager::AD_Z_ORDER);
}

void AdsWebView::hideView(engine::ui::WebView* view, bool remember, bool& visible)
{
    if (!remember)
    {
        view->setVisible(false);
        return;
    }
    visible = false;
    if (view->parent() == nullptr)
        return;
    view->setVisible(false);
    detach(view);
}

void AdsWebView::setPosition(engine::Vec2 position)
{
    _webView->setPosition(position);
}

bool AdsWebView::webViewAdsShouldStartLoadWithRequest(engine::ui::WebView* view,
                                                      const std::string& url)
{
    // A page cannot navigate while the app is away; it starts afresh a little later.
    if (AdsManager::getInstance()->isPaused())
    {
        // The refused address stands in for a page that never finished only when the slot may
        // show it in place; any other would reach the browser later without the player's tap.
        scheduleReload(view, AdsUrl::isAllowed(url, allowedHosts()) ? url : std::string());
        return false;
    }
    if (AdsUrl::isAllowed(url, allowedHosts()))
        return true;
    AdsUrl::openInBrowser(url);
    return false;
}

void AdsWebView::webViewAdsDidFinishLoad(engine::ui::WebView* view, const std::string&)
{
    view->runScript(zoomScript(view->contentSize().width));
    view->runScript(NO_SCROLL_SCRIPT);
    if (AdsManager::getInstance()->isWebViewAdsVisible(view->tag()))
        view->setVisible(true);
}

void AdsWebView::webViewAdsDidFailLoad(engine::ui::WebView* view, const std::string& url)
{
    // Failures of ads inside the page are the page's business; only our own page is retried.
    const std::string adHost =
        AdsUrl::hostOf(ServiceSettings::getInstance().get(ServiceSetting::AdServerUrl));
    if (!AdsUrl::isAllowed(url, std::span<const std::string>(&adHost, 1)))
        return;
    view->setVisible(false);
    scheduleReload(view, url);
}

std::vector<std::string> AdsWebView::allowedHosts()
{
    const ServiceSettings& settings = ServiceSettings::getInstance();
    std::vector<std::string> hosts{AdsUrl::hostOf(settings.get(ServiceSetting::AdServerUrl))};
    for (const ServiceSetting setting : IMOBILE_HOSTS)
        hosts.push_back(settings.get(setting));
    return hosts;
}

std::string AdsWebView::zoomScript(float contentWidth)
{
    const engine::Director& director = engine::Director::instance();
    const float windowWidth = director.winSize().width;
    const float frameWidth = director.view() != nullptr ? director.view()->frameSize().width : 0;
    const float pixels = windowWidth > 0.0f ? contentWidth / windowWidth * frameWidth : 0.0f;
    return engine::format(ZOOM_SCRIPT, static_cast<double>(pixels),
                          static_cast<double>(contentWidth));
}

void AdsWebView::scheduleReload(engine::ui::WebView* view, const std::string& url)
{
    // A page that never finished has no current address to reload: it loads the address that
    // was asked for instead, as a browser's reload of a failed page does.
    auto reload = [view, url]
    {
        if (!view->currentURL().empty())
            view->reload();
        else if (!url.empty())
            view->load(url);
    };
    view->runAction(
        engine::Sequence::create(engine::Delay::create(AdsManager::RELOAD_DELAY_SECONDS),
                                 engine::Call::create(reload), nullptr));
}

engine::ui::WebView* AdsWebView::createView(int id, engine::Size size, engine::Vec2 position)
{
    engine::ui::WebView* view = engine::ui::WebView::create();
    view->setVisible(false);
    view->setTag(id);
    view->setContentSize(size);
    view->setAnchorPoint(MIDDLE);
    view->setPosition(position);
    return view;
}

void AdsWebView::release(engine::ui::WebView* view)
{
    view->setLoadFilter({});
    view->setOnLoaded({});
    view->setOnLoadFailed({});
    view->stopAllActions();
    view->removeFromParent();
}

void AdsWebView::detach(engine::ui::WebView* view)
{
    if (view->parent() != nullptr)
        view->removeFromParent(false);
}
