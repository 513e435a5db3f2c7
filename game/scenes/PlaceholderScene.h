#pragma once

#include "cocos2d.h"

#include <string>

// Stands in for a scene that is not built yet: a plain dark scene that
// carries the real scene's name and says in the log that it is standing in.
class PlaceholderScene
{
public:
    static cocos2d::Scene* createScene(const std::string& sceneName);
};
