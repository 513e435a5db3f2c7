/*
 * Builds the play screen and owns its input switch. init resets the tower flags, builds the
 * header, footer, info bar, gain dialog and tower, adds the summon cut-ins, the video dialog and
 * button and one non-swallowing touch listener, then queues picture preparation and starts with
 * input off and the frame update scheduled. onEnterTransitionDidFinish turns input and ads on once
 * the tutorial is finished, or starts the tutorial otherwise. setInputEnabled is the one switch
 * for the listener, menus and scroll views.
 */
#include "game/scenes/GameScene.h"

#include "game/app/AppDelegate.h"
#include "game/scenes/MovieAdsDialog.h"
#include "game/state/GameData.h"
#include "game/support/AudioManager.h"
#include "game/support/ScreenMetrics.h"
#include "game/ui/InfoBar.h"
#include "game/ui/InventoryContent.h"
#include "game/ui/PanelRow.h"
#include "game/ui/PanelText.h"
#include "game/ui/PartyContent.h"
#include "game/ui/PurchaseSounds.h"
#include "game/ui/ShopContent.h"
#include "game/ui/StatusNode.h"
#include "game/world/Army.h"
#include "game/world/Monster.h"
#include "game/world/Treasure.h"
#include "platform/ads/AdvertisementManager.h"

USING_NS_CC;

Scene* GameScene::createScene()
{
    Scene* scene = Scene::create();
    scene->setName("GameScene");
    scene->addChild(GameScene::create());
    return scene;
}

