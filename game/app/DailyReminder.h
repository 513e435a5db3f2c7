#pragma once

#include <ctime>

// The daily reminder: 21:00:00 Japan time (UTC + 9), repeated every day.
constexpr const char* kDailyReminderTag = "DAILY_2100";
constexpr int kDailyReminderRepeat = 1440;

// Minutes from `now` to the next 21:00 Japan time, less the minutes already
// begun in the current hour; scheduled aligned to the minute, the reminder
// fires at 21:00:00 sharp.
int minutesUntilDailyReminder(std::time_t now);

// One of the two reminder texts, by a random draw (even: the first).
const char* dailyReminderText(int draw);
