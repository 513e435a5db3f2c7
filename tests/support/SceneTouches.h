#pragma once

#include "engine/cocos2d.h"

namespace zgtest {

// Counts, in count, every touch that reaches the scene itself: the touches
// nothing above it took. count must outlive the scene's listener.
inline void countSceneTouches(cocos2d::Scene* scene, int& count)
{
    auto* listener = cocos2d::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&count](cocos2d::Touch*, cocos2d::Event*) {
        ++count;
        return true;
    };
    scene->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
}

}  // namespace zgtest
