#include "reminders/NotificationManager.h"

#include "bridge/CommonFunction.h"

#include "base/UserDefault.h"
#include "cocos2d.h"

NotificationManager* NotificationManager::getInstance()
{
    static NotificationManager* instance = new NotificationManager(cocos2d::UserDefault::getInstance());
    return instance;
}

NotificationManager::NotificationManager(cocos2d::UserDefault* store)
    : userDefault(store)
    , enabled(store->getBoolForKey("KEY_NOTIF", true))
{
}

void NotificationManager::cancelNotifications()
{
    CommonFunction::getInstance()->cancelNonAbsoluteNotifications();
}

void NotificationManager::schedule(const char* message, const char* tag, int minutes, int seconds, bool alignToMinute,
                                   int repeat)
{
    if (enabled)
        CommonFunction::getInstance()->scheduleLocalNotification(message, tag, minutes, seconds, alignToMinute, repeat);
}
