#pragma once

#include "platform/movie/Network6002.h"
#include "platform/movie/NetworkAdapter.h"

#include <string>
#include <vector>

// Network 6002 for the mediation. It configures the network at most once per
// load-and-show cycle, and calls CloseAds when a video finishes; the end of
// every play attempt reaches the mediation as a failed playback.
class RewardAdapter6002 : public NetworkAdapter<Network6002>, private Network6002Listener
{
public:
    void configure(const AdapterParameters& parameters) override;
    void start() override;
    bool isReady() override;
    void show() override;
    void cancel() override;

    // The network's events, as its SDK delivers them.
    void zoneAvailabilityChanged(bool available, const std::string& zoneId) override;
    void adStarted() override;
    void adFinished() override;
    void attemptFinished(bool shown, const std::string& zoneId) override;
    void rewardGranted(bool success, const std::string& name, int amount, const std::string& zoneId) override;

    bool loadedFlg = false;
    bool displayedFlg = false;
    std::string appId;
    std::vector<std::string> zoneIds;
    std::string adShowZoneId;
};
