#include "platform/reminders/ReminderTimers.h"

#include "platform/desktop/ChildProgram.h"
#include "platform/desktop/SystemLog.h"
#include "platform/reminders/DesktopNotification.h"
#include "platform/reminders/ReminderTimerCommands.h"
#include "platform/reminders/SystemReminders.h"

#include "engine/cocos2d.h"

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <set>
#include <system_error>

namespace {

enum class Manager { Unasked, Answers, Silent };

// Whether to hand over is set and read on the main thread; the manager is asked
// on the thread of the game's programs.
struct HandingState {
    std::atomic<bool> handing{false};
    std::atomic<Manager> manager{Manager::Unasked};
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
    return state().manager != Manager::Silent;
}

// The timers being stopped, from the cancelling of their reminders until the
// manager has heard of it. Held with each change of the schedule that concerns
// a timer, so that a timer is stopped once.
struct Stopping {
    std::mutex mutex;
    std::multiset<std::string> units;
};

Stopping& stopping()
{
    static Stopping* book = new Stopping;
    return *book;
}

// What the manager made of a timer, written beside its reminder: the boot it
// lives in, or no timer at all. A timer whose reminder went while it was being
// made (and that no cancelling stops) would be nobody's: it is stopped now.
void recordTimer(const std::string& schedule, const std::string& unit, bool made)
{
    bool orphaned = false;
    {
        const std::lock_guard<std::mutex> lock(stopping().mutex);
        const bool kept =
            ReminderStore(schedule).changeFirst([&unit](const Reminder& reminder) { return reminder.timer == unit; },
                                                [made](Reminder& reminder) {
                                                    if (made)
                                                        reminder.timerBoot = ReminderTimers::thisBoot();
                                                    else
                                                        reminder.timer.clear();
                                                });
        orphaned = made && !kept && stopping().units.count(unit) == 0;
    }
    if (orphaned)
        runChildProgram(stopTimersArguments({unit}));
}

}  // namespace

namespace ReminderTimers {

void setHanding(bool on)
{
    state().handing = on;
    state().manager = Manager::Unasked;
    state().toldNotHanding = false;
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

std::string timerFor(const Reminder& reminder, int64_t now)
{
    // A one-shot time already past would never elapse, and the reminder would be lost.
    if (!readyToHand() || (!reminder.repeatsDaily && reminder.fireDate <= now) || absoluteDataFolder().empty())
        return std::string();
    return reminderTimerUnit(reminder, uniqueSuffix());
}

void handOver(const Reminder& reminder)
{
    if (!isReminderTimerUnit(reminder.timer))
        return;
    // Found here: the game's folders and file search belong to the main thread.
    const std::string schedule = systemReminderStore().path();
    const TimerSurroundings surroundings{absoluteDataFolder(), gameIconPath(), zoneTheManagerKnows(reminder.timeZone)};
    runChildProgramsLater([reminder, schedule, surroundings] {
        const bool answers = managerAnswers();
        const bool made = answers && runChildProgram(startTimerArguments(reminder, reminder.timer, surroundings)) == 0;
        if (answers && !made)
            systemLog("reminders", "the user service manager refused the timer; the reminder shows at the next start");
        recordTimer(schedule, reminder.timer, made);
    });
}

std::string thisBoot()
{
    std::ifstream file("/proc/sys/kernel/random/boot_id");
    std::string boot;
    std::getline(file, boot);
    return boot;
}

void cancel(ReminderStore& schedule, const std::function<bool(const Reminder&)>& matches)
{
    std::vector<std::string> units;
    {
        const std::lock_guard<std::mutex> lock(stopping().mutex);
        for (const Reminder& reminder : schedule.cancelWhere(matches))
            if (isReminderTimerUnit(reminder.timer))
                units.push_back(reminder.timer);
        stopping().units.insert(units.begin(), units.end());
    }
    if (units.empty())
        return;
    runChildProgramsLater([units] {
        // A one-shot timer that has fired is gone already: the manager says so, and stops the rest.
        if (runChildProgram(stopTimersArguments(units)) == 0)
            systemLog("reminders", "stopped %zu timer(s) of the user service manager", units.size());
        else
            systemLog("reminders", "stopped what was left of %zu timer(s) of the user service manager", units.size());
        const std::lock_guard<std::mutex> lock(stopping().mutex);
        for (const std::string& unit : units)
            stopping().units.erase(stopping().units.find(unit));
    });
}

}  // namespace ReminderTimers
