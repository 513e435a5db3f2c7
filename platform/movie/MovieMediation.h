#pragma once

#include "platform/movie/RewardAdapter.h"

#include <memory>
#include <string>
#include <vector>

// The seven reports of the mediation.
class MovieMediationListener
{
public:
    virtual void onInfoLoadFailed() = 0;
    virtual void onVideoFetched(const std::string& networkKey) = 0;
    virtual void onFetchFailed() = 0;
    virtual void onPlaybackStarted() = 0;
    virtual void onPlaybackCompleted() = 0;
    virtual void onVideoHidden() = 0;
    virtual void onPlaybackFailed() = 0;

protected:
    ~MovieMediationListener() = default;
};

// The rewarded-video mediation, in process. Made with the application's
// identifier, it fetches its ad information on the next frame (the networks
// and their parameters for that application), makes an adapter for each
// network of the settings' order whose SDK is present, and starts them all.
// A video is ready while any adapter is; a play goes to the first ready one in
// the order; a reload starts again every adapter that has no video.
class MovieMediation
{
public:
    explicit MovieMediation(const std::string& applicationId);
    virtual ~MovieMediation();
    MovieMediation(const MovieMediation&) = delete;
    MovieMediation& operator=(const MovieMediation&) = delete;

    void setListener(MovieMediationListener* listener) { _listener = listener; }
    void setDisplayViewController(cocos2d::Node* view) { _displayView = view; }

    virtual void play();
    virtual void reload();
    virtual bool isReady();

    // The network codes of the adapters made, in order of preference.
    std::vector<std::string> networks() const;

    // The adapter class for a name made of the mediation's prefix and a
    // network code; null for a name it does not know.
    static std::unique_ptr<RewardAdapter> makeAdapter(const std::string& className);

protected:
    // For a stand-in that records what it is asked.
    MovieMediation();

private:
    class Slot;
    void fetchAdInformation();
    void addNetwork(const std::string& code, AdapterParameters parameters);

    std::string _applicationId;
    MovieMediationListener* _listener = nullptr;
    cocos2d::Node* _displayView = nullptr;
    std::vector<std::unique_ptr<Slot>> _slots;
};
