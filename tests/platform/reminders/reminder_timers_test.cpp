// Reminders handed to the user's service manager, through the bridge the game
// calls: the command lines the manager gets (seen by stand-ins on PATH), the
// schedule the game keeps beside them, and what happens where no manager answers.
#include "platform/bridge/CommonFunction.h"
#include "platform/desktop/ChildProgram.h"
#include "platform/reminders/NotificationManager.h"
#include "platform/reminders/ReminderTimers.h"
#include "platform/reminders/SystemReminders.h"
#include "tests/platform/reminders/StandInPrograms.h"
#include "tests/support/AppFixture.h"
#include "tests/support/RowName.h"

#include "engine/base/UserDefault.h"
#include "engine/cocos2d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

namespace {

// 2026-12-13 11:13:47 UTC, 20:13:47 in Japan.
const long kNow = 1797160427;

using Calls = std::vector<std::vector<std::string>>;

class HandedReminders : public ::testing::Test
{
protected:
    HandedReminders()
    {
        cocos2d::WallClock::setFixedTime(kNow);
        ReminderTimers::setHanding(true);
    }
    ~HandedReminders() override
    {
        waitForChildPrograms();
        ReminderTimers::setHanding(false);
        cocos2d::WallClock::reset();
    }

    CommonFunction* bridge() { return CommonFunction::getInstance(); }
    // Reads the same store the bridge writes, through systemReminderStore, not a private instance.
    std::vector<Reminder> stored() const { return systemReminderStore().reminders(); }

    // The "--unit=NAME" of a systemd-run call, as the timer's unit name.
    static std::string unitOf(const std::vector<std::string>& start)
    {
        // Only the first "--unit=" argument counts. ".timer" is appended because the option names
        // the unit without that suffix. Without the option the result is empty.
        for (const std::string& argument : start)
            if (argument.rfind("--unit=", 0) == 0)
                return argument.substr(7) + ".timer";
        return std::string();
    }

    // The first systemctl call is the manager probe ("--user show --property=Version"), so
    // everything after it is a stop. This assumes the probe was made.
    Calls stopsAfterTheProbe() const
    {
        const Calls all = programs.callsOf("systemctl");
        return Calls(all.begin() + 1, all.end());
    }

    zgtest::TempGameFolder folder;
    zgtest::ClearedPlatformConfig config;
    zgtest::StandInPrograms programs;
};

struct TagCase {
    const char* name;
    const char* tag;
    std::string escaped;  // as systemd-escape writes it
};

class HandedTags : public HandedReminders, public ::testing::WithParamInterface<TagCase>
{};

TEST_P(HandedTags, BecomeATimerOfTheGamesNamingThatShowsTheBody)
{
    const std::string body = "帮Zephyrgap吧。 $HOME";
    // 47 minutes aligned from 20:13:47 in Japan gives 21:00:00, which the listing at the end
    // checks. The last two arguments ask for a daily repeat.
    bridge()->scheduleLocalNotification(body.c_str(), GetParam().tag, 47, 0, true, 1440);
    // Waiting lets every child finish and record its call before the calls are read.
    waitForChildPrograms();

    const Calls probes = programs.callsOf("systemctl");
    ASSERT_EQ(probes.size(), 1u);
    EXPECT_EQ(probes[0], (std::vector<std::string>{"--user", "show", "--property=Version"}));
    const Calls starts = programs.callsOf("systemd-run");
    ASSERT_EQ(starts.size(), 1u);
    const std::vector<std::string>& start = starts[0];

    const std::string unit = unitOf(start);
    const std::string named = "zephyrgap-" + (GetParam().tag ? GetParam().escaped + "-" : "");
    ASSERT_EQ(unit.compare(0, named.size(), named), 0) << unit;
    // The unit name ends in 16 lowercase hex digits and ".timer" (6 characters). For the untagged
    // row, named is just "zephyrgap-", and the suffix is everything between that and ".timer".
    const std::string suffix = unit.substr(named.size(), unit.size() - named.size() - 6);
    EXPECT_EQ(suffix.size(), 16u) << unit;
    EXPECT_EQ(suffix.find_first_not_of("0123456789abcdef"), std::string::npos) << unit;

    // 21:00:00 in Japan, every day: the test's time zone is the machine's.
    EXPECT_NE(std::find(start.begin(), start.end(), "--user"), start.end());
    EXPECT_NE(std::find(start.begin(), start.end(),
                        "--property=ConditionPathIsDirectory=" + cocos2d::FileUtils::getInstance()->getWritablePath()),
              start.end());
    // find stops at the first "--", which ends systemd-run's own options. notify-send's own "--"
    // comes later in the command.
    const auto command = std::find(start.begin(), start.end(), "--");
    ASSERT_NE(command, start.end());
    const std::vector<std::string> shown(command + 1, start.end());
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown.front(), "notify-send");
    EXPECT_EQ(shown[shown.size() - 2], "Zephyrgap");
    // The manager would expand "$HOME" itself, so the body reaches it with each "$" doubled.
    EXPECT_EQ(shown.back(), "帮Zephyrgap吧。 $$HOME");

