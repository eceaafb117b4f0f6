/*
 * Keeps the notification switch in memory beside its stored copy and checks the one in memory
 * before scheduling or listing. The constructor reads the store once; afterwards setNotifications
 * and getNotifications change _enabled and write it back through storeSwitch, so the other methods
 * need only look at _enabled.
 */
#include "services/NotificationManager.h"

#include <new>

#include "core/bridge/CommonFunction.h"
#include "engine/platform/KeyValueStore.h"

NotificationManager* NotificationManager::_notificationManager = nullptr;

NotificationManager::NotificationManager(engine::KeyValueStore* store)
    : _store(store), _enabled(store->boolean(SWITCH_KEY, true))
{
}

NotificationManager* NotificationManager::getInstance()
{
    if (_notificationManager == nullptr)
        _notificationManager =
            new (std::nothrow) NotificationManager(&engine::KeyValueStore::instance());
    return _notificationManager;
}

// Deleting null does nothing, so a repeated call is harmless. Pointers handed out earlier dangle
// afterwards; the next getInstance reads the switch from the store again.
void NotificationManager::destroyInstance()
{
    delete _notificationManager;
    _notificationManager = nullptr;
}

void NotificationManager::scheduleNotification(const std::string& message,
                                               const std::string& identifier, int delayMinutes,
                                               int extra, bool repeat, int repeatMinutes)
{
    // The request is dropped without a sign to the caller and is not replayed when the switch
    // comes on.
    if (!_enabled)
        return;
    CommonFunction::getInstance()->scheduleNotification(message, identifier, delayMinutes, extra,
                                                        repeat, repeatMinutes);
}

void NotificationManager::cancelAllNotifications()
{
    CommonFunction::getInstance()->cancelAllNotifications();
}

void NotificationManager::cancelNotification(const std::string& identifier)
{
    CommonFunction::getInstance()->cancelNotification(identifier);
}

bool NotificationManager::isNotificationScheduled(const std::string& identifier)
{
    return CommonFunction::getInstance()->isNotificationScheduled(identifier);
}

std::string NotificationManager::getScheduledNotifications()
{
    if (!_enabled)
        return OFF_TEXT;
    return CommonFunction::getInstance()->getScheduledNotifications();
}

bool NotificationManager::setNotifications(bool on)
{
    CommonFunction* bridge = CommonFunction::getInstance();
    if (on)
    {
        // Asking is not enough: if the registration answers false, the switch is stored as off and
        // false is returned.
        _enabled = bridge->registerNotifications();
        storeSwitch(_enabled);
        return _enabled;
    }
    _enabled = false;
    storeSwitch(false);
    bridge->unregisterNotifications();
    // The switch holds back new requests only, so those already scheduled have to be cancelled
    // here.
    bridge->cancelAllNotifications();
    return _enabled;
}

bool NotificationManager::getNotifications()
{
    _hasPermission = CommonFunction::getInstance()->checkNotificationsPermission();
    // Only a step from on to off writes to the store. When the permission is back, an off switch
    // stays off.
    if (_hasPermission || !_enabled)
        return _enabled;
    _enabled = false;
    storeSwitch(false);
    return false;
}

void NotificationManager::grantPermission()
{
    CommonFunction::getInstance()->grantNotificationsPermission();
}

void NotificationManager::storeSwitch(bool on)
{
    _store->setBool(SWITCH_KEY, on);
    _store->flush();
}
