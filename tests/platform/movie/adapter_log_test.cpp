// What each adapter writes to the developer log: every line starts with the
// adapter's class name, and a network whose SDK is missing is named by its
// SDK class.
#include "tests/platform/movie/MovieRecorders.h"

#include "platform/desktop/RepeatedLog.h"
#include "platform/movie/RewardAdapter6000.h"
#include "platform/movie/RewardAdapter6001.h"
#include "platform/movie/RewardAdapter6002.h"
#include "platform/movie/RewardAdapter6004.h"

#include "tests/support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

struct LogRow {
    const char* name;
    // Makes the adapter and sends it one event of its network.
    std::function<void()> event;
    const char* line;
};

void PrintTo(const LogRow& row, std::ostream* os)
{
    *os << row.name;
}

const LogRow kLogRows[] = {
    {"Adapter6000Event", [] { RewardAdapter6000().adClicked(); }, "[zephyrgap:movie] RewardAdapter6000: adClicked\n"},
    {"Adapter6000Playback", [] { RewardAdapter6000().videoPlaybackEnded(40, false); },
     "[zephyrgap:movie] RewardAdapter6000: videoPlaybackEnded 40% partial\n"},
    {"Adapter6001Event", [] { RewardAdapter6001().videoDidHide(); },
     "[zephyrgap:movie] RewardAdapter6001: videoDidHide\n"},
    {"Adapter6001Finish", [] { RewardAdapter6001().videoFinished("zone", true); },
     "[zephyrgap:movie] RewardAdapter6001: videoFinished zone true\n"},
    {"Adapter6002Attempt", [] { RewardAdapter6002().attemptFinished(true, "vz1"); },
     "[zephyrgap:movie] RewardAdapter6002: attemptFinished shown vz1\n"},
    {"Adapter6004Event", [] { RewardAdapter6004().canShowChanged(false); },
     "[zephyrgap:movie] RewardAdapter6004: canShowChanged false\n"},
    {"MissingNetwork", [] { RewardAdapter6002().isNetworkAvailable(); },
     "[zephyrgap:movie] Not found class: Network6002\n"},
};

class AdapterLog : public ::testing::TestWithParam<LogRow>
{
protected:
    // A line an earlier test wrote would only be counted.
    void SetUp() override { allRepeatsEnded(); }

    zgtest::HeadlessEngine engine;
    movietest::Log log;
    movietest::RecordingMovieReward reward{log};
    // Network 6002 is not in the program.
    movietest::ScopedMovieSettings settings{{{"movie-networks", "6000,6001,6004"}}};
};

TEST_P(AdapterLog, NamesTheAdapterOrTheMissingClass)
{
    ::testing::internal::CaptureStderr();
    GetParam().event();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(Lines, AdapterLog, ::testing::ValuesIn(kLogRows), movietest::rowName<LogRow>);

}  // namespace
