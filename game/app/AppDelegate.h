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

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    GameData* gameData;
};
