#include "platform/reminders/SystemReminders.h"

#include "platform/desktop/PlatformConfig.h"
#include "platform/desktop/SystemLog.h"

#include "engine/cocos2d.h"

#include <climits>
#include <cstdlib>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

std::string firstLineOf(const char* path)
{
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return line;
}

// notify-send, as its own process with an argument list; waits for it, as it
// only hands the text to the desktop's notification service.
void showDesktopNotification(const Reminder& reminder)
{
    char program[] = "notify-send";
    char appName[] = "--app-name=Zephyrgap";
    // "--" ends the options: a reminder text that starts with "-" is shown as text.
    char endOfOptions[] = "--";
    char title[] = "Zephyrgap";
    std::string body = reminder.body;
    char* argv[] = {program, appName, endOfOptions, title, body.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program, nullptr, nullptr, argv, environ) != 0) {
        systemLog("reminders", "notify-send is not available; reminder kept quiet");
        return;
    }
    int status = 0;
    waitpid(child, &status, 0);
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
        systemLog("reminders", "due: %s", reminder.body.c_str());
        if (show)
            showDesktopNotification(reminder);
    }
}
