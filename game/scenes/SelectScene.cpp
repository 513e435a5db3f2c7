/*
 * Builds the tower-selection map inside a vertical scroll view, with a button, a name plate and
 * possibly a clear mark for each tower, and puts the hero at the door of the tower recorded as his
 * last. A tap on an allowed tower disables the menu, saves it as the current tower, resets its run
 * data inside one DataManager transaction, and queues the hero's leave route followed by the
 * chosen tower's approach route. walkToNextPoint consumes that queue one waypoint per call. Each
 * move calls it again when it finishes, and once the queue is used up it fades to the game scene.
 */
#include "game/scenes/SelectScene.h"

#include "game/app/AppDelegate.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/TowerMap.h"
#include "game/state/GameData.h"
#include "game/state/SaveKeys.h"
#include "game/support/AudioManager.h"
#include "game/support/DataManager.h"
#include "game/support/GameFont.h"
#include "game/support/ScreenMetrics.h"
#include "game/ui/AddSprite.h"
#include "game/ui/ScrollMenu.h"
#include "platform/ads/AdvertisementManager.h"

#include <algorithm>
#include <cmath>

USING_NS_CC;

namespace {

constexpr int lastTower = towerCount - 1;
// The hero stands at a door: this far from the tower's foot.
const Vec2 doorOffset(-20, 30);
// How far below each tower's foot its street runs (the last tower has none).
constexpr float streetOffsets[lastTower] = {-20, -60, -60, -50};
// The hero walks 70 points every 0.3 s.
constexpr float walkStep = 70;
constexpr float walkStepSeconds = 0.3f;

}  // namespace

Scene* SelectScene::createScene()
{
    Scene* scene = Scene::create();
    scene->setName("SelectScene");
    scene->addChild(SelectScene::create());
    return scene;
}

SelectScene* SelectScene::create()
{
    auto* scene = new SelectScene();
    if (scene->init()) {
        scene->autorelease();
        return scene;
    }
    // A failed init frees the layer here, while a successful one is handed to autorelease.
    delete scene;
    return nullptr;
}

SelectScene::~SelectScene()
{
    // Each of these was retained by towerMap::createHeroWalk, so this releases that retain.
    CC_SAFE_RELEASE_NULL(walkBackAnimation);
    CC_SAFE_RELEASE_NULL(walkFrontAnimation);
    CC_SAFE_RELEASE_NULL(walkLeftAnimation);
    CC_SAFE_RELEASE_NULL(walkRightAnimation);
}

bool SelectScene::init()
{
    if (!Layer::init())
        return false;
    // gameData must be set before createMap, because addTower and heroTower read it.
    gameData = AppDelegate::getInstance()->gameData;
    advertisementManager = gameData->advertisementManager;
    createMap();
    return true;
}

void SelectScene::createMap()
{
    AudioManager::playBGM("sounds/SC-7698.mp3");
    Node* mapContainer = Node::create();
    Sprite* background = towerMap::createBackground(screenCenter.x);
    mapContainer->addChild(background, zOrderBackground);
    // A drag that starts on a tower scrolls the map like any other: on a tall
    // screen the highest tower stands where a finger starts to pull the map down.
    towerMenu = ScrollMenu::create(nullptr);
    towerMenu->setPosition(Vec2::ZERO);
    mapContainer->addChild(towerMenu, zOrderUI);
    for (int tower = 0; tower < towerCount; ++tower)
        addTower(mapContainer, tower);

    // The view is the size of the screen and the content is the size of the map background. With
    // offset zero, the map's bottom edge sits on the screen's bottom edge.
    scrollView = extension::ScrollView::create(Size(screenTopRight.x, screenTopRight.y), mapContainer);
    scrollView->setAnchorPoint(Vec2(0.5f, 0));
    scrollView->setDirection(extension::ScrollView::Direction::VERTICAL);
    scrollView->setContentSize(background->getContentSize());
    scrollView->setPosition(Vec2::ZERO);
    scrollView->setContentOffset(Vec2::ZERO, false);
    scrollView->setBounceable(true);
    scrollView->setDelegate(this);
    addChild(scrollView, zOrderBackground);

    // Order matters: the hero and the routes need towerButtons filled by addTower, and
    // scrollToHero needs namePlateTops and the scroll view.
    createHero(mapContainer);
    scrollToHero();
    buildRoutes();
}

