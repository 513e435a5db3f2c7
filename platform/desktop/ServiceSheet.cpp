/*
 * Builds and runs a modal sheet on the overlay: present makes it and adds it, build lays out the
 * title, lines and buttons inside a panel sized to fit them, onEnter takes touches at a priority
 * ahead of any sheet already there, and press closes the sheet and then hands the button index to
 * the answer. The answer is moved out before closing, so it runs at most once and may present
 * another sheet.
 */
#include "platform/desktop/ServiceSheet.h"

#include "platform/desktop/OverlayLayer.h"
#include "platform/desktop/OverlayPanel.h"

USING_NS_CC;
using namespace OverlayPanel;

namespace {

const float kTitleHeight = 80;
const float kLineHeight = 34;

// Counts the sheets on the parent, this one included once it has been added.
int sheetsOn(Node* parent)
{
    int count = 0;
    for (Node* child : parent->getChildren())
        count += dynamic_cast<ServiceSheet*>(child) != nullptr;
    return count;
}

}  // namespace

ServiceSheet* ServiceSheet::present(const Content& content, std::function<void(int)> answer)
{
    auto* sheet = new ServiceSheet();
    if (!sheet->init(content, std::move(answer))) {
        // Deleted directly, as it has not been autoreleased yet.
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
    const float buttonsHeight = _content.buttons.empty() ? 0 : kButtonHeight + kMargin;
    // Two lines and one button, say, give 80 + 68 + kButtonHeight + kMargin + kMargin.
    const float height = kTitleHeight + _content.lines.size() * kLineHeight + buttonsHeight + kMargin;
    _panel = addPanel(addShade(this), Size(kSheetWidth, height));

    Label* title = makeLabel(_content.title, kTitle);
    title->setPosition(Vec2(kSheetWidth / 2, height - kTitleHeight / 2));
    _panel->addChild(title);
    addLines(height - kTitleHeight);
    addButtons();
}

void ServiceSheet::addLines(float top)
{
    for (std::size_t i = 0; i < _content.lines.size(); ++i) {
        Label* line = makeLabel(_content.lines[i], kText, Size(kSheetWidth - 2 * kMargin, 0));
        line->setAnchorPoint(Vec2(0, 0.5f));
        // Lines are centred in slots of kLineHeight going down from below the title, the first at
        // top - 17.
        line->setPosition(Vec2(kMargin, top - (i + 0.5f) * kLineHeight));
        _panel->addChild(line);
    }
}

void ServiceSheet::addButtons()
{
    const std::size_t count = _content.buttons.size();
    // Buttons share the width left after count + 1 margins: were the sheet 500 wide with a margin
    // of 20, two buttons would be (500 - 60) / 2 = 220 each.
    const float width = count ? (kSheetWidth - kMargin * (count + 1)) / count : 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Rect place(kMargin + i * (width + kMargin), kMargin, width, kButtonHeight);
        _buttons.push_back(addButton(_panel, _content.buttons[i], place));
    }
}

void ServiceSheet::onEnter()
{
    Layer::onEnter();
    // A sheet put over another is asked first.
    const int priority = touchPriority(OverlayLevel::Sheet) - (getParent() ? sheetsOn(getParent()) : 0);
    swallowTouches(
        priority, [](Touch*) { return true; },
        [this](Touch* touch) {
            // A touch that hits no button is still swallowed, as the begin handler claims every
            // touch.
            for (std::size_t i = 0; i < _buttons.size(); ++i)
                if (touchHits(_buttons[i], touch))
                    return press(static_cast<int>(i));
        });
}

void ServiceSheet::press(int button)
{
    // Moved out first so that dismiss cannot clear it, and a second press finds nothing to call.
    std::function<void(int)> answer = std::move(_answer);
    // Retained across the removal so the sheet lives until the answer returns, even if its parent
    // held the last reference.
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
    // Gives up the holder's reference after closing; nulling the pointer makes a second call do
    // nothing.
    held->release();
    held = nullptr;
}

void ServiceSheet::dismiss()
{
    // Cleared so that a sheet closed without an answer never answers later.
    _answer = nullptr;
    if (getParent())
        removeFromParentAndCleanup(true);
}
