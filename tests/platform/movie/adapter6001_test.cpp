// Network 6001's adapter: each row is a script of the network's events, and
// what reaches the mediation and the rewarded-video service, in order.
#include "tests/platform/movie/MovieRecorders.h"

#include "platform/movie/RewardAdapter6001.h"

#include "tests/support/HeadlessEngine.h"

#include <gtest/gtest.h>

namespace {

using movietest::Log;

enum class Event { Ready, LoadFailed, WillShow, DidShow, Started, Watched, Skipped, WillHide, DidHide };

struct Row {
    const char* name;
    std::vector<Event> script;
    Log expected;
};

void fire(RewardAdapter6001& adapter, Event event)
{
    switch (event) {
    case Event::Ready: adapter.videoReady(); break;
    case Event::LoadFailed: adapter.videoLoadFailed(); break;
    case Event::WillShow: adapter.videoWillShow(); break;
    case Event::DidShow: adapter.videoDidShow(); break;
    case Event::Started: adapter.videoStarted(); break;
    case Event::Watched: adapter.videoFinished("rewardedVideoZone", false); break;
    case Event::Skipped: adapter.videoFinished("rewardedVideoZone", true); break;
    case Event::WillHide: adapter.videoWillHide(); break;
    case Event::DidHide: adapter.videoDidHide(); break;
    }
}

using Adapter6001Events = movietest::AdapterEvents<RewardAdapter6001, Row>;

TEST_P(Adapter6001Events, ReachTheMediationAndTheService)
{
    EXPECT_EQ(runScript(), GetParam().expected);
}

const Row rows[] = {
    {"ReadyVideoIsFetched", {Event::Ready}, {"fetched"}},
    {"LoadFailureReloadsWithoutAReport", {Event::LoadFailed}, {"ReloadMovie"}},
    {"ShowingAndHiddenOnlyLog", {Event::WillShow, Event::DidShow, Event::DidHide}, {}},
    // CloseAds comes before the mediation hears that the video is hidden.
    {"WatchedToTheEnd",
     {Event::WillShow, Event::DidShow, Event::Started, Event::Watched, Event::WillHide, Event::DidHide},
     {"started", "completed", "CloseAds", "hidden"}},
    {"Skipped",
     {Event::WillShow, Event::DidShow, Event::Started, Event::Skipped, Event::WillHide, Event::DidHide},
     {"started", "playbackFailed", "CloseAds", "hidden"}},
};

INSTANTIATE_TEST_SUITE_P(Scripts, Adapter6001Events, ::testing::ValuesIn(rows), movietest::rowName<Row>);

class Adapter6001Contract : public zgtest::EngineTest
{
protected:
    RewardAdapter6001 adapter;
};

TEST_F(Adapter6001Contract, StartBeforeAViewControllerWasConfiguredDoesNothing)
{
    adapter.configure({{AdapterKeys::gameId, 3018421LL}});
    adapter.start();
    EXPECT_EQ(adapter.network().loadsBegun(), 0);
    EXPECT_EQ(adapter.network().gameId(), "");
}

TEST_F(Adapter6001Contract, ConfigureKeepsTheViewAndTheGameIdAsTextAndHandsOverTheDeveloperId)
{
    cocos2d::Node* view = cocos2d::Node::create();
    adapter.configure({{AdapterKeys::gameId, 3018421LL},
                       {AdapterKeys::developerId, std::string("dev-7")},
                       {AdapterKeys::displayView, view}});
    adapter.start();
    EXPECT_EQ(adapter.viewController, view);
    EXPECT_EQ(adapter.gameId, "3018421");
    EXPECT_EQ(adapter.network().gameId(), "3018421");
    EXPECT_EQ(adapter.network().developerId(), "dev-7");
    EXPECT_EQ(adapter.network().loadsBegun(), 1);
}

}  // namespace