    const std::vector<Reminder> kept = stored();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].timer, unit);
    // The stored boot must match this boot, which later tells delivery whether the timer still
    // exists.
    EXPECT_EQ(kept[0].timerBoot, ReminderTimers::thisBoot());
    EXPECT_EQ(bridge()->getLocalNotificationsText(), " 2026-12-13 21:00:00 Asia/Tokyo \n " + body + " \n");
}

INSTANTIATE_TEST_SUITE_P(
    Tags, HandedTags,
    ::testing::Values(TagCase{"daily", "DAILY_2100", "DAILY_2100"},
                      TagCase{"quotes_and_spaces", "it's \"a\" tag", "it\\x27s\\x20\\x22a\\x22\\x20tag"},
                      TagCase{"slashes", "../../etc/x", "\\x2e.-..-etc-x"},
                      TagCase{"command_substitution", "$(touch /tmp/zg_owned)",
                              "\\x24\\x28touch\\x20-tmp-zg_owned\\x29"},
                      TagCase{"unicode", "勇者_ABSOLUTE", "\\xe5\\x8b\\x87\\xe8\\x80\\x85_ABSOLUTE"},
                      TagCase{"untagged", nullptr, ""}),
    zgtest::RowName());

struct CancelCase {
    const char* name;
    const char* cancelTag;  // null: the background's clearing
    std::vector<std::string> stopped;
    std::vector<std::string> left;
};

class HandedCancels : public HandedReminders, public ::testing::WithParamInterface<CancelCase>
{};

TEST_P(HandedCancels, StopTheMatchingTimersWithTheirEntries)
{
    // Maps each reminder's body to the timer unit of its own start. Waiting inside the loop makes
    // .back() this reminder's call.
    std::map<std::string, std::string> timerOf;
    // Each reminder's text names its tag; "untagged" has none.
    for (const char* body : {"DAILY_2100", "MY_ABSOLUTE_ONE", "ABSOLUTE", "untagged"}) {
        // Each body doubles as its tag; "untagged" is scheduled with a null tag.
        bridge()->scheduleLocalNotification(body, std::string(body) == "untagged" ? nullptr : body, 60, 0, true, 1440);
        waitForChildPrograms();
        timerOf[body] = unitOf(programs.callsOf("systemd-run").back());
    }
    if (GetParam().cancelTag)
        bridge()->cancelLocalNotification(GetParam().cancelTag);
    else
        bridge()->cancelNonAbsoluteNotifications();
    waitForChildPrograms();

    Calls expected;
    // When nothing matches, no stop call is made at all. Otherwise a single stop names every
    // matching timer, in scheduling order.
    if (!GetParam().stopped.empty()) {
        expected.push_back({"--user", "stop", "--"});
        for (const std::string& tag : GetParam().stopped)
            expected.back().push_back(timerOf[tag]);
    }
    EXPECT_EQ(stopsAfterTheProbe(), expected);
    std::vector<std::string> left;
    for (const Reminder& reminder : stored())
        left.push_back(reminder.body);
    EXPECT_EQ(left, GetParam().left);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HandedCancels,
    ::testing::Values(
        CancelCase{"background_clearing", nullptr, {"DAILY_2100", "untagged"}, {"MY_ABSOLUTE_ONE", "ABSOLUTE"}},
        CancelCase{"equal_tag", "DAILY_2100", {"DAILY_2100"}, {"MY_ABSOLUTE_ONE", "ABSOLUTE", "untagged"}},
        CancelCase{"equal_absolute_tag", "ABSOLUTE", {"ABSOLUTE"}, {"DAILY_2100", "MY_ABSOLUTE_ONE", "untagged"}},
        CancelCase{"part_of_a_tag", "DAILY", {}, {"DAILY_2100", "MY_ABSOLUTE_ONE", "ABSOLUTE", "untagged"}}),
    zgtest::RowName());

