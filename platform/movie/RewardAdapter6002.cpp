/*
 * Adapts the Network6002 SDK to the mediation: configure keeps the app identifier and one zone,
 * start hands them to the network with this object as listener, and the network's callbacks become
 * RewardAdapterListener reports. loadedFlg and displayedFlg gate start, and cancel and adFinished
 * both clear them.
 */
#include "platform/movie/RewardAdapter6002.h"

void RewardAdapter6002::configure(const AdapterParameters& parameters)
{
    appId = parameterText(parameters, AdapterKeys::appId);
    const std::string zone = parameterText(parameters, AdapterKeys::zoneId);
    zoneIds = {zone};
    adShowZoneId = zone;
}

void RewardAdapter6002::start()
{
    // Once a zone has turned available or an ad has started, a second start would configure the
    // network again; the flags allow it only after cancel or adFinished.
    if (displayedFlg || loadedFlg)
        return;
    logEvent("start");
    _network.configure(appId, zoneIds, this, true);
}

bool RewardAdapter6002::isReady()
{
    return _network.zoneStatus(adShowZoneId) == Network6002::zoneActive;
}

void RewardAdapter6002::show()
{
    _network.playVideo(adShowZoneId, this, false, false);
}

void RewardAdapter6002::cancel()
{
    _network.cancelAd();
    displayedFlg = false;
    loadedFlg = false;
}

void RewardAdapter6002::zoneAvailabilityChanged(bool available, const std::string&)
{
    if (!available)
        return;
    loadedFlg = true;
    report(&RewardAdapterListener::adapterVideoFetched);
}

void RewardAdapter6002::adStarted()
{
    logEvent("adStarted");
    report(&RewardAdapterListener::adapterPlaybackStarted);
    displayedFlg = true;
}

void RewardAdapter6002::adFinished()
{
    displayedFlg = false;
    loadedFlg = false;
    logEvent("adFinished");
    report(&RewardAdapterListener::adapterPlaybackCompleted);
    closeAds();
}

void RewardAdapter6002::attemptFinished(bool shown, const std::string& zoneId)
{
    logFor(code(), "%s: attemptFinished %s %s", name().c_str(), shown ? "shown" : "not shown", zoneId.c_str());
    // Every ended attempt is reported as a failed playback; whether it was shown reaches only the
    // log.
    report(&RewardAdapterListener::adapterPlaybackFailed);
}

void RewardAdapter6002::rewardGranted(bool, const std::string&, int, const std::string&) {}
