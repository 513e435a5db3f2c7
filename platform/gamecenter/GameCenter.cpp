/*
 * Keeps one service in a file-level pointer. create() replaces it and, unless the "game-center"
 * setting is "missing", signs in on a later frame. Achievement, ranking and screen calls check
 * _loggedIn first, then go to the store and to the overlay screens; resetAchievements skips that
 * check.
 */
#include "platform/gamecenter/GameCenter.h"

#include "platform/gamecenter/GameCenterScreens.h"

#include "platform/desktop/LaterFrame.h"
#include "platform/desktop/PlatformConfig.h"
#include "platform/desktop/SystemLog.h"

#include "engine/cocos2d.h"

namespace {

const char kTag[] = "GameCenter";

// Owns the single service; getInstance returns null before create and after destroy.
std::unique_ptr<GameCenter> instance;

std::string signInSetting()
{
    return PlatformConfig::getInstance().text("game-center", "available");
}

}  // namespace

GameCenter* GameCenter::getInstance()
{
    return instance.get();
}

GameCenter* GameCenter::create()
{
    instance.reset(new GameCenter());
    if (isGameCenterAPIAvailable())
        instance->authenticateLocalPlayer();
    return instance.get();
}

void GameCenter::destroy()
{
    instance.reset();
}

bool GameCenter::isGameCenterAPIAvailable()
{
    return signInSetting() != "missing";
}

void GameCenter::authenticateLocalPlayer()
{
    // The answer comes later, as the phone's sign-in does: reports made before it are refused.
    runOnLaterFrame(_alive, [this]() {
        // With "fail" the player stays signed out, so each later report and screen of this
        // instance is refused.
        if (signInSetting() == "fail") {
            systemLog(kTag, "login error:%s", "The local player could not be signed in (game-center = fail).");
            return;
        }
        _loggedIn = true;
    });
}

void GameCenter::addAchievement(const std::string& identifier)
{
    // A plain report counts as complete (100) and, unlike the percentage form, does not log its
    // value.
    reportAchievement(identifier, 100.0f, false);
}

void GameCenter::addAchievement(const std::string& identifier, float percent)
{
    reportAchievement(identifier, percent, true);
}

void GameCenter::reportAchievement(const std::string& identifier, float percent, bool logPercent)
{
    if (!_loggedIn)
        return;
    // The store keeps the higher percentage, so a lower report still counts as a success without
    // lowering it.
    if (!_store.reportAchievement(identifier, percent)) {
        systemLog(kTag, "add achievement error");
        return;
    }
    systemLog(kTag, "add achievement success!");
    if (logPercent)
        systemLog(kTag, "per: %f added", percent);
}

void GameCenter::addRanking(int64_t score, const std::string& category)
{
    if (!_loggedIn)
        return;
    // The score is stamped with the current wall-clock time, which orders equal scores and is
    // shown beside each one on the board.
    const bool stored = _store.reportScore(category, score, cocos2d::WallClock::now());
    systemLog(kTag, stored ? "add Ranking Success!" : "add Ranking error");
}

void GameCenter::showLeaderboard(const std::string& category)
{
    if (_loggedIn)
        presentLeaderboard(category, _store.bestScores(category, kLeaderboardRows));
}

void GameCenter::showAchievements()
{
    if (_loggedIn)
        presentAchievements(_store.achievements());
}

void GameCenter::resetAchievements()
{
    // Runs even before sign-in, unlike the other actions.
    _store.resetAchievements();
}
