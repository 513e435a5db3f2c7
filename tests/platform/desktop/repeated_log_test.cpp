// Lines a source says again word for word are counted, not written again,
// until the source's situation changes or the program ends; then each count
// is written once behind its line.
#include "platform/desktop/RepeatedLog.h"
#include "platform/desktop/SystemLog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// One table case: `name` becomes the test name, `saying` makes the log calls, and `written` is the
// exact standard error text expected once every pending count has been written.
struct RepeatRow {
    const char* name;
    std::function<void()> saying;
    const char* written;
};

// Lets gtest print a failing case by its name rather than by the raw bytes of a struct that holds
// a `std::function`.
void PrintTo(const RepeatRow& row, std::ostream* os)
{
    *os << row.name;
}

// Says the same line `times` times for `source`. The source is both the counting key and part of
// the text, so each source gives a distinct line.
void fail(const char* source, int times)
{
    for (int i = 0; i < times; ++i)
        systemLogRepeating(source, "movie", "network %s: load failed", source);
}

// A line said n times is written once at once and, at the end, once more with "repeated n-1 more
// time(s)". For example, `fail("6001", 4)` gives one plain line, then "repeated 3 more times".
const RepeatRow kRows[] = {
    {"OnceIsWrittenAsItIs", [] { fail("6001", 1); }, "[zephyrgap:movie] network 6001: load failed\n"},
    {"AgainAndAgainIsCountedAtTheEnd", [] { fail("6001", 4); },
     "[zephyrgap:movie] network 6001: load failed\n"
     "[zephyrgap:movie] network 6001: load failed (repeated 3 more times)\n"},
    {"OneMoreTimeSaysSo", [] { fail("6001", 2); },
     "[zephyrgap:movie] network 6001: load failed\n"
     "[zephyrgap:movie] network 6001: load failed (repeated 1 more time)\n"},
    // Alternating lines of one source are each a line said again.
    {"TwoLinesTakenInTurnAreEachCounted",
     [] {
         // Three rounds of two lines: each is written plainly on the first round, and both counts
         // (2 each) come at the end, in the order the lines were first said.
         for (int i = 0; i < 3; ++i) {
             systemLogRepeating("6000", "movie", "RewardAdapter6000: start");
             systemLogRepeating("6000", "movie", "RewardAdapter6000: adLoadFailed %d", 204);
         }
     },
     "[zephyrgap:movie] RewardAdapter6000: start\n"
     "[zephyrgap:movie] RewardAdapter6000: adLoadFailed 204\n"
     "[zephyrgap:movie] RewardAdapter6000: start (repeated 2 more times)\n"
     "[zephyrgap:movie] RewardAdapter6000: adLoadFailed 204 (repeated 2 more times)\n"},
    {"AnotherWordIsAnotherLine",
     [] {
         systemLogRepeating("6000", "movie", "RewardAdapter6000: adLoadFailed %d", 204);
         // Same format with a different argument, so the text differs, nothing counts as a repeat,
         // and no count line follows.
         systemLogRepeating("6000", "movie", "RewardAdapter6000: adLoadFailed %d", 500);
     },
     "[zephyrgap:movie] RewardAdapter6000: adLoadFailed 204\n[zephyrgap:movie] RewardAdapter6000: adLoadFailed 500\n"},
    {"SourcesCountApart",
     [] {
         // The 6004 line comes out before the 6001 count, because counts wait for the end.
         fail("6001", 2);
         fail("6004", 1);
     },
     "[zephyrgap:movie] network 6001: load failed\n[zephyrgap:movie] network 6004: load failed\n"
     "[zephyrgap:movie] network 6001: load failed (repeated 1 more time)\n"},
    // The situation changed: the count is told then, and the next failure is news again.
    {"AChangeTellsTheCountAndStartsAfresh",
     [] {
         fail("6001", 3);
         // Writes the pending count (2) for 6001 at once and forgets the line, so the next `fail`
         // is written plainly and has no count at the end.
         repeatsEnded("6001");
         systemLog("movie", "広告読み込み完了(adnetwork key:%s)", "6001");
         fail("6001", 1);
     },
     "[zephyrgap:movie] network 6001: load failed\n"
     "[zephyrgap:movie] network 6001: load failed (repeated 2 more times)\n"
     "[zephyrgap:movie] 広告読み込み完了(adnetwork key:6001)\n"
     "[zephyrgap:movie] network 6001: load failed\n"},
    {"AChangeOfAnotherSourceTellsNothing",
     [] {
         fail("6001", 2);
         // Ending another source leaves 6001's count open; its three failures give "repeated 2
         // more times" only at the final `allRepeatsEnded`.
         repeatsEnded("6004");
         fail("6001", 1);
     },
     "[zephyrgap:movie] network 6001: load failed\n"
     "[zephyrgap:movie] network 6001: load failed (repeated 2 more times)\n"},
};

class RepeatedLog : public ::testing::TestWithParam<RepeatRow>
{
protected:
    // Clears counts left by an earlier case before capture starts, so they cannot reach this
    // case's expected text.
    void SetUp() override { allRepeatsEnded(); }
};

TEST_P(RepeatedLog, WritesEachLineOnceAndItsCountWhenTheSituationChangesOrAtTheEnd)
{
    ::testing::internal::CaptureStderr();
    GetParam().saying();
    // Must run inside the capture: the count lines are written only here.
    allRepeatsEnded();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), GetParam().written);
}

// Test names come from `row.name`, so each must be unique and a valid gtest name.
INSTANTIATE_TEST_SUITE_P(Table, RepeatedLog, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<RepeatRow>& info) { return std::string(info.param.name); });

}  // namespace
