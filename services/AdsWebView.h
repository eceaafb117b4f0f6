#pragma once

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/ui/WebView.h"

namespace engine
{
class Node;
}

// A web-view ad slot: a page of the maker's ad server shown in a rectangle of the game screen.
// It loads at construction while hidden and detached, so it can appear without delay; the
// page may navigate in place only to the maker's ad host or the i-mobile hosts, every other
// link goes to the system browser. A failed page of the ad host is hidden and reloaded every
// RELOAD_DELAY_SECONDS for as long as it fails.
class AdsWebView final
{
public:
    AdsWebView(int id, const std::string& url, engine::Size size, engine::Vec2 position);
    ~AdsWebView();
    AdsWebView(const AdsWebView&) = delete;
    AdsWebView& operator=(const AdsWebView&) = delete;

    // remember false only makes the view visible; true remembers the slot visible and attaches
    // it to the parent (when given) at the ads' z order.
    void show(engine::Node* parent, bool remember);
    // remember false only makes the view invisible; true forgets and detaches it.
    void hide(bool remember);
    [[nodiscard]] bool isVisible() const
    {
        return _visible;
    }
    [[nodiscard]] int getId() const
    {
        return _id;
    }
    void setPosition(engine::Vec2 position);
    [[nodiscard]] engine::ui::WebView* getWebView() const
    {
        return _webView.get();
    }

    // The web view's three callbacks.
    static bool webViewAdsShouldStartLoadWithRequest(engine::ui::WebView* view,
                                                     const std::string& url);
    static void webViewAdsDidFinishLoad(engine::ui::WebView* view, const std::string& url);
    static void webViewAdsDidFailLoad(engine::ui::WebView* view, const std::string& url);

    // The hosts a slot's page may navigate to in place: the maker's ad host and the four
    // i-mobile hosts, from the settings.
    [[nodiscard]] static std::vector<std::string> allowedHosts();
    // The zoom script that fits a page to its slot, for the view's width in design points.
    [[nodiscard]] static std::string zoomScript(float contentWidth);
    // Runs on the view a delay of RELOAD_DELAY_SECONDS and then a reload of its page (url, unless
    // empty, when no page has finished yet).
    static void scheduleReload(engine::ui::WebView* view, const std::string& url);
    // A new hidden web view of an ad, tagged with its id, centred on the position.
    [[nodiscard]] static engine::ui::WebView* createView(int id, engine::Size size,
                                                         engine::Vec2 position);
    // Detaches the view from its parent, keeping its pending actions.
    static void detach(engine::ui::WebView* view);
    // The show and hide rules of every ad view over its remembered visibility.
    static void showView(engine::ui::WebView* view, engine::Node* parent, bool remember,
                         bool& visible);
    static void hideView(engine::ui::WebView* view, bool remember, bool& visible);
    // Drops the view's callbacks and pending actions and detaches it, for its owner's end.
    static void release(engine::ui::WebView* view);

private:
    bool _visible = false;
    int _id = 0;
    engine::RefPtr<engine::ui::WebView> _webView;
};
