/*
 * Checks the static game tables: their sizes and non-empty text entries, base values that read
 * back unchanged through HugeNumber, tower and story data, speaker codes, and a sample of formula
 * constants. The TEXT_TABLE macro turns each string array into a TextTable row. A row holds the
 * array's name, a pointer to its elements, its real size and the size the game expects, so one
 * loop checks every table in the list.
 */
#include "game/state/GameTables.h"
#include "game/support/HugeNumber.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

namespace {

// count is the array's real length and expectedCount the length the game needs; both are compared
// before the entries are read.
struct TextTable {
    const char* name;
    const std::string* entries;
    int count;
    int expectedCount;
};

// #table turns the identifier into the failure label, and std::size takes the count from the array
// type, so the argument must be an array, not a pointer.
#define TEXT_TABLE(table, expected)                                   \
    TextTable                                                         \
    {                                                                 \
#table, table, static_cast < int>(std::size(table)), expected \
    }

const std::vector<TextTable> textTables = {
    TEXT_TABLE(towerNames, 5),
    TEXT_TABLE(bossNames, 5),
    TEXT_TABLE(soldierNames, 9),
    TEXT_TABLE(soldierBaseHP, 9),
    TEXT_TABLE(soldierBaseAttack, 9),
    TEXT_TABLE(soldierBaseCost, 9),
    TEXT_TABLE(heroNames, 6),
    TEXT_TABLE(heroBaseCost, 10),
    TEXT_TABLE(magicNames, 13),
    TEXT_TABLE(magicDescriptions, 13),
    TEXT_TABLE(magicBasePrice, 13),
    TEXT_TABLE(summonNames, 5),
    TEXT_TABLE(summonDescriptions, 5),
    TEXT_TABLE(summonBasePrice, 5),
    TEXT_TABLE(summonRequirements, 5),
    TEXT_TABLE(openingTalkLines, 12),
    TEXT_TABLE(openingNarrationLines, 5),
    TEXT_TABLE(clearTalkLines0, 13),
    TEXT_TABLE(clearTalkLines1, 9),
    TEXT_TABLE(clearTalkLines2, 9),
    TEXT_TABLE(clearTalkLines3, 9),
    TEXT_TABLE(clearTalkLines4, 11),
    TEXT_TABLE(finalTalkLines, 3),
    TEXT_TABLE(itemNames, 24),
    TEXT_TABLE(itemDescriptions, 24),
    TEXT_TABLE(soldierSounds, 9),
};

TEST(GameTables, EveryTextTableHasItsSizeAndNoEmptyEntry)
{
    for (const auto& table : textTables) {
        EXPECT_EQ(table.count, table.expectedCount) << table.name;
        for (int i = 0; i < table.count; ++i)
            EXPECT_FALSE(table.entries[i].empty()) << table.name << " " << i;
    }
    // magicRequirements must have 13 entries, as many as the magic names, and each one must be
    // empty.
    EXPECT_EQ(std::size(magicRequirements), 13u);
    for (const auto& requirement : magicRequirements)
        EXPECT_TRUE(requirement.empty());
}

TEST(GameTables, BaseValuesReadAsHugeNumbers)
{
    // Each base value must print back exactly as written, so toString() reproduces the table text.
    for (const std::string* table : {soldierBaseHP, soldierBaseAttack, soldierBaseCost}) {
        for (int j = 0; j < jobCount; ++j)
            EXPECT_EQ(HugeNumber(table[j]).toString(), table[j]);
    }
    EXPECT_EQ(HugeNumber(magicBasePrice[12]).toString(), "20000000000");
    EXPECT_EQ(HugeNumber(summonBasePrice[4]).toString(), "300000000000000");
    // Hero base costs must rise strictly from each entry to the next.
    for (int i = 1; i < tableLevelCount; ++i) {
        EXPECT_TRUE(HugeNumber(heroBaseCost[i]) > HugeNumber(heroBaseCost[i - 1])) << i;
    }
}

TEST(GameTables, TowersAndTheStory)
{
    EXPECT_EQ(towerFloors[towerCount - 1], 170);
    // The last tower has 170 floors, and the five towers add up to 550.
    EXPECT_EQ(std::accumulate(std::begin(towerFloors), std::end(towerFloors), 0), 550);
    EXPECT_EQ(towerNames[0], "团地之塔");
    EXPECT_EQ(bossNames[4], "大魔王诺斯特拉");
    EXPECT_EQ(heroNames[0], "勇者米●共");
    const std::string* clearTalks[towerCount] = {clearTalkLines0, clearTalkLines1, clearTalkLines2, clearTalkLines3,
                                                 clearTalkLines4};
    const char* revealed[towerCount] = {"[喜欢]", "[啊啊啊啊]", "[？]", "[恭喜]", "[和食蚁兽]"};
    for (int t = 0; t < towerCount; ++t) {
        // clearNameRevealLine[t] picks the line of tower t's clear talk that must be exactly the
        // bracketed word.
        EXPECT_EQ(clearTalks[t][clearNameRevealLine[t]], revealed[t]) << t;
        // The revealed word, without its brackets, ends the hero's next name.
        const std::string word = std::string(revealed[t]).substr(1, std::string(revealed[t]).size() - 2);
        // Hero t + 1 is named after tower t, so heroNames[1] to heroNames[5] follow towers 0 to 4.
        EXPECT_EQ(heroNames[t + 1], "勇者" + word) << t;
    }
    // A line ending in a line break and a blank keeps the blank.
    EXPECT_EQ(clearTalkLines0[9].substr(clearTalkLines0[9].size() - 2), "\n ");
    EXPECT_EQ(openingTalkLines[10], "僕はゲームの外に旅に出る！\nこのふざけた名前をつけた命名神ペクに会いにいく！");
}

// count repeats the length of the matching text table, and highest is the largest allowed code.
struct SpeakerTable {
    const int* codes;
    int count;
    int highest;
};

TEST(GameTables, SpeakerCodesAreKnown)
{
    // The counts 12, 13, 9, 9, 9, 11 and 3 match the sizes checked for the line tables.
    const std::vector<SpeakerTable> tables = {
        {openingTalkSpeakers, 12, 2}, {clearTalkSpeakers0, 13, 2}, {clearTalkSpeakers1, 9, 2},
        {clearTalkSpeakers2, 9, 2},   {clearTalkSpeakers3, 9, 2},  {clearTalkSpeakers4, 11, 2},
        {finalTalkSpeakers, 3, 1},
    };
    for (const auto& table : tables) {
        for (int i = 0; i < table.count; ++i) {
            EXPECT_GE(table.codes[i], 0);
            EXPECT_LE(table.codes[i], table.highest);
        }
    }
    EXPECT_EQ(clearTalkSpeakers0[clearNameRevealLine[0]], 1);  // the naming god gives the name
    EXPECT_EQ(clearTalkSpeakers4[clearNameRevealLine[4]], 1);
}

TEST(GameTables, NumbersOfTheFormulas)
{
    // These are the HP values the formulas test expects at levels 9 and 10.
    EXPECT_EQ(heroHPTable[8], 60);
    EXPECT_EQ(heroHPTable[9], 65);
    EXPECT_EQ(heroAttackTable[9], 33);
    EXPECT_EQ(coinTable[9], 280);
    // Exact float equality works because both sides come from the same float literal.
    EXPECT_EQ(soldierBaseInterval[0], 5.9f);
    EXPECT_EQ(soldierCostGrowth[0], 1.6f);
    EXPECT_EQ(summonTimes[4], 3000.0f);
    // Every later tower must use tower 0's contact offsets for each monster picture.
    for (int t = 1; t < towerCount; ++t) {
        for (int p = 0; p < monsterPictureCount; ++p)
            EXPECT_EQ(monsterContactOffsets[t][p], monsterContactOffsets[0][p]);
    }
    for (const std::string& sound : soldierSounds)
        EXPECT_EQ(sound.rfind("sounds/", 0), 0u) << sound;
}

TEST(GameTables, UnitSeventeenIsTheRightCharacter)
{
    // Compares the entry with three exact UTF-8 bytes.
    EXPECT_EQ(hugeNumberUnits[17], "\xE6\x86\x8E");  // U+618E
}

}  // namespace
