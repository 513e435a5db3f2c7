#pragma once

#include "platform/gamecenter/GameCenterStore.h"

#include <cstdint>
#include <memory>
#include <string>

// The game service: signs the local player in at launch, then keeps
// achievements and scores and shows the leaderboard and achievement screens.
// The desktop's service is local: the store in the data folder, the screens
// on the overlay. The setting "game-center" says how sign-in goes: "available"
// (the default) signs in on a later frame, "fail" answers a login error,
// "missing" is a system without the service. Until signed in every report and
// screen is refused.
class GameCenter
{
public:
    static GameCenter* getInstance();
    // A new service in place of any earlier one; it starts signing in.
    static GameCenter* create();
    // Ends the service (tests, a new launch).
    static void destroy();

    static bool isGameCenterAPIAvailable();
    bool isLoggedIn() const { return _loggedIn; }

    void addAchievement(const std::string& identifier);
    void addAchievement(const std::string& identifier, float percent);
    void addRanking(int64_t score, const std::string& category);
    void showLeaderboard(const std::string& category);
    void showAchievements();
    void resetAchievements();

    GameCenterStore& store() { return _store; }

private:
    GameCenter() = default;
    void authenticateLocalPlayer();
    void reportAchievement(const std::string& identifier, float percent, bool logPercent);

    bool _loggedIn = false;
    GameCenterStore _store;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
