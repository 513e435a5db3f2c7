/*
 * Runs network 6004 over the simulated network. It announces initialisation once, on its first
 * loaded video, and reports availability through canShowChanged, which drops to false when a play
 * starts. The play time reported is the watched fraction of the video's length.
 */
#include "platform/movie/Network6004.h"

#include <cmath>

namespace {

const char kRewardParameter[] = "";

}  // namespace

Network6004::Network6004() : SimulatedNetwork("6004", "Momo Movie", 3) {}

void Network6004::start(const std::string& mediaId, Network6004Listener* listener)
{
    _mediaId = mediaId;
    _listener = listener;
    loadVideo();
}

void Network6004::show()
{
    playVideo(keyWindowView());
}

void Network6004::videoLoaded()
{
    if (!_listener)
        return;
    // Later loads skip networkInitialised and only report that the network can show.
    if (!_initialised) {
        _initialised = true;
        _listener->networkInitialised();
    }
    _listener->canShowChanged(true);
}

void Network6004::videoLoadFailed()
{
    if (_listener)
        _listener->networkFailed(loadFailureReason);
}

void Network6004::playStarted()
{
    if (!_listener)
        return;
    _listener->canShowChanged(false);
    _listener->adAboutToStart();
}

void Network6004::playEnded(float watched, bool toTheEnd)
{
    if (_listener)
        _listener->adEnded(static_cast<int>(std::lround(watched * videoLength())), !toTheEnd, kRewardParameter);
}

void Network6004::playClosed()
{
    if (_listener)
        _listener->adClosed();
}

void Network6004::playFailed()
{
    // Nothing could be shown: the video counts as skipped after no time at all.
    if (_listener)
        _listener->adEnded(0, true, kRewardParameter);
}

void Network6004::playClicked()
{
    if (_listener)
        _listener->adClicked();
}
