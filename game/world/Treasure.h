#pragma once

#include "engine/cocos2d.h"

class GameData;

/** A treasure box: the first unit that walks into it opens it and raises one item level. */
class Treasure : public cocos2d::Node
{
public:
    static Treasure* create();
    /** Starts loading the box's pictures, opening included. */
    static void preparePictures();
    ~Treasure() override;

    /** Opens the box, raises the drawn item by one level (saved at once) and returns the item. */
    int open();

    bool opened = false;
    GameData* gameData = nullptr;
    cocos2d::Sprite* box = nullptr;
    cocos2d::Animation* openAnimation = nullptr;

private:
    void setup();
};
