#pragma once

#include "platform/movie/MovieMediation.h"

#include <memory>
#include <string>

class MovieWindow;

// The rewarded-video service: it holds the mediation, plays a video on
// request in a full window of its own above the game, and raises the reward
// flag when a network's adapter says its video closed (CloseAds), however it
// ended. The game only reads and clears the flag, through the bridge.
class MyMovieReward : public MovieMediationListener
{
public:
    // The service in place; null until one is made.
    static MyMovieReward* getInstance();
    // Makes the service for the mediation's application identifier and puts
    // it in place of the previous one, which goes.
    static MyMovieReward* create(const std::string& applicationId);
    // Puts another service in place (a recording one in tests) and hands back
    // the previous one, which the caller then owns.
    static MyMovieReward* replaceInstance(MyMovieReward* reward);

    virtual ~MyMovieReward();
    MyMovieReward(const MyMovieReward&) = delete;
    MyMovieReward& operator=(const MyMovieReward&) = delete;

    // Plays unless the reward flag is set; readiness is the caller's to ask.
    void PlayMovie();
    virtual void ReloadMovie();
    // The mediation's answer, asked anew each time.
    bool isMovieLoaded();
    bool isShown() const { return myIsShown; }
    void resetIsShown() { myIsShown = false; }
    // A play was asked for and has neither closed (the reward flag) nor
    // failed before anything of it was shown.
    bool isPlaying() const { return myIsPlaying; }
    // A network's video closed: the reward flag, the window hidden, a reload.
    virtual void CloseAds();

    MovieMediation* MovieReward() const { return _movieReward.get(); }
    void setMovieReward(std::unique_ptr<MovieMediation> mediation);
    MovieWindow* window() const { return myWindow; }
    bool isPrepared() const { return myIsPrePared; }

    void onInfoLoadFailed() override;
    void onVideoFetched(const std::string& networkKey) override;
    void onFetchFailed() override;
    void onPlaybackStarted() override;
    void onPlaybackCompleted() override;
    void onVideoHidden() override;
    void onPlaybackFailed() override;

protected:
    MyMovieReward() = default;

private:
    void init(const std::string& applicationId);
    void hideWindow();

    MovieWindow* myWindow = nullptr;
    bool myIsShown = false;
    bool myIsPrePared = false;
    bool myIsPlaying = false;
    bool myPlayStarted = false;
    std::unique_ptr<MovieMediation> _movieReward;
};
