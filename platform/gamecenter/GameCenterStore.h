#pragma once

#include "platform/desktop/LocalDatabase.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// What the desktop's game service keeps for the local player, in
// "gamecenter.sqlite" in the data folder: each achievement with its
// percentage, and every score reported to a board with its time.
class GameCenterStore
{
public:
    struct Achievement {
        std::string identifier;
        double percent;
    };
    struct Score {
        int64_t value;
        int64_t time;  // seconds since 1970 UTC
    };

    // As the phone's service does, an achievement never goes back: a lower percentage keeps the higher one.
    bool reportAchievement(const std::string& identifier, double percent);
    bool reportScore(const std::string& category, int64_t value, int64_t time);
    bool resetAchievements();

    std::vector<Achievement> achievements();
    // The board's best scores first (the earlier of equal ones first), at most `limit`.
    std::vector<Score> bestScores(const std::string& category, int limit);

private:
    // Opened when first used: a launch makes the service before its first
    // frame, and the file's creation waits on the disk.
    LocalDatabase& db();

    std::unique_ptr<LocalDatabase> _db;
};
