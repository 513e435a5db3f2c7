#include "platform/movie/RewardAdapter6002.h"

#include "platform/desktop/SystemLog.h"

namespace {

const char kName[] = "RewardAdapter6002";

} // namespace

RewardAdapter6002::RewardAdapter6002() : _network(std::make_unique<Network6002>()) {}

bool RewardAdapter6002::isNetworkAvailable()
{
    return availableOrLogged("Network6002");
}

void RewardAdapter6002::configure(const AdapterParameters& parameters)
{
    appId = parameterText(parameters, AdapterKeys::appId);
    const std::string zone = parameterText(parameters, AdapterKeys::zoneId);
    zoneIds = {zone};
    adShowZoneId = zone;
}

void RewardAdapter6002::start()
{
    if (displayedFlg || loadedFlg)
        return;
    logEvent(kName, "start");
    _network->configure(appId, zoneIds, this, true);
}

bool RewardAdapter6002::isReady()
{
    return _network->zoneStatus(adShowZoneId) == Network6002::zoneActive;
}

void RewardAdapter6002::show()
{
    _network->playVideo(adShowZoneId, this, false, false);
}

void RewardAdapter6002::cancel()
{
    _network->cancelAd();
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
    logEvent(kName, "adStarted");
    report(&RewardAdapterListener::adapterPlaybackStarted);
    displayedFlg = true;
}

void RewardAdapter6002::adFinished()
{
    displayedFlg = false;
    loadedFlg = false;
    logEvent(kName, "adFinished");
    report(&RewardAdapterListener::adapterPlaybackCompleted);
    closeAds();
}

void RewardAdapter6002::attemptFinished(bool shown, const std::string& zoneId)
{
    systemLog("movie", "%s: attemptFinished %s %s", kName, shown ? "shown" : "not shown", zoneId.c_str());
    report(&RewardAdapterListener::adapterPlaybackFailed);
}

void RewardAdapter6002::rewardGranted(bool, const std::string&, int, const std::string&) {}
