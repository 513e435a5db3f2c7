// The mediation over the simulated networks, and whole videos through the
// rewarded-video service: which network plays, how each one ends, and the
// failures the settings inject.
#include "tests/platform/movie/MovieRecorders.h"

#include "platform/movie/MovieWindow.h"
#include "platform/movie/MyMovieReward.h"
#include "platform/movie/VideoPlayer.h"

#include "tests/support/HeadlessEngine.h"

#include <gtest/gtest.h>

namespace {

USING_NS_CC;
using movietest::Log;

const char kGame[] = "7e2d19c4b8f05a3d6c71e9f2";

// Frames without drawing: what is looked at here is state, not pixels.
void run(double seconds)
{
    const int frames = static_cast<int>(seconds * 60 + 0.5);
    for (int i = 0; i < frames; ++i)
        Director::getInstance()->drawScene(1.0f / 60, false);
}

VideoPlayer* playerIn(MovieWindow* window)
{
    for (Node* child : window->rootView()->getChildren())
        if (auto* player = dynamic_cast<VideoPlayer*>(child))
            return player;
    return nullptr;
}

class BareMediation : public zgtest::EngineTest
{
protected:
    void make(const std::map<std::string, std::string>& settings, const std::string& application = kGame)
    {
        _settings = std::make_unique<movietest::ScopedMovieSettings>(settings);
        mediation = std::make_unique<MovieMediation>(application);
        mediation->setListener(&listener);
    }
    movietest::RecordingMediationListener listener;
    std::unique_ptr<MovieMediation> mediation;

private:
    std::unique_ptr<movietest::ScopedMovieSettings> _settings;
};

TEST_F(BareMediation, MakesAdaptersForThePresentNetworksInTheSettingsOrder)
{
    make({{"movie-networks", "6004, 6002,6003"}});
    EXPECT_TRUE(mediation->networks().empty()) << "the ad information comes a frame later";
    run(0.1);
    EXPECT_EQ(mediation->networks(), (std::vector<std::string>{"6004", "6002"}));
    EXPECT_EQ(listener.log, (Log{"fetched 6004", "fetched 6002"}));
    EXPECT_TRUE(mediation->isReady());
}

TEST_F(BareMediation, AnApplicationItDoesNotKnowLoadsNothing)
{
    make({}, "not-registered");
    run(0.1);
    EXPECT_EQ(listener.log, Log{"infoLoadFailed"});
    EXPECT_FALSE(mediation->isReady());
}

TEST_F(BareMediation, PlayWithNothingReadyIsAFailedPlayback)
{
    make({{"movie-load-delay", "30"}});
    run(0.1);
    mediation->play();
    EXPECT_EQ(listener.log, Log{"playbackFailed"});
}

TEST_F(BareMediation, InjectedLoadFailuresFailThatManyLoads)
{
    make({{"movie-networks", "6004"}, {"movie-load-failures", "6004:1"}});
    run(0.1);
    EXPECT_EQ(listener.log, Log{"fetchFailed"});
    mediation->reload();
    run(0.1);
    EXPECT_EQ(listener.log, (Log{"fetchFailed", "fetched 6004"}));
}

TEST_F(BareMediation, LoadsTakeTheConfiguredDelay)
{
    make({{"movie-networks", "6004"}, {"movie-load-delay", "1.5"}});
    run(1.4);
    EXPECT_FALSE(mediation->isReady());
    run(0.2);
    EXPECT_TRUE(mediation->isReady());
}

// Whole videos through the service, one network at a time.
class MovieService : public zgtest::EngineTest
{
protected:
    void make(const std::map<std::string, std::string>& settings)
    {
        _settings.reset();  // its end clears every setting
        _settings = std::make_unique<movietest::ScopedMovieSettings>(settings);
        reward = MyMovieReward::create(kGame);
        run(0.1);
    }
    ~MovieService() override { delete MyMovieReward::replaceInstance(nullptr); }

    void tapCloseBox()
    {
        VideoPlayer* player = playerIn(reward->window());
        ASSERT_NE(player, nullptr);
        const Vec2 point = player->convertToWorldSpace(player->closeBoxPosition());
        engine.tap(point.x, point.y);
    }

