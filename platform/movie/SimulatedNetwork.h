#pragma once

#include "platform/movie/VideoPlayer.h"

#include <string>

namespace cocos2d {
class Node;
}

// What the four simulated video networks do alike, underneath the events each
// one tells its listener in its own way: a video loads after the configured
// delay (the first loads failing as often as the settings ask), and a loaded
// video plays in a view through a VideoPlayer (the first plays failing as
// often as the settings ask). Results arrive on later frames, from the
// engine's scheduler, as a network SDK's callbacks would.
class SimulatedNetwork : private VideoPlayerListener
{
public:
    virtual ~SimulatedNetwork();
    SimulatedNetwork(const SimulatedNetwork&) = delete;
    SimulatedNetwork& operator=(const SimulatedNetwork&) = delete;

    // Whether a network's SDK is in the program: its class name is
    // "Network" + code, and the settings say which codes are present.
    static bool isClassPresent(const std::string& className);
    // This network's SDK class name.
    std::string className() const;

    const std::string& code() const { return _code; }
    bool hasVideo() const { return _hasVideo; }
    bool isLoading() const { return _loading; }
    bool isPlaying() const { return _player != nullptr; }
    float videoLength() const { return _clip.length; }
    // How many loads were begun (a test of start gating reads it).
    int loadsBegun() const { return _loadsBegun; }

protected:
    SimulatedNetwork(const std::string& code, const std::string& displayName, int artIndex);

    // Nothing while a load is under way or a video is ready. A load that
    // cannot succeed (the network lacks what it needs) fails after the delay.
    void loadVideo(bool canSucceed = true);
    // Plays the ready video in the view; without one, without a view or with
    // a failure due, the play fails on the next frame and the video is kept.
    void playVideo(cocos2d::Node* view);
    // Drops a load under way, a ready video and a playing one, all unreported.
    void dropVideo();
    // Where a network that is handed no view plays: the window that has the input, if any.
    static cocos2d::Node* keyWindowView();

    virtual void videoLoaded() = 0;
    virtual void videoLoadFailed() = 0;
    virtual void playStarted() = 0;
    virtual void playEnded(float watched, bool toTheEnd) = 0;
    virtual void playClosed() = 0;
    virtual void playFailed() = 0;
    // Not every network tells of a click.
    virtual void playClicked() {}

private:
    void videoStarted() override;
    void videoEnded(float watched, bool toTheEnd) override;
    void videoClosed() override;
    void videoClicked() override;
    void later(float delay, void (SimulatedNetwork::*step)());
    void finishLoad();
    void failPlay();

    std::string _code;
    VideoClip _clip;
    bool _hasVideo = false;
    bool _loading = false;
    bool _loadCanSucceed = true;
    int _loadsBegun = 0;
    int _loadFailuresLeft;
    int _playFailuresLeft;
    unsigned _serial = 0;
    VideoPlayer* _player = nullptr;
};
