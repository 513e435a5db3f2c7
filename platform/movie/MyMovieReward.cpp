/*
 * Keeps one rewarded-video service in a static slot, which owns a retained window on the overlay
 * and the mediation, whose listener it is. PlayMovie shows the window and starts the mediation.
 * The mediation's callbacks log, track readiness and whether playback began, and hide the window
 * and reload after a close or a failure. CloseAds, reached from the adapters, sets the reward
 * flag, which blocks further plays until resetIsShown.
 */
#include "platform/movie/MyMovieReward.h"

#include "platform/desktop/OverlayLayer.h"
#include "platform/desktop/SystemLog.h"
#include "platform/movie/MovieWindow.h"

namespace {

MyMovieReward* instance = nullptr;

// Above the overlay's alerts, as a window at the status bar's level is.
const int kWindowZOrder = 100;

}  // namespace

MyMovieReward* MyMovieReward::getInstance()
{
    return instance;
}

MyMovieReward* MyMovieReward::create(const std::string& applicationId)
{
    auto* reward = new MyMovieReward();
    reward->init(applicationId);
    // The service being replaced is deleted here, so no caller may keep a pointer to it.
    delete replaceInstance(reward);
    return reward;
}

MyMovieReward* MyMovieReward::replaceInstance(MyMovieReward* reward)
{
    MyMovieReward* previous = instance;
    instance = reward;
    return previous;
}

void MyMovieReward::init(const std::string& applicationId)
{
    // The window is made before the mediation so that setMovieReward can hand the mediation the
    // window's root view as its display view.
    myWindow = MovieWindow::create();
    myWindow->retain();
    OverlayLayer::getInstance()->addChild(myWindow, kWindowZOrder);
    setMovieReward(std::make_unique<MovieMediation>(applicationId));
    myIsShown = false;
    myIsPrePared = false;
}

MyMovieReward::~MyMovieReward()
{
    // The mediation goes before the window whose root view it was handed.
    if (_movieReward)
        systemLog("movie", "dealloc");
    _movieReward.reset();
    if (myWindow) {
        myWindow->removeFromParent();
        myWindow->release();
    }
}

void MyMovieReward::setMovieReward(std::unique_ptr<MovieMediation> mediation)
{
    _movieReward = std::move(mediation);
    if (!_movieReward)
        return;
    _movieReward->setListener(this);
    _movieReward->setDisplayViewController(myWindow ? myWindow->rootView() : nullptr);
}

void MyMovieReward::PlayMovie()
{
    // While the reward flag is set, for example after CloseAds and until resetIsShown, a request
    // to play does nothing.
    if (myIsShown)
        return;
    myIsPlaying = true;
    // Cleared so that onPlaybackFailed can tell whether this play ever started.
    myPlayStarted = false;
    if (myWindow)
        myWindow->makeKeyAndVisible();
    if (_movieReward)
        _movieReward->play();
    systemLog("movie", "MovieReward play。");
}

void MyMovieReward::ReloadMovie()
{
    myIsPrePared = false;
    if (_movieReward)
        _movieReward->reload();
}

bool MyMovieReward::isMovieLoaded()
{
    return _movieReward && _movieReward->isReady();
}

void MyMovieReward::CloseAds()
{
    systemLog("movie", "Movie Ads Close");
    // The flag is raised whether the video was watched through or closed early.
    myIsShown = true;
    myIsPlaying = false;
    hideWindow();
    ReloadMovie();
}

void MyMovieReward::hideWindow()
{
    if (myWindow)
        myWindow->hide();
}

void MyMovieReward::onInfoLoadFailed()
{
    systemLog("movie", "広告情報読み込み失敗");
}

void MyMovieReward::onVideoFetched(const std::string& networkKey)
{
    systemLog("movie", "広告読み込み完了(adnetwork key:%s)", networkKey.c_str());
    myIsPrePared = true;
}

void MyMovieReward::onFetchFailed()
{
    systemLog("movie", "広告読み込み失敗");
    ReloadMovie();
}

void MyMovieReward::onPlaybackStarted()
{
    systemLog("movie", "動画広告閲覧開始");
    myPlayStarted = true;
}

void MyMovieReward::onPlaybackCompleted()
{
    systemLog("movie", "動画広告閲覧終了");
}

void MyMovieReward::onVideoHidden()
{
    systemLog("movie", "動画広告が閉じられた(またはバックグラウンド)");
    ReloadMovie();
    hideWindow();
}

void MyMovieReward::onPlaybackFailed()
{
    systemLog("movie", "動画広告再生エラー");
    // A video that has started ends with its close, which earns the reward
    // however it ended; one that never started is over with nothing to pay.
    if (!myPlayStarted)
        myIsPlaying = false;
    ReloadMovie();
    // A window left up would cover the game and take every touch.
    hideWindow();
}
