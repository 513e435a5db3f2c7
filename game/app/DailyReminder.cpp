/*
 * Gives the minutes until the next daily reminder from the UTC clock, and picks its text by the
 * parity of a draw.
 */
#include "game/app/DailyReminder.h"

#include "game/state/ShownTexts.h"

int minutesUntilDailyReminder(std::time_t now)
{
    std::tm utc{};
    gmtime_r(&now, &utc);
    const int japanHour = (utc.tm_hour + 9) % 24;
    // For example, at 12:30 UTC the Japan hour is 21, so (45 - 21) * 60 - 30 = 1410 minutes, which
    // lands on the next day's 21:00.
    const int minutes = japanHour < 21 ? (21 - japanHour) * 60 : (45 - japanHour) * 60;
    return minutes - utc.tm_min;
}

const char* dailyReminderText(int draw)
{
    return dailyReminderTexts[draw % 2 == 0 ? 0 : 1];
}
