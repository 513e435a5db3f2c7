/*
 * Adapts the Network6004 SDK: configure keeps the media identifier, start hands it to the network
 * with this object as listener, and the listener callbacks become RewardAdapterListener reports.
 * Readiness and showing both defer to the network's canShow, and cancel does nothing.
 */
#include "platform/movie/RewardAdapter6004.h"

namespace {

// Reason codes 0 through 7 are logged as VideoPlayback; any other code, negative ones included,
// gets an empty word.
const int kLastPlaybackReason = 7;

}  // namespace

void RewardAdapter6004::configure(const AdapterParameters& parameters)
{
    mediaId = parameterText(parameters, AdapterKeys::mediaId);
}

void RewardAdapter6004::start()
{
    _network.start(mediaId, this);
}

bool RewardAdapter6004::isReady()
{
    return _network.canShow();
}

void RewardAdapter6004::show()
{
    // A show asked for while canShow is false is dropped with no report to the mediation.
    if (_network.canShow())
        _network.show();
}

void RewardAdapter6004::cancel() {}

const char* RewardAdapter6004::reasonWord(int reasonCode)
{
    return reasonCode >= 0 && reasonCode <= kLastPlaybackReason ? "VideoPlayback" : "";
}

void RewardAdapter6004::networkInitialised()
{
    // The network's initialisation is the only event reported as a fetched video.
    report(&RewardAdapterListener::adapterVideoFetched);
}

void RewardAdapter6004::networkFailed(int reasonCode)
{
    logEvent("networkFailed");
    logFor(code(), "%s: reason %d %s", name().c_str(), reasonCode, reasonWord(reasonCode));
    report(&RewardAdapterListener::adapterFetchFailed);
}

void RewardAdapter6004::adAboutToStart()
{
    logEvent("adAboutToStart");
    report(&RewardAdapterListener::adapterPlaybackStarted);
}

void RewardAdapter6004::adEnded(int playTime, bool skipped, const std::string& rewardParameter)
{
    logFor(code(), "%s: adEnded %d s %s %s", name().c_str(), playTime, skipped ? "skipped" : "watched",
           rewardParameter.c_str());
    // A skipped ad is reported as a failed playback and a watched one as completed; playTime and
    // rewardParameter reach only the log.
    if (skipped)
        report(&RewardAdapterListener::adapterPlaybackFailed);
    else
        report(&RewardAdapterListener::adapterPlaybackCompleted);
}

void RewardAdapter6004::adClosed()
{
    logEvent("adClosed");
    report(&RewardAdapterListener::adapterVideoHidden);
    closeAds();
}

void RewardAdapter6004::adClicked()
{
    logEvent("adClicked");
}

void RewardAdapter6004::canShowChanged(bool canShow)
{
    // Logged only: isReady asks canShow directly instead of tracking this value.
    logFor(code(), "%s: canShowChanged %s", name().c_str(), canShow ? "true" : "false");
}
