/*
 * Builds a box from a picture with a caption label over it, and places it on the design canvas
 * from a rectangle in screen points. init records the drawn size (frame times scale) for callers
 * to place by. placeAtPoints stretches the picture to the rectangle and fits the label. takeTaps
 * and onEnter each start listening, whichever comes last, so taps work whether the handler arrives
 * before or after the box enters the scene.
 */
#include "platform/ads/AdBox.h"

#include "game/support/GameFont.h"
#include "platform/desktop/ScreenPoints.h"

AdBox* AdBox::create(const std::string& picture, const std::string& caption, const cocos2d::Size& size, float scale)
{
    auto* box = new AdBox();
    if (box->init(picture, caption, size, scale)) {
        box->autorelease();
        return box;
    }
    delete box;
    return nullptr;
}

bool AdBox::init(const std::string& picture, const std::string& caption, const cocos2d::Size& size, float scale)
{
    if (!Node::init())
        return false;
    _caption = caption;
    _drawnPoints = cocos2d::Size(size.width * scale, size.height * scale);
    _picture = cocos2d::Sprite::create(picture);
    _picture->setAnchorPoint(cocos2d::Vec2::ZERO);
    addChild(_picture);
    _label = cocos2d::Label::createWithTTF(caption, kGameFont, 20);
    addChild(_label, 1);
    return true;
}

void AdBox::placeAtPoints(const cocos2d::Rect& drawnRect)
{
    const cocos2d::Rect design = ScreenPoints::toDesign(drawnRect);
    setPosition(design.origin);
    setContentSize(design.size);
    const cocos2d::Size picture = _picture->getContentSize();
    // Each axis is scaled on its own, so the picture takes the rectangle's shape.
    _picture->setScale(design.size.width / picture.width, design.size.height / picture.height);
    // The identifier sits in the picture's lower band, shrunk to fit it.
    _label->setScale(1.0f);
    // The label may take 85 percent of the width; the max with 1 keeps an empty caption from
    // dividing by zero.
    const float fit = design.size.width * 0.85f / std::max(1.0f, _label->getContentSize().width);
    // A wide box (height under a third of width) gets a band 0.3 of its height, centred at 0.26.
    // For 320x50, 50 < 106.7, so the band is 15 high. A 300x250 box gets 0.1 (25), centred at
    // 0.14.
    const float bandHeight = design.size.height * (design.size.height < design.size.width / 3 ? 0.3f : 0.1f);
    // The smallest of 1 and the two fits, so the label is shrunk but never enlarged.
    _label->setScale(std::min({1.0f, fit, bandHeight / std::max(1.0f, _label->getContentSize().height)}));
    const float bandCentre = design.size.height < design.size.width / 3 ? 0.26f : 0.14f;
    _label->setPosition(cocos2d::Vec2(design.size.width / 2, design.size.height * bandCentre));
}

void AdBox::takeTaps(std::function<void()> onTap)
{
    _onTap = std::move(onTap);
    // It listens now only when already on screen and not yet listening; otherwise onEnter starts
    // it.
    if (isRunning() && !isTakingTouches())
        listen();
}

void AdBox::listen()
{
    swallowTapsOnView([this](cocos2d::Touch*) { _onTap(); });
}

void AdBox::onEnter()
{
    Node::onEnter();
    // Entering without a handler listens to nothing; takeTaps starts it later.
    if (_onTap)
        listen();
}
