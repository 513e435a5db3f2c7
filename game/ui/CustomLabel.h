#pragma once
// A text of several lines: one engine label per line, stacked with a spacing
// of our own, aligned left, centred or right inside the block, the block placed
// by its own anchor, and text between "[" and "]" shown in a highlight colour
// without the brackets.
#include <string>
#include <vector>

#include "engine/cocos2d.h"

class CustomLabel : public cocos2d::Node
{
public:
    static CustomLabel* create(const std::string& text, const std::string& fontFile, int fontSize, float lineSpacing);

    bool init(const std::string& text, const std::string& fontFile, int fontSize, float lineSpacing);

    /** An unchanged text returns at once: no new lines and no layout. */
    void setString(const std::string& text, bool relayout);
    /** 0 left, 1 centred, 2 right; other values leave the lines where they are made. */
    void setAlignment(int alignment, bool relayout);
    void setTextAnchor(const cocos2d::Vec2& anchor, bool relayout);
    /** Colours every existing line now and every later one. */
    void setTextColor(const cocos2d::Color3B& color);
    /** Turns highlighting on for good; it shows at the next layout. */
    void setHighlightColor(const cocos2d::Color3B& color, bool relayout);
    /** Lines made by the next new text use the size, truncated toward zero. */
    void setFontSize(float size);

    const std::string& getText() const { return text; }
    int getFontSize() const { return fontSize; }
    float getBlockWidth() const { return blockWidth; }
    float getBlockHeight() const { return blockHeight; }
    const std::vector<cocos2d::Label*>& getLines() const { return lines; }

protected:
    CustomLabel() = default;
    ~CustomLabel() override = default;

private:
    void updateLayout();
    void applyHighlight();

    std::string text;
    std::string fontFile;
    int fontSize = 0;
    cocos2d::Vec2 textAnchor{0.5f, 0.5f};
    int alignment = 0;
    cocos2d::Color3B textColor{255, 255, 255};
    float lineSpacing = 0.0f;
    float blockWidth = 0.0f;
    float blockHeight = 0.0f;
    bool highlightEnabled = false;
    cocos2d::Color3B highlightColor{0, 0, 0};
    std::vector<cocos2d::Label*> lines;
};
