// The play scene's touch routing, its buttons, the summons and the
// offline-coin dialog.
#include "game/scenes/GameScene.h"

#include "game/scenes/ClearNode.h"
#include "game/scenes/MovieAdsDialog.h"
#include "game/state/Effects.h"
#include "game/state/GameData.h"
#include "game/state/GameTables.h"
#include "game/support/AudioManager.h"
#include "game/support/ScreenMetrics.h"
#include "game/ui/InventoryContent.h"
#include "game/ui/PartyContent.h"
#include "game/ui/ShopContent.h"
#include "game/ui/StatusNode.h"
#include "game/world/Floor.h"
#include "game/world/Tower.h"

USING_NS_CC;

namespace {

constexpr float panelSlideTime = 0.3f;
constexpr int partyTutorialStep = 5;
constexpr int closeTutorialStep = 9;

/** Shows the top of a vertical list. */
void scrollToTop(extension::ScrollView* view)
{
    const Size viewSize = view->getViewSize();
    const Size content = view->getContentSize();
    view->setContentOffset(Vec2(viewSize.width - content.width, viewSize.height - content.height), false);
}

}  // namespace

// Checks run in priority order and each early return takes the whole tap: the clear sequence, the
// item list, the status panel, the movie button, the footer panels, then the tower. Returning
// false means this touch gets no moved, ended or cancelled calls, so finishTouch does not run for
// it.
bool GameScene::onTouchBegan(Touch* touch, Event*)
{
    const Vec2 point = convertTouchToNodeSpace(touch);

    // While the clear node is animating or in its final mode, every tap goes to it and nothing
    // under it reacts.
    if (clearStarted && clearNode && clearNode->isVisible() && (clearNode->busy || clearNode->finalMode)) {
        clearNode->onTap(touch);
        return false;
    }
    // With the item list open, the three lists are locked so they stay still under it. The touch
    // is then dropped, so the locks stay until a later tracked touch reaches finishTouch.
    if (itemPanel->isVisible()) {
        towerScrollView->setTouchEnabled(false);
        partyScrollView->setTouchEnabled(false);
        magicScrollView->setTouchEnabled(false);
        return false;
    }
    // Any tap while the status panel is up only closes it and switches input back on. The tap is
    // not passed on, so it cannot also press whatever lies under the panel.
    if (statusNode->isVisible()) {
        statusButtonLit->setVisible(false);
        setInputEnabled(true);
        statusNode->hide();
        return false;
    }
    if (movieButtonShown && movieButton->getBoundingBox().containsPoint(point)) {
        // The time is saved before the dialog opens, so it is recorded even if the dialog is left
        // without watching.
        gameData->saveMovieAdsTime(static_cast<int64_t>(WallClock::now()));
        hideMovieButton(true);
        movieAdsDialog->open();
        return true;
    }
    // A closed panel's box is the footer bar's: taps on the bar never reach the tower.
    const bool onParty = partyPanel->getBoundingBox().containsPoint(point);
    const bool onMagic = magicPanel->getBoundingBox().containsPoint(point);
    // A tap on a panel locks the tower's scroll view, so dragging a list does not also scroll the
    // tower behind it.
    if (onParty || onMagic) {
        towerScrollView->setTouchEnabled(false);
        // A list not built yet has no button to press.
        if (onParty && partyContent)
            partyContent->touchBegan(touch);
        if (onMagic && shopContent)
            shopContent->touchBegan(touch);
        return true;
    }
    // A tap outside both panels locks their lists, so a tower drag that passes over a panel does
    // not scroll it.
    partyScrollView->setTouchEnabled(false);
    magicScrollView->setTouchEnabled(false);
    // After the tutorial, the tower gets every tap outside the panels. During it, only a tap on
    // the first floor counts, and each such tap moves the tutorial on one step.
    if (gameData->tuFinished) {
        tower->touchBegan(touch);
    } else if (tower->floors.front()->getBoundingBox().containsPoint(point)) {
        // The tutorial keeps the tower unscrolled, so scene and tower points coincide.
        tower->touchBegan(touch);
        nextTutorialStep();
    }
    return true;
}

