#pragma once

#include "platform/reminders/Reminder.h"

#include <cstdint>
#include <string>
#include <vector>

// The command lines that hand reminders to the user's service manager
// (systemd --user) as transient timers, and take them back. Each is an
// argument list for a child program; nothing here runs them.

// A text as one part of a unit name, by systemd-escape's rules: ASCII letters,
// digits, ':', '_' and '.' (but not a leading one) stay, '/' becomes '-', every
// other byte becomes "\xNN". No tag can thus reach outside its part of the name.
std::string escapeForUnitName(const std::string& text);

// "zephyrgap-<escaped tag>-<suffix>.timer", or "zephyrgap-<suffix>.timer" for a
// reminder without a tag. A long tag keeps only its first characters, within
// the manager's limit on names: the name is for the player to read, while
// cancelling finds a timer through the schedule, which records its name.
std::string reminderTimerUnit(const Reminder& reminder, const std::string& suffix);

// Whether a name is one that reminderTimerUnit gives. Only such names are ever
// stopped: the schedule is a file a hand can edit, and no edit may stop
// another program's unit.
bool isReminderTimerUnit(const std::string& unit);

// When the timer elapses, as calendar events of the manager. A one-shot
// reminder: its fire date in UTC. A daily one: its local wall-clock time on its
// fire date and every day after, written as three events (the rest of that
// month, the rest of that year, every later year), since a calendar event
// cannot say "from this day on"; `zone` names the time zone when the manager
// knows it, else the manager's own applies.
std::vector<std::string> reminderCalendarEvents(int64_t fireDate, bool repeatsDaily, const std::string& zone);

// Where a timer's reminder belongs: the data folder whose game scheduled it (a
// removed folder lets the timer skip its runs instead of failing them) and the
// icon the notification shows.
struct TimerSurroundings {
    std::string dataFolder;
    std::string iconPath;
    std::string zone;
};

// systemd-run starting the timer `unit` for the reminder; its service shows the
// reminder through notify-send and is removed once it has run, failed or not.
std::vector<std::string> startTimerArguments(const Reminder& reminder, const std::string& unit,
                                             const TimerSurroundings& surroundings);

// systemctl stopping the timers, which removes them (they are transient).
std::vector<std::string> stopTimersArguments(const std::vector<std::string>& units);

// systemctl asking whether a user service manager answers at all.
std::vector<std::string> serviceManagerProbeArguments();
