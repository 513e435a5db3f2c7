#pragma once

#include "platform/reminders/ReminderStore.h"

#include <string>

// The schedule that stands in for the system's local notifications:
// "reminders.json" in the game's writable folder.
ReminderStore systemReminderStore();

// The system's time zone name ("Europe/Berlin"), or "UTC" when it cannot be told.
std::string systemTimeZoneName();

// Takes every reminder that is due now out of the schedule (a daily one moves
// to its next day) and logs it. Unless a timer of the user's service manager
// has shown it already, the first few are shown as desktop notifications
// (notify-send, on the thread of the game's programs) when desktop
// notifications are allowed and possible; the rest are only counted.
void deliverDueReminders();