TEST_F(HandedReminders, TheNextBackgroundReplacesTheDailyTimer)
{
    // Three rounds of clearing and scheduling, with no wait in between. Each clearing stops only
    // the timer scheduled before it, so the third timer stays and is the one stored.
    for (int round = 0; round < 3; ++round) {
        bridge()->cancelNonAbsoluteNotifications();
        bridge()->scheduleLocalNotification("daily", "DAILY_2100", 47, 0, true, 1440);
    }
    waitForChildPrograms();
    const Calls starts = programs.callsOf("systemd-run");
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_EQ(stopsAfterTheProbe(),
              (Calls{{"--user", "stop", "--", unitOf(starts[0])}, {"--user", "stop", "--", unitOf(starts[1])}}));
    const std::vector<Reminder> kept = stored();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].timer, unitOf(starts[2]));
}

TEST_F(HandedReminders, WithoutAManagerTheScheduleAloneKeepsThemAndTheLogSaysSoOnce)
{
    // A failing systemctl makes the manager probe fail.
    programs.makeFail("systemctl");
    ::testing::internal::CaptureStderr();
    bridge()->scheduleLocalNotification("one", "DAILY_2100", 47, 0, true, 1440);
    bridge()->scheduleLocalNotification("two", "ONCE", 47, 0, false, 0);
    waitForChildPrograms();
    const std::string log = ::testing::internal::GetCapturedStderr();

    // Two schedule calls still make only one probe, so the failed answer is remembered for the
    // run.
    EXPECT_EQ(programs.callsOf("systemctl").size(), 1u) << "the manager is asked once";
    EXPECT_TRUE(programs.callsOf("systemd-run").empty());
    const std::string said = "no user service manager answers";
    const std::size_t first = log.find(said);
    ASSERT_NE(first, std::string::npos) << log;
    EXPECT_EQ(log.find(said, first + 1), std::string::npos) << log;
    const std::vector<Reminder> kept = stored();
    ASSERT_EQ(kept.size(), 2u);
    // Both reminders are kept without a timer name and stay in the game's own schedule.
    EXPECT_EQ(kept[0].timer, "");
    EXPECT_EQ(kept[1].timer, "");
}

TEST_F(HandedReminders, ARunThatDoesNotHandThemOverAsksNoManager)
{
    // Turning handing off after construction is enough: neither the schedule nor the clearing
    // calls any program, not even the probe.
    ReminderTimers::setHanding(false);
    bridge()->scheduleLocalNotification("one", "DAILY_2100", 47, 0, true, 1440);
    bridge()->cancelNonAbsoluteNotifications();
    waitForChildPrograms();
    EXPECT_EQ(programs.calls(), Calls());
}

TEST_F(HandedReminders, ARefusedTimerLeavesTheReminderForTheNextStart)
{
    // Only the timer start fails here. The probe still succeeds, but the reminder is left stored
    // without a timer.
    programs.makeFail("systemd-run");
    bridge()->scheduleLocalNotification("one", "DAILY_2100", 47, 0, true, 1440);
    waitForChildPrograms();
    const std::vector<Reminder> kept = stored();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].timer, "");
}

