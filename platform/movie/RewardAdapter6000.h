#pragma once

#include "platform/movie/Network6000.h"
#include "platform/movie/NetworkAdapter.h"

// Network 6000 for the mediation. A load failure asks the rewarded-video
// service to reload at once instead of telling the mediation; the ad's hiding
// calls CloseAds, so a video closed early earns the reward too.
class RewardAdapter6000 : public NetworkAdapter<Network6000>, private Network6000Listener
{
public:
    void configure(const AdapterParameters& parameters) override;
    void start() override;
    bool isReady() override;
    void show() override;
    void cancel() override;

    // The network's events, as its SDK delivers them.
    void adLoaded() override;
    void adLoadFailed(int errorCode) override;
    void adDisplayed() override;
    void adHidden() override;
    void adClicked() override;
    void videoPlaybackBegan() override;
    void videoPlaybackEnded(double percentPlayed, bool fullyWatched) override;
};
