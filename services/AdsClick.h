#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/ui/WebView.h"

namespace engine
{
class Node;
}

// A reward-click view: a full-screen page of a reward-click service, loaded while hidden. The
// service reports the result by navigating to an address of its own host that holds "_OK" or
// "_NG"; the manager passes it to its click listener. A failed page is hidden and reloaded every
// 30 seconds; every hide starts the landing page afresh.
class AdsClick final
{
public:
    AdsClick(int id, const std::string& landingUrl, engine::Size size, engine::Vec2 position);
    ~AdsClick();
    AdsClick(const AdsClick&) = delete;
    AdsClick& operator=(const AdsClick&) = delete;

    // As for a web-view ad slot.
    void show(engine::Node* parent, bool remember);
    // As for a slot, then the landing page loads again.
    void hide(bool remember);
    [[nodiscard]] bool isVisible() const
    {
        return _visible;
    }
    [[nodiscard]] int getId() const
    {
        return _id;
    }
    [[nodiscard]] engine::ui::WebView* getWebView() const
    {
        return _webView.get();
    }

    static bool clickAdsShouldStartLoadWithRequest(engine::ui::WebView* view,
                                                   const std::string& url);
    static void clickAdsDidFailLoad(engine::ui::WebView* view, const std::string& url);

private:
    bool _visible = false;
    int _id = 0;
    engine::RefPtr<engine::ui::WebView> _webView;
    std::string _url;
};