// A manager stuck on its bus holds neither the move to the background nor the
// schedule: the reminder is kept at once with its timer's name, and the
// manager's answer is written beside it when it comes.
TEST_F(HandedReminders, AManagerThatDoesNotAnswerHoldsNoCallAndItsAnswerIsKeptWhenItComes)
{
    programs.hold("systemctl");
    programs.hold("systemd-run");
    bridge()->cancelNonAbsoluteNotifications();
    bridge()->scheduleLocalNotification("daily", "DAILY_2100", 47, 0, true, 1440);

    std::vector<Reminder> kept = stored();
    ASSERT_EQ(kept.size(), 1u);
    // The timer name is chosen and stored before systemd-run has answered.
    EXPECT_TRUE(kept[0].timer.rfind("zephyrgap-DAILY_2100-", 0) == 0) << kept[0].timer;
    EXPECT_EQ(kept[0].timerBoot, "") << "no manager has answered yet";

    programs.release("systemctl");
    programs.release("systemd-run");
    waitForChildPrograms();
    kept = stored();
    ASSERT_EQ(kept.size(), 1u);
    ASSERT_EQ(programs.callsOf("systemd-run").size(), 1u);
    EXPECT_EQ(kept[0].timer, unitOf(programs.callsOf("systemd-run")[0]));
    EXPECT_EQ(kept[0].timerBoot, ReminderTimers::thisBoot());
}

struct GoneWhileMadeCase {
    const char* name;
    bool cancelled;  // else the schedule's file was taken away
};

class TimerOfAGoneReminder : public HandedReminders, public ::testing::WithParamInterface<GoneWhileMadeCase>
{};

TEST_P(TimerOfAGoneReminder, IsStoppedOnceTheManagerHasMadeIt)
{
    // With systemd-run held, the reminder is stored with its chosen unit name. It is then
    // cancelled, or its store file removed, before the manager has made the timer.
    programs.hold("systemd-run");
    bridge()->scheduleLocalNotification("daily", "DAILY_2100", 47, 0, true, 1440);
    const std::string unit = stored().at(0).timer;
    if (GetParam().cancelled)
        bridge()->cancelNonAbsoluteNotifications();
    else
        std::filesystem::remove(systemReminderStore().path());
    programs.release("systemd-run");
    waitForChildPrograms();

    // Exactly one stop, naming that unit, is recorded once systemd-run is released.
    EXPECT_EQ(stopsAfterTheProbe(), (Calls{{"--user", "stop", "--", unit}}));
    EXPECT_TRUE(stored().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, TimerOfAGoneReminder,
                         ::testing::Values(GoneWhileMadeCase{"cancelled", true},
                                           GoneWhileMadeCase{"schedule_taken_away", false}),
                         zgtest::RowName());

// Due reminders of a long absence (or of a hand-edited schedule) are shown a
// few at a time, by a notify-send that holds nothing while it hangs.
TEST_F(HandedReminders, AFewDueRemindersAreShownAndTheRestCounted)
{
    // DISPLAY is set only for this test and restored when display goes out of scope.
    zgtest::ScopedEnvironment display("DISPLAY", ":97");
    // Ten untagged reminders without timers, all due, from kNow-60 to kNow-51.
    for (int i = 0; i < 10; ++i) {
        Reminder due;
        due.fireDate = kNow - 60 + i;
        due.body = "due " + std::to_string(i);
        systemReminderStore().add(due);
    }
    programs.hold("notify-send");
    ::testing::internal::CaptureStderr();
    // notify-send is held, yet this returns, and the store is already empty when read.
    deliverDueReminders();
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(stored().empty());
    EXPECT_NE(log.find("due: due 2\n"), std::string::npos) << log;
    EXPECT_EQ(log.find("due: due 3"), std::string::npos) << log;
    // Three are shown, and the other seven of the ten are only counted in the log.
    EXPECT_NE(log.find("7 more due reminder(s) not shown"), std::string::npos) << log;

    programs.release("notify-send");
    waitForChildPrograms();
    std::vector<std::string> shown;
    for (const std::vector<std::string>& call : programs.callsOf("notify-send"))
        shown.push_back(call.back());
    // The body is notify-send's last argument, and the three calls come in fire-date order.
    EXPECT_EQ(shown, (std::vector<std::string>{"due 0", "due 1", "due 2"}));
}

TEST_F(HandedReminders, AOneShotAlreadyDueIsNotHandedOver)
{
    // Aligned to the start of this minute: 47 seconds ago, a time the manager would never reach.
    bridge()->scheduleLocalNotification("now", "ONCE", 0, 0, true, 0);
    waitForChildPrograms();
    EXPECT_TRUE(programs.callsOf("systemd-run").empty());
    // The reminder stays in the store without a start call.
    ASSERT_EQ(stored().size(), 1u);
}

TEST_F(HandedReminders, AReminderTheManagerShowedIsNotShownAgainAtTheNextStart)
{
    zgtest::ScopedEnvironment display("DISPLAY", ":97");
    bridge()->scheduleLocalNotification("by the manager", "DAILY_2100", 47, 0, true, 1440);
    waitForChildPrograms();
    // The second reminder gets no timer because its start fails.
    programs.makeFail("systemd-run");
    bridge()->scheduleLocalNotification("by the game", "ONCE", 47, 0, false, 0);
    waitForChildPrograms();

    // An hour on, both 21:00:00 reminders are due.
    cocos2d::WallClock::setFixedTime(kNow + 3600);
    deliverDueReminders();
    waitForChildPrograms();
    const Calls shown = programs.callsOf("notify-send");
    ASSERT_EQ(shown.size(), 1u);
    // Only the reminder without a timer is shown by the game; the manager's timer covers the
    // other.
    EXPECT_EQ(shown[0].back(), "by the game");
    // The daily one moved on to tomorrow, its timer with it.
    const std::vector<Reminder> kept = stored();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].body, "by the manager");
    EXPECT_FALSE(kept[0].timer.empty());
}

