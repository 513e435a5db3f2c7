#pragma once

#include "platform/movie/SimulatedNetwork.h"

#include <string>

// What network 6004's SDK tells its listener.
class Network6004Listener
{
public:
    virtual void networkInitialised() = 0;
    virtual void networkFailed(int reasonCode) = 0;
    virtual void adAboutToStart() = 0;
    virtual void adEnded(int playTime, bool skipped, const std::string& rewardParameter) = 0;
    virtual void adClosed() = 0;
    virtual void adClicked() = 0;
    virtual void canShowChanged(bool canShow) = 0;

protected:
    ~Network6004Listener() = default;
};

// Network 6004's SDK: started with a media identifier, it is initialised once
// its first video has loaded, and tells of every later one through a change of
// whether it can show. It plays in the window that has the input.
class Network6004 : public SimulatedNetwork
{
public:
    // The reason code of a failed load.
    static constexpr int loadFailureReason = 1;

    Network6004();

    void start(const std::string& mediaId, Network6004Listener* listener);
    bool canShow() const { return hasVideo(); }
    void show();

    const std::string& mediaId() const { return _mediaId; }

private:
    void videoLoaded() override;
    void videoLoadFailed() override;
    void playStarted() override;
    void playEnded(float watched, bool toTheEnd) override;
    void playClosed() override;
    void playFailed() override;
    void playClicked() override;

    Network6004Listener* _listener = nullptr;
    std::string _mediaId;
    bool _initialised = false;
};