void SelectScene::addTower(Node* mapContainer, int tower)
{
    const int cleared = gameData->topTower;
    const char* picture = tower < cleared ? towerMap::clearedTowerPicture : towerMap::towerPicture;
    MenuItemImage* button =
        MenuItemImage::create(picture, picture, [this, tower](Ref* sender) { onTowerSelected(sender, tower); });
    button->setAnchorPoint(Vec2(0.5f, 0));
    button->setPosition(towerMap::towerPosition(tower, screenCenter.x));
    towerMenu->addChild(button);
    towerButtons[tower] = button;

    Sprite* plate = Sprite::create("Select/frame_tower_name.png");
    const float plateHeight = plate->getContentSize().height;
    // The plate is centred half its height above the button's top, less 5, so it overlaps the
    // tower by 5 points, and it is shifted 5 points left.
    plate->setPosition(button->getPosition() + Vec2(-5, button->getContentSize().height + plateHeight * 0.5f - 5));
    mapContainer->addChild(plate, zOrderUI + 20);
    // scrollToHero reads this height, raised below to the clear mark's top when the mark stands
    // higher.
    namePlateTops[tower] = plate->getBoundingBox().getMaxY();
    Label* name = Label::createWithTTF("", kGameFont, 23);
    name->setPosition(plate->getPosition() + Vec2(0, -4));
    name->setColor(Color3B::WHITE);
    mapContainer->addChild(name, zOrderUI + 30);
    name->setString(tower > cleared ? "?????" : towerNames[tower]);
    if (tower < cleared) {
        Sprite* mark =
            addSprite(mapContainer, "Select/txt_clear.png", plate->getPosition() + Vec2(40, 25), zOrderUI + 40);
        namePlateTops[tower] = std::max(namePlateTops[tower], mark->getBoundingBox().getMaxY());
    }
}

int SelectScene::heroTower() const
{
    const int tower = gameData->lastTower;
    // A record of -1 or 5 both give tower 0.
    return tower >= 0 && tower <= lastTower ? tower : 0;
}

void SelectScene::createHero(Node* mapContainer)
{
    hero = addSprite(mapContainer, "Game/char/00_front_00.png", towerButtons[heroTower()]->getPosition() + doorOffset,
                     zOrderUI);
    // Frame 0 is the standing picture; the map's walks use frames 1 and 2 only.
    walkFrontAnimation = towerMap::createHeroWalk("Game/char/00_front_%02d.png", 1, 0.3f);
    walkLeftAnimation = towerMap::createHeroWalk("Game/char/00_left_%02d.png", 1, 0.2f);
    walkRightAnimation = towerMap::createHeroWalk("Game/char/00_right_%02d.png", 1, 0.2f);
    walkBackAnimation = towerMap::createHeroWalk("Game/char/00_back_%02d.png", 1, 0.2f);
}

void SelectScene::scrollToHero()
{
    // The map opens at its bottom, where the lower towers stand; when the
    // hero's tower stands higher than that shows (at the last tower, back from
    // the ending) the map opens far enough up to show it whole, its name plate
    // and clear mark included, as far as the map goes.
    const float viewHeight = scrollView->getViewSize().height;
    const float margin = 10;
    if (namePlateTops[heroTower()] + margin <= viewHeight)
        return;
    // minContainerOffset is the lowest offset that still keeps the map's top on screen, so max()
    // stops the scroll there. With a view 960 high and a plate top at 1000, the offset is 960 -
    // 1000 - 10 = -50 unless the map ends sooner.
    const float lowest = scrollView->minContainerOffset().y;
    scrollView->setContentOffset(Vec2(0, std::max(lowest, viewHeight - namePlateTops[heroTower()] - margin)), false);
}

void SelectScene::buildRoutes()
{
    // The shared road runs up the map at this x, which is the screen centre moved by the door's x
    // offset.
    const float path = screenCenter.x + doorOffset.x;
    for (int tower = 0; tower < towerCount; ++tower) {
        const Vec2 foot = towerButtons[tower]->getPosition();
        const Vec2 door = foot + doorOffset;
        if (tower == lastTower) {
            // The last tower has no street, so both of its routes are only its door.
            leaveRoutes[tower] = {door};
            approachRoutes[tower] = {door};
            continue;
        }
        const float street = foot.y + streetOffsets[tower];
        // Tower 0's foot is at (cx - 165, 205), so its door is (cx - 185, 235) and its street is
        // at y 185. It leaves by (cx - 185, 185) and then (cx - 20, 185), and an approach runs
        // those points in reverse and ends at the door.
        leaveRoutes[tower] = {Vec2(door.x, street), Vec2(path, street)};
        approachRoutes[tower] = {Vec2(path, street), Vec2(door.x, street), door};
    }
}

void SelectScene::scrollViewDidScroll(extension::ScrollView*) {}

void SelectScene::scrollViewDidZoom(extension::ScrollView*) {}

