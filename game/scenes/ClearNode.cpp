/*
 * Runs the sequence that follows a tower clear, on top of the tower's scroll view. create builds
 * the hidden talk and result elements and copies the current tower's dialogue; start then scrolls
 * to the top, and each later step is chained through after() and action callbacks. The hero walks
 * in and turns to the front. When the current tower is the top tower, each tap forwarded to onTap
 * shows one story() line until the lines run out; otherwise showResult follows at once. The next
 * button records the clear and either goes to tower selection or, for the last tower, runs
 * startEnding and the final talk, whose lines taps then step through with finalMode set.
 */
#include "game/scenes/ClearNode.h"

#include "game/app/AppDelegate.h"
#include "game/scenes/SelectScene.h"
#include "game/state/GameData.h"
#include "game/state/GameTables.h"
#include "game/state/ShownTexts.h"
#include "game/support/AudioManager.h"
#include "game/support/GameFont.h"
#include "game/support/PlayTimeText.h"
#include "game/support/ScreenMetrics.h"
#include "game/ui/AddSprite.h"
#include "game/ui/CustomLabel.h"
#include "game/world/Tower.h"
#include "platform/bridge/CommonFunction.h"

USING_NS_CC;

namespace {

constexpr int talkFontSize = 21;
constexpr float talkLineSpacing = 12;
constexpr int statFontSize = 20;
constexpr float resultRise = 150;
// A clear of this index leads into the ending instead of back to tower selection.
constexpr int lastTower = towerCount - 1;
// This many entries of finalTalkLines are shown; the tap after the last one leaves the scene.
constexpr int finalLineCount = 3;

// These values match the codes in the clearTalkSpeakers and finalTalkSpeakers tables; any other
// code shows nothing for that line but still uses up a tap.
enum Speaker { heroSpeaks = 0, godSpeaks = 1, narration = 2 };

// The placeholder text is replaced by setString before the label is ever shown; it is created
// hidden at zOrderObject + 30.
CustomLabel* addTalkLabel(Node* parent, const Vec2& textAnchor, const Vec2& position)
{
    CustomLabel* label = CustomLabel::create("Story Story Story", kGameFont, talkFontSize, talkLineSpacing);
    label->setTextAnchor(textAnchor, true);
    label->setTextColor(Color3B::WHITE);
    label->setHighlightColor(Color3B::YELLOW, true);
    label->setPosition(position);
    label->setVisible(false);
    parent->addChild(label, zOrderObject + 30);
    return label;
}

// Stat labels sit at zOrderUI + 10, above the result backdrop (zOrderUI) and the score frame
// (zOrderUI + 5), and stay hidden until showAfter reveals them.
Label* addStat(Node* parent, const std::string& text, const Vec2& anchor, const Vec2& position,
               const Color3B& color = Color3B::WHITE)
{
    Label* label = Label::createWithTTF(text, kGameFont, statFontSize);
    label->setColor(color);
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    label->setVisible(false);
    parent->addChild(label, zOrderUI + 10);
    return label;
}

// The action runs on the node itself, not on the ClearNode, so a tap's stopAllActions does not
// cancel these reveals.
void showAfter(Node* node, float seconds)
{
    node->runAction(Sequence::create(DelayTime::create(seconds), Show::create(), nullptr));
}

void goToTowerSelection(float fadeSeconds)
{
    Director::getInstance()->replaceScene(TransitionFade::create(fadeSeconds, SelectScene::createScene()));
}

}  // namespace

// init always returns true, so only Node::init can fail here; the node comes back autoreleased and
// must be added to a parent to stay alive.
ClearNode* ClearNode::create(Tower* tower, extension::ScrollView* scrollView, float topY)
{
    auto* node = new ClearNode();
    if (!node->Node::init()) {
        delete node;
        return nullptr;
    }
    node->init(tower, scrollView, topY);
    node->autorelease();
    return node;
}

// Balances the retain in buildTalk.
ClearNode::~ClearNode()
{
    CC_SAFE_RELEASE_NULL(walkAnimation);
}

// The tower and scroll view pointers are stored without being retained, so both must outlive this
// node's sequence. buildResult and loadDialogue index tables by gameData->currTower, so gameData
// has to be set first, and currTower must be the cleared tower at this point.
bool ClearNode::init(Tower* clearedTower, extension::ScrollView* view, float topY)
{
    gameData = AppDelegate::getInstance()->gameData;
    tower = clearedTower;
    clearedTowerIndex = clearedTower->towerIndex;
    scrollView = view;
    buildTalk(topY);
    buildResult(topY);
    loadDialogue();
    return true;
}

