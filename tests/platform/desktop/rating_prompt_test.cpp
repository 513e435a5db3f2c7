#include "platform/desktop/RatingPrompt.h"

#include <gtest/gtest.h>

namespace {

const int64_t kDay = 86400;
const int64_t kNow = 1797160427;

RatingPromptSettings launchSettings()
{
    RatingPromptSettings settings;
    settings.daysUntilPrompt = 0;
    settings.usesUntilPrompt = 10;
    settings.eventsUntilPrompt = -1;
    settings.daysBeforeReminding = 1;
    return settings;
}

struct DueCase {
    const char* name;
    RatingCounters counters;
    bool due;
};

class RatingPromptDue : public ::testing::TestWithParam<DueCase>
{};

TEST_P(RatingPromptDue, AfterTenUsesAndADayAfterLater)
{
    EXPECT_EQ(ratingPromptDue(GetParam().counters, launchSettings(), kNow), GetParam().due);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RatingPromptDue,
    ::testing::Values(DueCase{"nine_uses", {kNow - kDay, 9, 0, 0, false, false}, false},
                      DueCase{"ten_uses", {kNow - kDay, 10, 0, 0, false, false}, true},
                      DueCase{"ten_uses_first_day", {kNow, 10, 0, 0, false, false}, true},
                      DueCase{"never_used", {0, 10, 0, 0, false, false}, false},
                      DueCase{"rated", {kNow - kDay, 50, 0, 0, false, true}, false},
                      DueCase{"declined", {kNow - kDay, 50, 0, 0, true, false}, false},
                      DueCase{"later_an_hour_ago", {kNow - 5 * kDay, 50, 0, kNow - 3600, false, false}, false},
                      DueCase{"later_a_day_ago", {kNow - 5 * kDay, 50, 0, kNow - kDay, false, false}, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
