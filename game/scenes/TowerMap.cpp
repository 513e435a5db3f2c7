#include "scenes/TowerMap.h"

USING_NS_CC;

namespace towerMap {

Sprite* createBackground(float centerX)
{
    Sprite* background = Sprite::create(backgroundPicture);
    background->setAnchorPoint(Vec2(0.5f, 0));
    background->setPosition(Vec2(centerX, 0));
    return background;
}

} // namespace towerMap
