/*
 * Builds the argument lists that start a reminder's transient timer with systemd-run, stop timers
 * with systemctl, and check that a user manager answers. A reminder's tag is escaped into a
 * unit-name part, cut to a length limit, and wrapped into a prefixed name ending in ".timer";
 * isReminderTimerUnit accepts the characters such names are made of. The fire date becomes one or
 * more calendar events, and the notification's arguments get each '$' doubled before they follow
 * the "--".
 */
#include "platform/reminders/ReminderTimerCommands.h"

#include "platform/reminders/DesktopNotification.h"

#include <cstdio>
#include <ctime>

namespace {

const char kUnitPrefix[] = "zephyrgap-";
// Unit names stay below 256 bytes with their longest suffix (".service").
const std::size_t kLongestEscapedTag = 200;

// Callers pass leading only for a tag's first byte, so ".a" escapes to "\x2ea" while "a.b" stays;
// isReminderTimerUnit passes false, so it accepts '.' anywhere.
bool keepsInUnitName(unsigned char c, bool leading)
{
    const bool alphanumeric = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    return alphanumeric || c == ':' || c == '_' || (c == '.' && !leading);
}

// An escaped byte 0x80 to 0xbf continues a UTF-8 character begun before it.
bool continuesACharacter(const std::string& escaped, std::size_t at)
{
    // Reads the escape's high hex digit (lowercase, as escapeForUnitName writes it): "8", "9", "a"
    // or "b" means a byte from 0x80 to 0xbf. For example, "é" escapes to "\xc3\xa9", and the 'a'
    // at offset 6 marks the second escape as a continuation.
    return at + 3 < escaped.size() && escaped[at] == '\\' &&
           std::string("89ab").find(escaped[at + 2]) != std::string::npos;
}

// A cut keeps whole characters: it splits neither an "\xNN" nor the bytes of one character.
std::string cutEscaped(const std::string& escaped)
{
    // Anything within the limit is returned untouched, whatever it contains.
    if (escaped.size() <= kLongestEscapedTag)
        return escaped;
    // Offset just past the last character that ended within the limit.
    std::size_t whole = 0;
    for (std::size_t at = 0; at < escaped.size();) {
        // Every backslash here starts a four-byte "\xNN", since escapeForUnitName escapes a
        // literal backslash too.
        const std::size_t next = at + (escaped[at] == '\\' ? 4 : 1);
        if (next > kLongestEscapedTag)
            break;
        at = next;
        // For example, with 196 plain bytes before "\xc3\xa9", the escape reaches offset 200, but
        // a continuation follows, so whole stays 196 and "é" is dropped entirely.
        if (!continuesACharacter(escaped, at))
            whole = at;
    }
    // An empty result is possible; reminderTimerUnit then leaves out the tag and its dash.
    return escaped.substr(0, whole);
}

// The manager replaces "$NAME" and "${NAME}" in a command line with its own
// environment when it runs it; "$$" is its way to write one "$". A "%" stays:
// specifiers are expanded in unit files, never in the settings a transient
// unit is made with (the file the manager keeps for it has them doubled).
std::string literalForCommandLine(const std::string& text)
{
    std::string literal;
    for (char c : text)
        literal += c == '$' ? std::string("$$") : std::string(1, c);
    return literal;
}

// Expects month from 1 to 12; uses the Gregorian rule, so 2000 has a 29-day February and 1900 does
// not.
int daysInMonth(int year, int month)
{
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// The 64-byte buffer truncates longer output; the patterns here print only a few numbers.
template <typename... Numbers>
std::string format(const char* pattern, Numbers... numbers)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, numbers...);
    return text;
}

