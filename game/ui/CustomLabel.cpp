/*
 * Builds a multi-line label from engine labels, one for each line of the text. setString splits
 * the text at newlines and makes the line labels, and setAlignment sets their anchors.
 * updateLayout strips and colours the bracketed runs, stacks the lines from the bottom up and
 * shifts the whole block by its anchor. The block sizes that getBlockWidth and getBlockHeight
 * report are measured there, so they hold only after a layout.
 */
#include "game/ui/CustomLabel.h"

#include "engine/label/TrueTypeFont.h"

#include <algorithm>

USING_NS_CC;

namespace {

const int kLineZOrder = 10;

// Bytes in the UTF-8 character that starts with this lead byte.
size_t characterLength(unsigned char lead)
{
    if (lead < 0xC0)
        return 1;
    if (lead < 0xE0)
        return 2;
    if (lead < 0xF0)
        return 3;
    return 4;
}

}  // namespace

CustomLabel* CustomLabel::create(const std::string& text, const std::string& fontFile, int fontSize, float lineSpacing)
{
    CustomLabel* label = new CustomLabel();
    if (!label->Node::init()) {
        delete label;
        return nullptr;
    }
    // init always returns true, so create returns null only when the Node's own init fails.
    label->init(text, fontFile, fontSize, lineSpacing);
    label->autorelease();
    return label;
}

bool CustomLabel::init(const std::string& newText, const std::string& newFontFile, int newFontSize,
                       float newLineSpacing)
{
    fontFile = newFontFile;
    fontSize = newFontSize;
    textAnchor = Vec2(0.5f, 0.5f);
    alignment = 0;
    lineSpacing = newLineSpacing;
    textColor = Color3B(255, 255, 255);
    // The stored text starts empty, so an empty first text makes no lines and
    // any other text is built below.
    text.clear();
    // An empty first text makes no line, yet opening the font now starts
    // drawing the game's characters at this size before the first message.
    cocos2d::text::TrueTypeFont::get(fontFile, static_cast<float>(fontSize));
    setString(newText, true);
    return true;
}

void CustomLabel::setString(const std::string& newText, bool relayout)
{
    if (newText == text)
        return;
    text = newText;
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
        (*it)->removeFromParentAndCleanup(true);
    lines.clear();

    size_t start = 0;
    size_t consumed = 0;
    // consumed counts each line plus its newline, so a closing newline makes no empty last line:
    // "ab\ncd" gives two lines and stops at 6, while "a\n\nb" keeps an empty middle line.
    while (consumed < text.size()) {
        const size_t newline = text.find('\n', start);
        const size_t end = newline == std::string::npos ? text.size() : newline;
        const std::string line = text.substr(start, end - start);
        Label* label = Label::createWithTTF(line, fontFile, static_cast<float>(fontSize));
        // Each new line starts centred; setAlignment below gives it the current alignment.
        label->setAnchorPoint(Vec2(0.5f, 0.0f));
        label->setColor(textColor);
        addChild(label, kLineZOrder);
        lines.push_back(label);
        consumed += line.size() + 1;
        start = end + 1;
    }

    setAlignment(alignment, false);
    if (relayout)
        updateLayout();
}

void CustomLabel::setAlignment(int newAlignment, bool relayout)
{
    alignment = newAlignment;
    const Vec2 anchors[] = {Vec2(0.0f, 0.0f), Vec2(0.5f, 0.0f), Vec2(1.0f, 0.0f)};
    if (alignment >= 0 && alignment <= 2) {
        for (Label* line : lines)
            line->setAnchorPoint(anchors[alignment]);
    }
    if (relayout)
        updateLayout();
}

void CustomLabel::setTextAnchor(const Vec2& anchor, bool relayout)
{
    textAnchor = anchor;
    if (relayout)
        updateLayout();
}

void CustomLabel::setTextColor(const Color3B& color)
{
    textColor = color;
    for (Label* line : lines)
        line->setColor(color);
}

void CustomLabel::setHighlightColor(const Color3B& color, bool relayout)
{
    highlightColor = color;
    highlightEnabled = true;
    if (relayout)
        updateLayout();
}

void CustomLabel::setFontSize(float size)
{
    fontSize = static_cast<int>(size);
    for (Label* line : lines)
        line->setSystemFontSize(static_cast<float>(fontSize));
}

void CustomLabel::updateLayout()
{
    // Highlighting runs first because stripping the brackets changes the line sizes that the
    // stacking reads.
    if (highlightEnabled && !lines.empty())
        applyHighlight();

    // Stack bottom-up from the last line. An empty line is as tall as the
    // font's line, so a blank line in a text keeps its space.
    for (size_t i = lines.size(); i-- > 0;) {
        if (i + 1 == lines.size()) {
            // Every position is set afresh from the bottom line up, so the shift at the end does
            // not pile up over repeated layouts.
            lines[i]->setPosition(Vec2(0.0f, 0.0f));
        } else {
            const Label* below = lines[i + 1];
            lines[i]->setPosition(below->getPosition() + Vec2(0.0f, below->getContentSize().height + lineSpacing));
        }
    }

    blockWidth = 0.0f;
    blockHeight = 0.0f;
    for (size_t i = 0; i < lines.size(); ++i) {
        blockWidth = std::max(blockWidth, lines[i]->getContentSize().width);
        blockHeight += lines[i]->getContentSize().height;
        if (i > 0)
            blockHeight += lineSpacing;
    }

    // The lines are anchored at their left, centre or right edge, and dx moves that edge so the
    // block's textAnchor.x point falls at x 0. For example, right alignment with anchor x 0 gives
    // dx = width, so the block spans 0 to width.
    float dx = 0.0f;
    switch (alignment) {
    case 0: dx = -blockWidth * textAnchor.x; break;
    case 1: dx = blockWidth * (0.5f - textAnchor.x); break;
    case 2: dx = blockWidth * (1.0f - textAnchor.x); break;
    default: break;
    }
    // With anchor y 0.5 and a height of 75, the block spans -37.5 to 37.5.
    const Vec2 shift(dx, -blockHeight * textAnchor.y);
    for (Label* line : lines)
        line->setPosition(line->getPosition() + shift);
}

void CustomLabel::applyHighlight()
{
    for (Label* line : lines) {
        const std::string original = line->getString();

        // A '[' inside a run or a ']' outside one is kept as text.
        std::string stripped;
        bool inRun = false;
        for (char byte : original) {
            if (!inRun && byte == '[') {
                inRun = true;
            } else if (inRun && byte == ']') {
                inRun = false;
            } else {
                stripped.push_back(byte);
            }
        }
        line->setString(stripped);

        inRun = false;
        int walked = 0;
        int dropped = 0;
        // Walks by UTF-8 character because letters are indexed by character; walked - dropped is
        // the index in the stripped string, so in "a[bc]d" the b and c colour letters 1 and 2.
        for (size_t i = 0; i < original.size();) {
            const char byte = original[i];
            const size_t length = characterLength(static_cast<unsigned char>(byte));
            if (!inRun && byte == '[') {
                inRun = true;
                ++dropped;
            } else if (inRun && byte == ']') {
                inRun = false;
                ++dropped;
            } else if (inRun) {
                // Characters for which getLetter gives no sprite are skipped.
                if (Sprite* letter = line->getLetter(walked - dropped))
                    letter->setColor(highlightColor);
            }
            ++walked;
            i += length;
        }
    }
}