GameScene* GameScene::create()
{
    auto* scene = new GameScene();
    if (scene->init()) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

// Releases the retained animations; a null pointer is skipped.
GameScene::~GameScene()
{
    CC_SAFE_RELEASE_NULL(handClickAnimation);
    CC_SAFE_RELEASE_NULL(movieButtonAnimation);
}

bool GameScene::init()
{
    if (!Layer::init())
        return false;
    gameData = AppDelegate::getInstance()->gameData;
    advertisementManager = gameData->advertisementManager;
    coinDigitPrefix = "UI/number/JP/number_coin_head_digit";
    gameData->towerReady = false;
    gameData->towerCleared = false;
    gameData->towerReset = false;
    playTimeFraction = 0;

    // These, with createTower, build the menus and scroll views that setInputEnabled dereferences,
    // so it must only run after them.
    createHeader();
    createFooter();
    // Prizes and loaded values can leave the stats behind the levels; the
    // tower's units read them from the start, not from the party list's first open.
    gameData->updateArmyStats();

    infoBar = InfoBar::create();
    infoBar->setPosition(Vec2(0, screenTopRight.y));
    addChild(infoBar, zOrderUI + 100);

    createGainDialog();
    createTower();
    // What shows on entry is all there: decoded while the rest is built.
    Director::getInstance()->askForPicturesShownBy(this);

    for (int i = 0; i < summonCount; ++i) {
        // Off the screen until a summon: decoded after the first frame rather than before it.
        const std::string cutIn = StringUtils::format("Game/summon/img_cutin_%02d.png", i);
        Director::getInstance()->getTextureCache()->prepareImage(cutIn);
        summonCutIns[i] = Sprite::create(cutIn);
        const float width = summonCutIns[i]->getContentSize().width;
        // Each cut-in waits one of its own widths past the right edge and 360 below the top.
        summonCutIns[i]->setPosition(Vec2(screenTopRight.x + width, screenTopRight.y - 360));
        addChild(summonCutIns[i], zOrderObject + 100);
    }

    movieAdsDialog = MovieAdsDialog::create(this);
    movieAdsDialog->setPosition(Vec2::ZERO);
    addChild(movieAdsDialog, zOrderUI);

    movieButton = Sprite::create("MovieAds/btn_movie_00.png");
    movieButton->setPosition(Vec2(screenCenter.x - 230, screenTopRight.y + movieButton->getContentSize().height / 2));
    movieButton->setVisible(false);
    addChild(movieButton, zOrderBackground + 10);
    movieButtonAnimation = Animation::create();
    // The frames ping-pong 0 to 3 and back; six frames at 0.17 s make a 1.02 s cycle.
    for (int frame : {0, 1, 2, 3, 2, 1})
        movieButtonAnimation->addSpriteFrameWithFile(StringUtils::format("MovieAds/btn_movie_%02d.png", frame));
    movieButtonAnimation->setDelayPerUnit(0.17f);
    movieButtonAnimation->retain();

    touchListener = EventListenerTouchOneByOne::create();
    // Touches are not swallowed, so lower-priority listeners such as the menus and scroll views
    // still receive them.
    touchListener->setSwallowTouches(false);
    touchListener->onTouchBegan = CC_CALLBACK_2(GameScene::onTouchBegan, this);
    touchListener->onTouchMoved = CC_CALLBACK_2(GameScene::onTouchMoved, this);
    touchListener->onTouchEnded = CC_CALLBACK_2(GameScene::onTouchEnded, this);
    touchListener->onTouchCancelled = CC_CALLBACK_2(GameScene::onTouchCancelled, this);
    _eventDispatcher->addEventListenerWithSceneGraphPriority(touchListener, this);

    // Last, so that the pictures of the first frame are decoded first.
    Army::preparePictures();
    Monster::preparePictures(gameData->currTower);
    Treasure::preparePictures();
    GameData::prepareNumberDisplay(coinDigitPrefix);
    preparePanelRowPictures();
    PartyContent::preparePictures();
    ShopContent::preparePictures();
    InventoryContent::preparePictures();
    StatusNode::preparePictures();
    preparePanelFonts();
    // Before the device is open this loads them on its opening thread, not in
    // the frame of a panel's first open.
    preloadPurchaseSounds();

    // Input stays off until the entry transition finishes.
    setInputEnabled(false);
    setKeypadEnabled(true);
    scheduleUpdate();
    return true;
}

// The party and shop contents may still be null before their panels first open; listMenusEnabled
// keeps the state for contents built later.
void GameScene::setInputEnabled(bool on)
{
    touchListener->setEnabled(on);
    headerMenu->setEnabled(on);
    towerScrollView->setTouchEnabled(on);
    partyScrollView->setTouchEnabled(on);
    magicScrollView->setTouchEnabled(on);
    listMenusEnabled = on;
    if (partyContent)
        partyContent->setMenusEnabled(on);
    if (shopContent)
        shopContent->setMenusEnabled(on);
    partyButtonMenu->setEnabled(on);
    magicButtonMenu->setEnabled(on);
    statusButtonMenu->setEnabled(on);
    closeButtonMenu->setEnabled(on);
}

void GameScene::onEnterTransitionDidFinish()
{
    Layer::onEnterTransitionDidFinish();
    entryFinished = true;
    advertisementManager->setWebViewIconGravity(0);
    advertisementManager->setWebViewIconVisible(false);
    advertisementManager->setIconAdsVisible(false);
    advertisementManager->setHouseAdsEnabled(false);
    advertisementManager->setDialogAdsEnabled(false);
    // A finished tutorial enables banner and dialog ads; an unfinished one keeps input off and
    // starts the tutorial.
    if (gameData->tuFinished) {
        // The offline-coin dialog may already be up (first frame): its OK gives input back.
        if (!gainDialog->isVisible())
            setInputEnabled(true);
        advertisementManager->setBannerAdsEnabled(true);
        advertisementManager->setDialogAdsEnabled(true);
    } else {
        setInputEnabled(false);
        initTutorial();
    }
    AudioManager::playBGM("sounds/378-14.mp3");
}

// Key releases, including the back key, have no effect on this screen.
void GameScene::onKeyReleased(EventKeyboard::KeyCode, Event*) {}

void GameScene::scrollViewDidScroll(extension::ScrollView*) {}

void GameScene::scrollViewDidZoom(extension::ScrollView*) {}
