#pragma once

#include <string>

namespace engine
{
class KeyValueStore;
}

// The gate in front of the device's local notifications: keeps the player's switch (plain bool
// "KEY_NOTIF" in the key-value store, on by default) and lets schedule requests through to the
// platform bridge only while it is on; cancels and queries always pass. Game thread only.
class NotificationManager final
{
public:
    static constexpr const char* SWITCH_KEY = "KEY_NOTIF";
    static constexpr const char* OFF_TEXT =
        "NotificationManager: Notifications is OFF or no permission.";

    // Created on first use with the switch read from the store.
    [[nodiscard]] static NotificationManager* getInstance();
    static void destroyInstance();

    // Passes the six values unchanged to the bridge while the switch is on.
    void scheduleNotification(const std::string& message, const std::string& identifier,
                              int delayMinutes, int extra, bool repeat, int repeatMinutes);
    void cancelAllNotifications();
    void cancelNotification(const std::string& identifier);
    [[nodiscard]] bool isNotificationScheduled(const std::string& identifier);
    // The bridge's list while the switch is on, else OFF_TEXT without asking the bridge.
    [[nodiscard]] std::string getScheduledNotifications();

    // On: the switch becomes the platform's registration answer. Off: stored, then the app is
    // unregistered and every notification cancelled. Answers the new switch.
    bool setNotifications(bool on);
    bool setNotification(bool on)
    {
        return setNotifications(on);
    }
    // Asks for the permission; a withdrawn permission turns the switch off for good (until
    // setNotifications(true)). Answers the switch.
    bool getNotifications();
    bool getNotification()
    {
        return getNotifications();
    }
    void grantPermission();

private:
    explicit NotificationManager(engine::KeyValueStore* store);
    void storeSwitch(bool on);

    static NotificationManager* _notificationManager;

    engine::KeyValueStore* _store = nullptr;
    bool _hasPermission = false;
    bool _enabled = true;
};
