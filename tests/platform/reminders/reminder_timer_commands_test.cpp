// The command lines that hand a reminder to the user's service manager: the
// unit's name, whatever the tag holds, the calendar events, and the command
// the timer runs.
#include "platform/reminders/ReminderTimerCommands.h"

#include "tests/support/AppFixture.h"
#include "tests/support/RowName.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

struct EscapeCase {
    const char* name;
    std::string tag;
    std::string escaped;
};

class UnitNameEscaping : public ::testing::TestWithParam<EscapeCase>
{};

// The expected texts are what `systemd-escape` prints for the same tag.
TEST_P(UnitNameEscaping, KeepsEveryTagInsideItsPartOfTheName)
{
    EXPECT_EQ(escapeForUnitName(GetParam().tag), GetParam().escaped);
    Reminder reminder;
    reminder.hasTag = true;
    reminder.tag = GetParam().tag;
    const std::string unit = reminderTimerUnit(reminder, "0123456789abcdef");
    EXPECT_EQ(unit, "zephyrgap-" + GetParam().escaped + "-0123456789abcdef.timer");
    EXPECT_TRUE(isReminderTimerUnit(unit)) << unit;
}

INSTANTIATE_TEST_SUITE_P(Tags, UnitNameEscaping,
                         ::testing::Values(EscapeCase{"the_daily_tag", "DAILY_2100", "DAILY_2100"},
                                           EscapeCase{"spaces", "two words", "two\\x20words"},
                                           EscapeCase{"quotes", "it's \"done\"", "it\\x27s\\x20\\x22done\\x22"},
                                           EscapeCase{"slashes", "a/b/../c", "a-b-..-c"},
                                           EscapeCase{"command_substitution", "$(rm -rf ~);`id`",
                                                      "\\x24\\x28rm\\x20\\x2drf\\x20\\x7e\\x29\\x3b\\x60id\\x60"},
                                           EscapeCase{"unicode", "勇者", "\\xe5\\x8b\\x87\\xe8\\x80\\x85"},
                                           EscapeCase{"leading_dash", "-x", "\\x2dx"},
                                           EscapeCase{"leading_dot", ".x.y", "\\x2ex.y"},
                                           EscapeCase{"line_break", "a\nb", "a\\x0ab"}),
                         zgtest::RowName());

TEST(ReminderTimerUnit, AReminderWithoutATagIsNamedByItsSuffixAlone)
{
    EXPECT_EQ(reminderTimerUnit(Reminder(), "00ff"), "zephyrgap-00ff.timer");
}

TEST(ReminderTimerUnit, ALongTagIsCutBetweenEscapesWithinTheManagersLimit)
{
    Reminder reminder;
    reminder.hasTag = true;
    for (int i = 0; i < 40; ++i)
        reminder.tag += "勇a";  // 3 escaped bytes and a plain one: the cut falls inside an escape somewhere
    const std::string unit = reminderTimerUnit(reminder, "0123456789abcdef");
    EXPECT_LT(unit.size() - std::string(".timer").size() + std::string(".service").size(), 256u);
    EXPECT_TRUE(isReminderTimerUnit(unit)) << unit;
    const std::string part = unit.substr(10, unit.size() - 10 - std::string("-0123456789abcdef.timer").size());
    EXPECT_EQ(escapeForUnitName(reminder.tag).compare(0, part.size(), part), 0) << part;
    EXPECT_EQ(part.size() % 13, 0u) << "whole characters only: " << part;
}

struct ForeignUnitCase {
    const char* name;
    std::string unit;
};

class ForeignUnits : public ::testing::TestWithParam<ForeignUnitCase>
{};

TEST_P(ForeignUnits, AreNeverTakenForTheGamesTimers)
{
    EXPECT_FALSE(isReminderTimerUnit(GetParam().unit));
}

INSTANTIATE_TEST_SUITE_P(
    Names, ForeignUnits,
    ::testing::Values(ForeignUnitCase{"empty", ""}, ForeignUnitCase{"another_service", "dbus.service"},
                      ForeignUnitCase{"another_timer", "backup.timer"},
                      ForeignUnitCase{"the_games_service", "zephyrgap-a-1.service"},
                      ForeignUnitCase{"prefix_only", "zephyrgap-.timer"}, ForeignUnitCase{"an_option", "--all"},
                      ForeignUnitCase{"a_space", "zephyrgap-a b.timer"},
                      ForeignUnitCase{"a_slash", "zephyrgap-a/b.timer"},
                      ForeignUnitCase{"too_long", "zephyrgap-" + std::string(250, 'a') + ".timer"}),
    zgtest::RowName());

