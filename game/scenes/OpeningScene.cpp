/*
 * Plays the opening story as a chain of timed steps. Each step schedules the next, either through
 * waitThen on the scene node or through a CallFunc at the end of a hero action. The hero fades in
 * and walks down, then talk lines change every 4 s. A jump follows, with a sweeping background and
 * a white flash that reveals the tower map. Narration lines appear in a sliding window, and a
 * final walk ends by saving opFinished and replacing the scene. A touch cancels the scene's
 * pending wait and shows the next talk or narration line early.
 */
#include "game/scenes/OpeningScene.h"

#include "game/app/AppDelegate.h"
#include "game/app/FirstScene.h"
#include "game/scenes/TowerMap.h"
#include "game/state/GameData.h"
#include "game/state/GameTables.h"
#include "game/state/SaveKeys.h"
#include "game/support/AudioManager.h"
#include "game/support/DataManager.h"
#include "game/support/GameFont.h"
#include "game/support/ScreenMetrics.h"
#include "game/ui/AddSprite.h"
#include "game/ui/CustomLabel.h"

USING_NS_CC;

namespace {

// The standing picture the hero returns to after each animation or special pose.
const char* const heroStanding = "Game/char/00_front_00.png";
// The number of entries read from openingTalkLines and openingNarrationLines; the tables must hold
// at least this many.
constexpr int talkLineCount = 12;
constexpr int narrationLineCount = 5;
// The line the hero shouts: bigger letters, an angry face, other music.
constexpr int shoutLine = 5;
constexpr int talkFontSize = 21;
constexpr int shoutFontSize = 36;
constexpr float lineSeconds = 4;

// Values found in openingTalkSpeakers. A line with any other value shows no text but still waits
// its 4 s.
enum Speaker { heroSpeaks = 0, caption = 2 };

// Story labels share white text with a yellow highlight; only font size and line spacing differ.
CustomLabel* createStoryLabel(int fontSize, float lineSpacing)
{
    CustomLabel* label = CustomLabel::create("", kGameFont, fontSize, lineSpacing);
    label->setTextColor(Color3B::WHITE);
    label->setHighlightColor(Color3B(255, 255, 0), true);
    return label;
}

}  // namespace

Scene* OpeningScene::createScene()
{
    Scene* scene = Scene::create();
    scene->setName("OpeningScene");
    scene->addChild(OpeningScene::create());
    return scene;
}

OpeningScene* OpeningScene::create()
{
    auto* scene = new OpeningScene();
    if (scene->init()) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

// shakeAction is retained explicitly in createTalk and released here. The macros also null each
// pointer.
OpeningScene::~OpeningScene()
{
    CC_SAFE_RELEASE_NULL(walkFrontAnimation);
    CC_SAFE_RELEASE_NULL(walkBackAnimation);
    CC_SAFE_RELEASE_NULL(walkLeftAnimation);
    CC_SAFE_RELEASE_NULL(shakeAction);
}

bool OpeningScene::init()
{
    if (!Layer::init())
        return false;
    gameData = AppDelegate::getInstance()->gameData;
    createStage();
    touchListener = EventListenerTouchOneByOne::create();
    // Touches are not swallowed; the listener only uses them to skip waits.
    touchListener->setSwallowTouches(false);
    touchListener->onTouchBegan = CC_CALLBACK_2(OpeningScene::onTouchBegan, this);
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener, this);
    return true;
}

