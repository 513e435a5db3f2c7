/*
 * Draws one page in a canvas rectangle: setPage swaps in the picture sprite or the title,
 * setFrameRect moves the node and lays it out again only on a resize, and taps inside are
 * swallowed and routed through linkAt.
 */
#include "platform/webview/WebPageView.h"

#include "game/support/GameFont.h"
#include "platform/desktop/SystemBrowser.h"

USING_NS_CC;

namespace {

const float kTitleSize = 26;

}  // namespace

WebPageView* WebPageView::create(bool debugMode)
{
    auto* view = new WebPageView();
    // The usual cocos2d create pattern: autoreleased on success, deleted when init fails.
    if (view->initView(debugMode)) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

bool WebPageView::initView(bool debugMode)
{
    if (!Node::init())
        return false;
    _background = LayerColor::create(debugMode ? Color4B(255, 0, 0, 255) : Color4B(0, 0, 0, 0));
    addChild(_background);
    return true;
}

void WebPageView::setPage(const WebPage& page, SDL_Surface* picture)
{
    _pictureLink = page.pictureLink;
    // Removes the previous picture first so two never stack.
    if (_picture) {
        _picture->removeFromParent();
        _picture = nullptr;
    }
    if (picture) {
        auto* texture = new Texture2D();
        if (texture->initWithSurface(picture))
            _picture = Sprite::createWithTexture(texture);
        // Drops this function's reference; the sprite keeps its own when one was made.
        texture->release();
    }
    if (_picture)
        addChild(_picture);
    if (!_title) {
        _title =
            Label::createWithTTF("", kGameFont, kTitleSize, Size::ZERO, TextHAlignment::CENTER, TextVAlignment::CENTER);
        addChild(_title);
    }
    // The title shows only when there is no picture, but the label is kept either way so
    // shownTitle has a string to return.
    _title->setString(_picture ? "" : page.title);
    layoutContent();
}

const std::string& WebPageView::shownTitle() const
{
    static const std::string none;
    return _title ? _title->getString() : none;
}

void WebPageView::setFrameRect(const Rect& rect)
{
    const bool resized = !rect.size.equals(_rect.size);
    _rect = rect;
    setPosition(rect.origin);
    if (resized)
        layoutContent();
}

void WebPageView::layoutContent()
{
    const Size size = _rect.size;
    setContentSize(size);
    _background->setContentSize(size);
    const Vec2 middle(size.width / 2, size.height / 2);
    if (_picture) {
        // Scaled in whole, keeping its proportions.
        const Size picture = _picture->getContentSize();
        // Guards the division; a 400 by 100 picture in a 200 by 100 frame gets min(0.5, 1) = 0.5.
        if (picture.width > 0 && picture.height > 0)
            _picture->setScale(std::min(size.width / picture.width, size.height / picture.height));
        _picture->setPosition(middle);
    }
    if (_title) {
        _title->setDimensions(size.width, size.height);
        _title->setPosition(middle);
    }
}

void WebPageView::onEnter()
{
    Node::onEnter();
    // The tap point is turned into the view's own space before it is tested against the picture's
    // bounding box.
    swallowTapsOnView([this](Touch* touch) {
        const std::string link = linkAt(convertToNodeSpace(touch->getLocation()));
        if (!link.empty())
            SystemBrowser::open(link);
    });
}

std::string WebPageView::linkAt(const Vec2& local) const
{
    // The title is the page's name, not a link: only the picture leads anywhere.
    if (_picture && _picture->getBoundingBox().containsPoint(local))
        return _pictureLink;
    return "";
}
