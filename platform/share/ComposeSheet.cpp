/*
 * Keeps at most one compose sheet on the overlay, tracked by sheetOnScreen. present closes any
 * earlier sheet as cancelled, then builds a shaded panel with the title, texts, link, thumbnail
 * and two buttons. onEnter claims every touch and sends releases on the buttons to post or cancel.
 * close detaches the sheet and calls done once with the result.
 */
#include "platform/share/ComposeSheet.h"

#include "platform/desktop/OverlayLayer.h"
#include "platform/desktop/OverlayPanel.h"

#include <algorithm>

USING_NS_CC;
using namespace OverlayPanel;

namespace {

// Set by present and cleared by close or by the current sheet's destructor; close acts only while
// this points at its own sheet.
ComposeSheet* sheetOnScreen = nullptr;

const float kPanelHeight = 660;
const float kTextWidth = 500;
const float kThumbnailBox = 250;
const float kButtonWidth = 250;

Label* addText(Node* parent, const std::string& text, const TextLook& look, const Vec2& anchor, const Vec2& position)
{
    Label* label = makeLabel(text, look, Size(kTextWidth, 0));
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    parent->addChild(label);
    return label;
}

}  // namespace

ComposeSheet* ComposeSheet::present(const Content& content, std::function<void(bool)> done)
{
    // The earlier sheet's done runs with false before the new one is built.
    if (sheetOnScreen)
        sheetOnScreen->cancel();
    auto* sheet = new ComposeSheet();
    if (!sheet->init(content, std::move(done))) {
        delete sheet;
        return nullptr;
    }
    // Once added to the overlay, the sheet is kept alive by its parent.
    sheet->autorelease();
    OverlayLayer::getInstance()->addChild(sheet);
    sheetOnScreen = sheet;
    return sheet;
}

ComposeSheet::~ComposeSheet()
{
    // A sheet destroyed after being replaced leaves the newer sheet's pointer alone.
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
    _panel = addPanel(addShade(this), Size(kSheetWidth, kPanelHeight));

    // Centres the 500-wide text column on the panel.
    const float left = (kSheetWidth - kTextWidth) / 2;
    Label* title = makeLabel(_content.service, kTitle);
    title->setPosition(Vec2(kSheetWidth / 2, kPanelHeight - 36));
    _panel->addChild(title);
    // Text is laid out downward from 76 below the panel's top; a subject takes 36 of that.
    float top = kPanelHeight - 76;
    if (!_content.subject.empty()) {
        addText(_panel, _content.subject, TextLook{kTitle.colour, kText.size}, Vec2(0, 1), Vec2(left, top));
        top -= 36;
    }
    addText(_panel, _content.text, kText, Vec2(0, 1), Vec2(left, top));

    // The link sits 28 above the buttons, and the thumbnail's centre is 24 plus half its box above
    // the link, so its bottom edge clears the link.
    const float buttonsTop = kMargin + kButtonHeight;
    const float linkY = buttonsTop + 28;
    addText(_panel, _content.link, TextLook{Color3B(40, 90, 190), 20}, Vec2(0, 0.5f), Vec2(left, linkY));
    addThumbnail(linkY + 24 + kThumbnailBox / 2);

    _cancel = addButton(_panel, "Cancel", Rect(kMargin, kMargin, kButtonWidth, kButtonHeight),
                        ButtonLook{Color4B(150, 150, 150, 255)});
    _post = addButton(_panel, "Post", Rect(kSheetWidth - kMargin - kButtonWidth, kMargin, kButtonWidth, kButtonHeight));
}

void ComposeSheet::addThumbnail(float centerY)
{
    // Without a texture there is no thumbnail, and _thumbnail stays null.
    Texture2D* texture = _content.picture.newTexture();
    if (!texture)
        return;
    _thumbnail = Sprite::createWithTexture(texture);
    // The sprite holds its own reference, so this one is given up.
    texture->release();
    const Size size = _thumbnail->getContentSize();
    // Fits the picture in a 250 box and keeps its shape: for 1000×500, the scale is min(0.25, 0.5)
    // = 0.25, which gives 250×125.
    _thumbnail->setScale(std::min(kThumbnailBox / size.width, kThumbnailBox / size.height));
    _thumbnail->setPosition(Vec2(kSheetWidth / 2, centerY));
    _panel->addChild(_thumbnail);
}

void ComposeSheet::onEnter()
{
    Layer::onEnter();
    // The first handler claims every touch; the second decides on release whether it hit a button.
    swallowTouches(
        OverlayLevel::Sheet, [](Touch*) { return true; },
        [this](Touch* touch) {
            if (touchHits(_post, touch))
                post();
            else if (touchHits(_cancel, touch))
                cancel();
        });
}

void ComposeSheet::close(bool posted)
{
    if (sheetOnScreen != this)
        return;
    sheetOnScreen = nullptr;
    // Moving done out first means a call back into the sheet, or a new present from inside done,
    // finds no callback left to run.
    std::function<void(bool)> done = std::move(_done);
    // The parent may hold the last reference, so the sheet is kept alive until done has returned.
    retain();
    removeFromParentAndCleanup(true);
    if (done)
        done(posted);
    release();
}
