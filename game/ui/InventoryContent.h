#pragma once

#include <optional>

#include "engine/cocos-ext.h"
#include "engine/cocos2d.h"
#include "game/state/GameTables.h"

class CustomLabel;
class GameData;

// The item list, the container of the item panel's scroll view: a row for
// each treasure item the player owns, the lowest item on top, with its
// picture, name and level and what it does at that level. The list grows by
// itself while it is open, as chests raise items to level 1.
class InventoryContent : public cocos2d::Node
{
public:
    static constexpr float rowPitch = 135.0f;
    static constexpr float contentWidth = 580.0f;

    static InventoryContent* create(cocos2d::extension::ScrollView* scrollView);
    /** Starts loading the pictures of the rows, so that the list is built without waiting for a file. */
    static void preparePictures();
    bool init(cocos2d::extension::ScrollView* scrollView);

    // Shows and stacks the owned items and sizes the content.
    void layoutItems();
    // Every frame while the panel is open: new rows, then the texts of the levels that changed.
    void refresh();
    void updateItemTexts();

    cocos2d::Node* getRowNode(int item) const { return rowNode[item]; }
    CustomLabel* getNameLabel(int item) const { return nameLabel[item]; }
    cocos2d::Label* getEffectLabel(int item) const { return effectLabel[item]; }
    int getShownCount() const { return shownCount; }

protected:
    InventoryContent() = default;
    ~InventoryContent() override = default;

private:
    void createItemRow(cocos2d::Node*& row, CustomLabel*& name, cocos2d::Label*& effect, cocos2d::Sprite*& icon,
                       int item);
    int ownedCount() const;

    GameData* gameData = nullptr;
    cocos2d::extension::ScrollView* scrollView = nullptr;
    cocos2d::Node* rowNode[itemCount] = {};
    CustomLabel* nameLabel[itemCount] = {};
    cocos2d::Label* effectLabel[itemCount] = {};
    cocos2d::Sprite* iconSprite[itemCount] = {};
    // The level each row's texts were written for.
    std::optional<int> shownLevel[itemCount];
    int shownCount = 0;
};
