// The game service on the desktop: the bridge's operations forward to the
// local service, which refuses everything before it has signed in.
#include "platform/bridge/CommonFunction.h"

#include "platform/bridge/BridgeText.h"

#include "platform/gamecenter/GameCenter.h"

void CommonFunction::createGameCenter(const char*, int)
{
    GameCenter::create();
}

void CommonFunction::showLeaderboard(const char* leaderboardId)
{
    if (GameCenter* service = GameCenter::getInstance())
        service->showLeaderboard(textOf(leaderboardId));
}

void CommonFunction::addRanking(int score, const char* leaderboardId)
{
    if (GameCenter* service = GameCenter::getInstance())
        service->addRanking(static_cast<int64_t>(score), textOf(leaderboardId));
}

void CommonFunction::addAchievement(const char* achievementId)
{
    if (GameCenter* service = GameCenter::getInstance())
        service->addAchievement(textOf(achievementId));
}

void CommonFunction::addAchievementWithPercentage(const char* achievementId, float percent)
{
    if (GameCenter* service = GameCenter::getInstance())
        service->addAchievement(textOf(achievementId), percent);
}
