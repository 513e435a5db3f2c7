/*
 * Passes reminder requests on to CommonFunction, and holds back new ones while the player's
 * setting is off.
 */
#include "platform/reminders/NotificationManager.h"

#include "platform/bridge/CommonFunction.h"

#include "engine/base/UserDefault.h"
#include "engine/cocos2d.h"

NotificationManager* NotificationManager::getInstance()
{
    // The instance is never deleted, and it keeps the UserDefault pointer it was given.
    static NotificationManager* instance = new NotificationManager(cocos2d::UserDefault::getInstance());
    return instance;
}

NotificationManager::NotificationManager(cocos2d::UserDefault* store)
    : userDefault(store), enabled(store->getBoolForKey("KEY_NOTIF", true))
{}

void NotificationManager::cancelNotifications()
{
    CommonFunction::getInstance()->cancelNonAbsoluteNotifications();
}

void NotificationManager::schedule(const char* message, const char* tag, int minutes, int seconds, bool alignToMinute,
                                   int repeat)
{
    // enabled is fixed at construction, so a setting changed later takes effect only in a new
    // NotificationManager.
    if (enabled)
        CommonFunction::getInstance()->scheduleLocalNotification(message, tag, minutes, seconds, alignToMinute, repeat);
}
