#pragma once

#include <memory>
#include <string>

#include "services/HeartManager.h"

// A lives counter of the kind that limits plays: at most getMaxHeart() lives, one back every
// getSecondPerHeart() seconds while below the maximum; the count is stored encrypted under
// "HEART_COUNT" at every change, the regeneration clock by its HeartManager. init must run
// before any other operation on the count. Game thread only.
class Heart final
{
public:
    static constexpr int DEFAULT_MAX_HEART = 5;
    static constexpr const char* SCRIPT_NAME = "getCurrentTime.php";

    // A manager with the stored clock, pointed at the time server of the settings (nothing is
    // sent yet); 5 lives, 1800 s a life.
    Heart();

    // A period of 0 or less keeps the previous one.
    void init(int maxHeart, int secondPerHeart);
    // Credits the lives that came back while the app was closed.
    void loadData();
    void saveData();
    // Grants at most one due life.
    void tick();
    // Adds count lives, past the maximum if need be; with adjustClock, and while the counter
    // stays below the maximum, the clock moves forward by count periods.
    void addHeart(int count, bool adjustClock);
    // False, changing nothing, for count 0 or less or more than the lives held.
    [[nodiscard]] bool removeHeart(int count);
    // Seconds until the next life; see HeartManager::getNextHeartTime.
    [[nodiscard]] long getTimerCountToNextHeart();

    void setServerInform(const std::string& url, const std::string& file, const std::string& auth);
    void setCanGetServerTime(bool allowed);
    void updateServerTime();

    void setMaxHeart(int maxHeart)
    {
        _maxHeart = maxHeart;
    }
    // A period of 0 or less keeps the previous one.
    void setSecondPerHeart(int secondPerHeart);
    [[nodiscard]] int getMaxHeart() const
    {
        return _maxHeart;
    }
    [[nodiscard]] int getSecondPerHeart() const
    {
        return _secondPerHeart;
    }
    [[nodiscard]] int getHeartCount() const
    {
        return _heartCount;
    }
    [[nodiscard]] HeartManager& manager()
    {
        return *_manager;
    }

private:
    void fill();

    std::unique_ptr<HeartManager> _manager;
    int _maxHeart = DEFAULT_MAX_HEART;
    int _secondPerHeart = static_cast<int>(HeartManager::DEFAULT_SECONDS_PER_HEART);
    int _heartCount = 0;
};