std::vector<std::string> dailyEvents(int64_t fireDate, const std::string& zone)
{
    const time_t when = static_cast<time_t>(fireDate);
    std::tm local{};
    // The wall-clock fields come from the process's local time; the optional zone suffix tells the
    // manager to read them in that zone.
    localtime_r(&when, &local);
    const int year = local.tm_year + 1900;
    const int month = local.tm_mon + 1;
    const std::string time =
        format(" %02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec) + (zone.empty() ? "" : " " + zone);
    std::vector<std::string> events = {format("%04d-%02d-%02d", year, month, local.tm_mday) +
                                       format("..%02d", daysInMonth(year, month)) + time};
    // December needs no rest-of-year event: the year event covers everything from the next January
    // on.
    if (month < 12)
        events.push_back(format("%04d-%02d..12-*", year, month + 1) + time);
    // "YYYY/1-*-*" means that year and every year after it, stepping by one.
    events.push_back(format("%04d/1-*-*", year + 1) + time);
    return events;
}

// Uses UTC with an explicit "UTC" suffix, so the event means the same instant whatever zone the
// manager uses.
std::string oneShotEvent(int64_t fireDate)
{
    const time_t when = static_cast<time_t>(fireDate);
    std::tm utc{};
    gmtime_r(&when, &utc);
    return format("%04d-%02d-%02d", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday) +
           format(" %02d:%02d:%02d UTC", utc.tm_hour, utc.tm_min, utc.tm_sec);
}

}  // namespace

std::string escapeForUnitName(const std::string& text)
{
    std::string escaped;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // For example, "a/b c" becomes "a-b\x20c".
        if (c == '/')
            escaped += '-';
        else if (keepsInUnitName(c, i == 0))
            escaped += static_cast<char>(c);
        else
            escaped += format("\\x%02x", c);
    }
    return escaped;
}

std::string reminderTimerUnit(const Reminder& reminder, const std::string& suffix)
{
    const std::string tag = cutEscaped(escapeForUnitName(reminder.tag));
    // For example, with tag "x" and suffix "s" the name is the prefix followed by "x-s.timer".
    return kUnitPrefix + (tag.empty() ? std::string() : tag + "-") + suffix + ".timer";
}

bool isReminderTimerUnit(const std::string& unit)
{
    const std::string suffix = ".timer";
    // The name must be longer than the prefix plus ".timer", so something lies between them, and
    // it must stay under 256 bytes.
    if (unit.size() <= sizeof kUnitPrefix - 1 + suffix.size() || unit.size() >= 256 ||
        unit.compare(0, sizeof kUnitPrefix - 1, kUnitPrefix) != 0 ||
        unit.compare(unit.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    // Checks the prefix and the whole body, including the suffix: only letters, digits, ':', '_',
    // '.', '-' and '\' may appear, which are the bytes escapeForUnitName and the prefix produce.
    for (std::size_t i = 0; i < unit.size() - suffix.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(unit[i]);
        if (!keepsInUnitName(c, false) && c != '-' && c != '\\')
            return false;
    }
    return true;
}

std::vector<std::string> reminderCalendarEvents(int64_t fireDate, bool repeatsDaily, const std::string& zone)
{
    return repeatsDaily ? dailyEvents(fireDate, zone) : std::vector<std::string>{oneShotEvent(fireDate)};
}

std::vector<std::string> startTimerArguments(const Reminder& reminder, const std::string& unit,
                                             const TimerSurroundings& surroundings)
{
    // systemd-run's --unit takes the name without ".timer"; if the name has no ".timer", it is
    // used whole.
    const std::string name = unit.substr(0, unit.rfind(".timer"));
    std::vector<std::string> arguments = {
        "systemd-run", "--user", "--quiet", "--collect", "--unit=" + name, "--description=Zephyrgap reminder",
        // The manager's default lets a timer run up to a minute late.
        "--timer-property=AccuracySec=1s", "--property=ConditionPathIsDirectory=" + surroundings.dataFolder};
    // Each event gets its own --on-calendar, and the timer elapses at any of them.
    for (const std::string& event : reminderCalendarEvents(reminder.fireDate, reminder.repeatsDaily, surroundings.zone))
        arguments.push_back("--on-calendar=" + event);
    // Ends systemd-run's own options, so the notification command's arguments are never read as
    // options.
    arguments.push_back("--");
    for (const std::string& argument : notifySendArguments(reminder.body, surroundings.iconPath))
        arguments.push_back(literalForCommandLine(argument));
    return arguments;
}

// The "--" keeps a unit name beginning with '-' from being read as an option.
std::vector<std::string> stopTimersArguments(const std::vector<std::string>& units)
{
    std::vector<std::string> arguments = {"systemctl", "--user", "stop", "--"};
    arguments.insert(arguments.end(), units.begin(), units.end());
    return arguments;
}

// Callers use only the program's exit status, where 0 means a manager answered.
std::vector<std::string> serviceManagerProbeArguments()
{
    return {"systemctl", "--user", "show", "--property=Version"};
}
