#include "platform/desktop/OverlayLayer.h"

#include "engine/label/Utf8.h"
#include "platform/desktop/OverlayPanel.h"

#include <algorithm>

USING_NS_CC;
using namespace OverlayPanel;

namespace {

const float kPanelWidth = 520;
// The least room kept between the panel and the screen's top and bottom edges.
const float kScreenMargin = 40;
const float kButtonGap = 12;
const float kIconMargin = 8;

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

// The least room above the buttons, and the margins and gap of the texts in it.
const float kTextHeight = 200;
const float kTextMargin = 28;
const float kTextGap = 18;
const char kCutMark[] = "\u2026";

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

}  // namespace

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
    // While an alert is up nothing beneath it gets a touch.
    swallowTouches(
        OverlayLevel::Alert, [this](Touch*) { return _alert != nullptr; },
        [this](Touch* touch) { onTouchEnded(touch); });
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
    const float textRoom = std::max(0.0f, visible.height - 2 * kScreenMargin - buttonsHeight - 2 * kTextMargin);
    Label* titleLabel = makeLabel(title, kTitle, Size(kPanelWidth - 40, 0), TextHAlignment::CENTER);
    Label* messageLabel = makeLabel(message, kText, Size(kPanelWidth - 60, 0), TextHAlignment::CENTER);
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
    Node* panel = addPanel(_alert, Size(kPanelWidth, panelHeight));

    const float titleTop = panelHeight - (textHeight - textsHeight) / 2;
    titleLabel->setPosition(Vec2(kPanelWidth / 2, titleTop - titleHeight / 2));
    panel->addChild(titleLabel);
    messageLabel->setPosition(Vec2(kPanelWidth / 2, titleTop - titleHeight - kTextGap - messageHeight / 2));
    panel->addChild(messageLabel);

    _buttons.clear();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const float bottom = kButtonGap + (buttons.size() - 1 - i) * (kButtonHeight + kButtonGap);
        const Rect place(kButtonGap, bottom, kPanelWidth - 2 * kButtonGap, kButtonHeight);
        Node* button = addButton(panel, buttons[i], place);
        if (i < buttonIcons.size() && !buttonIcons[i].empty())
            addButtonIcon(button, buttonIcons[i]);
        _buttons.push_back(button);
    }
    _answer = std::move(answer);
    _alertTitle = title;
}

void OverlayLayer::withdrawAlert(const std::string& title)
{
    if (_alert != nullptr && _alertTitle == title)
        closeAlert();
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
    _alertTitle.clear();
}
