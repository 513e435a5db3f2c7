#pragma once

#include "platform/reminders/ReminderStore.h"

#include <string>

// The schedule that stands in for the system's local notifications:
// "reminders.json" in the game's writable folder.
ReminderStore systemReminderStore();

// The system's time zone name ("Europe/Berlin"), or "UTC" when it cannot be told.
std::string systemTimeZoneName();

// Shows every reminder that is due now as a desktop notification (notify-send)
// when desktop notifications are allowed and possible, unless a timer of the
// user's service manager has shown it already; either way a due reminder
// leaves the schedule (a daily one moves to its next day).
void deliverDueReminders();
