/*
 * Drives the simulated network for network 6001. Start stores the game identifier and the view,
 * then loads. Every event goes to one listener, and videos play in the stored view rather than the
 * key window.
 */
#include "platform/movie/Network6001.h"

namespace {

const char kRewardItemKey[] = "rewardedVideoZone";

}  // namespace

Network6001::Network6001() : SimulatedNetwork("6001", "Kite Play", 1) {}

void Network6001::start(const std::string& gameId, cocos2d::Node* viewController)
{
    _gameId = gameId;
    _viewController = viewController;
    loadVideo();
}

void Network6001::show()
{
    // The listener hears videoWillShow before the play is even attempted.
    if (_listener)
        _listener->videoWillShow();
    playVideo(_viewController);
}

void Network6001::stopAll()
{
    dropVideo();
}

void Network6001::videoLoaded()
{
    if (_listener)
        _listener->videoReady();
}

void Network6001::videoLoadFailed()
{
    if (_listener)
        _listener->videoLoadFailed();
}

void Network6001::playStarted()
{
    if (_listener) {
        _listener->videoDidShow();
        _listener->videoStarted();
    }
}

void Network6001::playEnded(float, bool toTheEnd)
{
    // The flag passed is "skipped", the reverse of toTheEnd, so a video played to its end reports
    // false.
    if (_listener)
        _listener->videoFinished(kRewardItemKey, !toTheEnd);
}

void Network6001::playClosed()
{
    if (_listener) {
        _listener->videoWillHide();
        _listener->videoDidHide();
    }
}

void Network6001::playFailed()
{
    // Nothing could be shown: the video counts as skipped at once.
    if (_listener)
        _listener->videoFinished(kRewardItemKey, true);
}