void ClearNode::buildTalk(float topY)
{
    const Vec2 center = screenCenter;
    const Vec2 top = screenTopRight;
    heroSprite = addSprite(this, "Game/char/00_left_00.png", Vec2(0.5f, 0.5f), Vec2::ZERO, zOrderObject);
    // The hero starts one of its own widths past the right edge of the screen, so heroWalkIn's
    // MoveTo brings it in from off-screen.
    heroSprite->setPosition(Vec2(top.x + heroSprite->getContentSize().width, topY + 70));
    heroBubble = addSprite(this, "Clear/bg_hero_tal.png", Vec2(0.5f, 0.5f),
                           Vec2(center.x, heroSprite->getPositionY() + 150), zOrderObject + 5);
    heroBubble->setVisible(false);
    heroTalkLabel = addTalkLabel(this, Vec2(0.5f, 0.5f), heroBubble->getPosition() + Vec2(0, 10));
    // Dropping the label from zOrderObject + 30 to + 10 keeps it above the bubble (+5) but under
    // the talk strip (+15) and the god window (+20).
    heroTalkLabel->setLocalZOrder(zOrderObject + 10);

    walkAnimation = Animation::create();
    for (int frame = 0; frame < 3; ++frame)
        walkAnimation->addSpriteFrameWithFile(StringUtils::format("Game/char/00_left_%02d.png", frame));
    walkAnimation->setDelayPerUnit(0.3f);
    // Animation::create returns an autoreleased object; the retain keeps it for every later walk
    // and is released in the destructor. Three frames at 0.3 s make a 0.9 s cycle.
    walkAnimation->retain();

    talkStrip = addSprite(this, "UI/black.png", Vec2(0.5f, 1), Vec2(center.x, top.y), zOrderObject + 15);
    talkStrip->setScale(top.x, 90);
    talkStrip->setVisible(false);
    godTalkWindow = addSprite(this, "Clear/bg_god_talk.png", Vec2(0.5f, 0), talkStrip->getPosition() + Vec2(0, -90),
                              zOrderObject + 20);
    // Rotation turns about the bottom-centre anchor, so the window hangs downward from 90 points
    // under the screen top, just below the strip.
    godTalkWindow->setRotation(180);
    godTalkWindow->setVisible(false);
    const float windowHeight = godTalkWindow->getContentSize().height;
    godSprite = addSprite(this, "Clear/god_00.png", Vec2(0.5f, 0), Vec2(center.x - 210, top.y - windowHeight - 80),
                          zOrderObject + 30);
    godSprite->setScale(0.5f);
    godSprite->setVisible(false);
    // For a window 200 high, the text's left edge sits 100 left of the window's centre line and 45
    // - 100 = -55 below its anchor, which puts it inside the hanging window.
    godTalkLabel = addTalkLabel(this, Vec2(0, 0.5f), godTalkWindow->getPosition() + Vec2(-100, 45 - windowHeight / 2));
    narrationLabel =
        addTalkLabel(this, Vec2(0.5f, 0.5f), godTalkWindow->getPosition() + Vec2(0, 45 - windowHeight / 2));
    narrationLabel->setAlignment(1, true);
}

