/*
 * Builds and drives the party list: one row for the hero and one per job, each a PanelRow plus
 * three stat lines, placed as children of this node. init reads the game data, builds every row
 * and fills its texts; layoutRows then shows the hero, the recruited jobs and the next job and
 * resizes the scroll view. Each frame update lets the hold timer buy levels for the held level-up
 * buttons and refreshes every row's buttons. The play scene passes touches to touchBegan,
 * touchMoved and touchEnded, which mark, keep or release the held rows; taps on a row's menu
 * buttons buy through the callbacks.
 */
#include "game/ui/PartyContent.h"

#include "game/app/AppDelegate.h"
#include "game/state/GameData.h"
#include "game/state/ShownTexts.h"
#include "game/support/AudioManager.h"
#include "game/support/ScreenMetrics.h"
#include "game/support/ShownValue.h"
#include "game/ui/PanelText.h"
#include "game/ui/PurchaseSounds.h"
#include "game/ui/ScrollMenu.h"

USING_NS_CC;

namespace {

const char* const recruitOff = "UI/shop/btn_party_off.png";
const char* const recruitOn = "UI/shop/btn_party_on.png";

// The index is shifted by one: the hero (-1) gives "job_00.png", job 0 gives "job_01.png"; an
// unrecruited job gets its "_lock" picture.
std::string jobPicture(int index, bool recruited)
{
    return StringUtils::format(recruited ? "UI/shop/job_%02d.png" : "UI/shop/job_%02d_lock.png", index + 1);
}

}  // namespace

void PartyContent::preparePictures()
{
    TextureCache* pictures = Director::getInstance()->getTextureCache();
    pictures->prepareImage(recruitOff);
    pictures->prepareImage(recruitOn);
    // The hero (index -1) is always recruited.
    pictures->prepareImage(jobPicture(-1, true));
    for (int job = 0; job < jobCount; ++job) {
        pictures->prepareImage(jobPicture(job, true));
        pictures->prepareImage(jobPicture(job, false));
    }
}

PartyContent* PartyContent::create(extension::ScrollView* scrollView)
{
    auto* content = new (std::nothrow) PartyContent();
    // Node::init runs before this class's init, and a failed step deletes the half-built object,
    // so callers get either a fully built node or null.
    if (content && content->Node::init() && content->init(scrollView)) {
        content->autorelease();
        return content;
    }
    delete content;
    return nullptr;
}

bool PartyContent::init(extension::ScrollView* view)
{
    gameData = AppDelegate::getInstance()->gameData;
    scrollView = view;
    preloadPurchaseSounds();
    // The hero row is built as index -1, and std::bind passes each job's own index to its level-up
    // callback.
    createRow(heroRowWidgets, heroStatLabels, CC_CALLBACK_1(PartyContent::onHeroLevelUp, this), -1, gameData->heroLv);
    for (int job = 0; job < jobCount; ++job) {
        createRow(jobRows[job], jobStatLabels[job],
                  std::bind(&PartyContent::onSoldierLevelUp, this, std::placeholders::_1, job), job,
                  gameData->soldierLv[job]);
    }
    // Stats are recomputed before the texts are shown, so the first texts match the current
    // levels.
    gameData->updateHeroStats();
    updateHeroInfo();
    for (int job = 0; job < jobCount; ++job) {
        gameData->updateSoldierStats(job);
        updateSoldierInfo(job);
    }
    return true;
}

