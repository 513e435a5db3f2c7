#pragma once

#include "engine/cocos2d.h"

#include "game/state/GameTables.h"

// Where the five towers stand on the map: x from the middle of the screen, y
// from the bottom of the map. The opening lands the hero on the same map the
// tower selection shows later, so both read these.
namespace towerMap {

const cocos2d::Vec2 towerOffsets[towerCount] = {{-165, 205}, {170, 590}, {-215, 735}, {240, 870}, {15, 960}};

const char* const backgroundPicture = "Select/bg_select.png";
const char* const towerPicture = "Select/tower.png";
const char* const clearedTowerPicture = "Select/tower_clear.png";

/** The tower's place on a map whose middle is at centerX. */
inline cocos2d::Vec2 towerPosition(int tower, float centerX)
{
    return cocos2d::Vec2(centerX + towerOffsets[tower].x, towerOffsets[tower].y);
}

/** The map background, its bottom edge on the bottom of the map. */
cocos2d::Sprite* createBackground(float centerX);

/**
 * A walk of the hero from the frames firstFrame to 2 of the pattern, retained
 * for the scene that keeps it (released by its destructor).
 */
cocos2d::Animation* createHeroWalk(const char* pattern, int firstFrame, float frameSeconds);

}  // namespace towerMap
