/*
 * Connects network 6000 to the mediation. Configure puts the SDK key into the application
 * information. Start registers the adapter in all three of the network's listener roles and
 * preloads. The network's events are logged and turned into mediation reports; a load failure goes
 * to the rewarded-video service instead, and a hide goes to it as well.
 */
#include "platform/movie/RewardAdapter6000.h"

#include "platform/movie/ApplicationInfo.h"

void RewardAdapter6000::configure(const AdapterParameters& parameters)
{
    // A key the application carries itself wins over the mediation's.
    if (applicationInfo().count(Network6000::sdkKeyName) == 0)
        applicationInfo()[Network6000::sdkKeyName] = parameterText(parameters, AdapterKeys::sdkKey);
}

void RewardAdapter6000::start()
{
    logEvent("start");
    // All three listeners are set before preloading, so the load's outcome and later plays reach
    // this adapter.
    _network.setDisplayListener(this);
    _network.setPlaybackListener(this);
    _network.preloadAndNotify(this);
}

bool RewardAdapter6000::isReady()
{
    return _network.isReadyForDisplay();
}

void RewardAdapter6000::show()
{
    if (_network.isReadyForDisplay())
        _network.show();
}

void RewardAdapter6000::cancel()
{
    _network.dismiss();
}

void RewardAdapter6000::adLoaded()
{
    logEvent("adLoaded");
    report(&RewardAdapterListener::adapterVideoFetched);
}

void RewardAdapter6000::adLoadFailed(int errorCode)
{
    logFor(code(), "%s: adLoadFailed %d", name().c_str(), errorCode);
    reloadMovie();
}

void RewardAdapter6000::adDisplayed()
{
    logEvent("adDisplayed");
}

void RewardAdapter6000::adHidden()
{
    logEvent("adHidden");
    // The mediation hears of the hide before the service raises the reward flag.
    report(&RewardAdapterListener::adapterVideoHidden);
    closeAds();
}

void RewardAdapter6000::adClicked()
{
    logEvent("adClicked");
}

void RewardAdapter6000::videoPlaybackBegan()
{
    logEvent("videoPlaybackBegan");
    report(&RewardAdapterListener::adapterPlaybackStarted);
}

void RewardAdapter6000::videoPlaybackEnded(double percentPlayed, bool fullyWatched)
{
    logFor(code(), "%s: videoPlaybackEnded %.0f%% %s", name().c_str(), percentPlayed,
           fullyWatched ? "full" : "partial");
    if (fullyWatched)
        report(&RewardAdapterListener::adapterPlaybackCompleted);
    else
        report(&RewardAdapterListener::adapterPlaybackFailed);
}
