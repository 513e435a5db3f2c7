#pragma once

#include "platform/movie/SimulatedNetwork.h"

// What network 6000's shared rewarded ad tells its display and playback listeners.
class Network6000Listener
{
public:
    virtual void adLoaded() = 0;
    virtual void adLoadFailed(int errorCode) = 0;
    virtual void adDisplayed() = 0;
    virtual void adHidden() = 0;
    virtual void adClicked() = 0;
    virtual void videoPlaybackBegan() = 0;
    virtual void videoPlaybackEnded(double percentPlayed, bool fullyWatched) = 0;

protected:
    ~Network6000Listener() = default;
};

// Network 6000's SDK: one rewarded ad, which reads the SDK key from the
// application's information dictionary (no key, no video) and shows its
// video in the window that has the input.
class Network6000 : public SimulatedNetwork
{
public:
    // The entry of the application's information dictionary holding the SDK key.
    static constexpr const char* sdkKeyName = "Network6000SdkKey";

    Network6000();

    void setDisplayListener(Network6000Listener* listener) { _displayListener = listener; }
    void setPlaybackListener(Network6000Listener* listener) { _playbackListener = listener; }
    void preloadAndNotify(Network6000Listener* listener);
    bool isReadyForDisplay() const { return hasVideo(); }
    void show();
    void dismiss();

private:
    void videoLoaded() override;
    void videoLoadFailed() override;
    void playStarted() override;
    void playEnded(float watched, bool toTheEnd) override;
    void playClosed() override;
    void playFailed() override;
    void playClicked() override;

    Network6000Listener* _displayListener = nullptr;
    Network6000Listener* _playbackListener = nullptr;
    Network6000Listener* _loadListener = nullptr;
};
