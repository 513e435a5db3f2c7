// The rewarded-video settings: bad values fall back to the defaults and never
// stop the game.
#include "platform/movie/MovieSettings.h"

#include "tests/platform/movie/MovieRecorders.h"

#include <gtest/gtest.h>

namespace {

struct CountRow {
    const char* name;
    const char* list;
    const char* code;
    int count;
};

class FailureCounts : public ::testing::TestWithParam<CountRow>
{};

TEST_P(FailureCounts, AreReadPerNetwork)
{
    EXPECT_EQ(MovieSettings::countFor(GetParam().list, GetParam().code), GetParam().count);
}

const CountRow countRows[] = {
    {"Named", "6001:2,6004:1", "6004", 1},
    {"Blanks", " 6001 : 3 , 6004:1", "6001", 3},
    {"NotNamed", "6001:2", "6000", 0},
    {"NotANumber", "6001:two", "6001", 0},
    {"Negative", "6001:-4", "6001", 0},
    {"NoCount", "6001", "6001", 0},
    {"Empty", "", "6001", 0},
};

INSTANTIATE_TEST_SUITE_P(Lists, FailureCounts, ::testing::ValuesIn(countRows), movietest::rowName<CountRow>);

struct DelayRow {
    const char* name;
    const char* text;
    float seconds;
};

class LoadDelay : public ::testing::TestWithParam<DelayRow>
{};

TEST_P(LoadDelay, FallsBackToTwoSecondsOnBadValues)
{
    movietest::ScopedMovieSettings settings(std::map<std::string, std::string>{{"movie-load-delay", GetParam().text}});
    EXPECT_FLOAT_EQ(MovieSettings::loadDelay(), GetParam().seconds);
}

const DelayRow delayRows[] = {
    {"Zero", "0", 0},       {"Fraction", "0.5", 0.5f},     {"Negative", "-1", 2},
    {"Words", "soon", 2},   {"NotANumberAtAll", "nan", 2}, {"Huge", "1e9", 600},
    {"Infinite", "inf", 2},
};

INSTANTIATE_TEST_SUITE_P(Values, LoadDelay, ::testing::ValuesIn(delayRows), movietest::rowName<DelayRow>);

TEST(NetworkOrder, IsEveryNetworkUnlessTheSettingNamesSome)
{
    {
        movietest::ScopedMovieSettings settings;
        EXPECT_EQ(MovieSettings::networkOrder(), (std::vector<std::string>{"6000", "6001", "6002", "6004"}));
    }
    movietest::ScopedMovieSettings settings(std::map<std::string, std::string>{{"movie-networks", "6002, ,6000,"}});
    EXPECT_EQ(MovieSettings::networkOrder(), (std::vector<std::string>{"6002", "6000"}));
    EXPECT_FALSE(MovieSettings::isNetworkPresent("6001"));
}

}  // namespace
