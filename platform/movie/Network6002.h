#pragma once

#include "platform/movie/SimulatedNetwork.h"

#include <string>
#include <vector>

// What network 6002's SDK tells its listener.
class Network6002Listener
{
public:
    virtual void zoneAvailabilityChanged(bool available, const std::string& zoneId) = 0;
    virtual void adStarted() = 0;
    virtual void adFinished() = 0;
    virtual void attemptFinished(bool shown, const std::string& zoneId) = 0;
    virtual void rewardGranted(bool success, const std::string& name, int amount, const std::string& zoneId) = 0;

protected:
    ~Network6002Listener() = default;
};

// Network 6002's SDK: configured with an application and its zones, it loads
// a video for the first zone and plays it in the window that has the input.
class Network6002 : public SimulatedNetwork
{
public:
    // Zone status codes.
    enum ZoneStatus { zoneUnknown = 0, zoneOff = 1, zoneLoading = 2, zoneActive = 3 };

    Network6002();

    void configure(const std::string& appId, const std::vector<std::string>& zoneIds, Network6002Listener* listener,
                   bool logging);
    int zoneStatus(const std::string& zoneId) const;
    void playVideo(const std::string& zoneId, Network6002Listener* listener, bool prePopup, bool postPopup);
    void cancelAd();

    // How many times it was configured (a test of start gating reads it).
    int configureCount() const { return _configureCount; }

private:
    void videoLoaded() override;
    void videoLoadFailed() override;
    void playStarted() override;
    void playEnded(float watched, bool toTheEnd) override;
    void playClosed() override;
    void playFailed() override;

    Network6002Listener* _listener = nullptr;
    Network6002Listener* _playListener = nullptr;
    std::string _zoneId;
    bool _ended = false;
    int _configureCount = 0;
};
