/*
 * Checks the daily reminder's two helpers: the minutes from a UTC instant to the next 21:00 in
 * Japan, and the reminder text picked by a draw.
 */
#include "game/app/DailyReminder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// One row: the Japan wall time, used only for the row's name and failure message, then the UTC
// instant passed in and the minutes expected.
struct MinutesCase {
    const char* japanTime;
    std::time_t utc;
    int minutes;
};

class DailyReminderMinutes : public ::testing::TestWithParam<MinutesCase>
{};

TEST_P(DailyReminderMinutes, CountToTheNextNinePmInJapan)
{
    EXPECT_EQ(minutesUntilDailyReminder(GetParam().utc), GetParam().minutes) << GetParam().japanTime;
}

// Japan is UTC + 9: 2026-12-13 11:59:30 UTC is 20:59:30 in Japan.
const std::time_t kNoonUtc = 1797163200;  // 2026-12-13 12:00:00 UTC, 21:00 in Japan

// Worked rows: 21:30 is 30 minutes past, so 1440 - 30 = 1410; 03:15 leaves 17h45m, 1065; a
// part-minute before 21:00 still counts as one minute, and 21:00 itself counts a full day, not
// zero.
INSTANTIATE_TEST_SUITE_P(Cases, DailyReminderMinutes,
                         ::testing::Values(MinutesCase{"20:59", kNoonUtc - 60, 1},
                                           MinutesCase{"20:59:59", kNoonUtc - 1, 1},
                                           MinutesCase{"21:00", kNoonUtc, 1440},
                                           MinutesCase{"21:30", kNoonUtc + 30 * 60, 1410},
                                           MinutesCase{"03:15", kNoonUtc + (6 * 60 + 15) * 60, 1065},
                                           MinutesCase{"00:00", kNoonUtc + 3 * 3600, 1260},
                                           MinutesCase{"23:59", kNoonUtc + 3 * 3600 - 60, 1261}),
                         [](const auto& info) {
                             // gtest row names take only letters, digits and underscores, so
                             // "20:59" becomes "at20_59".
                             std::string name = std::string("at") + info.param.japanTime;
                             std::replace(name.begin(), name.end(), ':', '_');
                             return name;
                         });

TEST(DailyReminderText, AlternatesWithTheDraw)
{
    // Draws 1 and 7 are expected to give the same text, and draw 0 the other one.
    EXPECT_STREQ(dailyReminderText(0), "帮Zephyrgap吧。");
    EXPECT_STREQ(dailyReminderText(1), "勇者「快点改名吧。」");
    EXPECT_STREQ(dailyReminderText(7), "勇者「快点改名吧。」");
}

}  // namespace
