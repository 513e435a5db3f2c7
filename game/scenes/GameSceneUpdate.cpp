// The play scene's frame update: ads, timers, play time, autosave, header,
// open panels, the tower, and the start of the tower-clear sequence.
#include "game/scenes/GameScene.h"

#include "engine/base/Saturating.h"
#include "game/scenes/ClearNode.h"
#include "game/scenes/MovieAdsDialog.h"
#include "game/state/GameData.h"
#include "game/support/ScreenMetrics.h"
#include "game/support/ShownValue.h"
#include "game/ui/InventoryContent.h"
#include "game/ui/PartyContent.h"
#include "game/ui/ShopContent.h"
#include "game/ui/StatusNode.h"
#include "game/world/Floor.h"
#include "game/world/Tower.h"
#include "platform/ads/AdvertisementManager.h"
#include "platform/bridge/CommonFunction.h"

USING_NS_CC;

namespace {

constexpr float autosavePeriod = 5;
constexpr int64_t movieButtonPause = 600;
constexpr float movieButtonLife = 60;
constexpr float clearStartDelay = 0.5f;

enum WebViewAdFrame { floorAdFrame = 0, statusAdFrame = 1, shopAdFrame = 2 };
// The floor ad's centre below the first floor, and its half height.
constexpr float floorAdDrop = 80;
// The shop ad's centre above the magic list's offset, and its half height.
constexpr float shopAdRise = ShopContent::headY;
constexpr float shopAdHalfHeight = 75;
constexpr float shopAdFloor = 100;

void showWebViewAd(int frame, bool shown)
{
    if (shown)
        CommonFunction::getInstance()->showWebViewAds(frame);
    else
        CommonFunction::getInstance()->hideWebViewAds(frame);
}

}  // namespace

void GameScene::update(float dt)
{
    if (gameData->towerReset) {
        setInputEnabled(false);
        unscheduleUpdate();
        return;
    }
    advertisementManager->update(this, dt);
    if (movieAdsDialog->isVisible())
        movieAdsDialog->checkReward();
    else
        movieAdsDialog->releaseUnclaimedVideo();
    if (itemPanel->isVisible())
        itemList()->refresh();
    placeWebViewAds();

    if (!gameData->towerReady || gameData->towerReset)
        return;
    if (!gameData->tuFinished)
        checkTutorialWaits();

    if (gameData->towerCleared) {
        updateClearBranch();
    } else {
        if (gameData->offlineCoin > 0 && !gainDialog->isVisible())
            showGainDialog();
        if (movieButtonShown)
            movieButtonTimer += dt;
        if (movieButtonTimer > movieButtonLife && movieButtonShown)
            hideMovieButton(true);
        updateHeader();
        updateOpenPanels(dt);
        autosave(dt);
        updateSummonTimers(dt);
        addPlayTime(dt);
    }
    tower->update(dt);
}

void GameScene::placeWebViewAds()
{
    CommonFunction* bridge = CommonFunction::getInstance();
    const float cx = screenCenter.x;

    const float floorAdY = towerScrollView->getContentOffset().y + tower->floors.front()->getPositionY() - floorAdDrop;
    bridge->setWebViewAdsPosition(floorAdFrame, cx, floorAdY);
    const float partyButtonMiddle = partyButton->getPositionY() + partyButton->getContentSize().height / 2;
    const bool overlayOpen = partyPanel->isVisible() || magicPanel->isVisible() || statusNode->isVisible() ||
                             movieAdsDialog->isVisible() || itemPanel->isVisible() || gainDialog->isVisible();
    showWebViewAd(floorAdFrame,
                  entryFinished && floorAdY - floorAdDrop > partyButtonMiddle && !overlayOpen && gameData->tuFinished);

    bridge->setWebViewAdsPosition(statusAdFrame, cx, screenCenter.y + 250);
    showWebViewAd(statusAdFrame, statusNode->isVisible());

    const float shopAdY = magicScrollView->getContentOffset().y + shopAdRise;
    bridge->setWebViewAdsPosition(shopAdFrame, cx, shopAdY);
    const float listTop = magicScrollView->getPositionY() + magicScrollView->getViewSize().height;
    showWebViewAd(shopAdFrame, shopAdY - shopAdHalfHeight > shopAdFloor && shopAdY + shopAdHalfHeight < listTop &&
                                   magicPanel->isVisible() && magicPanel->getPositionY() == 0 &&
                                   !movieAdsDialog->isVisible());
}

void GameScene::checkTutorialWaits()
{
    const int step = gameData->tuIndex;
    if (step == 2 && gameData->currCoin >= gameData->heroLvUpCost)
        nextTutorialStep();
    else if (step == 7 && gameData->heroLv >= 2)
        nextTutorialStep();
    else if (step == 3 && tower->heroes.empty())
        nextTutorialStep();
}

void GameScene::updateClearBranch()
{
    hideMovieButton(false);
    movieAdsDialog->close();
    if (!tower->heroes.empty() || !tower->soldiers.empty() || clearStarted)
        return;

    gameData->save();
    for (Node* panel : {static_cast<Node*>(partyPanel), magicPanel}) {
        if (panel->getPositionY() > panelClosedY) {
            panel->stopAllActions();
            panel->setPosition(Vec2(0, panelClosedY));
        }
    }
    closeButtonMenu->setVisible(false);
    statusNode->setVisible(false);
    headerNode->setVisible(false);
    footerNode->setVisible(false);
    advertisementManager->setBannerAdsEnabled(false);

    const Size view = towerScrollView->getViewSize();
    const Size content = towerScrollView->getContentSize();
    const float topY = tower->getTopY() + (view.height - content.height);
    clearNode = ClearNode::create(tower, towerScrollView, topY);
    clearNode->setPosition(Vec2::ZERO);
    addChild(clearNode, zOrderUI + 1000);
    const WeakRef<ClearNode> node(clearNode);
    runAction(Sequence::create(DelayTime::create(clearStartDelay), CallFunc::create([node] {
                                   if (ClearNode* clear = node.get())
                                       clear->start();
                               }),
                               nullptr));

    setInputEnabled(false);
    touchListener->setEnabled(true);
    clearStarted = true;
}

