/*
 * Turns a stored start time and the present clock into lives due and seconds left. setServerInform
 * prepares a time-server request, send dispatches it and onHttpRequestCompleted turns the reply
 * into _serverTime and _cheatTime. Readings then take that drift off through readingOffset, and a
 * restarted clock through correctedTime. While _requesting is set both readings answer 0, so no
 * life is granted on a clock that is about to be corrected.
 */
#include "services/HeartManager.h"

#include <cerrno>
#include <cstdlib>

#include <rapidjson/document.h>

#include "core/DataManager.h"
#include "core/bridge/CommonFunction.h"
#include "engine/base/Base64.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/HttpResponse.h"
#include "services/ServiceSettings.h"

namespace
{
constexpr int HTTP_OK = 200;
constexpr const char* LAST_SAVE_TIME_KEY = "HM_LAST_SAVE_TIME";
constexpr const char* HAS_DIFF_RECORD_KEY = "HM_HAS_DT_RECORD";
constexpr const char* DIFF_TIME_KEY = "HM_DIFF_TIME";

// The leading decimal number of a stored or received text, as atol reads it; 0 without one
// or when it does not fit.
long numberOf(const std::string& text)
{
    // strtol sets errno on overflow but does not clear it on success, so a stale ERANGE from
    // earlier code would turn a good number into 0.
    errno = 0;
    const long value = std::strtol(text.c_str(), nullptr, 10);
    return errno == ERANGE ? 0 : value;
}

std::string loadText(const char* key)
{
    return DataManager::getInstance()->loadData(key, std::string("0"), true);
}

// The server time of a reply, or 0 when the reply is not a usable one.
long serverTimeOf(const engine::HttpResponse& response)
{
    if (response.responseCode() != HTTP_OK)
        return 0;
    const std::vector<char>& data = response.data();
    rapidjson::Document document;
    document.Parse(data.data(), data.size());
    // The order matters: rapidjson asserts when HasMember is called on a non-object or when
    // operator[] names a missing member.
    if (document.HasParseError() || !document.IsObject() || !document.HasMember("timeInString") ||
        !document["timeInString"].IsString())
        return 0;
    const long time = numberOf(document["timeInString"].GetString());
    return time > 0 ? time : 0;
}
} // namespace

HeartManager::HeartManager() : _self(std::make_shared<HeartManager*>(this))
{
    loadData();
}

HeartManager::~HeartManager()
{
    *_self = nullptr;
}

void HeartManager::loadData()
{
    DataManager* data = DataManager::getInstance();
    _lastSaveTime = numberOf(loadText(LAST_SAVE_TIME_KEY));
    _hasDiffRecord = data->loadData(HAS_DIFF_RECORD_KEY, false, true);
    _diffTime = numberOf(loadText(DIFF_TIME_KEY));
}

void HeartManager::saveData(bool lastOnly)
{
    DataManager* data = DataManager::getInstance();
    data->saveData(LAST_SAVE_TIME_KEY, engine::format("%ld", _lastSaveTime), true);
    if (lastOnly)
        return;
    data->saveData(HAS_DIFF_RECORD_KEY, _hasDiffRecord, true);
    data->saveData(DIFF_TIME_KEY, engine::format("%ld", _diffTime), true);
}

void HeartManager::setServerInform(const std::string& url, const std::string& file,
                                   const std::string& auth)
{
    _serverUrl = url;
    _serverFile = file;
    _serverAuth = auth;
    setServerAuth();
}

// Builds the request that send reuses; until this has run, send returns without doing anything.
// The completion holds a weak pointer to a slot with the manager's address, not the bare address:
// the destructor empties the slot, so a late reply finds either no slot or a null in it and is
// dropped.
void HeartManager::setServerAuth()
{
    _request = engine::HttpRequest::create();
    _request->setUrl(engine::format("%s%s", _serverUrl.c_str(), _serverFile.c_str()));
    _request->setMethod(engine::HttpRequest::Method::POST);
    _request->setHeaders({"Authorization: Basic " + engine::base64Encode(_serverAuth)});
    const std::weak_ptr<HeartManager*> self = _self;
    _request->setCompletion(
        [self](engine::HttpClient* client, engine::HttpResponse* response)
        {
            const std::shared_ptr<HeartManager*> alive = self.lock();
            if (alive && *alive != nullptr)
                (*alive)->onHttpRequestCompleted(client, response);
        });
}

// Stopping does not cancel a request in flight: its reply is still recorded, but correctedTime and
// readingOffset leave the drift out until the comparison is allowed again.
void HeartManager::setCanGetServerTime(bool allowed)
{
    _canGetServerTime = allowed;
    if (allowed && !_requesting)
        send();
}

void HeartManager::updateServerTime()
{
    if (_canGetServerTime && !_requesting)
        send();
}

void HeartManager::updateCurrentTimeFromServer()
{
    if (!_requesting)
        send();
}

void HeartManager::updateCurrentTimeFromLocal()
{
    _currentTime = deviceTime();
}

