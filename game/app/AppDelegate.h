#pragma once

#include "engine/cocos2d.h"

class GameData;

// The game application: the engine starts the game through it and reports the
// moves to the background and back. It owns the one game state, which every
// scene reaches as AppDelegate::getInstance()->gameData.
class AppDelegate : public cocos2d::Application
{
public:
    AppDelegate();
    virtual ~AppDelegate();

    static AppDelegate* getInstance();

    /**
     * Ends the running scene first, every node of which may point at the game
     * state, then deletes the state; the destructor does it for a state still
     * there. Nothing of the engine is left running afterwards.
     */
    void deleteGameData();

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    GameData* gameData;
};