void GameScene::onTouchMoved(Touch* touch, Event*)
{
    // Only a touch that began off the panels leaves this enabled, so a drag that started on a list
    // never reaches the tower.
    if (towerScrollView->isTouchEnabled())
        tower->touchMoved(touch);
    if (partyContent)
        partyContent->touchMoved(touch);
    if (shopContent)
        shopContent->touchMoved(touch);
}

void GameScene::onTouchEnded(Touch* touch, Event*)
{
    // The scroll views are unlocked before the touch's end is handed on, so the next touch starts
    // with all of them free.
    finishTouch(touch);
    tower->touchEnded(touch);
    if (partyContent)
        partyContent->touchEnded(touch);
    if (shopContent)
        shopContent->touchEnded(touch);
}

void GameScene::onTouchCancelled(Touch* touch, Event*)
{
    finishTouch(touch);
    tower->touchCancelled(touch);
    // A cancelled touch buys nothing, however short it was.
    if (partyContent)
        partyContent->cancelHold();
    if (shopContent)
        shopContent->cancelHold();
}

// Undoes the locks set in onTouchBegan once a tracked touch ends or is cancelled.
void GameScene::finishTouch(Touch*)
{
    // The tutorial keeps the lists still; the clear sequence keeps input as it set it.
    if (!gameData->tuFinished || clearStarted)
        return;
    towerScrollView->setTouchEnabled(true);
    partyScrollView->setTouchEnabled(true);
    magicScrollView->setTouchEnabled(true);
}

void GameScene::slidePanelsAway(float duration)
{
    // The cast makes both elements Node*, since partyPanel is a Layer and magicPanel a Node.
    for (Node* panel : {static_cast<Node*>(partyPanel), magicPanel}) {
        // A panel already at or below its parked height gets no slide and no onPanelHidden call.
        if (panel->getPositionY() <= panelClosedY)
            continue;
        // Stops an opening slide that is still running, along with the showCloseButton call queued
        // at its end.
        panel->stopAllActions();
        panel->runAction(Sequence::create(MoveTo::create(duration, Vec2(0, panelClosedY)),
                                          CallFunc::create([this] { onPanelHidden(); }), nullptr));
    }
}

void GameScene::onPartyButton(Ref*)
{
    // Only at step 5 does this press move the tutorial on. That is the step that enabled this
    // button alone.
    if (!gameData->tuFinished && gameData->tuIndex == partyTutorialStep)
        nextTutorialStep();
    partyButtonMenu->setVisible(false);
    magicButtonMenu->setVisible(false);
    statusButtonMenu->setVisible(false);
    // The party list is built on the first open. Every job row and the hero row are then refreshed
    // before the panel slides in.
    PartyContent* party = partyList();
    for (int job = 0; job < jobCount; ++job)
        party->updateSoldierInfo(job);
    party->updateHeroInfo();
    // Cancels a slide-away still running, whose onPanelHidden would otherwise hide the panel again
    // after it opens.
    partyPanel->stopAllActions();
    partyPanel->setVisible(true);
    scrollToTop(partyScrollView);
    // The panel slides from its parked height up to zero. The close button appears only once it
    // arrives, so it cannot be pressed mid-slide.
    partyPanel->runAction(Sequence::create(MoveTo::create(panelSlideTime, Vec2::ZERO),
                                           CallFunc::create([this] { showCloseButton(); }), nullptr));
}

void GameScene::onMagicButton(Ref*)
{
    partyButtonMenu->setVisible(false);
    magicButtonMenu->setVisible(false);
    statusButtonMenu->setVisible(false);
    // Called only to build the shop list on the first open; the returned pointer is not needed
    // here.
    magicList();
    magicPanel->stopAllActions();
    magicPanel->setVisible(true);
    scrollToTop(magicScrollView);
    magicPanel->runAction(Sequence::create(MoveTo::create(panelSlideTime, Vec2::ZERO),
                                           CallFunc::create([this] { showCloseButton(); }), nullptr));
}

void GameScene::showCloseButton()
{
    closeButton->setVisible(true);
}

void GameScene::onCloseButton(Ref*)
{
    // The check does not test tuFinished, because step 8 already set it to true before step 9
    // enables this button.
    if (gameData->tuIndex == closeTutorialStep)
        nextTutorialStep();
    closeButton->setVisible(false);
    slidePanelsAway(panelSlideTime);
}

