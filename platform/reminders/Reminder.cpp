/*
 * Computes reminder fire dates and tag tests for the desktop schedule. reminderFireDate turns a
 * request in minutes and seconds into an epoch time. nextDailyFireDate steps a daily reminder
 * forward by local calendar days. reminderListing prints fire dates in Tokyo time through a fixed
 * offset.
 */
#include "platform/reminders/Reminder.h"

#include "engine/base/Saturating.h"

#include <cstdio>
#include <ctime>

namespace {

const int64_t kTokyoOffsetSeconds = 9 * 3600;  // Japan keeps no summer time

int64_t floorDivide(int64_t value, int64_t divisor)
{
    const int64_t quotient = value / divisor;
    // Rounds toward negative infinity, unlike /: floorDivide(-61, 60) is -2, where -61 / 60 is -1.
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

int32_t wrapTo32(int64_t value)
{
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
}

std::string tokyoDateText(int64_t fireDate)
{
    // Adding nine hours and reading the result as UTC gives Tokyo wall-clock time, whatever the
    // system's time zone.
    const time_t shifted = static_cast<time_t>(fireDate + kTokyoOffsetSeconds);
    std::tm parts{};
    gmtime_r(&shifted, &parts);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", parts.tm_year + 1900, parts.tm_mon + 1,
                  parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec);
    return text;
}

}  // namespace

bool Reminder::operator==(const Reminder& other) const
{
    return fireDate == other.fireDate && timeZone == other.timeZone && body == other.body && action == other.action &&
           badge == other.badge && hasTag == other.hasTag && tag == other.tag && repeatsDaily == other.repeatsDaily &&
           timer == other.timer && timerBoot == other.timerBoot;
}

int64_t reminderFireDate(int64_t now, int minutes, int seconds, bool alignToMinute)
{
    const int32_t shift = wrapTo32(static_cast<int64_t>(minutes) * 60);
    if (alignToMinute)
        return saturatingAdd(floorDivide(saturatingAdd<int64_t>(now, shift), 60) * 60, static_cast<int64_t>(seconds));
    return saturatingAdd<int64_t>(now, wrapTo32(static_cast<int64_t>(shift) + seconds));
}

std::string reminderListing(const std::vector<Reminder>& reminders)
{
    std::string listing;
    for (const Reminder& reminder : reminders) {
        listing += " " + tokyoDateText(reminder.fireDate) + " Asia/Tokyo \n";
        listing += " " + reminder.body + " \n";
    }
    return listing;
}

bool reminderTagContains(const Reminder& reminder, const std::string& text)
{
    return reminder.hasTag && reminder.tag.find(text) != std::string::npos;
}

bool reminderTagEquals(const Reminder& reminder, const std::string& text)
{
    return reminder.hasTag && reminder.tag == text;
}

bool reminderIsNonAbsolute(const Reminder& reminder)
{
    // A tag that holds "ABSOLUTE" anywhere, e.g. "DAILY_ABSOLUTE", keeps the reminder; untagged
    // reminders always count as non-absolute.
    return !reminderTagContains(reminder, "ABSOLUTE");
}

bool isFireDateInRange(int64_t fireDate)
{
    return fireDate >= 0 && fireDate <= kLatestFireDate;
}

bool nextDailyFireDate(int64_t fireDate, int64_t now, int64_t& next)
{
    // Past the range the days cannot be counted (nor would the schedule keep them).
    if (!isFireDateInRange(fireDate) || now >= kLatestFireDate)
        return false;
    time_t day = static_cast<time_t>(fireDate);
    std::tm parts{};
    localtime_r(&day, &parts);
    // Example: with now 10.5 days past fireDate, 9 days are added at once, and the loop below then
    // steps to day 10 and day 11.
    if (now > fireDate + 2 * 86400) {
        // Skip the whole days at once (a store untouched for years).
        parts.tm_mday += static_cast<int>((now - fireDate) / 86400 - 1);
        parts.tm_isdst = -1;
        day = std::mktime(&parts);
        localtime_r(&day, &parts);
    }
    while (day <= now) {
        ++parts.tm_mday;
        // Setting tm_isdst to -1 lets mktime decide summer time for the new day, so the wall-clock
        // hour stays the same across a change.
        parts.tm_isdst = -1;
        day = std::mktime(&parts);
        localtime_r(&day, &parts);
    }
    next = day;
    // Stepping forward can pass kLatestFireDate, so the result is checked again.
    return isFireDateInRange(next);
}