void ClearNode::buildResult(float topY)
{
    const Vec2 center = screenCenter;
    const Vec2 top = screenTopRight;
    const int towerIndex = gameData->currTower;
    resultBackdrop = addSprite(this, "UI/black.png", Vec2(0.5f, 1), Vec2(center.x, topY), zOrderUI);
    // Hung from topY, the backdrop is scaled 560 across and the full screen height down; it starts
    // fully transparent for showResult's fade.
    resultBackdrop->setScale(560, top.y);
    resultBackdrop->setOpacity(0);
    clearTitle = addSprite(this, "Clear/txt_clear.png", Vec2(0.5f, 0.5f), resultBackdrop->getPosition() + Vec2(0, -45),
                           zOrderUI + 5);
    clearTitle->setOpacity(0);
    scoreFrame = addSprite(this, "Clear/frame_clear_score.png", Vec2(0.5f, 0.5f),
                           resultBackdrop->getPosition() + Vec2(-35, -150), zOrderUI + 5);
    scoreFrame->setVisible(false);

    const Vec2 captionAnchor(0, 0.5f);
    const Vec2 valueAnchor(1, 0.5f);
    // Captions are left-anchored and values right-anchored 360 further right. With captions at
    // -180 from the frame, every value's right edge lands at +180, and each row sits 25 lower than
    // the one above.
    const Vec2 valueOffset(360, 0);
    const Vec2 rowStep(0, -25);
    coinCaption = addStat(this, clearResultCaptions[0], captionAnchor, scoreFrame->getPosition() + Vec2(-180, 32));
    // The coin total keeps two unit steps through toStringWithUnits and is shown in orange.
    coinValue = addStat(this, gameData->currRdTotalCoin.toStringWithUnits(2) + " G", valueAnchor,
                        coinCaption->getPosition() + valueOffset, Color3B(255, 127, 0));
    timeCaption = addStat(this, clearResultCaptions[1], captionAnchor, coinCaption->getPosition() + rowStep);
    timeValue = addStat(this, playTimeText(gameData->currRdTotalPlayTime), valueAnchor,
                        timeCaption->getPosition() + valueOffset);
    floorCaption = addStat(this, clearResultCaptions[2], captionAnchor, timeCaption->getPosition() + rowStep);
    floorValue = addStat(this, StringUtils::format(floorCountFormat, towerFloors[towerIndex]), valueAnchor,
                         floorCaption->getPosition() + valueOffset);
    bossCaption = addStat(this, "BOSS", captionAnchor, floorCaption->getPosition() + rowStep);
    bossValue = addStat(this, bossNames[towerIndex], valueAnchor, bossCaption->getPosition() + valueOffset);

    screenshotButton =
        MenuItemImage::create("Clear/btn_screenshot_bonusjp_02.png", "Clear/btn_screenshot_bonusjp_02.png",
                              CC_CALLBACK_1(ClearNode::onScreenshotButton, this));
    screenshotButton->setPosition(Vec2(center.x + 240, scoreFrame->getPositionY()));
    screenshotButton->setVisible(false);
    nextButton = MenuItemImage::create("Clear/btn_next_off.png", "Clear/btn_next_on.png",
                                       CC_CALLBACK_1(ClearNode::onNextButton, this));
    const Size nextSize = nextButton->getContentSize();
    nextButton->setPosition(Vec2(top.x - nextSize.width / 2 - 20, top.y - nextSize.height / 2 - 220));
    nextButton->setVisible(false);
    Menu* menu = Menu::create(screenshotButton, nextButton, nullptr);
    // At the origin the menu leaves its items' positions in this node's coordinates.
    menu->setPosition(Vec2::ZERO);
    addChild(menu, zOrderUI + 20);
    // The badge is a plain sprite outside the menu, drawn above it (zOrderUI + 25 over + 20), so
    // taps on it do not reach the menu.
    screenshotBadge = addSprite(this, "Clear/btn_screenshot_bonus_jp_02.png", Vec2(0.5f, 0.5f),
                                screenshotButton->getPosition() + Vec2(35, 30), zOrderUI + 25);
    screenshotBadge->setVisible(false);
}

void ClearNode::loadDialogue()
{
    static const std::string* const talkLines[towerCount] = {clearTalkLines0, clearTalkLines1, clearTalkLines2,
                                                             clearTalkLines3, clearTalkLines4};
    static const int* const talkSpeakers[towerCount] = {clearTalkSpeakers0, clearTalkSpeakers1, clearTalkSpeakers2,
                                                        clearTalkSpeakers3, clearTalkSpeakers4};
    // Each count is how many entries of that tower's tables are copied, so it must not exceed the
    // length of those tables.
    static const int talkLineCounts[towerCount] = {13, 9, 9, 9, 11};
    const int towerIndex = gameData->currTower;
    lineCount = talkLineCounts[towerIndex];
    // Copying into vectors lets story() index lines and speakers up to lineCount without touching
    // the shared tables again.
    lines.assign(talkLines[towerIndex], talkLines[towerIndex] + lineCount);
    speakers.assign(talkSpeakers[towerIndex], talkSpeakers[towerIndex] + lineCount);
}

void ClearNode::after(float seconds, const std::function<void()>& step)
{
    // The action runs on this node, so a tap's stopAllActions drops any pending step, and the
    // node's lifetime bounds the captured this.
    runAction(Sequence::create(DelayTime::create(seconds), CallFunc::create(step), nullptr));
}

void ClearNode::moveWithView(float seconds, float dy)
{
    // The view's content and this node move by the same dy over the same time, so the node keeps
    // its place against the scrolled tower.
    scrollView->setContentOffsetInDuration(scrollView->getContentOffset() + Vec2(0, dy), seconds);
    runAction(MoveBy::create(seconds, Vec2(0, dy)));
}

