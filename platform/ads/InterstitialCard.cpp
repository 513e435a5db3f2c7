/*
 * Builds the interstitial's card as a translucent full-screen layer holding a picture fitted to
 * the screen, a caption and a close sprite. It claims every touch while it is in the scene. create
 * uses the cocos2d init-then-autorelease pattern, and the close callback runs once, after the card
 * has left its parent.
 */
#include "platform/ads/InterstitialCard.h"

#include "game/support/GameFont.h"

USING_NS_CC;

namespace {

const float kMargin = 40;

}  // namespace

InterstitialCard* InterstitialCard::create(const std::string& caption, std::function<void()> closed)
{
    auto* card = new InterstitialCard();
    if (card->init(caption, std::move(closed))) {
        card->autorelease();
        return card;
    }
    // A card whose init failed was never autoreleased, so it is deleted here.
    delete card;
    return nullptr;
}

bool InterstitialCard::init(const std::string& caption, std::function<void()> closed)
{
    const Size visible = Director::getInstance()->getVisibleSize();
    // An alpha of 190 out of 255 darkens the game behind the card without hiding it.
    if (!LayerColor::initWithColor(Color4B(0, 0, 0, 190), visible.width, visible.height))
        return false;
    setPosition(Director::getInstance()->getVisibleOrigin());
    _closed = std::move(closed);

    auto* picture = Sprite::create("Ads/interstitial.png");
    const Size size = picture->getContentSize();
    // The picture is fitted inside the margins. On a 960 × 640 screen a 800 × 600 picture gets
    // min(880/800, 560/600) ≈ 0.933.
    const float scale =
        std::min((visible.width - 2 * kMargin) / size.width, (visible.height - 2 * kMargin) / size.height);
    picture->setScale(scale);
    picture->setPosition(Vec2(visible.width / 2, visible.height / 2));
    addChild(picture);

    auto* label = Label::createWithTTF(caption, kGameFont, 26);
    // The caption sits below the centre by 36% of the drawn picture's height.
    label->setPosition(Vec2(visible.width / 2, visible.height / 2 - size.height * scale * 0.36f));
    addChild(label);

    _close = Sprite::create("Ads/btn_close_off.png");
    const Rect drawn = picture->getBoundingBox();
    // The close box is set just inside the picture's top-right corner.
    _close->setPosition(Vec2(drawn.getMaxX() - _close->getContentSize().width / 2,
                             drawn.getMaxY() - _close->getContentSize().height / 2));
    addChild(_close, 1);
    return true;
}

void InterstitialCard::onEnter()
{
    LayerColor::onEnter();
    // The begin handler returns true to claim every touch; the end handler tests the touch in the
    // card's own space against the close box.
    swallowTouches(
        OverlayLevel::FullScreen, [](Touch*) { return true; },
        [this](Touch* touch) {
            if (_close->getBoundingBox().containsPoint(convertToNodeSpace(touch->getLocation())))
                close();
        });
}

void InterstitialCard::close()
{
    // The callback is moved out first because removal may free the card along with _closed; an
    // emptied _closed also keeps a second close from calling it again.
    std::function<void()> closed = std::move(_closed);
    removeFromParentAndCleanup(true);
    if (closed)
        closed();
}
