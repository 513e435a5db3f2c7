#pragma once
// A TrueType text node. The text is laid out at once, so the content size is
// right straight after create or setString. Lines break at "\n" and are
// aligned left, centred or right; an optional box fixes the content size.
// Letters are counted by character (code point); getLetter hands out a sprite
// for one of them whose colour shows exactly as given.
#include <string>
#include <vector>

#include "engine/label/TextLayout.h"
#include "engine/nodes/Node.h"

namespace cocos2d {

class Sprite;

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

class Label : public Node
{
public:
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size::ZERO, TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);

    bool initWithTTF(const std::string& text, const std::string& fontFile, float fontSize, const Size& dimensions,
                     TextHAlignment hAlignment, TextVAlignment vAlignment);

    /** Same text: nothing happens (letters keep their colours). New text: new layout, letters reset. */
    virtual void setString(const std::string& text);
    virtual const std::string& getString() const { return _text; }
    /** Number of characters (code points), line breaks included. */
    int getStringLength() const { return static_cast<int>(_characters.size()); }

    /** The sprite of character index; null for a character without picture (a space) or past the end. */
    virtual Sprite* getLetter(int letterIndex);

    void setAlignment(TextHAlignment hAlignment);
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
    void setHorizontalAlignment(TextHAlignment hAlignment);
    void setVerticalAlignment(TextVAlignment vAlignment);
    TextHAlignment getHorizontalAlignment() const { return _hAlignment; }
    TextVAlignment getVerticalAlignment() const { return _vAlignment; }
    void setDimensions(float width, float height);
    const Size& getDimensions() const { return _dimensions; }

    /** Only system-font labels use this size; a TrueType label keeps its font. */
    void setSystemFontSize(float size) { _systemFontSize = size; }
    float getSystemFontSize() const { return _systemFontSize; }
    float getTTFFontSize() const { return _fontSize; }
    const std::string& getFontFile() const { return _fontFile; }
    /** Height of one line of this label's font. */
    float getLineHeight() const;

    /**
     * Rings every letter with the colour, size points wide, so that the text
     * reads on any background; a size of 0 or less takes the outline away.
     */
    void enableOutline(const Color4B& outlineColor, int outlineSize);

    void draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags) override;

protected:
    Label() = default;
    ~Label() override;

    void relayout();
    void removeLetters();
    void placeLetter(int letterIndex);

    std::string _text;
    std::u32string _characters;
    std::string _fontFile;
    float _fontSize = 0.0f;
    float _systemFontSize = 12.0f;
    text::TrueTypeFont* _font = nullptr;
    text::TextLayout _layout;
    Size _dimensions;
    TextHAlignment _hAlignment = TextHAlignment::LEFT;
    TextVAlignment _vAlignment = TextVAlignment::TOP;
    std::vector<Sprite*> _letters;  // per character; drawn by the sprite instead of the label
    Color4B _outlineColor;
    int _outlineSize = 0;

private:
    void drawGlyphs(Renderer* renderer, const AffineTransform& transform, const Color4B& color, float dx, float dy);
};

}  // namespace cocos2d