void ClearNode::start()
{
    const Size view = scrollView->getViewSize();
    const Size content = scrollView->getContentSize();
    // An offset of view size minus content size scrolls to the content's top. A 1136 high view
    // over 5000 of content gets -3864, which shows its top 1136 points. The walk starts 0.5 s
    // after this 1 s scroll ends.
    scrollView->setContentOffsetInDuration(Vec2(view.width - content.width, view.height - content.height), 1);
    after(1.5f, [this] { heroWalkIn(); });
}

void ClearNode::heroWalkIn()
{
    heroSprite->runAction(RepeatForever::create(Animate::create(walkAnimation)));
    // The walk cycle repeats forever. The two-second move ends just left of centre, and its
    // callback is the only thing that stops the cycle.
    heroSprite->runAction(Sequence::create(MoveTo::create(2, Vec2(screenCenter.x - 10, heroSprite->getPositionY())),
                                           CallFunc::create([this] { heroFaceFront(); }), nullptr));
}

void ClearNode::heroFaceFront()
{
    // Stopping first prevents the running Animate from putting a walk frame back over the
    // front-facing texture.
    heroSprite->stopAllActions();
    heroSprite->setTexture("Game/char/00_front_00.png");
    // Only this case runs the dialogue: the tower's send2pAway fires after 0.5 s and the first
    // line after 3 s. Any other clear goes straight to the result after 0.5 s.
    if (gameData->currTower == gameData->topTower) {
        Tower* clearedTower = tower;
        after(0.5f, [clearedTower] { clearedTower->send2pAway(); });
        after(3, [this] { story(); });
    } else {
        after(0.5f, [this] { showResult(); });
    }
}

// Clears every talk element, so each line shows only its own speaker's pieces. finalStoryLabel is
// not among them.
void ClearNode::hideTalk()
{
    for (Node* node : std::initializer_list<Node*>{heroBubble, heroTalkLabel, godSprite, godTalkWindow, talkStrip,
                                                   godTalkLabel, narrationLabel})
        node->setVisible(false);
}

void ClearNode::story()
{
    hideTalk();
    // The reveal cue is checked before the bounds test, so it also fires on the closing call if
    // the reveal index equals lineCount.
    if (lineIndex == clearNameRevealLine[gameData->currTower]) {
        AudioManager::playEff("sounds/S391-175.mp3");
        AudioManager::playBGM("sounds/374-08.mp3");
    }
    if (lineIndex < lineCount) {
        // busy stays true while a line waits for its tap.
        busy = true;
        const std::string& line = lines[lineIndex];
        switch (speakers[lineIndex]) {
        case heroSpeaks:
            heroBubble->setVisible(true);
            heroTalkLabel->setVisible(true);
            heroTalkLabel->setString(line, true);
            break;
        case godSpeaks:
            talkStrip->setVisible(true);
            godTalkWindow->setVisible(true);
            godSprite->setVisible(true);
            godTalkLabel->setVisible(true);
            godTalkLabel->setString(line, true);
            break;
        case narration:
            talkStrip->setVisible(true);
            godTalkWindow->setVisible(true);
            narrationLabel->setVisible(true);
            narrationLabel->setString(line, true);
            break;
        default: break;
        }
        ++lineIndex;
        return;
    }
    busy = false;
    Tower* clearedTower = tower;
    after(0.5f, [clearedTower] { clearedTower->dropClearCassette(); });
    if (isTallScreen())
        after(1.2f, [clearedTower] { clearedTower->raiseClearFlags(); });
    // On a tall screen: cassette at 0.5 s, flags at 1.2 s, result at 2.5 s. Otherwise the cassette
    // at 0.5 s and the result at 1 s, without flags.
    after(isTallScreen() ? 2.5f : 1, [this] { showResult(); });
}

