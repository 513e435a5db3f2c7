/*
 * Builds the bar as a background picture anchored at its bottom centre with a CustomLabel over it,
 * and drops the bar into view for each message.
 */
#include "game/ui/InfoBar.h"

#include "game/app/AppDelegate.h"
#include "game/support/GameFont.h"
#include "game/support/ScreenMetrics.h"
#include "game/ui/CustomLabel.h"

USING_NS_CC;

namespace {
const float kDrop = 110.0f;
}  // namespace

InfoBar* InfoBar::create()
{
    InfoBar* bar = new InfoBar();
    if (!bar->Node::init()) {
        delete bar;
        return nullptr;
    }
    bar->setup();
    bar->autorelease();
    return bar;
}

void InfoBar::setup()
{
    AppDelegate* app = AppDelegate::getInstance();
    // gameData stays null when there is no app instance.
    gameData = app ? app->gameData : nullptr;

    Sprite* background = Sprite::create("UI/bg_head_info.png");
    background->setAnchorPoint(Vec2(0.5f, 0.0f));
    background->setPosition(Vec2(screenCenter.x, 0.0f));
    addChild(background, zOrderBackground);

    messageLabel = CustomLabel::create("", kGameFont, 25, 15);
    // Anchored at its left middle, the text starts 225 points left of the picture's centre and
    // grows to the right.
    messageLabel->setTextAnchor(Vec2(0.0f, 0.5f), true);
    messageLabel->setPosition(background->getPosition() + Vec2(-225.0f, 55.0f));
    messageLabel->setTextColor(Color3B(255, 255, 255));
    // Bracketed words in a message take this colour.
    messageLabel->setHighlightColor(Color3B(109, 219, 31), true);
    addChild(messageLabel, zOrderObject + 10);
}

void InfoBar::showMessage(const std::string& text)
{
    // The sequence lasts 0.4 + 1.5 + 0.3 = 2.2 s and moves down and up by the same 110, ending
    // where it began.
    messageLabel->setString(text, true);
    // Motions already running go on: the moves are relative and add up.
    runAction(Sequence::create(MoveBy::create(0.4f, Vec2(0.0f, -kDrop)), DelayTime::create(1.5f),
                               MoveBy::create(0.3f, Vec2(0.0f, kDrop)), nullptr));
}
