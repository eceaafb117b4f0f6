/*
 * Stands in for the game's external services by turning each call into a line of text, so that a
 * test can compare a whole start-up against a list of strings. Action calls append to one shared
 * list in the order they arrive, while setting lookups only return a marker and leave no trace.
 * The markers then reappear as arguments, which shows which setting was passed to which call. The
 * text format is part of the tests' expectations, so changing it here means changing them too.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/base/Format.h"
#include "game/GameServices.h"

// Records every service call the game makes, as "name(arguments)", and
// answers each setting with "#<number>".
class GameServicesRecorder final : public GameServices
{
public:
    // The number is the enumerator's value: the setting with value 8 answers "#8", and a call that
    // passes it on is recorded with "#8" among its arguments. Reordering the Setting enumerators
    // therefore changes the strings that the tests expect.
    [[nodiscard]] std::string setting(Setting which) const override
    {
        return "#" + std::to_string(static_cast<int>(which));
    }
    void logIn() override
    {
        add("logIn()");
    }
    void initAdGeneration() override
    {
        add("initAdGeneration()");
    }
    // The flag is a bool, which std::to_string takes as an integer, so it is recorded as 0 or 1
    // and not as false or true.
    void createBannerAdGeneration(int slot, const std::string& slotId, const BannerPlace& place,
                                  bool flag) override
    {
        add("createBannerAdGeneration(" + std::to_string(slot) + "," + slotId + "," +
            banner(place) + "," + std::to_string(flag) + ")");
    }
    void initNend() override
    {
        add("initNend()");
    }
    void createInterstitialNend(const std::string& apiKey, const std::string& spotId) override
    {
        add("createInterstitialNend(" + apiKey + "," + spotId + ")");
    }
    void createFullBoardNend(const std::string& apiKey, const std::string& spotId,
                             bool flag) override
    {
        add("createFullBoardNend(" + apiKey + "," + spotId + "," + std::to_string(flag) + ")");
    }
    void initImobile(const std::string& publisherId, const std::string& mediaId) override
    {
        add("initImobile(" + publisherId + "," + mediaId + ")");
    }
    void createInterstitialImobile(const std::string& spotId, bool flag) override
    {
        add("createInterstitialImobile(" + spotId + "," + std::to_string(flag) + ")");
    }
    void setInterstitialRatio(const std::string& url) override
    {
        add("setInterstitialRatio(" + url + ")");
    }
    void initAdfurikun() override
    {
        add("initAdfurikun()");
    }
    void createVideoAdfurikun(const std::string& appId) override
    {
        add("createVideoAdfurikun(" + appId + ")");
    }
    void createInterstitialAdfurikun(const std::string& appId, bool flag) override
    {
        add("createInterstitialAdfurikun(" + appId + "," + std::to_string(flag) + ")");
    }
    void initOtherAID(const std::string& packageId) override
    {
        add("initOtherAID(" + packageId + ")");
    }
    void initAdmob(const std::string& appId) override
    {
        add("initAdmob(" + appId + ")");
    }
    void createBannerAdmob(int slot, const std::string& unitId, const BannerPlace& place,
                           bool flag) override
    {
        add("createBannerAdmob(" + std::to_string(slot) + "," + unitId + "," + banner(place) + "," +
            std::to_string(flag) + ")");
    }
    void createInterstitialAdmob(const std::string& unitId, bool flag) override
    {
        add("createInterstitialAdmob(" + unitId + "," + std::to_string(flag) + ")");
    }
    void createVideoAdmob(const std::string& unitId) override
    {
        add("createVideoAdmob(" + unitId + ")");
    }
    // The %g format drops trailing zeros, so a size of 560.0 by 160.0 is recorded as 560x160. The
    // URL has to go in as a C string because it fills a %s.
    void createWebViewAds(int slot, const std::string& url, engine::Size size,
                          engine::Vec2 centre) override
    {
        add(engine::format("createWebViewAds(%d,%s,%gx%g,%g,%g)", slot, url.c_str(), size.width,
                           size.height, centre.x, centre.y));
    }
    void createClickAd(int slot, const std::string& landingUrl, engine::Size size,
                       engine::Vec2 centre) override
    {
        add(engine::format("createClickAd(%d,%s,%gx%g,%g,%g)", slot, landingUrl.c_str(), size.width,
                           size.height, centre.x, centre.y));
    }
    void showInterstitial(bool useWeights, bool force) override
    {
        add("showInterstitial(" + std::to_string(useWeights) + "," + std::to_string(force) + ")");
    }
    void mayPause() override
    {
        add("mayPause()");
    }

    // Open to the tests, which clear it when only the calls of a later step matter.
    std::vector<std::string> _calls;

private:
    // Writes the position, the banner size, the screen size and the frame size, in that order, as
    // in 320,50,320,50,640,960,640,960.
    static std::string banner(const BannerPlace& place)
    {
        return engine::format("%g,%g,%g,%g,%g,%g,%g,%g", place._x, place._y, place._width,
                              place._height, place._screenWidth, place._screenHeight,
                              place._frameWidth, place._frameHeight);
    }
    // Takes the text by value and moves it into the list, so a freshly built string is not copied
    // again.
    void add(std::string call)
    {
        _calls.push_back(std::move(call));
    }
};
