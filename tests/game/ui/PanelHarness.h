#pragma once
// A stand-in for the play scene around one panel: a scroll view holding the
// panel's content, a touch listener that hands every touch to the panel as
// the play scene does, and the panel's per-frame call.
#include <functional>

#include "engine/cocos-ext.h"
#include "engine/cocos2d.h"
#include "tests/support/AppFixture.h"

class GameData;

namespace zgtest {

class PanelFixture : public AppFixture
{
protected:
    PanelFixture();

    // The game state as a fresh store gives it, recalculated.
    GameData& freshGame();
    // A vertical list of the screen's width, its bottom at y 100.
    cocos2d::extension::ScrollView* makeList(float viewHeight);
    // Runs a scene with the list; touches go to `touches`, frames call `frame`.
    struct TouchHandlers {
        std::function<void(cocos2d::Touch*)> began, moved, ended;
    };
    void runPanel(cocos2d::extension::ScrollView* list, const TouchHandlers& touches,
                  const std::function<void(float)>& frame);

    // Where a node's centre lies on the screen.
    static cocos2d::Vec2 screenPoint(const cocos2d::Node* node);
    static bool showsPicture(const cocos2d::Sprite* sprite, const std::string& file);
    // The stored value of a saved key, as the game reads it.
    static int storedInt(const std::string& key);
    static std::string storedText(const std::string& key);
};

}  // namespace zgtest
