#pragma once

#include <string>
#include <vector>

// Defined by the game: called once by the host, first, to create the game's
// Application subclass.
void engineOnLoad();

namespace engine
{
// The game's application object. The base constructor registers it as
// instance(); the host calls the hooks one at a time on the game thread:
// onSurfaceSettings() first, onStart() once the view exists, then
// onBackground() and onForeground() as the host is told.
class Application
{
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The registered application, or null before engineOnLoad made one.
    [[nodiscard]] static Application* instance();

    // Chooses the drawing surface before anything is drawn.
    virtual void onSurfaceSettings() {}
    // False stops the host.
    virtual bool onStart() = 0;
    virtual void onBackground() {}
    virtual void onForeground() {}

    // Two-letter device settings given by the host ("en" and "US" unless set).
    [[nodiscard]] const std::string& languageCode() const;
    [[nodiscard]] const std::string& countryCode() const;
    static void setDeviceLocale(std::string languageCode, std::string countryCode);

    // Records and logs the address and answers true. With desktop opening on
    // (a window host option), http and https addresses also go to the desktop.
    bool openURL(const std::string& url);
    [[nodiscard]] static const std::vector<std::string>& openedURLs();
    static void setOpensUrlsOnDesktop(bool opens);

    // Test resets: device locale back to the defaults, no opened addresses,
    // desktop opening off.
    static void resetSettings();
};
} // namespace engine
