#include "platform/desktop/OverlayLayer.h"

#include "engine/label/Utf8.h"
#include "game/support/GameFont.h"
#include "platform/desktop/OverlayLevel.h"

#include <algorithm>

USING_NS_CC;

namespace {

const float kPanelWidth = 520;
const float kButtonHeight = 72;
const float kButtonGap = 12;
const float kIconMargin = 8;
// The least room above the buttons, and the margins and gap of the texts in it.
const float kTextHeight = 200;
const float kTextMargin = 28;
const float kTextGap = 18;
// The least room kept between the panel and the screen's top and bottom edges.
const float kScreenMargin = 40;
const char kCutMark[] = "\u2026";

// An icon at the left end of a button, inside its height.
void addButtonIcon(Node* button, const std::string& picture)
{
    auto* icon = Sprite::create(picture);
    if (!icon)
        return;
    const float side = kButtonHeight - 2 * kIconMargin;
    const Size size = icon->getContentSize();
    icon->setScale(side / std::max(size.width, size.height));
    icon->setPosition(Vec2(kIconMargin + side / 2, kButtonHeight / 2));
    button->addChild(icon);
}

// Cuts a label's text to the longest beginning that, with the cut mark after
// it, wraps into no more than the given height; a text that fits stays whole.
void cutToHeight(Label* label, const std::string& text, float maxHeight)
{
    if (label->getContentSize().height <= maxHeight)
        return;
    const std::u32string characters = text::decodeUtf8(text);
    auto beginning = [&characters](std::size_t count) {
        std::string kept;
        for (std::size_t i = 0; i < count; ++i)
            kept += text::encodeUtf8(characters[i]);
        return kept + kCutMark;
    };
    // The longest beginning that fits lies in [fits, tooLong).
    std::size_t fits = 0;
    std::size_t tooLong = characters.size();
    while (tooLong - fits > 1) {
        const std::size_t middle = fits + (tooLong - fits) / 2;
        label->setString(beginning(middle));
        if (label->getContentSize().height <= maxHeight)
            fits = middle;
        else
            tooLong = middle;
    }
    label->setString(beginning(fits));
}

} // namespace

