#pragma once

#include "platform/movie/SimulatedNetwork.h"

#include <string>

// What network 6001's SDK tells its listener.
class Network6001Listener
{
public:
    virtual void videoReady() = 0;
    virtual void videoLoadFailed() = 0;
    virtual void videoWillShow() = 0;
    virtual void videoDidShow() = 0;
    virtual void videoStarted() = 0;
    virtual void videoFinished(const std::string& rewardItemKey, bool skipped) = 0;
    virtual void videoWillHide() = 0;
    virtual void videoDidHide() = 0;

protected:
    ~Network6001Listener() = default;
};

// Network 6001's SDK: started with a game identifier and a view controller,
// in whose view it shows its videos.
class Network6001 : public SimulatedNetwork
{
public:
    Network6001();

    void setListener(Network6001Listener* listener) { _listener = listener; }
    void setTestDeveloperId(const std::string& developerId) { _developerId = developerId; }
    // Starts (or, once started, loads the next video) for the game.
    void start(const std::string& gameId, cocos2d::Node* viewController);
    void setViewController(cocos2d::Node* viewController) { _viewController = viewController; }
    bool canShow() const { return hasVideo(); }
    void show();
    void stopAll();

    const std::string& gameId() const { return _gameId; }
    const std::string& developerId() const { return _developerId; }

private:
    void videoLoaded() override;
    void videoLoadFailed() override;
    void playStarted() override;
    void playEnded(float watched, bool toTheEnd) override;
    void playClosed() override;
    void playFailed() override;

    Network6001Listener* _listener = nullptr;
    std::string _gameId;
    std::string _developerId;
    cocos2d::Node* _viewController = nullptr;
};