// Runs at the end of each panel's slide-away: it brings the three footer buttons back and hides
// both panels.
void GameScene::onPanelHidden()
{
    partyButtonMenu->setVisible(true);
    magicButtonMenu->setVisible(true);
    statusButtonMenu->setVisible(true);
    partyPanel->setVisible(false);
    magicPanel->setVisible(false);
}

void GameScene::onStatusButton(Ref*)
{
    if (statusNode->isVisible())
        return;
    statusButtonLit->setVisible(true);
    // All input goes off first. Then only the status menu and the scene's touch listener are
    // switched back on.
    setInputEnabled(false);
    // The next tap anywhere closes the panel.
    statusButtonMenu->setEnabled(true);
    touchListener->setEnabled(true);
    statusNode->show();
}

void GameScene::onMenuButton(Ref*)
{
    statusNode->hide();
    closeButton->setVisible(false);
    // A zero duration parks any open panel at once instead of sliding it away.
    slidePanelsAway(0);
    setInputEnabled(false);
    // With the listener on, taps reach onTouchBegan's item-list branch, which keeps the lists
    // behind the panel still.
    touchListener->setEnabled(true);
    itemList()->layoutItems();
    scrollToTop(itemScrollView);
    itemPanel->setVisible(true);
}

void GameScene::onItemListClose(Ref*)
{
    setInputEnabled(true);
    itemPanel->setVisible(false);
}

void GameScene::onSummonButton(Ref*, int index)
{
    // Locked summons (level below 1) and summons still cooling down ignore the press.
    if (gameData->summonLv[index] < 1 || gameData->summonCooldown[index] > 0)
        return;
    AudioManager::playEff("sounds/S282-64.mp3");
    Sprite* cutIn = summonCutIns[index];
    const float y = cutIn->getPositionY();
    const float width = cutIn->getContentSize().width;
    // The cut-in eases to mid-screen in 0.8 s, leaves left in 0.2 s, and jumps past the right edge
    // ready for the next use. Only after that does the summon take effect.
    cutIn->runAction(Sequence::create(EaseOut::create(MoveTo::create(0.8f, Vec2(screenCenter.x, y)), 9),
                                      MoveTo::create(0.2f, Vec2(-width / 2, y)),
                                      MoveTo::create(0, Vec2(screenTopRight.x + width, y)),
                                      CallFunc::create([this, index] { activateSummon(index); }), nullptr));
    // Input stays off for the cut-in's full second; activateSummon turns it back on.
    setInputEnabled(false);
}

void GameScene::activateSummon(int index)
{
    setInputEnabled(true);
    // The cooldown comes from this summon's base time and the recovery item's level. The active
    // time comes from this summon's own time item.
    gameData->summonCooldown[index] = summonCooldown(summonTimes[index], gameData->itemLv[Item::SummonRecovery]);
    gameData->summonActive[index] = summonRunTime(gameData->itemLv[Item::summonTime(index)]);
    // Army stats and the hero cap are recomputed after summonActive is set, so they include the
    // new summon.
    gameData->updateArmyStats();
    gameData->updateHeroCap();
}

void GameScene::showGainDialog()
{
    GameData::setNumberDisplay(gainDigitLabels, gainUnitSprites, "UI/number/JP/number_shop_digit", 2,
                               gameData->offlineCoin, true, gainSuffixSprite);
    // The title's place depends on where setNumberDisplay just put the suffix, so this line must
    // follow that call.
    gainTitle->setPosition(gainSuffixSprite->getPosition() + Vec2(gainSuffixSprite->getContentSize().width + 5, 0));
    // Every panel and menu is closed at once, so the dialog is the only thing on screen that takes
    // input.
    statusNode->hide();
    statusButtonLit->setVisible(false);
    closeButton->setVisible(false);
    slidePanelsAway(0);
    itemPanel->setVisible(false);
    setInputEnabled(false);
    gainDialog->setVisible(true);
}

void GameScene::onGainDialogOk(Ref*)
{
    // The coins are paid before the dialog hides, so tapping OK once pays once.
    gameData->payOfflineCoin();
    gainDialog->setVisible(false);
    setInputEnabled(true);
}
