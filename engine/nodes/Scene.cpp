/*
 * Builds a scene node placed by its corner, anchored at its middle and sized to the Director's
 * design size, which is zero while no view is set.
 */
#include "engine/nodes/Scene.h"

#include "engine/platform/Director.h"

namespace cocos2d {

Scene* Scene::create()
{
    Scene* scene = new Scene();
    if (scene->init()) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

bool Scene::init()
{
    if (!Node::init())
        return false;
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

}  // namespace cocos2d
