/*
 * Tests two parts of the rating prompt. ratingPromptDue is checked as a pure function of counters,
 * settings and a fixed time. RatingPrompt is checked for when it writes its counters file: a
 * launch counts a use at once, but the file only appears once FirstFrame marks the first frame
 * over, or once the run ends before that. The tests drive FirstFrame's begin, end, runEnded and
 * afterLastFrame by hand in that order.
 */
#include "platform/desktop/RatingPrompt.h"

#include "engine/base/FirstFrame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

// kDay is a day in seconds. kNow is a fixed time, so every case gives the same answer on every
// run.
const int64_t kDay = 86400;
const int64_t kNow = 1797160427;

// The prompt needs no waiting days and ten uses, and asks again a day after "later"; the cases
// below are due with zero events under these settings.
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

// nine_uses has fewer than the 10 uses and is not due. ten_uses_first_day is due because
// daysUntilPrompt is 0. never_used has a first-use time of 0 and is not due. later_an_hour_ago is
// 3600 seconds into a one-day wait and is not due. later_a_day_ago has waited the full kDay and is
// due.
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

// A launch's use is counted at once and written once the first frame is
// over; a run that ends before then still writes it, after its last frame.
struct LaunchCase {
    const char* name;
    // Ends the first frame in the way the row describes, after the use has been counted.
    void (*frameEnds)();
};

void PrintTo(const LaunchCase& row, std::ostream* out)
{
    *out << row.name;
}

// The file is named with the process id in the temp folder, so separate test processes never share
// it. SetUp deletes any leftover file, so the first check starts with no file.
class RatingLaunch : public ::testing::TestWithParam<LaunchCase>
{
protected:
    void SetUp() override { std::filesystem::remove(path); }
    // Ends FirstFrame's run in every test, as the RunEndedFirst row does, so the next test's begin
    // does not meet an open run; then the written file is removed.
    void TearDown() override
    {
        cocos2d::FirstFrame::runEnded();
        cocos2d::FirstFrame::afterLastFrame();
        std::filesystem::remove(path);
    }

    const std::string path =
        (std::filesystem::temp_directory_path() / ("rating_launch_" + std::to_string(::getpid()) + ".json")).string();
};

TEST_P(RatingLaunch, IsCountedAtOnceAndWrittenOnlyOnceTheFirstFrameIsOver)
{
    RatingPrompt prompt(path);
    cocos2d::FirstFrame::begin();
    prompt.appLaunched(false);
    EXPECT_FALSE(std::filesystem::exists(path)) << "written before the first frame";
    // The count is already 1 in memory while the file is still absent.
    EXPECT_EQ(prompt.counters().uses, 1);

    GetParam().frameEnds();
    EXPECT_EQ(readRatingCounters(path).uses, 1);
}

TEST_F(RatingLaunch, AForegroundBeforeTheLaunchIsWrittenCountsBothUses)
{
    RatingPrompt prompt(path);
    cocos2d::FirstFrame::begin();
    prompt.appLaunched(false);
    // A foreground during the first frame adds its use to the same pending write, so the one write
    // that end triggers holds 2.
    prompt.appEnteredForeground(false);
    cocos2d::FirstFrame::end();
    EXPECT_EQ(readRatingCounters(path).uses, 2);
}

// There are two ways the launch's write is released: the first frame ends normally, or the run
// ends, followed by its last frame.
INSTANTIATE_TEST_SUITE_P(Ends, RatingLaunch,
                         ::testing::Values(LaunchCase{"FirstFrameOver", [] { cocos2d::FirstFrame::end(); }},
                                           LaunchCase{"RunEndedFirst",
                                                      [] {
                                                          cocos2d::FirstFrame::runEnded();
                                                          cocos2d::FirstFrame::afterLastFrame();
                                                      }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