void OpeningScene::createStage()
{
    firstBackground = addSprite(this, "Opening/bg_op_01.png", screenCenter, zOrderBackground);
    firstBackground->setOpacity(0);
    // The anchor moves to the bottom edge after positioning, so the picture starts just above the
    // screen top. It is scaled so its width becomes 768 units, and jumpOut later sweeps it down
    // past the bottom.
    secondBackground =
        addSprite(this, "Opening/bg_op_02.png", Vec2(screenCenter.x, screenTopRight.y), zOrderBackground + 5);
    secondBackground->setScale(768 / secondBackground->getContentSize().width);
    secondBackground->setAnchorPoint(Vec2(0.5f, 0));
    createHero();
    createTalk();
    whiteFlash = addSprite(this, "Opening/white.png", screenCenter, zOrderBackground + 10);
    // Scaled by the screen's x and y extents to cover the screen, and kept transparent until the
    // jump's flash.
    whiteFlash->setScale(screenTopRight.x, screenTopRight.y);
    whiteFlash->setOpacity(0);
    createTowerMap();

    godTalkWindow = Sprite::create("Clear/bg_god_talk.png");
    godTalkWindow->setAnchorPoint(Vec2(0.5f, 0));
    // Parked one window-height below the screen, so it starts out of sight; showNarrationPanel
    // slides it up to y 0.
    godTalkWindow->setPosition(Vec2(screenCenter.x, -godTalkWindow->getContentSize().height));
    addChild(godTalkWindow, zOrderObject + 20);
    captionLabel = createStoryLabel(25, 25);
    captionLabel->setAlignment(1, true);
    captionLabel->setTextAnchor(Vec2(0.5f, 1), true);
    captionLabel->setPosition(firstBackground->getPosition() + Vec2(0, 350));
    captionLabel->setVisible(false);
    addChild(captionLabel, zOrderUI);
    narrationLabel = createStoryLabel(21, 12);
    narrationLabel->setPosition(Vec2(screenCenter.x, 135));
    addChild(narrationLabel, zOrderUI + 10);
}

void OpeningScene::createHero()
{
    hero = addSprite(this, heroStanding, Vec2(screenCenter.x - 20, screenCenter.y - 40), zOrderObject);
    hero->setOpacity(0);
    walkFrontAnimation = towerMap::createHeroWalk("Game/char/00_front_%02d.png", 0, 0.3f);
    walkLeftAnimation = towerMap::createHeroWalk("Game/char/00_left_%02d.png", 0, 0.2f);
    walkBackAnimation = towerMap::createHeroWalk("Game/char/00_back_%02d.png", 0, 0.2f);
    hero->runAction(RepeatForever::create(Animate::create(walkFrontAnimation)));
}

void OpeningScene::createTalk()
{
    bubble = addSprite(this, "Opening/bg_hero_tal.png", hero->getPosition() + Vec2(20, 25), zOrderUI);
    bubble->setVisible(false);
    // Each cycle lifts the hero 5 instantly, waits 0.075 s, drops 5 and waits again, taking 0.15
    // s. jumpOut clones it because this retained template is reused.
    shakeAction = Sequence::create(MoveBy::create(0, Vec2(0, 5)), DelayTime::create(0.075f),
                                   MoveBy::create(0, Vec2(0, -5)), DelayTime::create(0.075f), nullptr);
    shakeAction->retain();
    bubbleLabel = createStoryLabel(talkFontSize, 15);
    bubbleLabel->setAlignment(1, true);
    bubbleLabel->setTextAnchor(Vec2(0.5f, 0.5f), true);
    bubbleLabel->setPosition(bubble->getPosition() + Vec2(0, 10));
    bubbleLabel->setVisible(false);
    addChild(bubbleLabel, zOrderUI + 10);
}

void OpeningScene::createTowerMap()
{
    towerMap = Node::create();
    towerMap->setPosition(Vec2::ZERO);
    towerMap->setVisible(false);
    addChild(towerMap, zOrderBackground + 5);
    towerMap->addChild(towerMap::createBackground(screenCenter.x), zOrderBackground);
    for (int tower = 0; tower < towerCount; ++tower) {
        Sprite* building = Sprite::create(towerMap::towerPicture);
        building->setAnchorPoint(Vec2(0.5f, 0));
        building->setPosition(towerMap::towerPosition(tower, screenCenter.x));
        towerMap->addChild(building, zOrderObject);
    }
}