OverlayLayer* OverlayLayer::create()
{
    auto* layer = new OverlayLayer();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

OverlayLayer* OverlayLayer::getInstance()
{
    Director* director = Director::getInstance();
    if (auto* overlay = dynamic_cast<OverlayLayer*>(director->getNotificationNode()))
        return overlay;
    OverlayLayer* overlay = create();
    director->setNotificationNode(overlay);
    return overlay;
}

void OverlayLayer::onEnter()
{
    Layer::onEnter();
    _listener = EventListenerTouchOneByOne::create();
    _listener->setSwallowTouches(true);
    _listener->onTouchBegan = [this](Touch* touch, Event*) { return onTouchBegan(touch); };
    _listener->onTouchEnded = [this](Touch* touch, Event*) { onTouchEnded(touch); };
    listenAt(OverlayLevel::Alert, _listener);
}

void OverlayLayer::onExit()
{
    if (_listener) {
        Director::getInstance()->getEventDispatcher()->removeEventListener(_listener);
        _listener = nullptr;
    }
    Layer::onExit();
}

bool OverlayLayer::touchHits(Node* node, Touch* touch)
{
    const Vec2 local = node->convertToNodeSpace(touch->getLocation());
    const Size size = node->getContentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

LayerColor* OverlayLayer::addShade(Node* parent)
{
    const Size visible = Director::getInstance()->getVisibleSize();
    auto* shade = LayerColor::create(Color4B(0, 0, 0, 150), visible.width, visible.height);
    shade->setPosition(Director::getInstance()->getVisibleOrigin());
    parent->addChild(shade);
    return shade;
}

bool OverlayLayer::isShown(const Node* node)
{
    for (; node; node = node->getParent())
        if (!node->isVisible())
            return false;
    return true;
}

EventListenerTouchOneByOne* OverlayLayer::listenForTaps(Node* view, std::function<void(Touch*)> onTap)
{
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [view](Touch* touch, Event*) { return isShown(view) && touchHits(view, touch); };
    listener->onTouchEnded = [view, onTap = std::move(onTap)](Touch* touch, Event*) {
        if (touchHits(view, touch))
            onTap(touch);
    };
    listenAt(OverlayLevel::Sheet, listener);
    return listener;
}

void OverlayLayer::showAlert(const std::string& title, const std::string& message,
                             const std::vector<std::string>& buttons, std::function<void(int)> answer,
                             const std::vector<std::string>& buttonIcons)
{
    closeAlert();
    const Size visible = Director::getInstance()->getVisibleSize();
    _alert = addShade(this);

    // The panel grows with its texts, which wrap inside it, up to the screen's
    // height less the margins: texts too long for that are cut, so the buttons
    // always stay on the screen.
    const float buttonsHeight = buttons.size() * (kButtonHeight + kButtonGap) + kButtonGap;
    const float textRoom =
        std::max(0.0f, visible.height - 2 * kScreenMargin - buttonsHeight - 2 * kTextMargin);
    auto* titleLabel = Label::createWithTTF(title, kGameFont, 30, Size(kPanelWidth - 40, 0), TextHAlignment::CENTER);
    titleLabel->setColor(Color3B(40, 40, 40));
    auto* messageLabel = Label::createWithTTF(message, kGameFont, 22, Size(kPanelWidth - 60, 0), TextHAlignment::CENTER);
    messageLabel->setColor(Color3B(70, 70, 70));
    if (message.empty()) {
        cutToHeight(titleLabel, title, textRoom);
    } else {
        // The title keeps at least half the room when both are long.
        const float messageNeeds = kTextGap + messageLabel->getContentSize().height;
        cutToHeight(titleLabel, title, std::max(textRoom / 2, textRoom - messageNeeds));
        cutToHeight(messageLabel, message, textRoom - kTextGap - titleLabel->getContentSize().height);
    }
    const float titleHeight = titleLabel->getContentSize().height;
    const float messageHeight = messageLabel->getContentSize().height;
    // The texts stand in the middle of the room above the buttons (an alert
    // with no message has a title alone).
    const float textsHeight = titleHeight + (message.empty() ? 0 : kTextGap + messageHeight);
    const float textHeight = std::max(kTextHeight, kTextMargin * 2 + textsHeight);
    const float panelHeight = textHeight + buttonsHeight;
    auto* panel = LayerColor::create(Color4B(250, 246, 236, 255), kPanelWidth, panelHeight);
    panel->setPosition(Vec2((visible.width - kPanelWidth) / 2, (visible.height - panelHeight) / 2));
    _alert->addChild(panel);

    const float titleTop = panelHeight - (textHeight - textsHeight) / 2;
    titleLabel->setPosition(Vec2(kPanelWidth / 2, titleTop - titleHeight / 2));
    panel->addChild(titleLabel);
    messageLabel->setPosition(Vec2(kPanelWidth / 2, titleTop - titleHeight - kTextGap - messageHeight / 2));
    panel->addChild(messageLabel);

    _buttons.clear();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        auto* button = LayerColor::create(Color4B(60, 110, 200, 255), kPanelWidth - 2 * kButtonGap, kButtonHeight);
        button->setPosition(Vec2(kButtonGap, kButtonGap + (buttons.size() - 1 - i) * (kButtonHeight + kButtonGap)));
        auto* label = Label::createWithTTF(buttons[i], kGameFont, 26);
        label->setPosition(Vec2((kPanelWidth - 2 * kButtonGap) / 2, kButtonHeight / 2));
        button->addChild(label);
        if (i < buttonIcons.size() && !buttonIcons[i].empty())
            addButtonIcon(button, buttonIcons[i]);
        panel->addChild(button);
        _buttons.push_back(button);
    }
    _answer = std::move(answer);
}

bool OverlayLayer::onTouchBegan(Touch*)
{
    // While an alert is up nothing beneath it gets a touch.
    return _alert != nullptr;
}

void OverlayLayer::onTouchEnded(Touch* touch)
{
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        if (touchHits(_buttons[i], touch)) {
            std::function<void(int)> answer = std::move(_answer);
            closeAlert();
            if (answer)
                answer(static_cast<int>(i));
            return;
        }
    }
}

void OverlayLayer::closeAlert()
{
    if (_alert) {
        _alert->removeFromParentAndCleanup(true);
        _alert = nullptr;
    }
    _buttons.clear();
    _answer = nullptr;
}
