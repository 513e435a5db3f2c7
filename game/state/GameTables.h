#pragma once

#include <string>

// The game's fixed data: names and texts (towers, bosses, jobs, magic, summons,
// items, the story), base values as decimal texts read into huge numbers where
// used, and the numeric tables of the formulas and the tower. Nothing writes them.

constexpr int towerCount = 5;
constexpr int jobCount = 9;
constexpr int magicCount = 13;
constexpr int summonCount = 5;
constexpr int itemCount = 24;
// The hero's names: the first one and one per cleared tower.
constexpr int heroNameCount = 6;
// Level tables cover levels (or progress steps) 1 to 10.
constexpr int tableLevelCount = 10;
constexpr int monsterPictureCount = 35;

extern const std::string towerNames[towerCount];
extern const std::string bossNames[towerCount];
extern const std::string soldierNames[jobCount];
extern const std::string soldierBaseHP[jobCount];
extern const std::string soldierBaseAttack[jobCount];
extern const std::string soldierBaseCost[jobCount];
extern const std::string heroNames[heroNameCount];
extern const std::string heroBaseCost[tableLevelCount];
extern const std::string magicNames[magicCount];
extern const std::string magicDescriptions[magicCount];
extern const std::string magicBasePrice[magicCount];
extern const std::string magicRequirements[magicCount];
extern const std::string summonNames[summonCount];
extern const std::string summonDescriptions[summonCount];
extern const std::string summonBasePrice[summonCount];
extern const std::string summonRequirements[summonCount];
extern const std::string openingTalkLines[12];
extern const std::string openingNarrationLines[5];
extern const std::string clearTalkLines0[13];
extern const std::string clearTalkLines1[9];
extern const std::string clearTalkLines2[9];
extern const std::string clearTalkLines3[9];
extern const std::string clearTalkLines4[11];
extern const std::string finalTalkLines[3];
extern const std::string itemNames[itemCount];
extern const std::string itemDescriptions[itemCount];
extern const std::string soldierSounds[jobCount];
extern const int towerFloors[towerCount];
extern const int monsterHPTable[tableLevelCount];
extern const int monsterAttackTable[tableLevelCount];
extern const int coinTable[tableLevelCount];
extern const int monsterContactOffsets[towerCount][monsterPictureCount];
extern const int bossContactOffsets[towerCount];
extern const int soldierEffectFrames[jobCount];
extern const int soldierRangeTable[jobCount];
extern const int heroHPTable[tableLevelCount];
extern const int heroAttackTable[tableLevelCount];
extern const int openingTalkSpeakers[12];
extern const int clearNameRevealLine[towerCount];
extern const int clearTalkSpeakers0[13];
extern const int clearTalkSpeakers1[9];
extern const int clearTalkSpeakers2[9];
extern const int clearTalkSpeakers3[9];
extern const int clearTalkSpeakers4[11];
extern const int finalTalkSpeakers[3];
extern const float soldierBaseInterval[jobCount];
extern const float soldierBaseSpeed[jobCount];
extern const float soldierHPGrowth[tableLevelCount];
extern const float soldierAttackGrowth[tableLevelCount];
extern const float soldierCostGrowth[tableLevelCount];
extern const float summonTimes[summonCount];