void GameScene::updateOpenPanels(float dt)
{
    if (magicPanel->isVisible())
        magicList()->update(dt);
    if (partyPanel->isVisible())
        partyList()->update(dt);
    if (statusNode->isVisible())
        statusNode->refresh();
}

void GameScene::autosave(float dt)
{
    autosaveTimer += dt;
    if (autosaveTimer <= autosavePeriod)
        return;
    gameData->save();
    autosaveTimer = 0;
    const int64_t now = static_cast<int64_t>(WallClock::now());
    if (saturatingSub(now, gameData->lastMovieAdsTime) > movieButtonPause && !movieButton->isVisible())
        showMovieButton();
}

void GameScene::updateSummonTimers(float dt)
{
    for (int i = 0; i < summonCount; ++i) {
        const float cooldown = gameData->summonCooldown[i];
        const float active = gameData->summonActive[i];
        if (cooldown > 0 && active <= 0)
            gameData->summonCooldown[i] -= dt;
        if (active > 0) {
            gameData->summonActive[i] -= dt;
            if (gameData->summonActive[i] < 0) {
                gameData->updateArmyStats();
                gameData->updateHeroCap();
            }
        }
    }
}

void GameScene::addPlayTime(float dt)
{
    playTimeFraction += dt;
    if (playTimeFraction < 1)
        return;
    const int64_t seconds = static_cast<int64_t>(playTimeFraction);
    gameData->allRdTotalPlayTime = saturatingAdd(gameData->allRdTotalPlayTime, seconds);
    gameData->currRdTotalPlayTime = saturatingAdd(gameData->currRdTotalPlayTime, seconds);
    gameData->towerTotalPlayTime = saturatingAdd(gameData->towerTotalPlayTime, seconds);
    playTimeFraction -= static_cast<float>(seconds);
}

void GameScene::updateHeader()
{
    for (int i = 0; i < summonCount; ++i) {
        const float cooldown = gameData->summonCooldown[i];
        const float active = gameData->summonActive[i];
        const bool locked = gameData->summonLv[i] < 1;
        summonButtons[i]->setVisible(active <= 0 && cooldown <= 0 && !locked);
        summonLockSprites[i]->setVisible(locked || cooldown > 0);
        summonActiveSprites[i]->setVisible(!locked && active > 0);
        // Counting up to the next whole second: 0.3 s left reads 00:01.
        int shown = -1;
        if (cooldown > 0 && active <= 0)
            shown = static_cast<int>(cooldown + 1);
        else if (!locked && active > 0)
            shown = static_cast<int>(active + 1);
        if (!changes(headerShown.summonSeconds[i], shown))
            continue;
        if (shown >= 0)
            summonTimerLabels[i]->setString(StringUtils::format("%02d:%02d", shown / 60, shown % 60));
        summonTimerLabels[i]->setVisible(shown >= 0);
    }
    if (changes(headerShown.topFloor, gameData->currTopFloor))
        topFloorLabel->setString(StringUtils::format("%d", gameData->currTopFloor));
    const HugeNumber& coins = gameData->currCoin;
    const int top = coins.topLimbIndex();
    if (changes(headerShown.coinParts, {top, coins.limbAt(top), coins.limbAt(top - 1)}))
        GameData::setNumberDisplay(coinDigitLabels, coinUnitSprites, coinDigitPrefix, 2, coins, true, coinSuffixSprite);
    const bool capChanged = changes(headerShown.heroCap, gameData->heroCap);
    if (capChanged) {
        heroCapLabel->setString(StringUtils::format("%d", gameData->heroCap));
        heroSlashSprite->setPosition(heroCapLabel->getPosition() - Vec2(heroCapLabel->getContentSize().width, 0));
    }
    if (changes(headerShown.heroCount, static_cast<int>(tower->heroes.size())) || capChanged) {
        heroCountLabel->setString(StringUtils::format("%d", headerShown.heroCount));
        heroCountLabel->setPosition(heroSlashSprite->getPosition() - Vec2(heroSlashSprite->getContentSize().width, 0));
    }
}

namespace {

Vec2 movieButtonRest(const Sprite* button)
{
    return Vec2(screenCenter.x - 230, screenTopRight.y + button->getContentSize().height / 2);
}

}  // namespace

void GameScene::showMovieButton()
{
    movieButtonTimer = 0;
    movieButton->runAction(Animate::create(movieButtonAnimation));
    const float drop = -40 - movieButton->getContentSize().height / 2;
    movieButton->runAction(Sequence::create(Show::create(), MoveBy::create(0.5f, Vec2(0, drop)),
                                            CallFunc::create([this] { bounceMovieButton(); }), nullptr));
}

void GameScene::bounceMovieButton()
{
    movieButtonShown = true;
    movieButton->runAction(RepeatForever::create(
        Sequence::create(MoveBy::create(0.3f, Vec2(0, 20)), MoveBy::create(0.3f, Vec2(0, -20)), nullptr)));
}

void GameScene::hideMovieButton(bool animated)
{
    movieButtonShown = false;
    movieButton->stopAllActions();
    const Vec2 rest = movieButtonRest(movieButton);
    if (animated) {
        movieButton->runAction(Sequence::create(MoveTo::create(0.3f, rest), Hide::create(), nullptr));
    } else {
        movieButton->setPosition(rest);
        movieButton->setVisible(false);
    }
}
