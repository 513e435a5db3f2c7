// Network 6004's adapter: each row is a script of the network's events, and
// what reaches the mediation and the rewarded-video service, in order.
#include "tests/platform/movie/MovieRecorders.h"

#include "platform/movie/RewardAdapter6004.h"

#include "tests/support/HeadlessEngine.h"

#include <gtest/gtest.h>

namespace {

using movietest::Log;

enum class Event { Initialised, Failed, AboutToStart, Watched, Skipped, Closed, Clicked, CanShowChanged };

struct Row {
    const char* name;
    std::vector<Event> script;
    Log expected;
};

void fire(RewardAdapter6004& adapter, Event event)
{
    switch (event) {
    case Event::Initialised: adapter.networkInitialised(); break;
    case Event::Failed: adapter.networkFailed(Network6004::loadFailureReason); break;
    case Event::AboutToStart: adapter.adAboutToStart(); break;
    case Event::Watched: adapter.adEnded(6, false, ""); break;
    case Event::Skipped: adapter.adEnded(2, true, ""); break;
    case Event::Closed: adapter.adClosed(); break;
    case Event::Clicked: adapter.adClicked(); break;
    case Event::CanShowChanged: adapter.canShowChanged(true); break;
    }
}

using Adapter6004Events = movietest::AdapterEvents<RewardAdapter6004, Row>;

TEST_P(Adapter6004Events, ReachTheMediationAndTheService)
{
    EXPECT_EQ(runScript(), GetParam().expected);
}

const Row rows[] = {
    {"InitialisedNetworkIsAFetchedVideo", {Event::Initialised}, {"fetched"}},
    // Unlike 6000 and 6001, the mediation hears of the failure and the service does not.
    {"FailureIsAFailedFetch", {Event::Failed}, {"fetchFailed"}},
    {"ClickAndCanShowOnlyLog", {Event::Clicked, Event::CanShowChanged}, {}},
    {"WatchedToTheEnd",
     {Event::AboutToStart, Event::Watched, Event::Closed},
     {"started", "completed", "hidden", "CloseAds"}},
    {"SkippedStillCloses",
     {Event::AboutToStart, Event::Skipped, Event::Closed},
     {"started", "playbackFailed", "hidden", "CloseAds"}},
};

INSTANTIATE_TEST_SUITE_P(Scripts, Adapter6004Events, ::testing::ValuesIn(rows), movietest::rowName<Row>);

struct ReasonRow {
    const char* name;
    int code;
    const char* word;
};

class Adapter6004Reasons : public ::testing::TestWithParam<ReasonRow>
{};

TEST_P(Adapter6004Reasons, NameTheFailureInTheLog)
{
    EXPECT_STREQ(RewardAdapter6004::reasonWord(GetParam().code), GetParam().word);
}

const ReasonRow reasons[] = {
    {"Zero", 0, "VideoPlayback"},
    {"Seven", 7, "VideoPlayback"},
    {"Eight", 8, ""},
    {"Negative", -1, ""},
};

INSTANTIATE_TEST_SUITE_P(Codes, Adapter6004Reasons, ::testing::ValuesIn(reasons), movietest::rowName<ReasonRow>);

class Adapter6004Contract : public zgtest::EngineTest
{
protected:
    movietest::ScopedMovieSettings settings;
    RewardAdapter6004 adapter;
};

TEST_F(Adapter6004Contract, StartsTheNetworkWithTheMediaIdAsText)
{
    adapter.configure({{AdapterKeys::mediaId, 99LL}});
    adapter.start();
    EXPECT_EQ(adapter.network().mediaId(), "99");
    engine.step(3);
    EXPECT_TRUE(adapter.isReady());
}

TEST_F(Adapter6004Contract, CancelLeavesTheNetworkAlone)
{
    adapter.configure({{AdapterKeys::mediaId, std::string("m1")}});
    adapter.start();
    engine.step(3);
    adapter.cancel();
    EXPECT_TRUE(adapter.isReady()) << "the loaded video is still there";
}

}  // namespace
