/*
 * Draws a simulated ad as a full-window overlay node built from the game's art and drives it from
 * the engine's per-frame update. The first update after entering reports the start and plays the
 * jingle. Later updates advance the played time, fill the progress bar and reveal the close box at
 * the clip's skippable point, finishing once the full length has played. Taps reach onTap, which
 * closes on the visible close box and reports a click elsewhere. finish and stop both clear the
 * listener, so nothing is reported after the video ends.
 */
#include "platform/movie/VideoPlayer.h"

#include "game/support/AudioManager.h"
#include "game/support/GameFont.h"

#include <algorithm>

USING_NS_CC;

namespace {

const float kBarHeight = 16;
const float kBarMargin = 60;
const float kCloseMargin = 60;
const int kArtVariants = 5;
// The video's jingle; silent while the game's sound is off, as the game is.
const char kJingle[] = "sounds/S282-15.mp3";

Sprite* walkingHero(int job, float width)
{
    Sprite* hero = Sprite::create(StringUtils::format("Game/char/%02d_left_00.png", job));
    Animation* walk = Animation::create();
    for (int frame = 0; frame < 3; ++frame)
        walk->addSpriteFrameWithFile(StringUtils::format("Game/char/%02d_left_%02d.png", job, frame));
    walk->setDelayPerUnit(0.15f);
    hero->runAction(RepeatForever::create(Animate::create(walk)));
    hero->runAction(RepeatForever::create(
        Sequence::create(MoveBy::create(2.5f, Vec2(-width, 0)), MoveBy::create(0, Vec2(width, 0)), nullptr)));
    return hero;
}

}  // namespace

VideoPlayer* VideoPlayer::create(const VideoClip& clip, VideoPlayerListener* listener)
{
    // The engine's create pattern: a successful init hands the node to the autorelease pool, and a
    // failed one deletes it and returns null.
    auto* player = new VideoPlayer();
    if (player->init(clip, listener)) {
        player->autorelease();
        return player;
    }
    delete player;
    return nullptr;
}

bool VideoPlayer::init(const VideoClip& clip, VideoPlayerListener* listener)
{
    if (!Node::init())
        return false;
    _clip = clip;
    _listener = listener;
    setContentSize(Director::getInstance()->getVisibleSize());
    // An opaque backdrop the size of the visible area, so the game underneath does not show
    // through.
    addChild(LayerColor::create(Color4B(12, 10, 24, 255), getContentSize().width, getContentSize().height));
    addAnimation();
    addChrome();
    return true;
}

void VideoPlayer::addAnimation()
{
    const Size size = getContentSize();
    // Folds any artIndex, negative ones included, into 0 to 4. For -1: -1 % 5 is -1, plus 5 is 4,
    // and 4 % 5 is 4.
    const int art = ((_clip.artIndex % kArtVariants) + kArtVariants) % kArtVariants;
    Sprite* room = Sprite::create(StringUtils::format("Game/bg_room_%02d_boss.png", art));
    // Scales the room to 90% of the window width; the max with 1 avoids dividing by a zero texture
    // width.
    room->setScale(size.width * 0.9f / std::max(room->getContentSize().width, 1.0f));
    room->setPosition(Vec2(size.width / 2, size.height / 2));
    addChild(room);

    // The floor line sits 70 points above the scaled room's bottom edge, and the boss and hero
    // stand on it.
    const float floorY = size.height / 2 - room->getBoundingBox().size.height / 2 + 70;
    Sprite* boss = Sprite::create(StringUtils::format("Game/monster/boss_%02d.png", art));
    boss->setPosition(Vec2(size.width * 0.22f, floorY));
    boss->runAction(RepeatForever::create(
        Sequence::create(MoveBy::create(0.4f, Vec2(0, 12)), MoveBy::create(0.4f, Vec2(0, -12)), nullptr)));
    addChild(boss);
    Sprite* hero = walkingHero(art, size.width * 0.5f);
    hero->setPosition(Vec2(size.width * 0.85f, floorY));
    addChild(hero);
    Sprite* coin = Sprite::create("Game/monster/monster_coin.png");
    coin->setPosition(Vec2(size.width / 2, size.height / 2 + room->getBoundingBox().size.height / 2 + 80));
    coin->runAction(
        RepeatForever::create(Sequence::create(ScaleTo::create(0.5f, 1.2f), ScaleTo::create(0.5f, 0.9f), nullptr)));
    addChild(coin);
}