void PartyContent::createRow(PanelRow& row, StatLabels& stats, const ccMenuCallback& recruit, int index, int level)
{
    // The picture is chosen once, by the level at build time; soldierLevelUp swaps it when a job
    // is recruited later.
    const PanelRowImages images{jobPicture(index, level > 0), recruitOff, recruitOn};
    row.build(this, images, recruit, CC_CALLBACK_1(PartyContent::onLockedButton, this));

    Label* values[3] = {};
    for (int i = 0; i < 3; ++i) {
        // Captions are right-aligned at x -45, values left-aligned 10 units to their right, one
        // line every 25 units: y 60, 35 and 10.
        Label* caption = addPanelLabel(row.rowNode, partyStatCaptions[i], panelTextSize, Vec2(1, 0),
                                       PanelRow::at(-45, 60 - 25 * i), zOrderObject);
        values[i] = addPanelLabel(row.rowNode, "xxxxxxxxxx", panelTextSize, Vec2(0, 0),
                                  caption->getPosition() + Vec2(10, 0), zOrderObject);
    }
    stats.hp = values[0];
    stats.attack = values[1];
    stats.speed = values[2];
}

void PartyContent::showRowTexts(PanelRow& row, StatLabels& stats, const std::string& name, int level,
                                const HugeNumber& hp, const HugeNumber& attack, float speed, const HugeNumber& price)
{
    row.showName(name, level);
    // Each stat label is re-set only when changes reports a value other than the one it shows.
    if (changes(stats.shownHp, hp))
        stats.hp->setString(hp.toStringWithUnits(2));
    if (changes(stats.shownAttack, attack))
        stats.attack->setString(attack.toStringWithUnits(2));
    if (changes(stats.shownSpeed, speed))
        stats.speed->setString(StringUtils::format(secondsFormat, speed));
    row.showPrice(price);
}

void PartyContent::updateHeroInfo()
{
    // Clamps topTower into the name table, e.g. -1 gives the first name and any value past the end
    // gives the last.
    const int nameIndex = std::min(std::max(gameData->topTower, 0), heroNameCount - 1);
    showRowTexts(heroRowWidgets, heroStatLabels, heroNames[nameIndex], gameData->heroLv, gameData->heroHP,
                 gameData->heroAttack, gameData->heroSpeed, gameData->heroLvUpCost);
}

void PartyContent::updateSoldierInfo(int job)
{
    showRowTexts(jobRows[job], jobStatLabels[job], soldierNames[job], gameData->soldierLv[job],
                 gameData->soldierHP[job], gameData->soldierAttack[job], gameData->soldierSpeed[job],
                 gameData->soldierCost[job]);
}

void PartyContent::layoutRows()
{
    // Two rows always show: the hero and the first job. Each recruited job among all but the last
    // adds one row, so with jobs 0 and 1 recruited rows is 4 and jobs 0 to 2 are visible.
    int rows = 2;
    for (int job = 0; job < jobCount - 1; ++job) {
        if (gameData->soldierLv[job] > 0)
            ++rows;
    }
    // With rows 2 the hero sits at y 290 and job 0 at y 100, both counted up from the bottom of
    // the content.
    heroRowWidgets.rowNode->setPosition(Vec2(0, rowPitch * rows - 90));
    for (int job = 0; job < jobCount; ++job) {
        const bool shown = job <= rows - 2;
        jobRows[job].rowNode->setVisible(shown);
        if (shown)
            jobRows[job].rowNode->setPosition(Vec2(0, rowPitch * rows - 280 - rowPitch * job));
    }
    // The content is one pitch per row plus 100 high, e.g. 480 for two rows.
    scrollView->setContentSize(Size(screenTopRight.x, rowPitch * rows + 100));
    // The list grows at its top: move the view with it so the rows stay put.
    const Vec2 offset = scrollView->getContentOffset();
    // When one row is added, shownRows - rows is -1 and the offset drops by one pitch. On the
    // first call shownRows is 0, so the offset moves by rows times the pitch.
    scrollView->setContentOffset(offset + Vec2(0, (shownRows - rows) * rowPitch), false);
    shownRows = rows;
}

void PartyContent::update(float dt)
{
    // Buying runs before the buttons are refreshed, so the buttons drawn this frame reflect coins
    // spent by this step.
    if (hold.advance(dt))
        buyHeld();
    updateButtons();
}