void SelectScene::onEnterTransitionDidFinish()
{
    Layer::onEnterTransitionDidFinish();
    // On this map only banner ads are enabled; the other kinds are hidden or disabled.
    advertisementManager->setWebViewIconVisible(false);
    advertisementManager->setIconAdsVisible(false);
    advertisementManager->setHouseAdsEnabled(false);
    advertisementManager->setDialogAdsEnabled(false);
    advertisementManager->setBannerAdsEnabled(true);
}

void SelectScene::onExitTransitionDidStart()
{
    Layer::onExitTransitionDidStart();
    AudioManager::playEff("sounds/S282-18.mp3");
}

void SelectScene::onTowerSelected(Ref*, int tower)
{
    // A locked tower ignores the tap. Disabling the menu stops a second tap from appending another
    // route to walkQueue.
    if (tower > gameData->topTower)
        return;
    towerMenu->setEnabled(false);
    {
        // Choosing a tower starts a run: a kill halfway must not leave the new
        // tower with the old run's floor, save point or totals.
        DataManager::Transaction run;
        gameData->currTower = tower;
        gameData->saveCurrTower();
        // This must follow the currTower assignment, because buildWalkRoute reads currTower for
        // the approach.
        buildWalkRoute();
        startRun(tower);
    }
    // The walk starts only after the transaction's scope has closed.
    walkToNextPoint();
}

void SelectScene::startRun(int tower)
{
    gameData->currTopFloor = 1;
    gameData->saveCurrTopFloor();
    gameData->magicLv[Magic::SavePoint] = 0;
    gameData->saveMagicLv(Magic::SavePoint);
    gameData->savePointFloor = 1;
    // The furthest tower reached is raised only for a higher tower, and its floor starts at the
    // run's floor 1.
    if (tower > gameData->allRdTopTower) {
        gameData->allRdTopTower = tower;
        DataManager::saveData(ALL_RD_TOP_TOWER_KEY, tower);
        gameData->allRdTopTowerFloor = gameData->currTopFloor;
        gameData->saveAllRdTopTowerFloor();
    }
    gameData->towerTotalCoin = 0L;
    gameData->saveTowerTotalCoin();
    gameData->towerTotalPlayTime = 0;
    gameData->saveTowerTotalPlayTime();
}

void SelectScene::buildWalkRoute()
{
    const std::vector<Vec2>& leave = leaveRoutes[heroTower()];
    const std::vector<Vec2>& approach = approachRoutes[gameData->currTower];
    // Appends to walkQueue without clearing it; it holds only this route because the menu takes a
    // single choice.
    walkQueue.insert(walkQueue.end(), leave.begin(), leave.end());
    walkQueue.insert(walkQueue.end(), approach.begin(), approach.end());
}

void SelectScene::walkToNextPoint()
{
    hero->stopAllActions();
    // Calls come at the end of each move, so this runs after the last waypoint has been reached.
    if (walkIndex >= static_cast<int>(walkQueue.size())) {
        Director::getInstance()->replaceScene(TransitionFade::create(0.3f, GameScene::createScene()));
        return;
    }
    // When the chosen tower is his own, he does not move. For tower 0 that is 2 + 3 = 5 turns
    // before the scene changes.
    if (heroTower() == gameData->currTower) {
        // Already at the chosen door: he turns to it once for every waypoint.
        hero->runAction(Sequence::create(Animate::create(walkBackAnimation),
                                         CallFunc::create([this] { walkToNextPoint(); }), nullptr));
    } else {
        stepTowards(walkQueue[walkIndex]);
    }
    // The index moves on before the completion callback runs, so the next call reads the following
    // waypoint.
    ++walkIndex;
}

void SelectScene::stepTowards(const Vec2& target)
{
    const Vec2 delta = target - hero->getPosition();
    Animation* walk = nullptr;
    // The larger axis picks the animation, and a tie walks vertically. A zero move plays none and
    // leaves the sprite still.
    if (std::fabs(delta.x) > std::fabs(delta.y))
        walk = delta.x > 0 ? walkRightAnimation : walkLeftAnimation;
    else if (delta.y != 0)
        walk = delta.y > 0 ? walkBackAnimation : walkFrontAnimation;
    if (walk != nullptr)
        hero->runAction(RepeatForever::create(Animate::create(walk)));
    // On a step along one axis, |dx + dy| is that step's length. The looping walk and this move
    // run side by side until walkToNextPoint stops all actions.
    const float seconds = std::fabs(delta.x + delta.y) / walkStep * walkStepSeconds;
    hero->runAction(
        Sequence::create(MoveTo::create(seconds, target), CallFunc::create([this] { walkToNextPoint(); }), nullptr));
}