void OpeningScene::onEnterTransitionDidFinish()
{
    Layer::onEnterTransitionDidFinish();
    // The story starts only once the entry transition ends. The hero walks 100 down over 2 s, and
    // that move's end triggers the first talk.
    firstBackground->runAction(FadeIn::create(1.5f));
    hero->runAction(FadeIn::create(1.2f));
    hero->runAction(
        Sequence::create(MoveBy::create(2, Vec2(0, -100)), CallFunc::create([this] { onHeroArrived(); }), nullptr));
    AudioManager::playBGM("sounds/SC-6240.mp3");
}

void OpeningScene::onExitTransitionDidStart()
{
    Layer::onExitTransitionDidStart();
    AudioManager::playEff("sounds/S282-18.mp3");
}

// The delay runs on the scene node, not the hero, so stopAllActions on the scene cancels a pending
// step without touching the hero's moves.
void OpeningScene::waitThen(float seconds, void (OpeningScene::*step)())
{
    runAction(
        Sequence::create(DelayTime::create(seconds), CallFunc::create([this, step] { (this->*step)(); }), nullptr));
}

void OpeningScene::heroPlays(Animation* animation)
{
    hero->stopAllActions();
    hero->runAction(RepeatForever::create(Animate::create(animation)));
}

void OpeningScene::onHeroArrived()
{
    hero->stopAllActions();
    hero->setTexture(heroStanding);
    waitThen(1, &OpeningScene::showNextTalk);
}

// The font size and face are set before the end check, using the index of the line about to show.
// At index 5 the text is 36 points, the angry face appears and new music starts. The next line
// returns to 21 points but keeps the angry face until the jump picture replaces it.
void OpeningScene::showNextTalk()
{
    captionLabel->setVisible(false);
    bubble->setVisible(false);
    bubbleLabel->setVisible(false);
    if (talkIndex == shoutLine) {
        bubbleLabel->setFontSize(shoutFontSize);
        hero->setTexture("Opening/00_front_03.png");
        AudioManager::playBGM("sounds/SC-7450.mp3");
    } else {
        bubbleLabel->setFontSize(talkFontSize);
    }
    // After all 12 lines, talkDone stops touches from skipping talk, and the jump starts instead
    // of another line.
    if (talkIndex >= talkLineCount) {
        talkDone = true;
        startJump();
        return;
    }
    const std::string& line = openingTalkLines[talkIndex];
    switch (openingTalkSpeakers[talkIndex]) {
    case caption:
        captionLabel->setString(line, true);
        captionLabel->setVisible(true);
        break;
    case heroSpeaks:
        bubbleLabel->setString(line, true);
        bubble->setVisible(true);
        bubbleLabel->setVisible(true);
        break;
    default: break;
    }
    ++talkIndex;
    waitThen(lineSeconds, &OpeningScene::showNextTalk);
}

void OpeningScene::startJump()
{
    firstBackground->runAction(FadeOut::create(1));
    hero->setTexture("Opening/00_jump_00.png");
    waitThen(0.8f, &OpeningScene::jumpOut);
}

void OpeningScene::jumpOut()
{
    AudioManager::playBGM("sounds/S082-76.mp3");
    hero->setTexture("Opening/00_jump_01.png");
    // The jump rises 250 in 0.2 s, shakes for 3.6 s, then drops 160 in 0.5 s, calling onLanded at
    // 4.3 s. Meanwhile the background sweeps from 0.8 s to 1.8 s. The flash is fully white at 3.0
    // s, the moment the tower map is shown, so the map appears under the flash.
    hero->runAction(Sequence::create(MoveBy::create(0.2f, Vec2(0, 250)), Repeat::create(shakeAction->clone(), 24),
                                     MoveBy::create(0.5f, Vec2(0, -160)), CallFunc::create([this] { onLanded(); }),
                                     nullptr));
    // The scaled height is used because the picture is bottom-anchored. Moving to minus that
    // height leaves it wholly below the screen.
    const float sweptHeight = secondBackground->getContentSize().height * secondBackground->getScaleY();
    secondBackground->runAction(
        Sequence::create(DelayTime::create(0.8f), MoveTo::create(1, Vec2(screenCenter.x, -sweptHeight)), nullptr));
    whiteFlash->runAction(
        Sequence::create(DelayTime::create(2.5f), FadeIn::create(0.5f), FadeOut::create(0.5f), nullptr));
    towerMap->runAction(Sequence::create(DelayTime::create(3), Show::create(), nullptr));
}

