/*
 * Builds the map background, anchored at its bottom centre, and the hero's walk animations. Each
 * walk is retained before it is returned, so its keeper must release it.
 */
#include "game/scenes/TowerMap.h"

USING_NS_CC;

namespace towerMap {

Sprite* createBackground(float centerX)
{
    Sprite* background = Sprite::create(backgroundPicture);
    background->setAnchorPoint(Vec2(0.5f, 0));
    background->setPosition(Vec2(centerX, 0));
    return background;
}

Animation* createHeroWalk(const char* pattern, int firstFrame, float frameSeconds)
{
    Animation* animation = Animation::create();
    // Frames run from firstFrame up to 2 inclusive: 1 gives two frames and 0 gives three.
    for (int frame = firstFrame; frame <= 2; ++frame)
        animation->addSpriteFrameWithFile(StringUtils::format(pattern, frame));
    animation->setDelayPerUnit(frameSeconds);
    animation->retain();
    return animation;
}

}  // namespace towerMap
