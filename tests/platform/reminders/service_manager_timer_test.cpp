// A reminder handed to a real user service manager fires at its time and
// leaves no timer behind. Only where one answers (a desktop session); a
// container or a headless machine skips it, saying why.
#include "platform/bridge/CommonFunction.h"
#include "platform/desktop/ChildProgram.h"
#include "platform/reminders/ReminderTimers.h"
#include "platform/reminders/SystemReminders.h"
#include "tests/platform/reminders/StandInPrograms.h"
#include "tests/support/AppFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

bool timerIsLoaded(const std::string& unit)
{
    return runChildProgram({"systemctl", "--user", "--quiet", "is-active", unit}) == 0;
}

// Waits for at most `limit`, as the manager takes its time; never a measure of speed.
template <typename Condition>
bool becomes(Condition condition, std::chrono::seconds limit)
{
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

TEST(ServiceManagerTimer, FiresAtItsTimeAndLeaves)
{
    ReminderTimers::setHanding(true);
    if (!ReminderTimers::managerAnswers()) {
        ReminderTimers::setHanding(false);
        GTEST_SKIP() << "no user service manager answers here (systemctl --user cannot reach one), so no timer can "
                        "be handed over";
    }
    zgtest::TempGameFolder folder;
    // The manager runs the notify-send that systemd-run finds on PATH: this stand-in records its showing.
    zgtest::StandInPrograms programs({"notify-send"});

    CommonFunction::getInstance()->scheduleLocalNotification("in three seconds", "ZG_TEST_ONCE", 0, 3, false, 0);
    waitForChildPrograms();
    ReminderTimers::setHanding(false);
    const std::vector<Reminder> kept = systemReminderStore().reminders();
    ASSERT_EQ(kept.size(), 1u);
    const std::string unit = kept[0].timer;
    ASSERT_FALSE(unit.empty()) << "the manager refused the timer";
    EXPECT_EQ(kept[0].timerBoot, ReminderTimers::thisBoot());
    EXPECT_TRUE(timerIsLoaded(unit));

    const bool shown = becomes([&] { return !programs.callsOf("notify-send").empty(); }, std::chrono::seconds(30));
    const bool gone = becomes([&] { return !timerIsLoaded(unit); }, std::chrono::seconds(10));
    if (!gone)
        runChildProgram({"systemctl", "--user", "stop", "--", unit});
    ASSERT_TRUE(shown) << unit << " did not fire";
    EXPECT_EQ(programs.callsOf("notify-send")[0].back(), "in three seconds");
    EXPECT_TRUE(gone) << unit << " stayed after it fired";
}

}  // namespace
