#pragma once

#include "platform/movie/Network6001.h"
#include "platform/movie/NetworkAdapter.h"

#include <string>

// Network 6001 for the mediation. It starts only once a display view
// controller was configured; a load failure asks the rewarded-video service to
// reload at once; the ad's hiding calls CloseAds before the mediation hears of it.
class RewardAdapter6001 : public NetworkAdapter<Network6001>, private Network6001Listener
{
public:
    ~RewardAdapter6001() override;

    void configure(const AdapterParameters& parameters) override;
    void start() override;
    bool isReady() override;
    void show() override;
    void cancel() override;

    // The network's events, as its SDK delivers them.
    void videoReady() override;
    void videoLoadFailed() override;
    void videoWillShow() override;
    void videoDidShow() override;
    void videoStarted() override;
    void videoFinished(const std::string& rewardItemKey, bool skipped) override;
    void videoWillHide() override;
    void videoDidHide() override;

    cocos2d::Node* viewController = nullptr;
    std::string gameId;
};
