#pragma once

#include "platform/reminders/Reminder.h"
#include "platform/reminders/ReminderStore.h"

#include <functional>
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

// The name of the timer the reminder gets from this run, which the schedule
// keeps beside it before it is handed over; "" when it stays for the next
// start (not handing, no manager, or a one-shot already due).
std::string timerFor(const Reminder& reminder, int64_t now);

// Hands the reminder, kept in the schedule with its timer's name, over to the
// manager on the thread of the game's programs; nothing waits for it. Once the
// manager has the timer, the schedule's entry gets this boot; where it refused
// it, or none answers, the entry loses the name and shows at the next start.
// A timer whose reminder was cancelled meanwhile is stopped again.
void handOver(const Reminder& reminder);

// This boot's identity, "" where the system does not tell it.
std::string thisBoot();

// Cancels the reminders of the schedule that the test matches, and stops, and
// so removes, their timers (those that have one), whether this run hands
// reminders over or not: on the thread of the game's programs, after the
// timers handed over before.
void cancel(ReminderStore& schedule, const std::function<bool(const Reminder&)>& matches);

// Whether a user service manager answers (asked once while handing); it runs
// a program, so never on the main thread of a running game.
bool managerAnswers();

}  // namespace ReminderTimers
