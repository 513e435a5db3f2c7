#pragma once

#include "engine/cocos-ext.h"
#include "engine/cocos2d.h"

#include "game/state/GameTables.h"

#include <vector>

class AdvertisementManager;
class GameData;

/**
 * The map on which the player chooses the next tower: cleared towers look
 * cleared, the next one is open, later ones are locked and nameless. The hero
 * stands at the door of the tower cleared last; choosing an open tower starts
 * its run (saved at once), walks the hero along the roads to its door and
 * opens the play scene.
 */
class SelectScene : public cocos2d::Layer, public cocos2d::extension::ScrollViewDelegate
{
public:
    static cocos2d::Scene* createScene();
    static SelectScene* create();

    ~SelectScene() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    bool init() override;
    void scrollViewDidScroll(cocos2d::extension::ScrollView* view) override;
    void scrollViewDidZoom(cocos2d::extension::ScrollView* view) override;

    void onTowerSelected(cocos2d::Ref* sender, int tower);
    void buildWalkRoute();
    void walkToNextPoint();

    std::vector<cocos2d::Vec2> walkQueue;
    int walkIndex = 0;
    AdvertisementManager* advertisementManager = nullptr;
    GameData* gameData = nullptr;
    cocos2d::extension::ScrollView* scrollView = nullptr;
    cocos2d::MenuItemImage* towerButtons[towerCount] = {};
    cocos2d::Menu* towerMenu = nullptr;
    cocos2d::Sprite* hero = nullptr;
    cocos2d::Animation* walkBackAnimation = nullptr;
    cocos2d::Animation* walkFrontAnimation = nullptr;
    cocos2d::Animation* walkLeftAnimation = nullptr;
    cocos2d::Animation* walkRightAnimation = nullptr;
    std::vector<cocos2d::Vec2> leaveRoutes[towerCount];
    std::vector<cocos2d::Vec2> approachRoutes[towerCount];

private:
    SelectScene() = default;
    void createMap();
    void addTower(cocos2d::Node* mapContainer, int tower);
    void createHero(cocos2d::Node* mapContainer);
    void scrollToHero();
    void buildRoutes();
    /** Resets and saves the run data of the chosen tower. */
    void startRun(int tower);
    /** The tower whose door the hero stands at; a damaged record counts as the first tower. */
    int heroTower() const;
    /** The step towards the next waypoint, walked with the animation of its main direction. */
    void stepTowards(const cocos2d::Vec2& target);

    // The top of each tower's name plate on the map.
    float namePlateTops[towerCount] = {};
};
