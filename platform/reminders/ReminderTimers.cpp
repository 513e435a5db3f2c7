#include "platform/reminders/ReminderTimers.h"

#include "platform/desktop/ChildProgram.h"
#include "platform/desktop/SystemLog.h"
#include "platform/reminders/DesktopNotification.h"
#include "platform/reminders/ReminderTimerCommands.h"

#include "engine/cocos2d.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

namespace {

enum class Manager { Unasked, Answers, Silent };

struct HandingState {
    bool handing = false;
    Manager manager = Manager::Unasked;
    bool toldNotHanding = false;
};

HandingState& state()
{
    static HandingState handing;
    return handing;
}

// Two timers scheduled in one second, by two copies of the game, never share a name.
std::string uniqueSuffix()
{
    std::random_device device;
    const uint64_t value = (static_cast<uint64_t>(device()) << 32) ^ device();
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

std::string absoluteDataFolder()
{
    std::error_code error;
    const std::filesystem::path folder =
        std::filesystem::absolute(cocos2d::FileUtils::getInstance()->getWritablePath(), error);
    return error ? std::string() : folder.string();
}

// The manager reads a zone by its name in the zone database; anything else
// (a POSIX rule such as "JST-9") would make it refuse the whole timer.
std::string zoneTheManagerKnows(const std::string& zone)
{
    if (zone.empty() || zone.find("..") != std::string::npos)
        return std::string();
    std::error_code error;
    return std::filesystem::is_regular_file("/usr/share/zoneinfo/" + zone, error) ? zone : std::string();
}

bool readyToHand()
{
    if (!state().handing) {
        if (!state().toldNotHanding)
            systemLog("reminders", "this run hands reminders to no service manager (headless, or desktop "
                                   "notifications off); they wait in reminders.json for the next start");
        state().toldNotHanding = true;
        return false;
    }
    return ReminderTimers::managerAnswers();
}

}  // namespace

namespace ReminderTimers {

void setHanding(bool on)
{
    state() = HandingState();
    state().handing = on;
}

bool managerAnswers()
{
    if (state().manager == Manager::Unasked) {
        const bool answers = runChildProgram(serviceManagerProbeArguments()) == 0;
        state().manager = answers ? Manager::Answers : Manager::Silent;
        if (!answers)
            systemLog("reminders", "no user service manager answers (systemctl --user); reminders show at the next "
                                   "start");
    }
    return state().manager == Manager::Answers;
}

std::string handOver(const Reminder& reminder, int64_t now)
{
    // A one-shot time already past would never elapse, and the reminder would be lost.
    if (!readyToHand() || (!reminder.repeatsDaily && reminder.fireDate <= now))
        return std::string();
    const std::string folder = absoluteDataFolder();
    if (folder.empty())
        return std::string();
    const std::string unit = reminderTimerUnit(reminder, uniqueSuffix());
    const TimerSurroundings surroundings{folder, gameIconPath(), zoneTheManagerKnows(reminder.timeZone)};
    if (runChildProgram(startTimerArguments(reminder, unit, surroundings)) != 0) {
        systemLog("reminders", "the user service manager refused the timer; the reminder shows at the next start");
        return std::string();
    }
    return unit;
}

std::string thisBoot()
{
    std::ifstream file("/proc/sys/kernel/random/boot_id");
    std::string boot;
    std::getline(file, boot);
    return boot;
}

void stop(const std::vector<Reminder>& reminders)
{
    std::vector<std::string> units;
    for (const Reminder& reminder : reminders)
        if (isReminderTimerUnit(reminder.timer))
            units.push_back(reminder.timer);
    if (units.empty())
        return;
    // A one-shot timer that has fired is gone already: the manager says so, and stops the rest.
    if (runChildProgram(stopTimersArguments(units)) == 0)
        systemLog("reminders", "stopped %zu timer(s) of the user service manager", units.size());
    else
        systemLog("reminders", "stopped what was left of %zu timer(s) of the user service manager", units.size());
}

}  // namespace ReminderTimers