void OpeningScene::onLanded()
{
    AudioManager::playBGM("sounds/SC-7698.mp3");
    hero->setTexture(heroStanding);
    waitThen(1, &OpeningScene::showNarrationPanel);
}

void OpeningScene::showNarrationPanel()
{
    godTalkWindow->runAction(Sequence::create(MoveTo::create(0.5f, Vec2(screenCenter.x, 0)),
                                              CallFunc::create([this] { showNextNarration(); }), nullptr));
}

void OpeningScene::showNextNarration()
{
    // Once every line has shown, narrationDone stops touches from skipping. The window slides back
    // down, the label hides and the walk starts 1 s later.
    if (narrationIndex >= narrationLineCount) {
        narrationDone = true;
        godTalkWindow->runAction(MoveTo::create(0.5f, Vec2(screenCenter.x, -godTalkWindow->getContentSize().height)));
        narrationLabel->setVisible(false);
        waitThen(1, &OpeningScene::walkDown);
        return;
    }
    narrationLabel->setString(openingNarrationLines[narrationIndex], true);
    ++narrationIndex;
    waitThen(lineSeconds, &OpeningScene::showNextNarration);
}

void OpeningScene::walkDown()
{
    // The front walk was created at 0.3 s per frame and is sped up to 0.2 s here. The walk's
    // duration scales with screenCenter.y; for example, a centre y of 568 gives (568 - 170) / 398
    // = 1 s.
    walkFrontAnimation->setDelayPerUnit(0.2f);
    heroPlays(walkFrontAnimation);
    const Vec2 street(screenCenter.x - 20, 170);
    hero->runAction(Sequence::create(MoveTo::create((screenCenter.y - 170) / 398, street),
                                     CallFunc::create([this] { walkLeft(); }), nullptr));
}

void OpeningScene::walkLeft()
{
    heroPlays(walkLeftAnimation);
    hero->runAction(Sequence::create(MoveTo::create(0.5f, Vec2(screenCenter.x - 185, 170)),
                                     CallFunc::create([this] { walkIn(); }), nullptr));
}

void OpeningScene::walkIn()
{
    heroPlays(walkBackAnimation);
    hero->runAction(
        Sequence::create(MoveBy::create(0.3f, Vec2(0, 70)), CallFunc::create([this] { finishOpening(); }), nullptr));
}

// Completion is recorded both in gameData and through DataManager before the fade to the scene for
// gameData->currTower begins.
void OpeningScene::finishOpening()
{
    gameData->opFinished = true;
    DataManager::saveData(OP_FINISHED_KEY, true);
    hero->stopAllActions();
    Director::getInstance()->replaceScene(TransitionFade::create(0.3f, createSceneAfterOpening(gameData->currTower)));
    AudioManager::stopAllSounds();
}

// Skipping needs at least one line shown and that sequence not finished, so touches during the
// walk-in and the jump do nothing. stopAllActions drops the pending waitThen before the next line
// is shown, so that line's 4 s wait starts from the touch.
bool OpeningScene::onTouchBegan(Touch*, Event*)
{
    if (talkIndex >= 1 && !talkDone) {
        stopAllActions();
        showNextTalk();
    } else if (narrationIndex >= 1 && !narrationDone) {
        stopAllActions();
        showNextNarration();
    }
    return true;
}
