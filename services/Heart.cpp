/*
 * Keeps a stored count of lives that grows with time, while a HeartManager keeps the clock. init
 * sets the maximum and the pace first because loadData needs both to credit the lives that fell
 * due. After that, tick adds at most one life per call. Lives credited below the maximum are also
 * reported to the clock through addLastSaveTime.
 */
#include "services/Heart.h"

#include "core/DataManager.h"
#include "services/ServiceSettings.h"

namespace
{
constexpr const char* HEART_COUNT_KEY = "HEART_COUNT";
} // namespace

Heart::Heart() : _manager(std::make_unique<HeartManager>())
{
    const ServiceSettings& settings = ServiceSettings::getInstance();
    _manager->setServerInform(settings.get(ServiceSetting::TimeServerUrl), SCRIPT_NAME,
                              settings.get(ServiceSetting::TimeUser) + ":" +
                                  settings.get(ServiceSetting::TimePassword));
}

void Heart::init(int maxHeart, int secondPerHeart)
{
    _maxHeart = maxHeart;
    setSecondPerHeart(secondPerHeart);
    loadData();
    saveData();
}

void Heart::loadData()
{
    // With nothing stored yet, the player starts with a full counter.
    _heartCount = DataManager::getInstance()->loadData(HEART_COUNT_KEY, _maxHeart, true);
    const int due = _manager->getNewHeartsCount(_secondPerHeart);
    const int status = _manager->getStatus();
    if (status == HeartManager::NO_CLOCK)
    {
        fill();
        return;
    }
    if (due < 1 || status != HeartManager::RUNNING || _heartCount >= _maxHeart)
        return;
    // With a maximum of 5 and 3 held, 4 due lives fill to 5 and the surplus is dropped; 1 due life
    // gives 4 and goes on below.
    if (_heartCount + due >= _maxHeart)
    {
        fill();
        return;
    }
    _heartCount += due;
    _manager->addLastSaveTime(due, _secondPerHeart);
    saveData();
}

void Heart::saveData()
{
    DataManager::getInstance()->saveData(HEART_COUNT_KEY, _heartCount, true);
}

void Heart::tick()
{
    if (_manager->getStatus() == HeartManager::WAITING || _heartCount >= _maxHeart ||
        _manager->getNewHeartsCount(_secondPerHeart) < 1)
        return;
    // The life that fills the counter leaves the clock alone: it restarts at the next loss.
    if (_heartCount + 1 < _maxHeart)
        _manager->addLastSaveTime(1, _secondPerHeart);
    ++_heartCount;
    saveData();
}

void Heart::addHeart(int count, bool adjustClock)
{
    if (adjustClock && count + _heartCount < _maxHeart)
        _manager->addLastSaveTime(count, _secondPerHeart);
    // The count is not capped here and may pass the maximum; tick and loadData then add no due
    // lives until it drops below.
    _heartCount += count;
    saveData();
}

bool Heart::removeHeart(int count)
{
    // A request for more than is held is refused whole, with nothing taken.
    if (count <= 0 || count > _heartCount)
        return false;
    // A full counter was not counting: regeneration starts with the first loss.
    if (_heartCount >= _maxHeart && _heartCount - count < _maxHeart)
        _manager->saveToCurrentTime();
    _heartCount -= count;
    saveData();
    return true;
}

long Heart::getTimerCountToNextHeart()
{
    return _manager->getNextHeartTime(_secondPerHeart);
}

void Heart::setServerInform(const std::string& url, const std::string& file,
                            const std::string& auth)
{
    _manager->setServerInform(url, file, auth);
}

void Heart::setCanGetServerTime(bool allowed)
{
    _manager->setCanGetServerTime(allowed);
}

void Heart::updateServerTime()
{
    _manager->updateServerTime();
}

void Heart::setSecondPerHeart(int secondPerHeart)
{
    // Zero or a negative pace is ignored and the previous one stays.
    if (secondPerHeart > 0)
        _secondPerHeart = secondPerHeart;
}

void Heart::fill()
{
    _heartCount = _maxHeart;
    _manager->saveToCurrentTime();
    saveData();
}
