// Network 6002's adapter: each row is a script of the network's events, what
// reaches the mediation and the rewarded-video service, in order, and the two
// flags that gate its start.
#include "tests/platform/movie/MovieRecorders.h"

#include "platform/movie/RewardAdapter6002.h"

#include "tests/support/HeadlessEngine.h"

#include <gtest/gtest.h>

namespace {

using movietest::Log;

enum class Event { Available, Unavailable, Started, Finished, AttemptShown, AttemptNotShown, Rewarded };

struct Row {
    const char* name;
    std::vector<Event> script;
    Log expected;
    bool loaded;
    bool displayed;
};

void fire(RewardAdapter6002& adapter, Event event)
{
    switch (event) {
    case Event::Available: adapter.zoneAvailabilityChanged(true, "zone"); break;
    case Event::Unavailable: adapter.zoneAvailabilityChanged(false, "zone"); break;
    case Event::Started: adapter.adStarted(); break;
    case Event::Finished: adapter.adFinished(); break;
    case Event::AttemptShown: adapter.attemptFinished(true, "zone"); break;
    case Event::AttemptNotShown: adapter.attemptFinished(false, "zone"); break;
    case Event::Rewarded: adapter.rewardGranted(true, "credits", 1, "zone"); break;
    }
}

using Adapter6002Events = movietest::AdapterEvents<RewardAdapter6002, Row>;

TEST_P(Adapter6002Events, ReachTheMediationAndTheService)
{
    EXPECT_EQ(runScript(), GetParam().expected);
    EXPECT_EQ(adapter.loadedFlg, GetParam().loaded);
    EXPECT_EQ(adapter.displayedFlg, GetParam().displayed);
}

const Row rows[] = {
    {"AvailableVideoIsFetched", {Event::Available}, {"fetched"}, true, false},
    {"NoLongerAvailableDoesNothing", {Event::Unavailable}, {}, false, false},
    {"StartedVideoIsDisplayed", {Event::Available, Event::Started}, {"fetched", "started"}, true, true},
    // The finish alone pays (CloseAds); the end of the attempt still says "failed".
    {"ShownAndFinished",
     {Event::Available, Event::Started, Event::Rewarded, Event::Finished, Event::AttemptShown},
     {"fetched", "started", "completed", "CloseAds", "playbackFailed"},
     false,
     false},
    {"AttemptThatShowedNothing",
     {Event::Available, Event::AttemptNotShown},
     {"fetched", "playbackFailed"},
     true,
     false},
    {"NetworksOwnRewardIsIgnored", {Event::Rewarded}, {}, false, false},
};

INSTANTIATE_TEST_SUITE_P(Scripts, Adapter6002Events, ::testing::ValuesIn(rows), movietest::rowName<Row>);

class Adapter6002Start : public zgtest::EngineTest
{
protected:
    Adapter6002Start() { adapter.configure({{AdapterKeys::appId, std::string("app")}, {AdapterKeys::zoneId, 4242LL}}); }
    movietest::ScopedMovieSettings settings;
    RewardAdapter6002 adapter;
};

TEST_F(Adapter6002Start, ConfigureKeepsOneZoneAsText)
{
    EXPECT_EQ(adapter.appId, "app");
    EXPECT_EQ(adapter.zoneIds, std::vector<std::string>{"4242"});
    EXPECT_EQ(adapter.adShowZoneId, "4242");
}

TEST_F(Adapter6002Start, ConfiguresTheNetworkOncePerLoadAndShowCycle)
{
    adapter.start();
    EXPECT_EQ(adapter.network().configureCount(), 1);
    engine.step(3);
    ASSERT_TRUE(adapter.loadedFlg);
    EXPECT_TRUE(adapter.isReady());
    adapter.start();
    EXPECT_EQ(adapter.network().configureCount(), 1) << "a loaded video holds the start back";
    adapter.adStarted();
    adapter.loadedFlg = false;
    adapter.start();
    EXPECT_EQ(adapter.network().configureCount(), 1) << "a showing video holds it back too";
    adapter.adFinished();
    adapter.start();
    EXPECT_EQ(adapter.network().configureCount(), 2) << "after the finish the network is configured again";
}

TEST_F(Adapter6002Start, CancelClearsBothFlagsSoTheNextStartConfiguresAgain)
{
    adapter.start();
    engine.step(3);
    adapter.adStarted();
    adapter.cancel();
    EXPECT_FALSE(adapter.loadedFlg);
    EXPECT_FALSE(adapter.displayedFlg);
    adapter.start();
    EXPECT_EQ(adapter.network().configureCount(), 2);
}

}  // namespace
