#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One scheduled reminder, as the desktop's schedule store keeps it.
struct Reminder {
    int64_t fireDate = 0;  // seconds since 1970-01-01 00:00 UTC
    std::string timeZone;  // the system's time zone when it was scheduled
    std::string body;
    std::string action = "Open";
    int badge = 0;
    bool hasTag = false;
    std::string tag;
    bool repeatsDaily = false;
    // The user service manager's timer that shows it, "" when it waits for the next start.
    std::string timer;
    // The boot the timer was handed over in: transient timers end with the
    // session, so one from an earlier boot shows nothing. Empty until the
    // manager has answered: such a reminder is shown at the next start.
    std::string timerBoot;

    bool operator==(const Reminder& other) const;
};

// When a reminder asked for `minutes` (and `seconds`) from `now` fires. With
// alignToMinute it fires at the start of the minute that holds now + minutes,
// plus the seconds; otherwise exactly that far from now. The shift is taken as
// a 32-bit number of seconds, as the scheduler always has.
int64_t reminderFireDate(int64_t now, int minutes, int seconds, bool alignToMinute);

// Two lines per reminder: " <fire date in Tokyo> Asia/Tokyo \n" and " <body> \n".
std::string reminderListing(const std::vector<Reminder>& reminders);

// Tag tests: "contains" is a case-sensitive substring search; a reminder
// without a tag contains nothing.
bool reminderTagContains(const Reminder& reminder, const std::string& text);

// Cancelling by tag needs the very tag.
bool reminderTagEquals(const Reminder& reminder, const std::string& text);

// What the move to the background clears: every reminder whose tag lacks
// "ABSOLUTE", and every one without a tag.
bool reminderIsNonAbsolute(const Reminder& reminder);

// Fire dates a schedule holds: from 1970 to the start of year 3000; any
// other can only come from a damaged file or a clock at the end of its range.
const int64_t kLatestFireDate = 32503680000;
bool isFireDateInRange(int64_t fireDate);

// The next time a daily reminder fires after `fireDate`, a whole number of
// days later in local wall-clock time, and strictly after `now`; false when
// that day lies past the schedule's range (or `fireDate` outside it).
bool nextDailyFireDate(int64_t fireDate, int64_t now, int64_t& next);