void ClearNode::showResult()
{
    // This also stops the music started at the name reveal.
    AudioManager::stopAllSounds();
    AudioManager::playEff("sounds/258-56.mp3");
    heroBubble->setVisible(false);
    heroTalkLabel->setVisible(false);
    // Timeline from here: the rise by resultRise takes 0 to 0.5 s, the backdrop fades in from 0.5
    // to 1.5 s and the title from 1.2 to 2.2 s; the frame shows at 2 s, rows at 3 to 6 s, the
    // screenshot button at 7 s and Next last at 8 s, so Next cannot be pressed before every row is
    // up.
    moveWithView(0.5f, resultRise);
    resultBackdrop->runAction(Sequence::create(DelayTime::create(0.5f), FadeIn::create(1), nullptr));
    clearTitle->runAction(Sequence::create(DelayTime::create(1.2f), FadeIn::create(1), nullptr));
    showAfter(scoreFrame, 2);
    showAfter(coinCaption, 3);
    showAfter(coinValue, 3);
    showAfter(timeCaption, 4);
    showAfter(timeValue, 4);
    showAfter(floorCaption, 5);
    showAfter(floorValue, 5);
    showAfter(bossCaption, 6);
    showAfter(bossValue, 6);
    showAfter(screenshotButton, 7);
    showAfter(screenshotBadge, 7);
    showAfter(nextButton, 8);
    after(1.5f, [this] { showAdBanner(); });
}

void ClearNode::showAdBanner()
{
    CommonFunction::getInstance()->setMraidBannerVisible(true);
}

void ClearNode::onNextButton(Ref*)
{
    // Two clicks queued in one slow frame must not save the clear twice: the
    // second would find the tower already left (-1) and count it again.
    if (!nextButton->isEnabled())
        return;
    // Disabled before recordTowerClear runs, so the guard above holds for any click already
    // queued.
    nextButton->setEnabled(false);
    // Read first, because recordTowerClear changes currTower.
    const int cleared = gameData->currTower;
    gameData->recordTowerClear();
    if (cleared == lastTower) {
        // The banner stays up on this path until startFinalTalk hides it.
        startEnding();
    } else {
        CommonFunction::getInstance()->setMraidBannerVisible(false);
        goToTowerSelection(0.3f);
    }
}

void ClearNode::startEnding()
{
    // The backdrop and the hero are not in this list; they stay up through the ending.
    for (Node* node : std::initializer_list<Node*>{screenshotButton, nextButton, screenshotBadge, clearTitle,
                                                   scoreFrame, coinCaption, coinValue, timeCaption, timeValue,
                                                   floorCaption, floorValue, bossCaption, bossValue})
        node->setVisible(false);
    tower->lowerBackground();
    // A negative dy lowers the content and this node together: 350 on a tall screen, 400
    // otherwise.
    moveWithView(1, isTallScreen() ? -350 : -400);
    after(1.5f, [this] { startFinalTalk(); });
}

void ClearNode::startFinalTalk()
{
    // From here onTap routes to showNextFinalLine. The label below is created hidden, so nothing
    // new shows until the first tap.
    finalMode = true;
    CommonFunction::getInstance()->setMraidBannerVisible(false);
    finalStoryLabel = Label::createWithTTF("Story", kGameFont, talkFontSize, Size::ZERO, TextHAlignment::CENTER);
    finalStoryLabel->setAnchorPoint(Vec2(0.5f, 0.5f));
    finalStoryLabel->setPosition(heroBubble->getPosition() + Vec2(0, 270));
    finalStoryLabel->setColor(Color3B::WHITE);
    // White on the light sky reads only with a dark ring round the letters.
    finalStoryLabel->enableOutline(Color4B(32, 24, 72, 255), 3);
    finalStoryLabel->setVisible(false);
    addChild(finalStoryLabel, zOrderObject + 10);
}

// Each tap clears the previous line and shows the next. After three lines, the fourth tap shows
// the label once more and starts a one-second fade to tower selection.
void ClearNode::showNextFinalLine()
{
    heroBubble->setVisible(false);
    heroTalkLabel->setVisible(false);
    finalStoryLabel->setVisible(false);
    if (finalLineIndex >= finalLineCount) {
        finalStoryLabel->setVisible(true);
        goToTowerSelection(1);
        return;
    }
    const std::string& line = finalTalkLines[finalLineIndex];
    switch (finalTalkSpeakers[finalLineIndex]) {
    case godSpeaks:
        finalStoryLabel->setString(line);
        finalStoryLabel->setVisible(true);
        break;
    case heroSpeaks:
        heroBubble->setVisible(true);
        heroTalkLabel->setVisible(true);
        heroTalkLabel->setString(line, true);
        break;
    default: break;
    }
    ++finalLineIndex;
}

bool ClearNode::onTap(Touch*)
{
    // Cancels any pending after() step. A tap during the 3 s wait before the first line drops the
    // scheduled story() call and shows that line at once.
    stopAllActions();
    if (finalMode)
        showNextFinalLine();
    else
        story();
    // Returning false leaves the touch unclaimed for the play scene.
    return false;
}
