/*
 * Implements what the simulated networks share. loadVideo schedules finishLoad after the settings'
 * delay, and finishLoad either reports a failed load or marks a video ready. playVideo either
 * schedules failPlay for the next frame or hands the ready video to a VideoPlayer added to the
 * view. The player's events come back through the VideoPlayerListener overrides and pass straight
 * to the subclass hooks. Failure counts are read from MovieSettings once, at construction, and are
 * used up as failures happen.
 */
#include "platform/movie/SimulatedNetwork.h"

#include "platform/desktop/RepeatedLog.h"
#include "platform/movie/MovieSettings.h"
#include "platform/movie/MovieWindow.h"

#include "engine/cocos2d.h"

USING_NS_CC;

namespace {

const char kClassPrefix[] = "Network";

}  // namespace

bool SimulatedNetwork::isClassPresent(const std::string& className)
{
    const std::string prefix = kClassPrefix;
    // For example "Network6001" passes the prefix test and the settings are asked about "6001"; a
    // name without the prefix is never present.
    return className.compare(0, prefix.size(), prefix) == 0 &&
           MovieSettings::isNetworkPresent(className.substr(prefix.size()));
}

std::string SimulatedNetwork::className() const
{
    return kClassPrefix + _code;
}

Node* SimulatedNetwork::keyWindowView()
{
    MovieWindow* window = MovieWindow::keyWindow();
    return window ? window->rootView() : nullptr;
}

SimulatedNetwork::SimulatedNetwork(const std::string& code, const std::string& displayName, int artIndex)
    : _code(code), _loadFailuresLeft(MovieSettings::loadFailures(code)),
      _playFailuresLeft(MovieSettings::playFailures(code))
{
    _clip.networkName = displayName;
    _clip.artIndex = artIndex;
}

SimulatedNetwork::~SimulatedNetwork()
{
    dropVideo();
}

void SimulatedNetwork::later(float delay, void (SimulatedNetwork::*step)())
{
    // A fresh key each time: a step may ask for the next one while it runs.
    const std::string key = "network-step-" + std::to_string(++_serial);
    // Runs once (repeat 0) with this object as the target, so dropVideo can cancel every pending
    // step with unscheduleAllForTarget.
    Director::getInstance()->getScheduler()->schedule([this, step](float) { (this->*step)(); }, this, 0, 0, delay,
                                                      false, key);
}

void SimulatedNetwork::loadVideo(bool canSucceed)
{
    if (_loading || _hasVideo)
        return;
    _loading = true;
    _loadCanSucceed = canSucceed;
    ++_loadsBegun;
    later(MovieSettings::loadDelay(), &SimulatedNetwork::finishLoad);
}

void SimulatedNetwork::finishLoad()
{
    _loading = false;
    // A load that cannot succeed fails without spending a configured failure; otherwise any
    // remaining failures are spent first. With two set, the first two possible loads fail and the
    // third succeeds.
    if (!_loadCanSucceed || _loadFailuresLeft > 0) {
        if (_loadCanSucceed)
            --_loadFailuresLeft;
        systemLogRepeating(_code, "movie", "network %s: load failed", _code.c_str());
        videoLoadFailed();
        return;
    }
    _hasVideo = true;
    // A video at last: what went wrong before is over, and its counts are told.
    repeatsEnded(_code);
    videoLoaded();
}

void SimulatedNetwork::playVideo(Node* view)
{
    const bool playable = _hasVideo && view && !_player;
    // Counted like loads: only a play that could have worked spends a configured failure. The
    // failure report waits a frame, so it never arrives from inside the caller's own show.
    if (!playable || _playFailuresLeft > 0) {
        if (playable)
            --_playFailuresLeft;
        later(0, &SimulatedNetwork::failPlay);
        return;
    }
    // The ready video is used up once playing begins; the next show needs a new load.
    _hasVideo = false;
    _player = VideoPlayer::create(_clip, this);
    view->addChild(_player);
}

void SimulatedNetwork::failPlay()
{
    systemLogRepeating(_code, "movie", "network %s: play failed", _code.c_str());
    playFailed();
}

void SimulatedNetwork::dropVideo()
{
    Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
    _loading = false;
    _hasVideo = false;
    if (_player) {
        // Cleared before stop(), which removes the player from its parent and clears its listener,
        // so isPlaying already reads false.
        VideoPlayer* player = _player;
        _player = nullptr;
        player->stop();
    }
}

void SimulatedNetwork::videoStarted()
{
    playStarted();
}

void SimulatedNetwork::videoEnded(float watched, bool toTheEnd)
{
    playEnded(watched, toTheEnd);
}

void SimulatedNetwork::videoClosed()
{
    // The player has already removed itself in finish, so the pointer is dropped before the
    // subclass hears of the close.
    _player = nullptr;
    playClosed();
}

void SimulatedNetwork::videoClicked()
{
    playClicked();
}