TEST_F(HandedReminders, AReminderWhoseTimerWentWithAnEarlierBootIsShownAtTheNextStart)
{
    zgtest::ScopedEnvironment display("DISPLAY", ":97");
    Reminder before;
    before.fireDate = kNow + 60;
    before.body = "from before the reboot";
    before.timer = "zephyrgap-ONCE-0123456789abcdef.timer";
    // This boot differs from the one the fixture's manager reports, so the stored timer counts as
    // gone.
    before.timerBoot = "an earlier boot";
    systemReminderStore().add(before);

    cocos2d::WallClock::setFixedTime(kNow + 3600);
    // At kNow + 3600 the reminder, due at kNow + 60, is shown by the game itself.
    deliverDueReminders();
    waitForChildPrograms();
    const Calls shown = programs.callsOf("notify-send");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].back(), "from before the reboot");
}

TEST_F(HandedReminders, ATimerNameTheGameDidNotGiveIsNeverStopped)
{
    Reminder edited;
    edited.fireDate = kNow + 60;
    edited.body = "edited by hand";
    // The stored timer name does not have the game's timer form, so it is never passed to
    // systemctl.
    edited.timer = "dbus.service";
    systemReminderStore().add(edited);
    bridge()->cancelNonAbsoluteNotifications();
    waitForChildPrograms();
    // No program is called at all, not even the probe, yet the entry is still removed from the
    // schedule.
    EXPECT_EQ(programs.calls(), Calls());
    EXPECT_TRUE(stored().empty());
}

struct SettingCase {
    const char* name;
    int stored;  // -1: never written
    std::size_t timers;
};

class HandedSetting : public HandedReminders, public ::testing::WithParamInterface<SettingCase>
{};

TEST_P(HandedSetting, RemindersOffHandsNothingOver)
{
    if (GetParam().stored >= 0)
        cocos2d::UserDefault::getInstance()->setBoolForKey("KEY_NOTIF", GetParam().stored == 1);
    NotificationManager reminders(cocos2d::UserDefault::getInstance());
    reminders.cancelNotifications();
    reminders.schedule("text", "DAILY_2100", 60, 0, true, 1440);
    waitForChildPrograms();
    // A missing setting hands one timer over; "off" hands over none.
    EXPECT_EQ(programs.callsOf("systemd-run").size(), GetParam().timers);
}

INSTANTIATE_TEST_SUITE_P(Cases, HandedSetting,
                         ::testing::Values(SettingCase{"missing", -1, 1}, SettingCase{"off", 0, 0}), zgtest::RowName());

}  // namespace
