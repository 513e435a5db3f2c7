/*
 * Turns stored scores and achievements into text lines and shows each list as an overlay sheet
 * with its title, one Done button and no callback.
 */
#include "platform/gamecenter/GameCenterScreens.h"

#include "platform/desktop/ServiceSheet.h"

#include <cstdio>
#include <ctime>

namespace {

std::string utcTime(int64_t seconds)
{
    const std::time_t when = static_cast<std::time_t>(seconds);
    std::tm parts{};
    // The reentrant gmtime_r fills the caller's own struct; for example 0 becomes "1970-01-01
    // 00:00 UTC".
    gmtime_r(&when, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M UTC", &parts);
    return text;
}

std::string scoreLine(std::size_t rank, const GameCenterStore::Score& score)
{
    char text[96];
    // The rank is 1-based, followed by the value and the UTC time; a line longer than 95
    // characters is cut off.
    std::snprintf(text, sizeof text, "%zu.  %lld    %s", rank, static_cast<long long>(score.value),
                  utcTime(score.time).c_str());
    return text;
}

std::string achievementLine(const GameCenterStore::Achievement& achievement)
{
    char percent[32];
    // One decimal and a percent sign, so 75 becomes "75.0%".
    std::snprintf(percent, sizeof percent, "%.1f%%", achievement.percent);
    return achievement.identifier + "    " + percent;
}

ServiceSheet* present(const std::string& title, const std::vector<std::string>& lines)
{
    return ServiceSheet::present({title, lines, {"Done"}}, nullptr);
}

}  // namespace

ServiceSheet* presentLeaderboard(const std::string& category, const std::vector<GameCenterStore::Score>& scores)
{
    // The "All time" heading always comes first, so an empty board shows it above "No scores yet".
    std::vector<std::string> lines{"All time"};
    for (std::size_t i = 0; i < scores.size(); ++i)
        lines.push_back(scoreLine(i + 1, scores[i]));
    if (scores.empty())
        lines.push_back("No scores yet");
    return present("Leaderboard: " + category, lines);
}

ServiceSheet* presentAchievements(const std::vector<GameCenterStore::Achievement>& achievements)
{
    std::vector<std::string> lines;
    for (const auto& achievement : achievements)
        lines.push_back(achievementLine(achievement));
    if (achievements.empty())
        lines.push_back("No achievements yet");
    return present("Achievements", lines);
}
