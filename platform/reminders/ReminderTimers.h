#pragma once

#include "platform/reminders/Reminder.h"

#include <string>
#include <vector>

// Reminders handed to the user's service manager (systemd --user), so that
// they show while the game is closed: each one becomes a transient timer that
// runs notify-send at its time. Transient units live in the manager's runtime
// folder and go when the manager does (the end of the session); while they
// live, a timer whose game's data folder is gone skips its runs.
//
// Where no manager answers, or the run does not hand reminders over, the
// reminder stays in the schedule alone and shows at the next start.
namespace ReminderTimers {

// Whether this run hands reminders over: the program's windowed runs with
// desktop notifications on. Headless runs and tests keep them to themselves
// unless they say otherwise. Forgets what was learnt about the manager.
void setHanding(bool on);

// Hands the reminder over; answers its timer's unit name, or "" when it stays
// for the next start (not handing, no manager, a one-shot already due, or
// the manager refused it).
std::string handOver(const Reminder& reminder, int64_t now);

// This boot's identity, "" where the system does not tell it.
std::string thisBoot();

// Stops, and so removes, the timers of these reminders (those that have one),
// whether this run hands reminders over or not.
void stop(const std::vector<Reminder>& reminders);

// Whether a user service manager answers (asked once while handing).
bool managerAnswers();

}  // namespace ReminderTimers
