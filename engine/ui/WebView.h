#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Widget.h"

namespace engine
{
class HttpResponse;
class TouchListener;
} // namespace engine

namespace engine::ui
{
// A web page's place on screen, without a browser engine: pages are fetched
// through the HTTP client and the view is drawn as a box showing its address.
// A load asks the filter first, then reports finished for any completed
// transfer (whatever its status) or failed for a transport error. A 3xx answer
// with a Location is a navigation started by the page: it goes through the
// filter too, at most MAX_PAGE_REDIRECTS in a row. A newer load silently drops
// an older one. Scripts are recorded, never run. Attaching and detaching never
// reload. While shown in the running scene the view claims and swallows the
// touches inside its box ahead of every other listener. Game thread only.
class WebView final : public Widget
{
public:
    using LoadFilter = std::function<bool(WebView* view, const std::string& url)>;
    using LoadCallback = std::function<void(WebView* view, const std::string& url)>;

    static constexpr int MAX_PAGE_REDIRECTS = 5;
    // Fixed listeners run lowest first; this one precedes all others.
    static constexpr int TOUCH_PRIORITY = INT_MIN;

    static WebView* create();
    ~WebView() override;
    // "WebView".
    [[nodiscard]] std::string description() const override;

    void setScriptsEnabled(bool enabled)
    {
        _scriptsEnabled = enabled;
    }
    [[nodiscard]] bool areScriptsEnabled() const
    {
        return _scriptsEnabled;
    }
    void setFocusable(bool focusable)
    {
        _focusable = focusable;
    }
    [[nodiscard]] bool isFocusable() const
    {
        return _focusable;
    }

    // Answering false cancels the navigation and changes nothing.
    void setLoadFilter(LoadFilter filter)
    {
        _loadFilter = std::move(filter);
    }
    void setOnLoaded(LoadCallback callback)
    {
        _onLoaded = std::move(callback);
    }
    void setOnLoadFailed(LoadCallback callback)
    {
        _onLoadFailed = std::move(callback);
    }

    // A "javascript:" address only records its script.
    void load(const std::string& url);
    // load(currentURL()); nothing without a current address.
    void reload();
    void runScript(const std::string& script);
    // The address of the last finished load, or "".
    [[nodiscard]] const std::string& currentURL() const
    {
        return _currentURL;
    }
    [[nodiscard]] bool isLoading() const
    {
        return _loading;
    }

    // Test hooks. simulateNavigation acts as a navigation started by the page.
    void simulateNavigation(const std::string& url);
    [[nodiscard]] const std::vector<std::string>& executedScripts() const
    {
        return _scripts;
    }
    // Fetches started: accepted loads, reloads and page navigations.
    [[nodiscard]] int loadCount() const
    {
        return _loadCount;
    }
    // Touches the view claimed.
    [[nodiscard]] int touchesReceived() const
    {
        return _touchesReceived;
    }

    void onEnter() override;
    void onExit() override;
    void draw(DrawContext& context) const override;
    [[nodiscard]] bool coversGamePicture() const override
    {
        return true;
    }

protected:
    [[nodiscard]] Widget* newCloneInstance() const override;
    void copyOwnProperties(const Widget* source) override;

private:
    WebView() = default;
    bool init() override;
    void navigate(const std::string& url);
    void fetch(const std::string& url, int redirects);
    void finish(const HttpResponse& response, const std::string& url, int redirects);
    [[nodiscard]] bool passesFilter(const std::string& url);
    [[nodiscard]] bool isShownInRunningScene() const;
    bool claimTouch(const Vec2& world);

    LoadFilter _loadFilter;
    LoadCallback _onLoaded;
    LoadCallback _onLoadFailed;
    std::string _currentURL;
    std::vector<std::string> _scripts;
    TouchListener* _touchListener = nullptr;
    std::uint64_t _loadSerial = 0;
    int _loadCount = 0;
    int _touchesReceived = 0;
    bool _loading = false;
    bool _scriptsEnabled = false;
    bool _focusable = false;
};
} // namespace engine::ui
