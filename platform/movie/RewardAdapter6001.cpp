/*
 * Connects network 6001 to the mediation. Configure keeps a retained display view, the game
 * identifier and the test developer identifier, and start runs the network only when a view was
 * given. The network's events become mediation reports; load failures go to the rewarded-video
 * service instead, and hiding goes to it as well.
 */
#include "platform/movie/RewardAdapter6001.h"

#include "engine/cocos2d.h"

RewardAdapter6001::~RewardAdapter6001()
{
    CC_SAFE_RELEASE_NULL(viewController);
}

void RewardAdapter6001::configure(const AdapterParameters& parameters)
{
    cocos2d::Node* view = parameterView(parameters, AdapterKeys::displayView);
    // Retaining the new view before releasing the old one keeps a view that is passed twice alive.
    CC_SAFE_RETAIN(view);
    CC_SAFE_RELEASE(viewController);
    viewController = view;
    _network.setListener(this);
    _network.setTestDeveloperId(parameterText(parameters, AdapterKeys::developerId));
    gameId = parameterText(parameters, AdapterKeys::gameId);
}

void RewardAdapter6001::start()
{
    // Without a display view the network is never started, so no video loads.
    if (!viewController)
        return;
    _network.start(gameId, viewController);
    _network.setViewController(viewController);
}

bool RewardAdapter6001::isReady()
{
    return _network.canShow();
}

void RewardAdapter6001::show()
{
    if (_network.canShow())
        _network.show();
}

void RewardAdapter6001::cancel()
{
    _network.stopAll();
}

void RewardAdapter6001::videoReady()
{
    logEvent("videoReady");
    report(&RewardAdapterListener::adapterVideoFetched);
}

void RewardAdapter6001::videoLoadFailed()
{
    logEvent("videoLoadFailed");
    reloadMovie();
}

void RewardAdapter6001::videoWillShow()
{
    logEvent("videoWillShow");
}

void RewardAdapter6001::videoDidShow()
{
    logEvent("videoDidShow");
}

void RewardAdapter6001::videoStarted()
{
    logEvent("videoStarted");
    report(&RewardAdapterListener::adapterPlaybackStarted);
}

void RewardAdapter6001::videoFinished(const std::string& rewardItemKey, bool skipped)
{
    logFor(code(), "%s: videoFinished %s %s", name().c_str(), rewardItemKey.c_str(), skipped ? "true" : "false");
    if (skipped)
        report(&RewardAdapterListener::adapterPlaybackFailed);
    else
        report(&RewardAdapterListener::adapterPlaybackCompleted);
}

void RewardAdapter6001::videoWillHide()
{
    logEvent("videoWillHide");
    // Unlike network 6000, the reward flag is raised here before the mediation hears of the hide.
    closeAds();
    report(&RewardAdapterListener::adapterVideoHidden);
}

void RewardAdapter6001::videoDidHide()
{
    logEvent("videoDidHide");
}
