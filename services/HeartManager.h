#pragma once

#include <memory>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/platform/HttpRequest.h"

namespace engine
{
class HttpClient;
class HttpResponse;
} // namespace engine

// The clock of the lives counter: the time from which the next life is counted (stored across
// launches) and an optional guard against a moved device clock. The guard compares the device
// clock with a time server's: the first successful reply fixes the reference offset for good,
// later ones measure how far the device clock has moved since (the drift), and the drift is
// taken off every time used for the lives. Times are whole seconds of the device clock.
// Game thread only.
class HeartManager final
{
public:
    static constexpr long DEFAULT_SECONDS_PER_HEART = 1800;

    enum Status : int
    {
        RUNNING = 0,
        NO_CLOCK = 1, // first use: no time stored yet
        WAITING = 2,  // a time-server request is in flight
    };

    // Loads the stored clock; no time server yet.
    HeartManager();
    ~HeartManager();
    HeartManager(const HeartManager&) = delete;
    HeartManager& operator=(const HeartManager&) = delete;

    void loadData();
    // Stores the clock; unless lastOnly, the reference offset as well.
    void saveData(bool lastOnly);

    // Keeps the time server's base address, script name and "user:password" and prepares the
    // request; sends nothing.
    void setServerInform(const std::string& url, const std::string& file, const std::string& auth);
    void setServerAuth();
    // Allows (or stops) the comparison; allowing sends a request unless one is in flight.
    void setCanGetServerTime(bool allowed);
    void updateServerTime();
    // Sends a request unless one is in flight, whether the comparison is allowed or not.
    void updateCurrentTimeFromServer();
    void updateCurrentTimeFromLocal();
    void onHttpRequestCompleted(engine::HttpClient* client, engine::HttpResponse* response);

    [[nodiscard]] int getStatus() const;
    // Lives due since the clock: 0 while waiting or without a clock. A period of 0 or less
    // stands for the last positive one given (DEFAULT_SECONDS_PER_HEART at first).
    [[nodiscard]] int getNewHeartsCount(long period);
    // Seconds until the next life (negative when overdue); 0 while waiting.
    [[nodiscard]] long getNextHeartTime(long period);
    // The clock starts now (the corrected time).
    void saveToCurrentTime();
    // Moves the clock forward by count periods, or starts it now when there is none.
    void addLastSaveTime(int count, long period);

    // The device clock: the platform bridge's, or the engine's wall clock without a Java side.
    [[nodiscard]] static long deviceTime();

    [[nodiscard]] long getLastSaveTime() const
    {
        return _lastSaveTime;
    }
    [[nodiscard]] long getCheatTime() const
    {
        return _cheatTime;
    }
    [[nodiscard]] long getDiffTime() const
    {
        return _diffTime;
    }
    [[nodiscard]] bool hasDiffRecord() const
    {
        return _hasDiffRecord;
    }
    [[nodiscard]] long getServerTime() const
    {
        return _serverTime;
    }

private:
    [[nodiscard]] long periodOf(long period);
    [[nodiscard]] long correctedTime(long device) const;
    [[nodiscard]] long readingOffset() const;
    void send();
    [[nodiscard]] bool acceptReply(const engine::HttpResponse& response);

    bool _canGetServerTime = false;
    bool _hasDiffRecord = false;
    long _diffTime = 0;
    long _cheatTime = 0;
    long _lastSaveTime = 0;
    bool _requesting = false;
    long _currentTime = 0;
    long _serverTime = 0;
    long _period = DEFAULT_SECONDS_PER_HEART;
    std::string _serverUrl;
    std::string _serverFile;
    std::string _serverAuth;
    engine::RefPtr<engine::HttpRequest> _request;
    // Watched by the request's completion, which may arrive after this manager is gone.
    std::shared_ptr<HeartManager*> _self;
};
