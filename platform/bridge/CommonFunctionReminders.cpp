// Reminders on the desktop: the schedule store stands in for the system's
// local notifications, and the user's service manager, where one answers,
// shows them while the game is closed.
#include "platform/bridge/CommonFunction.h"

#include "platform/bridge/BridgeText.h"

#include "platform/desktop/SystemLog.h"
#include "platform/reminders/ReminderTimers.h"
#include "platform/reminders/SystemReminders.h"

#include "engine/cocos2d.h"

// Builds one reminder from the current wall-clock time and stores it before handing it to the
// timers. Its fire date comes from reminderFireDate, given the delay in minutes and seconds and
// the align flag. The badge is one more than the store's current badge. Any repeat of 1 or more
// makes it daily, so a repeat count above 1 is not kept as a count.
void CommonFunction::scheduleLocalNotification(const char* message, const char* tag, int minutes, int seconds,
                                               bool alignToMinute, int repeat)
{
    ReminderStore store = systemReminderStore();
    const int64_t now = static_cast<int64_t>(cocos2d::WallClock::now());
    Reminder reminder;
    reminder.fireDate = reminderFireDate(now, minutes, seconds, alignToMinute);
    reminder.timeZone = systemTimeZoneName();
    reminder.body = textOf(message);
    reminder.badge = store.badge() + 1;
    // hasTag tells a null tag apart from an empty one, though both give an empty tag text.
    reminder.hasTag = tag != nullptr;
    reminder.tag = textOf(tag);
    reminder.repeatsDaily = repeat >= 1;
    // Kept first, then handed over: the schedule holds it whatever the manager does.
    reminder.timer = ReminderTimers::timerFor(reminder, now);
    store.add(reminder);
    ReminderTimers::handOver(reminder);
    // The log line says which timer took the reminder, or, when the timer name is empty, that the
    // next start shows it.
    systemLog("reminders", "Notification: fires %lld (%s), tag \"%s\", daily %s, %s %s: %s",
              static_cast<long long>(reminder.fireDate), reminder.timeZone.c_str(), reminder.tag.c_str(),
              reminder.repeatsDaily ? "yes" : "no", reminder.timer.empty() ? "shown by" : "handed over as",
              reminder.timer.empty() ? "the next start" : reminder.timer.c_str(), reminder.body.c_str());
}

bool CommonFunction::hasLocalNotification(const char* tag)
{
    const std::string text = textOf(tag);
    // The test is reminderTagContains, while cancelLocalNotification matches with
    // reminderTagEquals.
    for (const Reminder& reminder : systemReminderStore().reminders())
        if (reminderTagContains(reminder, text))
            return true;
    return false;
}

std::string CommonFunction::getLocalNotificationsText()
{
    return reminderListing(systemReminderStore().reminders());
}

void CommonFunction::cancelLocalNotification(const char* tag)
{
    const std::string text = textOf(tag);
    ReminderStore schedule = systemReminderStore();
    // The predicate captures the text by reference, which stays alive until cancel returns.
    ReminderTimers::cancel(schedule, [&text](const Reminder& reminder) { return reminderTagEquals(reminder, text); });
}

void CommonFunction::cancelNonAbsoluteNotifications()
{
    ReminderStore schedule = systemReminderStore();
    ReminderTimers::cancel(schedule, reminderIsNonAbsolute);
}