void VideoPlayer::addChrome()
{
    const Size size = getContentSize();
    Label* name = Label::createWithTTF(_clip.networkName, kGameFont, 40);
    name->setPosition(Vec2(size.width / 2, size.height * 0.78f));
    addChild(name);

    const float barWidth = size.width - 2 * kBarMargin;
    auto* barBack = LayerColor::create(Color4B(70, 70, 90, 255), barWidth, kBarHeight);
    barBack->setPosition(Vec2(kBarMargin, size.height * 0.12f));
    addChild(barBack);
    _progressFill = LayerColor::create(Color4B(255, 204, 60, 255), barWidth, kBarHeight);
    _progressFill->setAnchorPoint(Vec2::ZERO);
    // Starts empty. Anchored at its left edge, it grows rightward as update scales X to the played
    // fraction.
    _progressFill->setScaleX(0);
    barBack->addChild(_progressFill);

    _closeBox = Sprite::create("UI/btn_close_off.png");
    _closeBox->setPosition(closeBoxPosition());
    // Stays hidden until isSkippable; onTap accepts a close only while the box is visible.
    _closeBox->setVisible(false);
    addChild(_closeBox);
}

Vec2 VideoPlayer::closeBoxPosition() const
{
    return Vec2(getContentSize().width - kCloseMargin, getContentSize().height - kCloseMargin);
}

bool VideoPlayer::isSkippable() const
{
    return _played >= _clip.skippableAfter;
}

void VideoPlayer::onEnter()
{
    Node::onEnter();
    scheduleUpdate();
    // The touch location is converted to this node's space so onTap can compare it with the close
    // box's bounding box, which is in the same space.
    swallowTouches(
        OverlayLevel::PlayerControls, [this](Touch*) { return isVisible(); },
        [this](Touch* touch) { onTap(convertToNodeSpace(touch->getLocation())); });
}

void VideoPlayer::onExit()
{
    unscheduleUpdate();
    ModalOverlay::onExit();
}

void VideoPlayer::update(float dt)
{
    // A stopped or finished player has no listener, so later frames do nothing.
    if (!_listener)
        return;
    // The first frame only reports the start and plays the jingle. Time is counted from the next
    // frame on, so that frame's dt is never added to _played.
    if (!_started) {
        _started = true;
        AudioManager::playEff(kJingle);
        _listener->videoStarted();
        return;
    }
    // Clamped to the length. With length 6, a frame of 0.05 at 5.98 played gives 6, so the bar
    // fills and the video finishes.
    _played = std::min(_played + dt, _clip.length);
    _progressFill->setScaleX(_played / std::max(_clip.length, 0.001f));
    // Shown once played time reaches skippableAfter, which is 3 seconds by default.
    _closeBox->setVisible(isSkippable());
    if (_played >= _clip.length)
        finish(true);
}

void VideoPlayer::onTap(const Vec2& point)
{
    // Taps before the start report, or after the end, are ignored.
    if (!_listener || !_started)
        return;
    if (_closeBox->isVisible() && _closeBox->getBoundingBox().containsPoint(point))
        finish(false);
    else
        _listener->videoClicked();
}

void VideoPlayer::finish(bool toTheEnd)
{
    // The listener may hide the window or start the next load; this node stays
    // alive until the reports are out.
    VideoPlayerListener* listener = _listener;
    // Taken before stop. With length 6 and 4.5 played, a close reports 0.75, while reaching the
    // end always reports 1.
    const float watched = _played / std::max(_clip.length, 0.001f);
    retain();
    stop();
    // Both reports go to the listener saved above, because stop has already cleared _listener.
    listener->videoEnded(toTheEnd ? 1.0f : watched, toTheEnd);
    listener->videoClosed();
    release();
}

void VideoPlayer::stop()
{
    // Clearing the listener first makes update and onTap do nothing from here on.
    _listener = nullptr;
    removeFromParent();
}