void PartyContent::buyHeld()
{
    if (heroHeld)
        heroLevelUp();
    for (int job = 0; job < jobCount; ++job) {
        if (jobHeld[job])
            soldierLevelUp(job);
    }
    hold.stepTaken();
}

void PartyContent::updateButtons()
{
    // A row's button is enabled when the coins cover its price; its level picks between the buy
    // and the level-up button.
    heroRowWidgets.showButtons(gameData->currCoin >= gameData->heroLvUpCost, gameData->heroLv);
    for (int job = 0; job < jobCount; ++job)
        jobRows[job].showButtons(gameData->currCoin >= gameData->soldierCost[job], gameData->soldierLv[job]);
}

void PartyContent::heroLevelUp()
{
    // A failed purchase plays no sound and leaves the texts as they are.
    if (!gameData->buyHeroLevel())
        return;
    AudioManager::playEff(purchaseSound);
    updateHeroInfo();
    // The tutorial waits for the hero's second level: one level per hold there.
    if (gameData->heroLv == 2) {
        releaseHero();
        hold.reset();
    }
}

void PartyContent::soldierLevelUp(int job)
{
    // Jobs are bought only once tuFinished is set; until then both taps and holds do nothing.
    if (!gameData->tuFinished || !gameData->buySoldierLevel(job))
        return;
    AudioManager::playEff(purchaseSound);
    // Level 1 means the job was just recruited: its buy buttons take the level-up pictures, its
    // icon the recruited picture, and layoutRows reveals the next job.
    if (gameData->soldierLv[job] == 1) {
        PanelRow& row = jobRows[job];
        row.buyButton->setNormalImage(Sprite::create("UI/shop/btn_lvup_off.png"));
        row.buyButton->setSelectedImage(Sprite::create("UI/shop/btn_lvup_on.png"));
        row.buyLockedButton->setNormalImage(Sprite::create("UI/shop/btn_lvup_on_lock.png"));
        row.buyLockedButton->setSelectedImage(Sprite::create("UI/shop/btn_lvup_on_lock.png"));
        row.icon->setTexture(jobPicture(job, true));
        layoutRows();
    }
    updateSoldierInfo(job);
}

void PartyContent::onHeroLevelUp(Ref*)
{
    heroLevelUp();
}

void PartyContent::onSoldierLevelUp(Ref*, int job)
{
    soldierLevelUp(job);
}

void PartyContent::onLockedButton(Ref*)
{
    AudioManager::playEff(lockedSound);
}

void PartyContent::setMenusEnabled(bool enabled)
{
    heroRowWidgets.menu->setEnabled(enabled);
    for (PanelRow& row : jobRows)
        row.menu->setEnabled(enabled);
}

bool PartyContent::touchBegan(Touch* touch)
{
    // Each row tests the touch for itself and marks its held flag. hold.press runs even when no
    // button was hit, and then a step buys nothing.
    if (heroRowWidgets.pressLevelUp(touch))
        heroHeld = true;
    for (int job = 0; job < jobCount; ++job) {
        if (jobRows[job].pressLevelUp(touch))
            jobHeld[job] = true;
    }
    hold.press();
    return true;
}

void PartyContent::touchMoved(Touch* touch)
{
    // A touch judged to be scrolling drops the hold, so dragging the list never keeps buying.
    if (HoldRepeat::isScrolling(touch))
        cancelHold();
}

void PartyContent::touchEnded(Touch*)
{
    // A click whose press and release came in one frame buys its level, as a tap does.
    if (hold.owesFirstStep())
        buyHeld();
    // Every touch end clears all holds, whether or not a step was bought.
    cancelHold();
}

void PartyContent::releaseHero()
{
    heroHeld = false;
    heroRowWidgets.releaseLevelUp();
}

void PartyContent::cancelHold()
{
    // Resets the timer and releases every row's level-up button, the hero's included.
    hold.reset();
    releaseHero();
    for (int job = 0; job < jobCount; ++job) {
        jobHeld[job] = false;
        jobRows[job].releaseLevelUp();
    }
}
