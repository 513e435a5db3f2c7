#include "platform/share/ComposeSheet.h"

#include "game/support/GameFont.h"
#include "platform/desktop/OverlayLayer.h"

#include <algorithm>

USING_NS_CC;

namespace {

const float kPanelWidth = 560;
const float kPanelHeight = 660;
const float kTextWidth = 500;
const float kThumbnailBox = 250;
const float kButtonWidth = 250;
const float kButtonHeight = 72;
const float kMargin = 20;

ComposeSheet* sheetOnScreen = nullptr;

Label* addText(Node* parent, const std::string& text, int size, const Color3B& color, const Vec2& anchor,
               const Vec2& position)
{
    Label* label = Label::createWithTTF(text, kGameFont, size, Size(kTextWidth, 0), TextHAlignment::LEFT);
    label->setColor(color);
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    parent->addChild(label);
    return label;
}

} // namespace

ComposeSheet* ComposeSheet::present(const Content& content, std::function<void(bool)> done)
{
    if (sheetOnScreen)
        sheetOnScreen->cancel();
    auto* sheet = new ComposeSheet();
    if (!sheet->init(content, std::move(done))) {
        delete sheet;
        return nullptr;
    }
    sheet->autorelease();
    OverlayLayer::getInstance()->addChild(sheet);
    sheetOnScreen = sheet;
    return sheet;
}

ComposeSheet::~ComposeSheet()
{
    if (sheetOnScreen == this)
        sheetOnScreen = nullptr;
}

ComposeSheet* ComposeSheet::current()
{
    return sheetOnScreen;
}

bool ComposeSheet::init(const Content& content, std::function<void(bool)> done)
{
    if (!Layer::init())
        return false;
    _content = content;
    _done = std::move(done);
    build();
    return true;
}

void ComposeSheet::build()
{
    const Size visible = Director::getInstance()->getVisibleSize();
    const Vec2 origin = Director::getInstance()->getVisibleOrigin();
    OverlayLayer::addShade(this);

    _panel = LayerColor::create(Color4B(250, 246, 236, 255), kPanelWidth, kPanelHeight);
    _panel->setPosition(origin + Vec2((visible.width - kPanelWidth) / 2, (visible.height - kPanelHeight) / 2));
    addChild(_panel);

    const float left = (kPanelWidth - kTextWidth) / 2;
    auto* title = Label::createWithTTF(_content.service, kGameFont, 30);
    title->setColor(Color3B(40, 40, 40));
    title->setPosition(Vec2(kPanelWidth / 2, kPanelHeight - 36));
    _panel->addChild(title);
    float top = kPanelHeight - 76;
    if (!_content.subject.empty()) {
        addText(_panel, _content.subject, 22, Color3B(40, 40, 40), Vec2(0, 1), Vec2(left, top));
        top -= 36;
    }
    addText(_panel, _content.text, 22, Color3B(70, 70, 70), Vec2(0, 1), Vec2(left, top));

    const float buttonsTop = kMargin + kButtonHeight;
    const float linkY = buttonsTop + 28;
    addText(_panel, _content.link, 20, Color3B(40, 90, 190), Vec2(0, 0.5f), Vec2(left, linkY));
    addThumbnail(linkY + 24 + kThumbnailBox / 2);

    _cancel = addButton("Cancel", kMargin, Color4B(150, 150, 150, 255));
    _post = addButton("Post", kPanelWidth - kMargin - kButtonWidth, Color4B(60, 110, 200, 255));
}

void ComposeSheet::addThumbnail(float centerY)
{
    Texture2D* texture = _content.picture.newTexture();
    if (!texture)
        return;
    _thumbnail = Sprite::createWithTexture(texture);
    texture->release();
    const Size size = _thumbnail->getContentSize();
    _thumbnail->setScale(std::min(kThumbnailBox / size.width, kThumbnailBox / size.height));
    _thumbnail->setPosition(Vec2(kPanelWidth / 2, centerY));
    _panel->addChild(_thumbnail);
}

Node* ComposeSheet::addButton(const std::string& title, float x, const Color4B& color)
{
    auto* button = LayerColor::create(color, kButtonWidth, kButtonHeight);
    button->setPosition(Vec2(x, kMargin));
    auto* label = Label::createWithTTF(title, kGameFont, 26);
    label->setPosition(Vec2(kButtonWidth / 2, kButtonHeight / 2));
    button->addChild(label);
    _panel->addChild(button);
    return button;
}

void ComposeSheet::onEnter()
{
    Layer::onEnter();
    swallowTouches(OverlayLevel::Sheet, [](Touch*) { return true; }, [this](Touch* touch) {
        if (OverlayLayer::touchHits(_post, touch))
            post();
        else if (OverlayLayer::touchHits(_cancel, touch))
            cancel();
    });
}

void ComposeSheet::close(bool posted)
{
    if (sheetOnScreen != this)
        return;
    sheetOnScreen = nullptr;
    std::function<void(bool)> done = std::move(_done);
    retain();
    removeFromParentAndCleanup(true);
    if (done)
        done(posted);
    release();
}
