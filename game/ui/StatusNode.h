#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "engine/cocos2d.h"
#include "game/support/HugeNumber.h"

class GameData;

// The record of play over the play scene: a board for the tower being
// climbed and one for the whole game, captions on the left and their values
// right-aligned. Hidden until the footer's status button shows it, and built
// then: its labels are null until the first show or refresh.
class StatusNode : public cocos2d::Node
{
public:
    static StatusNode* create();
    /** Starts loading the boards' pictures, so that the first show waits for no file. */
    static void preparePictures();
    bool setup();
    // Writes the values that changed since they were last written; every
    // frame while the node is shown.
    void refresh();
    void show();
    void hide() { setVisible(false); }

    cocos2d::Label* towerCoinLabel = nullptr;
    cocos2d::Label* towerTimeLabel = nullptr;
    cocos2d::Label* floorLabel = nullptr;
    cocos2d::Label* totalCoinLabel = nullptr;
    cocos2d::Label* totalTimeLabel = nullptr;
    cocos2d::Label* heroCountLabel = nullptr;
    cocos2d::Label* bestFloorLabel = nullptr;
    cocos2d::Label* clearedTowersLabel = nullptr;

protected:
    StatusNode() = default;
    ~StatusNode() override = default;

private:
    void buildBoards();

    // What the labels show, so that a text is formed only when its value changes.
    struct Shown {
        std::optional<int> floor;
        std::optional<HugeNumber> towerCoin;
        std::optional<int64_t> towerTime;
        std::optional<HugeNumber> totalCoin;
        std::optional<int64_t> totalTime;
        std::optional<int64_t> heroCount;
        std::optional<std::pair<int, int>> bestFloor;
        std::optional<int> clearedTowers;
    };

    GameData* gameData = nullptr;
    bool built = false;
    Shown shown;
};

// Name of tower index, empty for an index outside the towers.
std::string statusTowerName(int tower);
