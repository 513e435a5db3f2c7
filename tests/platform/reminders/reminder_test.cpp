#include "platform/reminders/Reminder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

// 2026-12-13 20:13:47 UTC
const int64_t kNow = 1797192827;

struct FireDateCase {
    const char* name;
    int64_t now;
    int minutes;
    int seconds;
    bool align;
    int64_t expected;
};

class ReminderFireDates : public ::testing::TestWithParam<FireDateCase>
{};

TEST_P(ReminderFireDates, AreComputedFromNowMinutesAndSeconds)
{
    const FireDateCase& c = GetParam();
    EXPECT_EQ(reminderFireDate(c.now, c.minutes, c.seconds, c.align), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReminderFireDates,
                         ::testing::Values(
                             // 20:13:47 and 47 minutes: 21:00:00 aligned, 21:00:47 exact.
                             FireDateCase{"aligned_to_the_minute", kNow, 47, 0, true, kNow - 47 + 47 * 60},
                             FireDateCase{"not_aligned", kNow, 47, 0, false, kNow + 47 * 60},
                             FireDateCase{"aligned_plus_seconds", kNow, 47, 30, true, kNow - 47 + 47 * 60 + 30},
                             FireDateCase{"not_aligned_plus_seconds", kNow, 0, 90, false, kNow + 90},
                             FireDateCase{"aligned_on_a_whole_minute", kNow - 47, 1440, 0, true, kNow - 47 + 1440 * 60},
                             FireDateCase{"zero_minutes_aligned_is_this_minute", kNow, 0, 0, true, kNow - 47},
                             // The shift is a 32-bit number of seconds: 40,000,000 minutes wrap around.
                             FireDateCase{"shift_wraps_at_32_bits", kNow, 40000000, 0, false,
                                          kNow + static_cast<int32_t>(static_cast<uint32_t>(40000000u * 60u))},
                             // A clock moved to the end of its range: the date stops there instead of wrapping to 1901.
                             FireDateCase{"clock_at_its_end", INT64_MAX, 47, 0, false, INT64_MAX},
                             FireDateCase{"clock_at_its_end_aligned", INT64_MAX, 47, 0, true,
                                          INT64_MAX - INT64_MAX % 60}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReminderListing, GivesTwoLinesPerReminderInTokyoTime)
{
    Reminder first;
    first.fireDate = kNow - 47 + 47 * 60;  // 21:00:00 UTC = 06:00:00 next day in Tokyo
    first.body = "帮Zephyrgap吧。";
    Reminder second;
    second.fireDate = 0;
    second.body = "";
    EXPECT_EQ(reminderListing({first, second}),
              " 2026-12-14 06:00:00 Asia/Tokyo \n 帮Zephyrgap吧。 \n 1970-01-01 09:00:00 Asia/Tokyo \n  \n");
    EXPECT_EQ(reminderListing({}), "");
}

struct TagCase {
    const char* name;
    bool hasTag;
    const char* tag;
    const char* text;
    bool contains;
};

class ReminderTags : public ::testing::TestWithParam<TagCase>
{};

TEST_P(ReminderTags, ContainsIsACaseSensitiveSubstringSearch)
{
    Reminder reminder;
    reminder.hasTag = GetParam().hasTag;
    reminder.tag = GetParam().tag;
    EXPECT_EQ(reminderTagContains(reminder, GetParam().text), GetParam().contains);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReminderTags,
                         ::testing::Values(TagCase{"same", true, "DAILY_2100", "DAILY_2100", true},
                                           TagCase{"part", true, "DAILY_2100", "DAILY", true},
                                           TagCase{"inside", true, "X_ABSOLUTE_Y", "ABSOLUTE", true},
                                           TagCase{"case_differs", true, "absolute", "ABSOLUTE", false},
                                           TagCase{"longer_text", true, "DAILY", "DAILY_2100", false},
                                           TagCase{"no_tag", false, "", "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReminderRepeat, MovesToTheSameWallClockTimeOnALaterDay)
{
    const char* old = std::getenv("TZ");
    const std::string saved = old ? old : "";
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    // 2026-03-28 21:00 CET; summer time starts the next night.
    const int64_t fire = 1774728000;
    int64_t next = 0;
    ASSERT_TRUE(nextDailyFireDate(fire, fire, next));
    EXPECT_EQ(next, fire + 23 * 3600);
    // Long unused: jumps straight to the next day after now.
    int64_t later = 0;
    ASSERT_TRUE(nextDailyFireDate(fire, fire + 400LL * 86400 + 10, later));
    EXPECT_GT(later, fire + 400LL * 86400 + 10);
    EXPECT_LE(later, fire + 401LL * 86400);
    if (old)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

// A clock moved to the end of its range (a script's "clock +9223372036854775807")
// once counted days until the end of time: the daily reminder has no next day there.
TEST(ReminderRepeat, HasNoNextDayPastTheRangeOfTheSchedule)
{
    const int64_t fire = 1774728000;
    int64_t next = 0;
    EXPECT_FALSE(nextDailyFireDate(fire, INT64_MAX, next));
    EXPECT_FALSE(nextDailyFireDate(fire, kLatestFireDate, next));
    EXPECT_FALSE(nextDailyFireDate(-1, fire, next));
    // Before 1970 the first day is the next one.
    ASSERT_TRUE(nextDailyFireDate(fire, INT64_MIN, next));
    EXPECT_EQ(next, fire);
}

}  // namespace
