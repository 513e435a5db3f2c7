// The rewarded-video service's reward flag and window, with a mediation that
// writes down what it is asked.
#include "tests/platform/movie/MovieRecorders.h"

#include "platform/movie/MovieWindow.h"
#include "platform/movie/MyMovieReward.h"

#include "tests/support/HeadlessEngine.h"
#include "tests/support/SceneTouches.h"

#include <gtest/gtest.h>

namespace {

USING_NS_CC;
using movietest::Log;

class MovieRewardFlag : public zgtest::EngineTest
{
protected:
    MovieRewardFlag()
    {
        reward = MyMovieReward::create("7e2d19c4b8f05a3d6c71e9f2");
        auto recording = std::make_unique<movietest::RecordingMediation>(asked);
        mediation = recording.get();
        reward->setMovieReward(std::move(recording));
    }
    ~MovieRewardFlag() override { delete MyMovieReward::replaceInstance(nullptr); }

    bool windowShown() const { return reward->window()->isVisible(); }
    long count(const std::string& call) const { return std::count(asked.begin(), asked.end(), call); }

    Log asked;
    MyMovieReward* reward = nullptr;
    movietest::RecordingMediation* mediation = nullptr;
};

TEST_F(MovieRewardFlag, PlayShowsTheWindowAndAsksTheMediationWithoutAskingReadiness)
{
    reward->PlayMovie();
    EXPECT_TRUE(windowShown());
    EXPECT_EQ(asked, Log{"play"});
}

TEST_F(MovieRewardFlag, PlayWhileTheFlagIsSetDoesNothingEvenWithAVideoReady)
{
    mediation->ready = true;
    reward->CloseAds();
    asked.clear();
    reward->PlayMovie();
    EXPECT_FALSE(windowShown());
    EXPECT_TRUE(asked.empty());
}

TEST_F(MovieRewardFlag, ReadinessIsAskedOfTheMediationEveryTimeNotOfTheFetchedReport)
{
    reward->onVideoFetched("6001");
    EXPECT_TRUE(reward->isPrepared());
    EXPECT_FALSE(reward->isMovieLoaded());
    mediation->ready = true;
    EXPECT_TRUE(reward->isMovieLoaded());
    EXPECT_EQ(count("isReady"), 2);
}

TEST_F(MovieRewardFlag, CloseAndTheHiddenReportGiveOneFlagAndTwoReloads)
{
    reward->PlayMovie();
    reward->CloseAds();
    reward->onVideoHidden();
    EXPECT_TRUE(reward->isShown());
    EXPECT_FALSE(windowShown());
    EXPECT_EQ(count("reload"), 2);
    reward->resetIsShown();
    EXPECT_FALSE(reward->isShown());
}

TEST_F(MovieRewardFlag, FailedPlaybackGivesNoRewardAndHidesTheWindow)
{
    reward->PlayMovie();
    reward->onPlaybackFailed();
    EXPECT_FALSE(reward->isShown());
    EXPECT_FALSE(windowShown());
    EXPECT_EQ(count("reload"), 1);
}

TEST_F(MovieRewardFlag, FailedFetchReloadsAndLeavesTheFlag)
{
    reward->onVideoFetched("6000");
    reward->onFetchFailed();
    EXPECT_FALSE(reward->isShown());
    EXPECT_FALSE(reward->isPrepared());
    EXPECT_EQ(count("reload"), 1);
}

TEST_F(MovieRewardFlag, ResetWithTheFlagDownLeavesItDown)
{
    reward->resetIsShown();
    EXPECT_FALSE(reward->isShown());
}

TEST_F(MovieRewardFlag, CompletedOrStartedPlaybackGivesNoRewardByItself)
{
    reward->PlayMovie();
    reward->onPlaybackStarted();
    reward->onPlaybackCompleted();
    EXPECT_FALSE(reward->isShown());
    EXPECT_TRUE(windowShown());
}

class MovieWindowInput : public MovieRewardFlag
{
protected:
    MovieWindowInput()
    {
        Scene* scene = Scene::create();
        zgtest::countSceneTouches(scene, sceneTouches);
        engine.runScene(scene);
    }
    int sceneTouches = 0;
};

TEST_F(MovieWindowInput, TakesEveryTouchWhileShownAndNoneOnceHidden)
{
    reward->PlayMovie();
    engine.tap(320, 480);
    engine.tap(20, 20);
    EXPECT_EQ(sceneTouches, 0);
    reward->CloseAds();
    engine.tap(320, 480);
    EXPECT_EQ(sceneTouches, 1);
}

TEST_F(MovieWindowInput, IsDrawnAboveTheScene)
{
    Sprite* tile = Sprite::create();
    tile->setTextureRect(Rect(0, 0, 640, 960));
    tile->setAnchorPoint(Vec2::ZERO);
    tile->setColor(Color3B(255, 0, 0));
    Director::getInstance()->getRunningScene()->addChild(tile);
    reward->PlayMovie();
    reward->window()->rootView()->addChild(LayerColor::create(Color4B(0, 0, 255, 255), 640, 960));
    engine.step();
    EXPECT_EQ(engine.pixelAt(320, 480).b, 255);
    EXPECT_EQ(engine.pixelAt(320, 480).r, 0);
}

}  // namespace
