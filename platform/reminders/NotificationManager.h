#pragma once

namespace cocos2d {
class UserDefault;
}

// The reminder scheduler the game calls when it goes to the background. The
// player's reminder setting "KEY_NOTIF" (default on) is read once, when the
// scheduler is made.
class NotificationManager
{
public:
    // The process-wide scheduler, made on first use and kept to the end.
    static NotificationManager* getInstance();

    explicit NotificationManager(cocos2d::UserDefault* store);

    // Cancels every pending reminder not tagged as absolute, whatever the setting.
    void cancelNotifications();
    // Schedules one reminder while reminders are on; otherwise nothing.
    void schedule(const char* message, const char* tag, int minutes, int seconds, bool alignToMinute, int repeat);

    bool isEnabled() const { return enabled; }

private:
    cocos2d::UserDefault* userDefault;
    bool enabled;
};