// Daily events are local wall-clock times; the zone is the tests' own choice.
class CalendarEvents : public ::testing::Test
{
protected:
    CalendarEvents() { tzset(); }
    ~CalendarEvents() override
    {
        _zone.reset();
        tzset();
    }

    std::unique_ptr<zgtest::ScopedEnvironment> _zone =
        std::make_unique<zgtest::ScopedEnvironment>("TZ", "Europe/Berlin");
};

TEST_F(CalendarEvents, AOneShotReminderFiresAtItsFireDateInUtc)
{
    // 2026-12-13 21:00:00 in Japan.
    EXPECT_EQ(reminderCalendarEvents(1797163200, false, "Europe/Berlin"),
              std::vector<std::string>{"2026-12-13 12:00:00 UTC"});
}

struct DailyCase {
    const char* name;
    int64_t fireDate;
    std::string zone;
    std::vector<std::string> events;
};

class DailyEvents : public CalendarEvents, public ::testing::WithParamInterface<DailyCase>
{};

TEST_P(DailyEvents, StartOnTheFireDateAndRepeatAtItsLocalTimeEveryDayAfter)
{
    EXPECT_EQ(reminderCalendarEvents(GetParam().fireDate, true, GetParam().zone), GetParam().events);
}

INSTANTIATE_TEST_SUITE_P(Days, DailyEvents,
                         ::testing::Values(
                             // December: no rest of the year beyond the month.
                             DailyCase{"in_december",
                                       1797192000,
                                       "Europe/Berlin",
                                       {"2026-12-13..31 21:00:00 Europe/Berlin", "2027/1-*-* 21:00:00 Europe/Berlin"}},
                             // February of a leap year ends on the 29th; an event naming the 30th would never elapse.
                             DailyCase{"leap_february",
                                       1833780600,
                                       "Europe/Berlin",
                                       {"2028-02-10..29 08:30:00 Europe/Berlin", "2028-03..12-* 08:30:00 Europe/Berlin",
                                        "2029/1-*-* 08:30:00 Europe/Berlin"}},
                             // A zone the manager would not know is left out: its own local time applies.
                             DailyCase{
                                 "zone_left_out", 1797192000, "", {"2026-12-13..31 21:00:00", "2027/1-*-* 21:00:00"}}),
                         zgtest::RowName());

// "%" stays as it is everywhere: the manager expands specifiers in unit files
// only, never in the settings of a transient unit, and writes the file it keeps
// for one with every "%" doubled itself. A "%%" here would reach notify-send
// and the data folder's test as "%%".
TEST(StartTimerArguments, AreOneListWithTheReminderShownLiterallyByNotifySend)
{
    Reminder reminder;
    reminder.fireDate = 1797163200;
    reminder.body = "$HOME ${USER} $(id) %h \"q\" -n";
    const std::vector<std::string> expected = {
        "systemd-run",
        "--user",
        "--quiet",
        "--collect",
        "--unit=zephyrgap-0011",
        "--description=Zephyrgap reminder",
        "--timer-property=AccuracySec=1s",
        "--property=ConditionPathIsDirectory=/data/zephyr gap %h%%/",
        "--on-calendar=2026-12-13 12:00:00 UTC",
        "--",
        "notify-send",
        "--app-name=Zephyrgap",
        "--icon=/res/%h/Icon@2x.png",
        "--",
        "Zephyrgap",
        // The manager would put its environment in place of "$..."; "$$" is its literal "$".
        "$$HOME $${USER} $$(id) %h \"q\" -n",
    };
    EXPECT_EQ(
        startTimerArguments(reminder, "zephyrgap-0011.timer", {"/data/zephyr gap %h%%/", "/res/%h/Icon@2x.png", ""}),
        expected);
}

TEST(StopTimersArguments, NameEveryTimerAfterTheEndOfOptions)
{
    EXPECT_EQ(
        stopTimersArguments({"zephyrgap-a-1.timer", "zephyrgap-2.timer"}),
        (std::vector<std::string>{"systemctl", "--user", "stop", "--", "zephyrgap-a-1.timer", "zephyrgap-2.timer"}));
}

}  // namespace
