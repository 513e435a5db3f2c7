#pragma once

#include "platform/gamecenter/GameCenterStore.h"

#include <string>
#include <vector>

class ServiceSheet;

// How many of a board's best scores its screen lists.
const int kLeaderboardRows = 10;

// The game service's screens on the overlay: the board's all-time best
// scores with their times, or every achievement with its percentage, and a
// Done button that closes the screen.
ServiceSheet* presentLeaderboard(const std::string& category, const std::vector<GameCenterStore::Score>& scores);
ServiceSheet* presentAchievements(const std::vector<GameCenterStore::Achievement>& achievements);
