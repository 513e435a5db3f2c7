// The first-play tutorial: tap the first floor, then buy a hero level in the
// party panel. Eleven steps held in GameData::tuIndex; input stays off apart
// from what the current step switches on.
#include "game/scenes/GameScene.h"

#include "game/state/GameData.h"
#include "game/state/SaveKeys.h"
#include "game/state/ShownTexts.h"
#include "game/support/DataManager.h"
#include "game/support/GameFont.h"
#include "game/support/ScreenMetrics.h"
#include "platform/ads/AdvertisementManager.h"

USING_NS_CC;

namespace {

const char* const handPicture = "Tutorial/obj_hand.png";
// How far the caption panel and the hand sink below their shown places.
constexpr float tutorialDrop = 300;
// The caption's middle stands this far below the panel's top edge.
constexpr float captionBelowTop = 60;
// The step whose index is saved, so a restart resumes at the level-up lesson.
constexpr int savedTutorialStep = 3;

}  // namespace

void GameScene::initTutorial()
{
    const Vec2 center = screenCenter;
    tutorialPanel = Node::create();
    tutorialPanel->setPosition(Vec2::ZERO);
    footerNode->addChild(tutorialPanel, zOrderUI - 4);

    // Raised, the panel shows the footer picture's top down to the band, as
    // an open panel does, but stands lower than one, so the picture's own
    // frame foot would lie under the screen: the rows above the band end at
    // that foot instead, which closes the frame along the band's top.
    Sprite* background = Sprite::create("UI/bg_foot.png");
    const Size picture = background->getContentSize();
    const float footTop = picture.height - footerBandHeight - frameFootHeight;
    const float shownAboveFoot = picture.height - tutorialDrop - footerBandHeight - frameFootHeight;
    background->setTextureRect(Rect(0, 0, picture.width, shownAboveFoot));
    background->setAnchorPoint(Vec2(0.5f, 0));
    background->setPosition(Vec2(center.x, footerBandHeight + frameFootHeight));
    tutorialPanel->addChild(background, zOrderBackground);
    Sprite* frameFoot = Sprite::create("UI/bg_foot.png");
    frameFoot->setTextureRect(Rect(0, footTop, picture.width, frameFootHeight));
    frameFoot->setAnchorPoint(Vec2(0.5f, 0));
    frameFoot->setPosition(Vec2(center.x, footerBandHeight));
    tutorialPanel->addChild(frameFoot, zOrderBackground);
    backFrameFoot(tutorialPanel, picture.width);
    tutorialCaption = Label::createWithTTF("", kGameFont, 21);
    tutorialCaption->setAnchorPoint(Vec2(0.5f, 0.5f));
    tutorialCaption->setPosition(Vec2(center.x, background->getBoundingBox().getMaxY() - captionBelowTop));
    tutorialCaption->setColor(Color3B::WHITE);
    tutorialCaption->setVisible(false);
    tutorialPanel->addChild(tutorialCaption, zOrderObject);

    tutorialHand = Sprite::create(handPicture);
    tutorialHand->setPosition(Vec2(center.x - 200, 240));
    tutorialHand->setVisible(false);
    addChild(tutorialHand, zOrderUI + 100);

    handClickAnimation = Animation::create();
    handClickAnimation->addSpriteFrameWithFile("Tutorial/obj_hand_click.png");
    handClickAnimation->addSpriteFrameWithFile(handPicture);
    handClickAnimation->setDelayPerUnit(0.5f);
    handClickAnimation->retain();

    tutorialPanel->setPosition(tutorialPanel->getPosition() - Vec2(0, tutorialDrop));
    tutorialHand->setPosition(tutorialHand->getPosition() - Vec2(0, tutorialDrop));
    nextTutorialStep();
}

void GameScene::nextTutorialStep()
{
    gameData->tuIndex += 1;
    const float cx = screenCenter.x;
    auto nextAfter = [this](float seconds) {
        runAction(
            Sequence::create(DelayTime::create(seconds), CallFunc::create([this] { nextTutorialStep(); }), nullptr));
    };
    auto pointHandAt = [this](float delay, float move, const Vec2& target) {
        tutorialHand->stopAllActions();
        tutorialHand->setTexture(handPicture);
        tutorialHand->runAction(Sequence::create(DelayTime::create(delay), MoveTo::create(move, target),
                                                 CallFunc::create([this] { animateTutorialHand(); }), nullptr));
    };

    switch (gameData->tuIndex) {
    case 0:
        showTutorialMessage(tutorialFirstTapLine, true, 0.7f, 2.0f, 0.5f, cx + 150, 497);
        nextAfter(4);
        break;
    case 1: touchListener->setEnabled(true); break;
    case 2:
        touchListener->setEnabled(false);
        tutorialHand->setPosition(Vec2(cx - 200, -60));
        tutorialHand->setVisible(false);
        break;
    case 3:
        DataManager::saveData(TU_INDEX_KEY, savedTutorialStep);
        gameData->save();
        break;
    case 4:
        showTutorialMessage(tutorialLevelUpLine, false, 0.7f, 2.0f, 0.3f, cx - 200, 135);
        nextAfter(4);
        break;
    case 5: partyButtonMenu->setEnabled(true); break;
    case 6:
        // Towards the hero's level-up button.
        pointHandAt(0.8f, 0.6f, Vec2(cx + 200, 410));
        nextAfter(0.9f);
        break;
    case 7: touchListener->setEnabled(true); break;
    case 8:
        touchListener->setEnabled(false);
        // Towards the close button.
        pointHandAt(0, 0.3f, Vec2(cx + 270, 590));
        hideTutorialMessage(0.4f);
        nextAfter(0.3f);
        gameData->tuFinished = true;
        DataManager::saveData(TU_FINISHED_KEY, true);
        break;
    case 9: closeButtonMenu->setEnabled(true); break;
    case 10:
        tutorialHand->setVisible(false);
        setInputEnabled(true);
        advertisementManager->setBannerAdsEnabled(true);
        break;
    default: break;
    }
}

void GameScene::showTutorialMessage(const std::string& text, bool autoHide, float delay, float hold, float handMove,
                                    float handX, float handY)
{
    tutorialCaption->setString(text);
    tutorialCaption->runAction(Sequence::create(DelayTime::create(delay), Show::create(), nullptr));
    tutorialPanel->runAction(MoveBy::create(delay, Vec2(0, tutorialDrop)));
    if (autoHide)
        tutorialPanel->runAction(Sequence::create(
            DelayTime::create(delay + hold), CallFunc::create([this, delay] { hideTutorialMessage(delay); }), nullptr));
    tutorialHand->stopAllActions();
    tutorialHand->setTexture(handPicture);
    tutorialHand->runAction(Sequence::create(MoveBy::create(0.7f, Vec2(0, tutorialDrop)), Show::create(),
                                             DelayTime::create(2.5f), MoveTo::create(handMove, Vec2(handX, handY)),
                                             CallFunc::create([this] { animateTutorialHand(); }), nullptr));
}

void GameScene::hideTutorialMessage(float duration)
{
    tutorialCaption->setVisible(false);
    tutorialPanel->runAction(MoveTo::create(duration, Vec2(0, -tutorialDrop)));
}

void GameScene::animateTutorialHand()
{
    tutorialHand->stopAllActions();
    tutorialHand->runAction(RepeatForever::create(Animate::create(handClickAnimation)));
}
