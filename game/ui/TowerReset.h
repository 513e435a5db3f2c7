#pragma once

class GameData;

// The last magic's effect on the game state: the coins, every magic, summon
// and job level, the hero's level, the unlocked towers and the floor reached
// go back to the start, each saved at once; item levels, the rewarded-video
// bonus, the summon timers and every total stay. Marks the reset so the play
// scene stops, and rebuilds the derived values.
void resetTowerProgress(GameData& data);
