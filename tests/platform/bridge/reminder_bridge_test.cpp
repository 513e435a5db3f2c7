// The desktop bridge's reminders: scheduled into the store in the writable
// folder, listed, found and cancelled by tag.
#include "platform/bridge/CommonFunction.h"

#include "platform/reminders/SystemReminders.h"
#include "tests/support/AppFixture.h"

#include "engine/cocos2d.h"

#include <gtest/gtest.h>

namespace {

// 2026-12-13 11:13:47 UTC, 20:13:47 in Japan.
const long kNow = 1797160427;

// Every test sees the clock fixed at kNow, so fire dates are exact. Each test also gets its own
// temporary game folder for the reminder store.
class ReminderBridge : public ::testing::Test
{
protected:
    ReminderBridge() { cocos2d::WallClock::setFixedTime(kNow); }
    ~ReminderBridge() override { cocos2d::WallClock::reset(); }

    CommonFunction* bridge() { return CommonFunction::getInstance(); }

    zgtest::TempGameFolder folder;
};

TEST_F(ReminderBridge, SchedulesAlignedAndExactFireDatesWithBadges)
{
    // The listing expected here is 47 minutes after 20:13:47, which is 21:00:47. With true, the
    // seconds are dropped to give 21:00:00; with false, they are kept.
    bridge()->scheduleLocalNotification("aligned", "DAILY_2100", 47, 0, true, 1440);
    bridge()->scheduleLocalNotification("exact", "ONCE", 47, 0, false, 0);
    EXPECT_EQ(bridge()->getLocalNotificationsText(),
              " 2026-12-13 21:00:00 Asia/Tokyo \n aligned \n 2026-12-13 21:00:47 Asia/Tokyo \n exact \n");
    // The badge shown is one more than the application's at scheduling time (0 after launch).
    const std::vector<Reminder> stored = systemReminderStore().reminders();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].badge, 1);
    EXPECT_EQ(stored[1].badge, 1);
    // The first reminder, scheduled with 1440, repeats daily. The second, scheduled with 0, does
    // not.
    EXPECT_TRUE(stored[0].repeatsDaily);
    EXPECT_FALSE(stored[1].repeatsDaily);
    EXPECT_EQ(stored[0].action, "Open");
}

struct TagCase {
    const char* name;
    const char* cancelTag;  // null: the background's clearing
    const char* hasTag;
    bool hasBefore;
    const char* listingAfter;
};

class ReminderBridgeTags : public ReminderBridge, public ::testing::WithParamInterface<TagCase>
{};

// Each reminder fires 60 minutes after 20:13:47 with its seconds dropped, giving 21:13:00. The
// has-check matches part of a tag ("ABSOLUTE", "DAILY"), but cancelling needs the whole tag.
TEST_P(ReminderBridgeTags, CancelByTheExactTagOrEverythingNotAbsolute)
{
    bridge()->scheduleLocalNotification("daily", "DAILY_2100", 60, 0, true, 1440);
    bridge()->scheduleLocalNotification("kept", "MY_ABSOLUTE_ONE", 60, 0, true, 0);
    bridge()->scheduleLocalNotification("untagged", nullptr, 60, 0, true, 0);

    EXPECT_EQ(bridge()->hasLocalNotification(GetParam().hasTag), GetParam().hasBefore);
    if (GetParam().cancelTag)
        bridge()->cancelLocalNotification(GetParam().cancelTag);
    else
        bridge()->cancelNonAbsoluteNotifications();

    // The expected listing keeps scheduling order and includes only the bodies that listingAfter
    // names.
    std::string listing;
    for (const char* body : {"daily", "kept", "untagged"})
        if (std::string(GetParam().listingAfter).find(body) != std::string::npos)
            listing += std::string(" 2026-12-13 21:13:00 Asia/Tokyo \n ") + body + " \n";
    EXPECT_EQ(bridge()->getLocalNotificationsText(), listing);
}

// The background clearing removes the daily reminder and the untagged one, keeping only the
// reminder whose tag holds ABSOLUTE.
INSTANTIATE_TEST_SUITE_P(Cases, ReminderBridgeTags,
                         ::testing::Values(TagCase{"background_clearing", nullptr, "ABSOLUTE", true, "kept"},
                                           TagCase{"exact_tag", "DAILY_2100", "DAILY_2100", true, "kept untagged"},
                                           TagCase{"part_of_tag_cancels_nothing", "DAILY", "DAILY", true,
                                                   "daily kept untagged"},
                                           TagCase{"unknown_tag", "WEEKLY", "WEEKLY", false, "daily kept untagged"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReminderBridge, TheNextBackgroundReplacesTheDailyReminder)
{
    // Each round clears before scheduling again, so the three rounds leave one daily reminder, not
    // three.
    for (int round = 0; round < 3; ++round) {
        bridge()->cancelNonAbsoluteNotifications();
        bridge()->scheduleLocalNotification("daily", "DAILY_2100", 47, 0, true, 1440);
    }
    EXPECT_EQ(bridge()->getLocalNotificationsText(), " 2026-12-13 21:00:00 Asia/Tokyo \n daily \n");
}

}  // namespace
