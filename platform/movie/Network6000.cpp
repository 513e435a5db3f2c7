/*
 * Turns the simulated network's load and playback events into network 6000's listener calls and
 * shows videos in the key window's view. Whether a video loads depends on whether the application
 * information holds the SDK key.
 */
#include "platform/movie/Network6000.h"

#include "platform/movie/ApplicationInfo.h"

namespace {

const int kNoFillError = 204;

}  // namespace

Network6000::Network6000() : SimulatedNetwork("6000", "Lumen Reels", 0) {}

void Network6000::preloadAndNotify(Network6000Listener* listener)
{
    _loadListener = listener;
    // Only the presence of the key's entry is passed on, not its text.
    loadVideo(applicationInfo().count(sdkKeyName) != 0);
}

void Network6000::show()
{
    playVideo(keyWindowView());
}

void Network6000::dismiss()
{
    dropVideo();
}

void Network6000::videoLoaded()
{
    if (_loadListener)
        _loadListener->adLoaded();
}

void Network6000::videoLoadFailed()
{
    if (_loadListener)
        _loadListener->adLoadFailed(kNoFillError);
}

void Network6000::playStarted()
{
    // The display listener hears of the start before the playback listener does.
    if (_displayListener)
        _displayListener->adDisplayed();
    if (_playbackListener)
        _playbackListener->videoPlaybackBegan();
}

void Network6000::playEnded(float watched, bool toTheEnd)
{
    // The watched fraction becomes a percentage: 0.75 is reported as 75.
    if (_playbackListener)
        _playbackListener->videoPlaybackEnded(100.0 * watched, toTheEnd);
}

void Network6000::playClosed()
{
    if (_displayListener)
        _displayListener->adHidden();
}

void Network6000::playFailed()
{
    // The video could not be shown: nothing of it was played.
    if (_playbackListener)
        _playbackListener->videoPlaybackEnded(0, false);
}

void Network6000::playClicked()
{
    if (_displayListener)
        _displayListener->adClicked();
}
