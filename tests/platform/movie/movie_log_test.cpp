// What the rewarded video writes to the log while its networks keep failing:
// each network's failure and its adapter's lines once, then counted, the count
// told when the network at last loads or the program ends; the service's own
// lines, which say what happened word for word, at every event.
#include "tests/platform/movie/MovieRecorders.h"

#include "platform/desktop/RepeatedLog.h"
#include "platform/movie/MyMovieReward.h"

#include "tests/support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>

namespace {

USING_NS_CC;

const char kGame[] = "7e2d19c4b8f05a3d6c71e9f2";

int countOf(const std::string& log, const std::string& line)
{
    int count = 0;
    for (std::size_t at = log.find(line + "\n"); at != std::string::npos; at = log.find(line + "\n", at + 1))
        if (at == 0 || log[at - 1] == '\n')
            ++count;
    return count;
}

class MovieLog : public zgtest::EngineTest
{
protected:
    // The service with the settings, run for that many seconds of frames; what it logged, counts told.
    std::string logOf(const std::map<std::string, std::string>& settings, double seconds)
    {
        allRepeatsEnded();
        movietest::ScopedMovieSettings scoped(settings);
        ::testing::internal::CaptureStderr();
        MyMovieReward::create(kGame);
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame)
            Director::getInstance()->drawScene(1.0f / 60, false);
        delete MyMovieReward::replaceInstance(nullptr);
        allRepeatsEnded();
        return ::testing::internal::GetCapturedStderr();
    }
};

TEST_F(MovieLog, NetworksThatKeepFailingAreWrittenOnceAndCounted)
{
    const std::string log =
        logOf({{"movie-load-delay", "1"}, {"movie-load-failures", "6000:1000,6001:1000,6002:1000,6004:1000"}}, 20);
    // 6004 reports each failure to the service, which writes its own line every time.
    const int failures = countOf(log, "[zephyrgap:movie] 広告読み込み失敗");
    ASSERT_GE(failures, 10) << log;
    for (const char* network : {"6000", "6001", "6002", "6004"}) {
        const std::string failed = std::string("[zephyrgap:movie] network ") + network + ": load failed";
        EXPECT_EQ(countOf(log, failed), 1) << log;
        const std::regex counted(std::string("\\] network ") + network +
                                 ": load failed \\(repeated [1-9][0-9]+ more times\\)\n");
        EXPECT_TRUE(std::regex_search(log, counted)) << log;
    }
    EXPECT_EQ(countOf(log, "[zephyrgap:movie] network 6004: load failed (repeated " + std::to_string(failures - 1) +
                               " more times)"),
              1)
        << log;
    for (const char* adapter : {"RewardAdapter6000: start", "RewardAdapter6002: start",
                                "RewardAdapter6001: videoLoadFailed", "RewardAdapter6004: networkFailed"})
        EXPECT_EQ(countOf(log, std::string("[zephyrgap:movie] ") + adapter), 1) << log;
}

TEST_F(MovieLog, ANetworkThatLoadsAtLastTellsItsCountThen)
{
    const std::string log = logOf({{"movie-networks", "6004"}, {"movie-load-failures", "6004:3"}}, 1);
    const std::string expected = "[zephyrgap:movie] network 6004: load failed\n"
                                 "[zephyrgap:movie] RewardAdapter6004: networkFailed\n"
                                 "[zephyrgap:movie] RewardAdapter6004: reason 1 VideoPlayback\n"
                                 "[zephyrgap:movie] 広告読み込み失敗\n"
                                 "[zephyrgap:movie] 広告読み込み失敗\n"
                                 "[zephyrgap:movie] 広告読み込み失敗\n"
                                 "[zephyrgap:movie] network 6004: load failed (repeated 2 more times)\n"
                                 "[zephyrgap:movie] RewardAdapter6004: networkFailed (repeated 2 more times)\n"
                                 "[zephyrgap:movie] RewardAdapter6004: reason 1 VideoPlayback (repeated 2 more times)\n"
                                 "[zephyrgap:movie] 広告読み込み完了(adnetwork key:6004)\n";
    EXPECT_EQ(log.substr(0, expected.size()), expected);
}

}  // namespace