void HeartManager::onHttpRequestCompleted(engine::HttpClient*, engine::HttpResponse* response)
{
    // Cleared before any early return; otherwise a failed reply would hold the readings at 0 and
    // block further requests.
    _requesting = false;
    if (response == nullptr)
        return;
    if (!acceptReply(*response))
    {
        // A bad reply switches the correction off; it never becomes the reference offset.
        _serverTime = 0;
        return;
    }
    _currentTime = deviceTime();
    engine::logTag("hearts", "current server time: %ld", _serverTime);
    engine::logTag("hearts", "current local time: %ld", _currentTime);
    if (_hasDiffRecord)
    {
        // If the first reply came at device time 10000 with server time 9990, _diffTime is 10. A
        // later one at 13700 with server time 10090 gives 13700 - 10 - 10090 = 3600: the device
        // clock has moved an hour ahead.
        _cheatTime = _currentTime - _diffTime - _serverTime;
        engine::logTag("hearts", "HeartManager - cheat time: %ld", _cheatTime);
    }
    else
    {
        _hasDiffRecord = true;
        _diffTime = _currentTime - _serverTime;
        _cheatTime = 0;
    }
    saveData(false);
}

int HeartManager::getStatus() const
{
    if (_requesting)
        return WAITING;
    return _lastSaveTime == 0 ? NO_CLOCK : RUNNING;
}

int HeartManager::getNewHeartsCount(long period)
{
    const long seconds = periodOf(period);
    if (_requesting || _lastSaveTime == 0)
        return 0;
    _currentTime = deviceTime();
    const long offset = readingOffset();
    // With a clock of 1000, no drift and a period of 1800, device time 2799 gives 0 lives and 4700
    // gives 3700 / 1800 = 2. The division drops the 100 s left over, but the clock itself is not
    // changed here.
    if (_currentTime < _lastSaveTime + offset + seconds)
        return 0;
    const long due = (_currentTime - _lastSaveTime - offset) / seconds;
    return due < 1 ? 1 : static_cast<int>(due);
}

long HeartManager::getNextHeartTime(long period)
{
    const long seconds = periodOf(period);
    if (_requesting)
        return 0;
    _currentTime = deviceTime();
    // A clock of 4600, a period of 1800 and device time 4700 leave 1700 s. Without a clock
    // _lastSaveTime is 0 and the result is far below zero.
    return _lastSaveTime + seconds + readingOffset() - _currentTime;
}

void HeartManager::saveToCurrentTime()
{
    _currentTime = deviceTime();
    _lastSaveTime = correctedTime(_currentTime);
    saveData(true);
}

void HeartManager::addLastSaveTime(int count, long period)
{
    const long seconds = periodOf(period);
    _currentTime = deviceTime();
    // Adding whole periods to the old start keeps the part of a period already waited: 1000 plus 2
    // periods of 1800 is 4600, so at 4700 the next life is 100 s along. A negative count moves the
    // clock back, but together with a negative period it restarts the clock.
    if (_lastSaveTime != 0 && !(count < 0 && period < 0))
        _lastSaveTime += count * seconds;
    else
        _lastSaveTime = correctedTime(_currentTime);
    saveData(true);
}

long HeartManager::deviceTime()
{
    const long bridgeTime = static_cast<long>(CommonFunction::getInstance()->getCurrentTime());
    return bridgeTime > 0 ? bridgeTime : static_cast<long>(engine::wallClock());
}

long HeartManager::periodOf(long period)
{
    if (period > 0)
        _period = period;
    return _period;
}

long HeartManager::correctedTime(long device) const
{
    // Continuing the drift example, 13700 - 3600 = 10100, which is the server's 10090 plus the
    // reference offset of 10.
    return _canGetServerTime && _serverTime != 0 ? device - _cheatTime : device;
}

long HeartManager::readingOffset() const
{
    // _serverTime is not stored, so after a launch the drift stays out of the readings until a
    // usable reply arrives.
    return _hasDiffRecord && _canGetServerTime && _serverTime != 0 ? _cheatTime : 0;
}

void HeartManager::send()
{
    if (!_request)
        return;
    // The request carries the time server's credentials, which never travel in the clear.
    if (!ServiceSettings::isHttpsUrl(_request->url()))
    {
        engine::logTag("hearts", "the time server address is not https; not sent");
        return;
    }
    // Set before the hand-over, so that a completion running inside send could not have its reset
    // overwritten.
    _requesting = true;
    engine::HttpClient::instance()->send(_request.get());
}

bool HeartManager::acceptReply(const engine::HttpResponse& response)
{
    if (!response.succeeded())
    {
        engine::logTag("hearts", "error buffer: %s", response.errorText().c_str());
        return false;
    }
    // Replaces the previous server time even when the reply is unusable; 0 is the mark for that.
    _serverTime = serverTimeOf(response);
    if (_serverTime == 0)
        engine::logTag("hearts", "error buffer: unusable time server reply (status %d)",
                       response.responseCode());
    return _serverTime != 0;
}
