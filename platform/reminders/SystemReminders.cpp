#include "platform/reminders/SystemReminders.h"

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
    const char* tz = std::getenv("TZ");
    if (tz && *tz)
        return tz[0] == ':' ? tz + 1 : tz;
    const std::string configured = firstLineOf("/etc/timezone");
    if (!configured.empty())
        return configured;
    char target[PATH_MAX] = {};
    const ssize_t length = readlink("/etc/localtime", target, sizeof target - 1);
    if (length > 0) {
        const std::string link(target, static_cast<std::size_t>(length));
        const auto zoneinfo = link.find("zoneinfo/");
        if (zoneinfo != std::string::npos)
            return link.substr(zoneinfo + 9);
    }
    return "UTC";
}

void deliverDueReminders()
{
    ReminderStore store = systemReminderStore();
    const bool show = PlatformConfig::getInstance().flag("desktop-notifications", true) &&
                      (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"));
    for (const Reminder& reminder : store.takeDue(static_cast<int64_t>(cocos2d::WallClock::now()))) {
        // The manager's timer showed it at its time, with the game closed or not,
        // unless the timer went with the session it lived in.
        if (!reminder.timer.empty() && reminder.timerBoot == ReminderTimers::thisBoot()) {
            systemLog("reminders", "due: %s (shown by %s)", reminder.body.c_str(), reminder.timer.c_str());
            continue;
        }
        systemLog("reminders", "due: %s", reminder.body.c_str());
        if (show && !showDesktopNotification(reminder.body))
            systemLog("reminders", "notify-send could not show it; reminder kept quiet");
    }
}
