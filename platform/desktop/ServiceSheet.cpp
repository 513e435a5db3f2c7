#include "platform/desktop/ServiceSheet.h"

#include "game/support/GameFont.h"
#include "platform/desktop/OverlayLayer.h"

USING_NS_CC;

namespace {

const float kPanelWidth = 560;
const float kTitleHeight = 80;
const float kLineHeight = 34;
const float kButtonHeight = 72;
const float kMargin = 20;

int sheetsOn(Node* parent)
{
    int count = 0;
    for (Node* child : parent->getChildren())
        count += dynamic_cast<ServiceSheet*>(child) != nullptr;
    return count;
}

} // namespace

ServiceSheet* ServiceSheet::present(const Content& content, std::function<void(int)> answer)
{
    auto* sheet = new ServiceSheet();
    if (!sheet->init(content, std::move(answer))) {
        delete sheet;
        return nullptr;
    }
    sheet->autorelease();
    OverlayLayer::getInstance()->addChild(sheet);
    return sheet;
}

bool ServiceSheet::init(const Content& content, std::function<void(int)> answer)
{
    if (!Layer::init())
        return false;
    _content = content;
    _answer = std::move(answer);
    build();
    return true;
}

void ServiceSheet::build()
{
    const Size visible = Director::getInstance()->getVisibleSize();
    const Vec2 origin = Director::getInstance()->getVisibleOrigin();
    OverlayLayer::addShade(this);

    const float buttonsHeight = _content.buttons.empty() ? 0 : kButtonHeight + kMargin;
    const float height = kTitleHeight + _content.lines.size() * kLineHeight + buttonsHeight + kMargin;
    _panel = LayerColor::create(Color4B(250, 246, 236, 255), kPanelWidth, height);
    _panel->setPosition(origin + Vec2((visible.width - kPanelWidth) / 2, (visible.height - height) / 2));
    addChild(_panel);

    auto* title = Label::createWithTTF(_content.title, kGameFont, 30);
    title->setColor(Color3B(40, 40, 40));
    title->setPosition(Vec2(kPanelWidth / 2, height - kTitleHeight / 2));
    _panel->addChild(title);
    addLines(height - kTitleHeight);
    addButtons();
}

void ServiceSheet::addLines(float top)
{
    for (std::size_t i = 0; i < _content.lines.size(); ++i) {
        auto* line = Label::createWithTTF(_content.lines[i], kGameFont, 22, Size(kPanelWidth - 2 * kMargin, 0),
                                          TextHAlignment::LEFT);
        line->setColor(Color3B(70, 70, 70));
        line->setAnchorPoint(Vec2(0, 0.5f));
        line->setPosition(Vec2(kMargin, top - (i + 0.5f) * kLineHeight));
        _panel->addChild(line);
    }
}

void ServiceSheet::addButtons()
{
    const std::size_t count = _content.buttons.size();
    const float width = count ? (kPanelWidth - kMargin * (count + 1)) / count : 0;
    for (std::size_t i = 0; i < count; ++i) {
        auto* button = LayerColor::create(Color4B(60, 110, 200, 255), width, kButtonHeight);
        button->setPosition(Vec2(kMargin + i * (width + kMargin), kMargin));
        auto* label = Label::createWithTTF(_content.buttons[i], kGameFont, 26);
        label->setPosition(Vec2(width / 2, kButtonHeight / 2));
        button->addChild(label);
        _panel->addChild(button);
        _buttons.push_back(button);
    }
}

void ServiceSheet::onEnter()
{
    Layer::onEnter();
    // A sheet put over another is asked first.
    const int priority = touchPriority(OverlayLevel::Sheet) - (getParent() ? sheetsOn(getParent()) : 0);
    swallowTouches(priority, [](Touch*) { return true; }, [this](Touch* touch) {
        for (std::size_t i = 0; i < _buttons.size(); ++i)
            if (OverlayLayer::touchHits(_buttons[i], touch))
                return press(static_cast<int>(i));
    });
}

void ServiceSheet::press(int button)
{
    std::function<void(int)> answer = std::move(_answer);
    retain();
    dismiss();
    if (answer)
        answer(button);
    release();
}

void ServiceSheet::dismissHeld(ServiceSheet*& held)
{
    if (!held)
        return;
    held->dismiss();
    held->release();
    held = nullptr;
}

void ServiceSheet::dismiss()
{
    _answer = nullptr;
    if (getParent())
        removeFromParentAndCleanup(true);
}
