/*
 * Builds the in-app browser's full-screen panel and turns taps into calls on the caller's Actions.
 * create runs initLayer, which uses the visible size to lay out the background, toolbar, three
 * buttons, title, an empty row holder and a hidden busy label. showPage fills the rows from the
 * page's links while they fit, keeping _links in step with the rows drawn. tapAt hit-tests the
 * same rectangles the layout used, so drawing and tapping share one geometry.
 */
#include "platform/webview/WebViewLayer.h"

#include "platform/desktop/OverlayPanel.h"

USING_NS_CC;
using namespace OverlayPanel;

namespace {

Size visibleSize()
{
    return Director::getInstance()->getVisibleSize();
}

const float kToolbarHeight = 96;
const float kButtonWidth = 180;
const float kTitleHeight = 90;
const float kRowHeight = 76;
const float kRowGap = 8;

}  // namespace

// Made in two steps. A layer whose init fails is deleted and nullptr is returned. A good one is
// autoreleased, so the caller must retain it or add it to a parent to keep it.
WebViewLayer* WebViewLayer::create(Actions actions)
{
    auto* layer = new WebViewLayer();
    if (layer->initLayer(std::move(actions))) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool WebViewLayer::initLayer(Actions actions)
{
    if (!Layer::init())
        return false;
    _actions = std::move(actions);
    const Size visible = visibleSize();
    addChild(LayerColor::create(kPanelColour, visible.width, visible.height));
    auto* toolbar = LayerColor::create(Color4B(60, 72, 96, 255), visible.width, kToolbarHeight);
    toolbar->setPosition(Vec2(0, visible.height - kToolbarHeight));
    addChild(toolbar);
    const ButtonLook toolbarButton{Color4B(240, 240, 240, 255), TextLook{kTitle.colour, 28}};
    addButton(this, "Close", closeButtonRect(), toolbarButton);
    addButton(this, "<", backButtonRect(), toolbarButton);
    addButton(this, ">", forwardButtonRect(), toolbarButton);

    _title = makeLabel("", kTitle, Size(visible.width - 2 * kMargin, kTitleHeight), TextHAlignment::CENTER,
                       TextVAlignment::CENTER);
    _title->setPosition(Vec2(visible.width / 2, visible.height - kToolbarHeight - kTitleHeight / 2));
    addChild(_title);
    _rows = Node::create();
    addChild(_rows);
    _busy = makeLabel("Loading...", TextLook{Color3B(110, 110, 110), 24});
    _busy->setPosition(Vec2(visible.width / 2, kMargin + 20));
    _busy->setVisible(false);
    addChild(_busy);
    return true;
}

Rect WebViewLayer::toolbarButtonRect(int slot) const
{
    const Size visible = visibleSize();
    // Equals kToolbarHeight - kMargin, leaving kMargin / 2 above and below each button inside the
    // toolbar.
    const float height = kToolbarHeight - 2 * kMargin / 2;
    // Slot 0 (Close) sits at the left margin and is 180 wide. Slots 1 and 2 are 90 wide and
    // counted from the right. On a 640-wide view, slot 2 starts at 640 - 90 - kMargin and slot 1
    // at 640 - 2 * (90 + kMargin), leaving kMargin between them.
    const float x = slot == 0 ? kMargin : visible.width - (3 - slot) * (kButtonWidth / 2 + kMargin);
    const float width = slot == 0 ? kButtonWidth : kButtonWidth / 2;
    return Rect(x, visible.height - kToolbarHeight + kMargin / 2, width, height);
}

Rect WebViewLayer::closeButtonRect() const
{
    return toolbarButtonRect(0);
}

Rect WebViewLayer::backButtonRect() const
{
    return toolbarButtonRect(1);
}

Rect WebViewLayer::forwardButtonRect() const
{
    return toolbarButtonRect(2);
}

Rect WebViewLayer::rowRect(std::size_t row) const
{
    const Size visible = visibleSize();
    const float top = visible.height - kToolbarHeight - kTitleHeight - kRowGap;
    // Rows go down from just under the title, 84 apart. On a 960-high view, top is 766, row 0
    // starts at y 682 and row 1 at y 598.
    return Rect(kMargin, top - (row + 1) * (kRowHeight + kRowGap), visible.width - 2 * kMargin, kRowHeight);
}

void WebViewLayer::showPage(const WebPage& page)
{
    // A page with no title shows its address instead.
    _title->setString(page.title.empty() ? page.address : page.title);
    _rows->removeAllChildren();
    _links.clear();
    for (const PageLink& link : page.links) {
        // _links.size() is the next row's index, so row i on screen always matches _links[i] in
        // tapAt.
        const Rect rect = rowRect(_links.size());
        // Rows stop above the busy label, which sits at kMargin + 20.
        if (rect.origin.y < kMargin + 40)
            break;  // the rows that fit; a page of links is a menu, not a book
        _links.push_back(link);
        auto* row = LayerColor::create(Color4B(225, 232, 245, 255), rect.size.width, rect.size.height);
        row->setPosition(rect.origin);
        Label* label = makeLabel(link.text, TextLook{Color3B(30, 60, 140), 24},
                                 Size(rect.size.width - 2 * kMargin, rect.size.height), TextHAlignment::LEFT,
                                 TextVAlignment::CENTER);
        label->setPosition(Vec2(rect.size.width / 2, rect.size.height / 2));
        row->addChild(label);
        _rows->addChild(row);
    }
}

void WebViewLayer::setBusy(bool busy)
{
    _busy->setVisible(busy);
}

std::string WebViewLayer::titleText() const
{
    return _title->getString();
}

void WebViewLayer::onEnter()
{
    Layer::onEnter();
    // Touches are taken only while the layer is visible, and each one taken goes to tapAt.
    swallowTouches(
        OverlayLevel::Browser, [this](Touch*) { return isVisible(); },
        [this](Touch* touch) { tapAt(touch->getLocation()); });
}

void WebViewLayer::tapAt(const Vec2& point)
{
    // Toolbar buttons are checked before rows. The first match wins, and a tap outside all of them
    // does nothing.
    if (closeButtonRect().containsPoint(point))
        _actions.close();
    else if (backButtonRect().containsPoint(point))
        _actions.back();
    else if (forwardButtonRect().containsPoint(point))
        _actions.forward();
    else
        for (std::size_t row = 0; row < _links.size(); ++row)
            if (rowRect(row).containsPoint(point)) {
                const std::string address = _links[row].address;  // the action may replace the rows
                _actions.follow(address);
                return;
            }
}
