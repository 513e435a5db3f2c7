// Network 6000's adapter: each row is a script of the network's events, and
// what reaches the mediation and the rewarded-video service, in order.
#include "tests/platform/movie/MovieRecorders.h"

#include "platform/movie/ApplicationInfo.h"
#include "platform/movie/RewardAdapter6000.h"

#include "tests/support/HeadlessEngine.h"

#include <gtest/gtest.h>

namespace {

using movietest::Log;

enum class Event { Loaded, LoadFailed, Displayed, Began, EndedFully, EndedEarly, Hidden, Clicked };

struct Row {
    const char* name;
    std::vector<Event> script;
    Log expected;
};

void fire(RewardAdapter6000& adapter, Event event)
{
    switch (event) {
    case Event::Loaded: adapter.adLoaded(); break;
    case Event::LoadFailed: adapter.adLoadFailed(204); break;
    case Event::Displayed: adapter.adDisplayed(); break;
    case Event::Began: adapter.videoPlaybackBegan(); break;
    case Event::EndedFully: adapter.videoPlaybackEnded(100, true); break;
    case Event::EndedEarly: adapter.videoPlaybackEnded(40, false); break;
    case Event::Hidden: adapter.adHidden(); break;
    case Event::Clicked: adapter.adClicked(); break;
    }
}

using Adapter6000Events = movietest::AdapterEvents<RewardAdapter6000, Row>;

TEST_P(Adapter6000Events, ReachTheMediationAndTheService)
{
    EXPECT_EQ(runScript(), GetParam().expected);
}

const Row rows[] = {
    {"LoadedVideoIsFetched", {Event::Loaded}, {"fetched"}},
    // The mediation never hears of the failure: the service reloads at once.
    {"LoadFailureReloadsWithoutAReport", {Event::LoadFailed}, {"ReloadMovie"}},
    {"DisplayAndClickOnlyLog", {Event::Displayed, Event::Clicked}, {}},
    {"WatchedToTheEnd",
     {Event::Displayed, Event::Began, Event::EndedFully, Event::Hidden},
     {"started", "completed", "hidden", "CloseAds"}},
    // Closed early: a failed playback for the mediation, and still CloseAds (the reward) when hidden.
    {"ClosedBeforeItsEnd",
     {Event::Displayed, Event::Began, Event::EndedEarly, Event::Hidden},
     {"started", "playbackFailed", "hidden", "CloseAds"}},
};

INSTANTIATE_TEST_SUITE_P(Scripts, Adapter6000Events, ::testing::ValuesIn(rows), movietest::rowName<Row>);

TEST(Adapter6000, WithoutAListenerStillClosesTheAdForTheReward)
{
    Log log;
    movietest::RecordingMovieReward reward{log};
    RewardAdapter6000 adapter;
    adapter.videoPlaybackBegan();
    adapter.adLoaded();
    adapter.adHidden();
    EXPECT_EQ(log, Log{"CloseAds"});
}

class Adapter6000Key : public zgtest::EngineTest
{
protected:
    Adapter6000Key() { applicationInfo().erase(Network6000::sdkKeyName); }
    ~Adapter6000Key() override { applicationInfo().erase(Network6000::sdkKeyName); }
    movietest::ScopedMovieSettings settings;
    RewardAdapter6000 adapter;
};

TEST_F(Adapter6000Key, ConfigureStoresTheMediationsKeyWhereTheNetworkReadsIt)
{
    adapter.configure({{AdapterKeys::sdkKey, std::string("mediation-key")}});
    EXPECT_EQ(applicationInfo()[Network6000::sdkKeyName], "mediation-key");
}

TEST_F(Adapter6000Key, ConfigureNeverOverwritesTheApplicationsOwnKey)
{
    applicationInfo()[Network6000::sdkKeyName] = "own-key";
    adapter.configure({{AdapterKeys::sdkKey, std::string("mediation-key")}});
    EXPECT_EQ(applicationInfo()[Network6000::sdkKeyName], "own-key");
}

TEST_F(Adapter6000Key, WithoutAnyKeyTheNetworkFailsToLoadAndTheServiceReloads)
{
    Log log;
    movietest::RecordingMovieReward reward{log};
    adapter.start();
    EXPECT_TRUE(log.empty()) << "the failure comes later, as the network's callbacks do";
    engine.step(3);
    EXPECT_EQ(log, Log{"ReloadMovie"});
    EXPECT_FALSE(adapter.network().hasVideo());
}

}  // namespace