    MyMovieReward* reward = nullptr;

private:
    std::unique_ptr<movietest::ScopedMovieSettings> _settings;
};

struct VideoRow {
    const char* name;
    const char* network;
    const char* networkName;
    bool closedEarly;
};

class WholeVideo : public MovieService, public ::testing::WithParamInterface<VideoRow>
{};

TEST_P(WholeVideo, EarnsTheRewardHoweverItEnds)
{
    const VideoRow& row = GetParam();
    make({{"movie-networks", row.network}});
    ASSERT_TRUE(reward->isMovieLoaded());
    reward->PlayMovie();
    run(0.5);
    VideoPlayer* player = playerIn(reward->window());
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->clip().networkName, row.networkName);
    if (row.closedEarly) {
        run(player->clip().skippableAfter);
        tapCloseBox();
    } else {
        run(player->clip().length);
    }
    EXPECT_TRUE(reward->isShown());
    EXPECT_FALSE(reward->window()->isVisible());
    EXPECT_EQ(playerIn(reward->window()), nullptr);
    run(0.1);
    EXPECT_TRUE(reward->isMovieLoaded()) << "the next video is loaded";
}

const VideoRow videoRows[] = {
    {"Network6000Watched", "6000", "Lumen Reels", false}, {"Network6000ClosedEarly", "6000", "Lumen Reels", true},
    {"Network6001Watched", "6001", "Kite Play", false},   {"Network6001ClosedEarly", "6001", "Kite Play", true},
    {"Network6002Watched", "6002", "Harbor Ads", false},  {"Network6002ClosedEarly", "6002", "Harbor Ads", true},
    {"Network6004Watched", "6004", "Momo Movie", false},  {"Network6004ClosedEarly", "6004", "Momo Movie", true},
};

INSTANTIATE_TEST_SUITE_P(Networks, WholeVideo, ::testing::ValuesIn(videoRows), movietest::rowName<VideoRow>);

TEST_F(MovieService, TheFirstReadyNetworkOfTheOrderPlays)
{
    for (const auto& [order, played] : {std::pair<std::string, std::string>{"6002,6001", "Harbor Ads"},
                                        std::pair<std::string, std::string>{"6001,6002", "Kite Play"}}) {
        make({{"movie-networks", order}});
        reward->PlayMovie();
        run(0.1);
        ASSERT_NE(playerIn(reward->window()), nullptr) << order;
        EXPECT_EQ(playerIn(reward->window())->clip().networkName, played) << order;
    }
}

struct PlayFailureRow {
    const char* name;
    const char* network;
};

class FailedPlay : public MovieService, public ::testing::WithParamInterface<PlayFailureRow>
{};

TEST_P(FailedPlay, HidesTheWindowPaysNothingAndKeepsTheVideo)
{
    make({{"movie-networks", GetParam().network}, {"movie-play-failures", std::string(GetParam().network) + ":1"}});
    reward->PlayMovie();
    EXPECT_TRUE(reward->window()->isVisible());
    run(0.1);
    EXPECT_FALSE(reward->window()->isVisible());
    EXPECT_FALSE(reward->isShown());
    EXPECT_TRUE(reward->isMovieLoaded());
    reward->PlayMovie();
    run(0.5);
    EXPECT_NE(playerIn(reward->window()), nullptr) << "the next play goes ahead";
}

const PlayFailureRow playFailureRows[] = {
    {"Network6000", "6000"}, {"Network6001", "6001"}, {"Network6002", "6002"}, {"Network6004", "6004"}};

INSTANTIATE_TEST_SUITE_P(Networks, FailedPlay, ::testing::ValuesIn(playFailureRows),
                         movietest::rowName<PlayFailureRow>);

TEST_F(MovieService, LoadFailuresOfTheNetworksThatReloadThemselvesEndInAVideo)
{
    make({{"movie-networks", "6000,6001"}, {"movie-load-failures", "6000:3,6001:2"}});
    run(0.5);
    EXPECT_TRUE(reward->isMovieLoaded());
    reward->PlayMovie();
    run(0.1);
    EXPECT_EQ(playerIn(reward->window())->clip().networkName, "Lumen Reels");
}

TEST_F(MovieService, TapsBesideTheCloseBoxAreClicksAndTheVideoGoesOn)
{
    make({{"movie-networks", "6004"}});
    reward->PlayMovie();
    run(4);
    engine.tap(320, 480);
    EXPECT_TRUE(reward->window()->isVisible());
    EXPECT_FALSE(reward->isShown());
}

}  // namespace
