/*
 * Runs a web page that can pay a reward and reads the outcome from the addresses it tries to open.
 * The load filter sorts each address: a result goes to AdsManager, the service's own pages load in
 * the view, and the rest is handed to leaveForUrl. Showing, hiding and reloading go through the
 * AdsWebView helpers.
 */
#include "services/AdsClick.h"

#include <string_view>

#include "services/AdsManager.h"
#include "services/AdsUrl.h"
#include "services/AdsWebView.h"
#include "services/ServiceSettings.h"

namespace
{
constexpr std::string_view RESULT_OK = "_OK";
constexpr std::string_view RESULT_NG = "_NG";

const std::string& clickHost()
{
    return ServiceSettings::getInstance().get(ServiceSetting::ClickAdHost);
}

// Only the service itself may report a result: a page elsewhere could otherwise pay the
// reward by naming "_OK" in any address.
bool isFromClickService(const std::string& url)
{
    const std::string host = AdsUrl::hostOf(url);
    // The setting gets a scheme so that hostOf reads both sides alike. The empty check keeps two
    // empty hosts from counting as a match.
    return !host.empty() && host == AdsUrl::hostOf("https://" + clickHost());
}
} // namespace

AdsClick::AdsClick(int id, const std::string& landingUrl, engine::Size size, engine::Vec2 position)
    : _id(id), _webView(AdsWebView::createView(id, size, position)), _url(landingUrl)
{
    engine::ui::WebView* view = _webView.get();
    // The handlers are in place before the first load, so the landing page is covered too.
    view->setLoadFilter(&AdsClick::clickAdsShouldStartLoadWithRequest);
    view->setOnLoadFailed(&AdsClick::clickAdsDidFailLoad);
    view->load(_url);
}

AdsClick::~AdsClick()
{
    AdsWebView::release(_webView.get());
}

void AdsClick::show(engine::Node* parent, bool remember)
{
    AdsWebView::showView(_webView.get(), parent, remember, _visible);
}

void AdsClick::hide(bool remember)
{
    AdsWebView::hideView(_webView.get(), remember, _visible);
    _webView->load(_url);
}

bool AdsClick::clickAdsShouldStartLoadWithRequest(engine::ui::WebView*, const std::string& url)
{
    const bool fromService = isFromClickService(url);
    if (fromService && url.find(RESULT_OK) != std::string::npos)
    {
        // Pays only while the manager awaits a result; onAdsClickOK ends the wait, so a repeated
        // _OK pays nothing. The address is blocked either way.
        if (AdsManager::getInstance()->getClickAdReward())
            AdsManager::onAdsClickOK();
        return false;
    }
    if (fromService && url.find(RESULT_NG) != std::string::npos)
    {
        AdsManager::onAdsClickNG();
        return false;
    }
    if (AdsUrl::isAllowed(url, std::span<const std::string>(&clickHost(), 1)))
        return true;
    AdsManager::getInstance()->leaveForUrl(url);
    return false;
}

void AdsClick::clickAdsDidFailLoad(engine::ui::WebView* view, const std::string& url)
{
    view->setVisible(false);
    AdsWebView::scheduleReload(view, url);
}
