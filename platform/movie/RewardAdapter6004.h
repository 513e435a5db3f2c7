#pragma once

#include "platform/movie/Network6004.h"
#include "platform/movie/NetworkAdapter.h"

#include <string>

// Network 6004 for the mediation. The network's initialisation counts as a
// fetched video and its failures as failed fetches; the ad's closing calls
// CloseAds, so a skipped video earns the reward too. Cancelling leaves the
// network alone.
class RewardAdapter6004 : public NetworkAdapter<Network6004>, private Network6004Listener
{
public:
    void configure(const AdapterParameters& parameters) override;
    void start() override;
    bool isReady() override;
    void show() override;
    void cancel() override;

    // The network's events, as its SDK delivers them.
    void networkInitialised() override;
    void networkFailed(int reasonCode) override;
    void adAboutToStart() override;
    void adEnded(int playTime, bool skipped, const std::string& rewardParameter) override;
    void adClosed() override;
    void adClicked() override;
    void canShowChanged(bool canShow) override;

    // The word the failure log gives a reason code.
    static const char* reasonWord(int reasonCode);

    std::string mediaId;
};
