// Offline earnings under clock tricks and damaged saved times: each stretch of
// wall-clock time pays at most once, a saved time that cannot be read pays
// nothing, and no jump of the clock overflows. Played in tower 0 at floor 1,
// where a minute pays 3 coins and the longest absence (360 minutes) 1080.
#include "game/state/GameData.h"
#include "game/state/SaveKeys.h"
#include "game/support/DataManager.h"

#include "engine/base/WallClock.h"
#include "tests/support/FixedWallClock.h"
#include "tests/support/TempStore.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using cocos2d::WallClock;

constexpr int64_t left = 1700000000;
constexpr int64_t sixHours = 21600;
constexpr std::time_t latestTime = std::numeric_limits<std::time_t>::max();
constexpr std::time_t earliestTime = std::numeric_limits<std::time_t>::min();

enum class Step {
    SetClock,    // the wall clock reads left + value
    SetClockTo,  // the wall clock reads value
    Jump,        // the clock jumps by value, as a script's "clock" does
    Return,      // back to the foreground: load, recalculate, earnings, and the player takes them
    EarnAgain,   // the earnings asked for again without a load in between
    Save,        // the periodic save
};

struct ClockStep {
    Step step;
    int64_t value = 0;
};

struct ClockCase {
    const char* name;
    const char* savedTime;
    std::vector<ClockStep> steps;
    const char* paid;
};

class ClockRule : public testing::TestWithParam<ClockCase>
{};

TEST_P(ClockRule, PaysEachStretchOfTimeAtMostOnce)
{
    const ClockCase& c = GetParam();
    TempStore store;
    FixedWallClock clock(left);
    DataManager::saveData(OP_FINISHED_KEY, true);
    DataManager::saveData(TU_FINISHED_KEY, true);
    DataManager::encryptAndSave(LAST_SAVE_TIME_KEY, c.savedTime);
    GameData data;
    data.load();
    HugeNumber paid;
    for (const ClockStep& s : c.steps) {
        switch (s.step) {
        case Step::SetClock: clock.set(left + s.value); break;
        case Step::SetClockTo: clock.set(s.value); break;
        case Step::Jump: WallClock::advance(s.value); break;
        case Step::Save: data.save(); break;
        case Step::Return:
            data.load();
            data.recalculate();
            data.calcOfflineCoins();
            paid += data.offlineCoin;
            data.payOfflineCoin();
            break;
        case Step::EarnAgain:
            data.calcOfflineCoins();
            paid += data.offlineCoin;
            data.payOfflineCoin();
            break;
        }
    }
    EXPECT_EQ(paid.toString(), c.paid);
    // The saved time is always one the clock has shown, never a wrapped one.
    EXPECT_EQ(DataManager::loadAndDecrypt(LAST_SAVE_TIME_KEY).find('-'), std::string::npos);
}

const std::string leftText = std::to_string(left);

const ClockCase clockCases[] = {
    {"ForwardCollectBackThreeTimes",
     leftText.c_str(),
     {{Step::SetClock, sixHours},
      {Step::Return},
      {Step::SetClock, 60},
      {Step::Save},
      {Step::SetClock, sixHours},
      {Step::Return},
      {Step::SetClock, 60},
      {Step::Save},
      {Step::SetClock, sixHours},
      {Step::Return}},
     "1080"},
    // Time before the latest seen never pays; time after it does, once.
    {"BackThenForwardPaysOnlyTheNewTime",
     leftText.c_str(),
     {{Step::SetClock, -50000}, {Step::Return}, {Step::Save}, {Step::SetClock, 1800}, {Step::Return}, {Step::Return}},
     "90"},
    {"AskingTwiceWithoutALoadPaysOnce",
     leftText.c_str(),
     {{Step::SetClock, 3600}, {Step::Return}, {Step::EarnAgain}, {Step::EarnAgain}},
     "180"},
    {"GarbageSavedTime", "garbage", {{Step::SetClock, 36000}, {Step::Return}}, "0"},
    {"ZeroSavedTime", "0", {{Step::SetClock, 36000}, {Step::Return}}, "0"},
    {"EmptySavedTime", "", {{Step::SetClock, 36000}, {Step::Return}}, "0"},
    {"SignedSavedTime", "-9223372036854775808", {{Step::SetClock, 36000}, {Step::Return}}, "0"},
    {"SavedTimeWithTrailingText", "1700000000x", {{Step::SetClock, 36000}, {Step::Return}}, "0"},
    {"SavedTimeTooLongToRead", "99999999999999999999", {{Step::SetClock, 36000}, {Step::Return}}, "0"},
    // A readable time after every clock: nothing pays until the clock passes it.
    {"LatestPossibleSavedTime",
     "9223372036854775807",
     {{Step::SetClock, 36000}, {Step::Return}, {Step::Save}, {Step::SetClockTo, latestTime}, {Step::Return}},
     "0"},
    // After "unreadable means now", only time from the load on pays.
    {"GarbageThenAnHourAway", "x", {{Step::Save}, {Step::SetClock, 3600}, {Step::Return}}, "180"},
    {"ClockAtItsLatest", leftText.c_str(), {{Step::SetClockTo, latestTime}, {Step::Return}, {Step::Return}}, "1080"},
    {"ClockAtItsEarliest", leftText.c_str(), {{Step::SetClockTo, earliestTime}, {Step::Return}}, "0"},
    // Jumps of 2^63 - 1 seconds each way stop at the ends of the clock.
    {"JumpsOfTwoToTheSixtyThree",
     leftText.c_str(),
     {{Step::Jump, std::numeric_limits<long>::max()},
      {Step::Return},
      {Step::Jump, std::numeric_limits<long>::max()},
      {Step::Return},
      {Step::Jump, std::numeric_limits<long>::min()},
      {Step::Return},
      {Step::Jump, std::numeric_limits<long>::min()},
      {Step::Save},
      {Step::Return}},
     "1080"},
};

INSTANTIATE_TEST_SUITE_P(Clock, ClockRule, testing::ValuesIn(clockCases),
                         [](const testing::TestParamInfo<ClockCase>& info) { return std::string(info.param.name); });

}  // namespace
