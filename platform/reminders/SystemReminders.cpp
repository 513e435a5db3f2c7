/*
 * Finds the reminder schedule file and the system time zone name, and delivers the reminders that
 * are due at start-up. deliverDueReminders takes the due entries out of the store. It counts those
 * that a timer made in this boot has already shown, logs up to kDueRemindersShownAtOnce of the
 * others and queues them for notify-send on the programs' thread, and counts the rest. Display and
 * configuration are checked once, before the loop.
 */
#include "platform/reminders/SystemReminders.h"

#include "platform/desktop/ChildProgram.h"
#include "platform/desktop/PlatformConfig.h"
#include "platform/desktop/SystemLog.h"
#include "platform/reminders/DesktopNotification.h"
#include "platform/reminders/ReminderTimers.h"

#include "engine/cocos2d.h"

#include <climits>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace {

// Reminders that came due together are shown this many at once; nobody wants
// a desktop covered in them.
const std::size_t kDueRemindersShownAtOnce = 3;

// Returns "" when the file cannot be opened or is empty.
std::string firstLineOf(const char* path)
{
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return line;
}

}  // namespace

ReminderStore systemReminderStore()
{
    return ReminderStore(cocos2d::FileUtils::getInstance()->getWritablePath() + "reminders.json");
}

std::string systemTimeZoneName()
{
    // For example, a TZ of ":Asia/Tokyo" gives "Asia/Tokyo"; any other non-empty value, such as a
    // POSIX rule, is returned as it stands.
    const char* tz = std::getenv("TZ");
    if (tz && *tz)
        return tz[0] == ':' ? tz + 1 : tz;
    const std::string configured = firstLineOf("/etc/timezone");
    if (!configured.empty())
        return configured;
    char target[PATH_MAX] = {};
    // readlink writes no terminating NUL; the returned length bounds the string, and one byte is
    // held back.
    const ssize_t length = readlink("/etc/localtime", target, sizeof target - 1);
    if (length > 0) {
        const std::string link(target, static_cast<std::size_t>(length));
        const auto zoneinfo = link.find("zoneinfo/");
        // For example, "/usr/share/zoneinfo/Asia/Tokyo" gives "Asia/Tokyo"; 9 is the length of
        // "zoneinfo/".
        if (zoneinfo != std::string::npos)
            return link.substr(zoneinfo + 9);
    }
    return "UTC";
}

void deliverDueReminders()
{
    // The flag defaults to on, and an X11 or Wayland display must be present.
    const bool show = PlatformConfig::getInstance().flag("desktop-notifications", true) &&
                      (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"));
    const std::string boot = ReminderTimers::thisBoot();
    std::vector<std::string> shown;
    std::size_t byTimers = 0;
    std::size_t unshown = 0;
    for (const Reminder& reminder : systemReminderStore().takeDue(static_cast<int64_t>(cocos2d::WallClock::now()))) {
        // The manager's timer showed it at its time, with the game closed or not,
        // unless the timer went with the session it lived in (or was never made).
        if (!reminder.timer.empty() && !reminder.timerBoot.empty() && reminder.timerBoot == boot) {
            ++byTimers;
        } else if (shown.size() < kDueRemindersShownAtOnce) {
            systemLog("reminders", "due: %s", reminder.body.c_str());
            shown.push_back(reminder.body);
        } else {
            ++unshown;
        }
    }
    if (byTimers > 0)
        systemLog("reminders", "%zu due reminder(s) shown by timers of the user service manager", byTimers);
    if (unshown > 0)
        systemLog("reminders", "%zu more due reminder(s) not shown: %zu at most at once", unshown,
                  kDueRemindersShownAtOnce);
    // Due reminders are logged and removed from the schedule even when nothing can be shown.
    if (!show || shown.empty())
        return;
    const std::string icon = gameIconPath();
    // The bodies and icon are copied into the task, which runs after this function returns.
    runChildProgramsLater([shown, icon] {
        for (const std::string& body : shown)
            if (runChildProgram(notifySendArguments(body, icon)) != 0)
                systemLog("reminders", "notify-send could not show a due reminder; it was kept quiet");
    });
}
