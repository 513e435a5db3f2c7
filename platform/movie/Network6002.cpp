/*
 * Runs network 6002 over the simulated network. Configure loads a video for the first zone only,
 * and both zone status and playback compare against that zone. The reward is decided at close from
 * whether the play reached its end. Availability changes go to the listener given to configure,
 * and play events go to the one passed to playVideo.
 */
#include "platform/movie/Network6002.h"

namespace {

const char kRewardName[] = "credits";

}  // namespace

Network6002::Network6002() : SimulatedNetwork("6002", "Harbor Ads", 2) {}

void Network6002::configure(const std::string&, const std::vector<std::string>& zoneIds, Network6002Listener* listener,
                            bool)
{
    ++_configureCount;
    _listener = listener;
    _zoneId = zoneIds.empty() ? std::string() : zoneIds.front();
    loadVideo();
}

int Network6002::zoneStatus(const std::string& zoneId) const
{
    // A zone other than the configured one, such as "b" after configuring {"a", "b"}, is unknown
    // even when a video is loaded.
    if (zoneId.empty() || zoneId != _zoneId)
        return zoneUnknown;
    if (hasVideo())
        return zoneActive;
    return isLoading() ? zoneLoading : zoneOff;
}

void Network6002::playVideo(const std::string& zoneId, Network6002Listener* listener, bool, bool)
{
    _playListener = listener;
    // Cleared for each play so that an earlier play's end cannot grant this one a reward.
    _ended = false;
    SimulatedNetwork::playVideo(zoneId == _zoneId ? keyWindowView() : nullptr);
}

void Network6002::cancelAd()
{
    dropVideo();
}

void Network6002::videoLoaded()
{
    if (_listener)
        _listener->zoneAvailabilityChanged(true, _zoneId);
}

void Network6002::videoLoadFailed()
{
    // This network tells no one of a failed load and keeps trying on its own.
    if (_listener)
        _listener->zoneAvailabilityChanged(false, _zoneId);
    loadVideo();
}

void Network6002::playStarted()
{
    if (_listener)
        _listener->zoneAvailabilityChanged(false, _zoneId);
    if (_playListener)
        _playListener->adStarted();
}

void Network6002::playEnded(float, bool toTheEnd)
{
    _ended = toTheEnd;
}

void Network6002::playClosed()
{
    Network6002Listener* listener = _playListener;
    if (!listener)
        return;
    if (_ended)
        listener->rewardGranted(true, kRewardName, 1, _zoneId);
    listener->adFinished();
    listener->attemptFinished(true, _zoneId);
}

void Network6002::playFailed()
{
    if (_playListener)
        _playListener->attemptFinished(false, _zoneId);
}
