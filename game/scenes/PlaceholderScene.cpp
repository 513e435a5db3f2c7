/*
 * Builds a bare scene that carries the given name and holds one dark colour layer, then logs that
 * name.
 */
#include "scenes/PlaceholderScene.h"

cocos2d::Scene* PlaceholderScene::createScene(const std::string& sceneName)
{
    cocos2d::Scene* scene = cocos2d::Scene::create();
    scene->setName(sceneName);
    scene->addChild(cocos2d::LayerColor::create(cocos2d::Color4B(24, 28, 48, 255)));
    cocos2d::log("first scene: %s (placeholder until the scene is built)", sceneName.c_str());
    return scene;
}
