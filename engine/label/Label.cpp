/*
 * Implements a node showing a UTF-8 string in a TrueType font at a size. relayout decodes the text
 * and asks layoutText where each glyph goes; draw paints every laid-out glyph straight from the
 * font's page textures, in the outline colour eight times and then in the label's colour. A letter
 * asked for through getLetter becomes a child sprite cut from the same page texture; drawGlyphs
 * then skips it, and relayout moves it along with its glyph. A label whose font cannot be found
 * keeps an empty layout of its dimensions and draws nothing.
 */
#include "engine/label/Label.h"

#include "engine/label/GlyphPageTextures.h"
#include "engine/label/Utf8.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Renderer.h"

namespace cocos2d {

namespace {

// Any value other than centre or right falls back to left.
text::HorizontalAlign toLayout(TextHAlignment align)
{
    switch (align) {
    case TextHAlignment::CENTER: return text::HorizontalAlign::Center;
    case TextHAlignment::RIGHT: return text::HorizontalAlign::Right;
    case TextHAlignment::LEFT: break;
    }
    return text::HorizontalAlign::Left;
}

text::VerticalAlign toLayout(TextVAlignment align)
{
    switch (align) {
    case TextVAlignment::CENTER: return text::VerticalAlign::Center;
    case TextVAlignment::BOTTOM: return text::VerticalAlign::Bottom;
    case TextVAlignment::TOP: break;
    }
    return text::VerticalAlign::Top;
}

// A letter handed out by getLetter. It follows the label's colour until it is
// given one of its own; from then on it shows exactly that colour, whatever
// colour the label is given later.
class LabelLetter : public Sprite
{
public:
    static LabelLetter* create(Texture2D* texture, const Rect& rect)
    {
        LabelLetter* letter = new LabelLetter();
        if (letter->initWithTexture(texture, rect)) {
            letter->autorelease();
            return letter;
        }
        delete letter;
        return nullptr;
    }

    void setColor(const Color3B& color) override
    {
        // The letter is marked as coloured on its own before the colour is applied, so later label
        // colour changes pass it by.
        _ownColor = true;
        Sprite::setColor(color);
    }

    void updateDisplayedColor(const Color3B& parentColor) override
    {
        // A letter with its own colour shows its real colour unchanged, ignoring what the label
        // cascades down.
        if (_ownColor)
            _displayedColor = _realColor;
        else
            Sprite::updateDisplayedColor(parentColor);
    }

private:
    bool _ownColor = false;
};

}  // namespace

// The letters handed out are children and also held by the label; the base
// class gives up the children, this the label's own hold.
Label::~Label()
{
    for (Sprite* letter : _letters) {
        if (letter)
            letter->release();
    }
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    Label* label = new Label();
    if (label->initWithTTF(text, fontFile, fontSize, dimensions, hAlignment, vAlignment)) {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

bool Label::initWithTTF(const std::string& text, const std::string& fontFile, float fontSize, const Size& dimensions,
                        TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    if (!Node::init())
        return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // Cascading lets letter sprites follow the label's tint and fade like the glyphs drawn
    // directly.
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    _fontFile = fontFile;
    _fontSize = fontSize;
    _systemFontSize = fontSize;
    // A font that cannot be found leaves an empty label, never a crash.
    _font = text::TrueTypeFont::get(fontFile, fontSize);
    _dimensions = dimensions;
    _hAlignment = hAlignment;
    _vAlignment = vAlignment;
    _text = text;
    relayout();
    return true;
}

void Label::setString(const std::string& text)
{
    // An unchanged string keeps its layout and the letters already handed out.
    if (text == _text)
        return;
    _text = text;
    // Old letters belong to the old characters, so every sprite is removed and released before the
    // new layout.
    removeLetters();
    relayout();
}

float Label::getLineHeight() const
{
    return _font ? static_cast<float>(_font->lineHeight()) : 0.0f;
}

void Label::relayout()
{
    // Letters are counted in decoded code points, not bytes: "é" is two bytes but one letter.
    _characters = text::decodeUtf8(_text);
    if (_font) {
        _layout = text::layoutText(*_font, _characters, toLayout(_hAlignment), toLayout(_vAlignment), _dimensions.width,
                                   _dimensions.height);
    } else {
        // Without a font: no glyphs, the box the caller asked for, and every letter marked -1, so
        // getLetter answers null.
        _layout = text::TextLayout();
        _layout.width = _dimensions.width;
        _layout.height = _dimensions.height;
        _layout.letterGlyph.assign(_characters.size(), -1);
    }
    // Letters kept across an alignment or dimension change move to their glyph's new place; new
    // slots start empty.
    _letters.resize(_characters.size(), nullptr);
    for (int i = 0; i < static_cast<int>(_letters.size()); ++i) {
        if (_letters[i])
            placeLetter(i);
    }
    setContentSize(Size(_layout.width, _layout.height));
}

void Label::removeLetters()
{
    for (Sprite*& letter : _letters) {
        if (letter) {
            // Removing from the parent gives up the child hold and release the label's own, the
            // two holds getLetter took.
            letter->removeFromParentAndCleanup(true);
            letter->release();
            letter = nullptr;
        }
    }
    _letters.clear();
}

void Label::placeLetter(int letterIndex)
{
    const text::PlacedGlyph& glyph = _layout.glyphs[_layout.letterGlyph[letterIndex]];
    // Sprites are anchored at their centre, so the letter goes to the middle of its glyph's box: a
    // glyph at (10, 4) sized 8 by 12 is placed at (14, 10).
    _letters[letterIndex]->setPosition(Vec2(glyph.x + glyph.width / 2.0f, glyph.y + glyph.height / 2.0f));
}

Sprite* Label::getLetter(int letterIndex)
{
    if (letterIndex < 0 || letterIndex >= static_cast<int>(_characters.size()))
        return nullptr;
    const int glyphIndex = _layout.letterGlyph[letterIndex];
    // A letter the layout gives no glyph (-1) has no sprite to hand out.
    if (glyphIndex < 0)
        return nullptr;
    if (!_letters[letterIndex]) {
        const text::PlacedGlyph& glyph = _layout.glyphs[glyphIndex];
        // The sprite samples the same page texture the label draws from, cut to the glyph's cell.
        Texture2D* page = text::glyphPageTexture(*_font, glyph.page);
        LabelLetter* letter =
            page ? LabelLetter::create(page,
                                       Rect(static_cast<float>(glyph.source.x), static_cast<float>(glyph.source.y),
                                            static_cast<float>(glyph.source.w), static_cast<float>(glyph.source.h)))
                 : nullptr;
        if (!letter)
            return nullptr;
        // The label keeps its own hold besides the one addChild takes, given up in removeLetters
        // or the destructor.
        letter->retain();
        _letters[letterIndex] = letter;
        addChild(letter);
        placeLetter(letterIndex);
    }
    return _letters[letterIndex];
}

void Label::setAlignment(TextHAlignment hAlignment)
{
    setHorizontalAlignment(hAlignment);
}

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    _hAlignment = hAlignment;
    _vAlignment = vAlignment;
    relayout();
}

void Label::setHorizontalAlignment(TextHAlignment hAlignment)
{
    setAlignment(hAlignment, _vAlignment);
}

void Label::setVerticalAlignment(TextVAlignment vAlignment)
{
    setAlignment(_hAlignment, vAlignment);
}

void Label::setDimensions(float width, float height)
{
    _dimensions = Size(width, height);
    relayout();
}

void Label::enableOutline(const Color4B& outlineColor, int outlineSize)
{
    _outlineColor = outlineColor;
    // A negative size is stored as 0, turning the outline off; only drawing reads these, so no
    // relayout is needed.
    _outlineSize = outlineSize > 0 ? outlineSize : 0;
}

void Label::draw(Renderer* renderer, const AffineTransform& transform, uint32_t /*flags*/)
{
    if (!_font)
        return;
    if (_outlineSize > 0) {
        // The letters drawn in the outline's colour all round, eight ways, under the letters themselves.
        const Color4B ring(_outlineColor.r, _outlineColor.g, _outlineColor.b,
                           static_cast<GLubyte>(_outlineColor.a * getDisplayedOpacity() / 255));
        const float d = static_cast<float>(_outlineSize);
        // Diagonals use d times cos 45°, so all eight copies sit at distance d: d = 2 gives about
        // (1.41, 1.41).
        const float diagonal = d * 0.7071f;
        const Vec2 offsets[8] = {{d, 0},
                                 {-d, 0},
                                 {0, d},
                                 {0, -d},
                                 {diagonal, diagonal},
                                 {-diagonal, diagonal},
                                 {diagonal, -diagonal},
                                 {-diagonal, -diagonal}};
        for (const Vec2& offset : offsets)
            drawGlyphs(renderer, transform, ring, offset.x, offset.y);
    }
    // The letters in the label's own colour come last so they cover the ring.
    drawGlyphs(renderer, transform, Color4B(getDisplayedColor(), getDisplayedOpacity()), 0.0f, 0.0f);
}

void Label::drawGlyphs(Renderer* renderer, const AffineTransform& transform, const Color4B& color, float dx, float dy)
{
    for (const text::PlacedGlyph& glyph : _layout.glyphs) {
        // Letters with their own sprite are drawn by that child, so they get no outline from here
        // either.
        if (_letters[glyph.letter])
            continue;  // drawn by its own sprite
        Texture2D* page = text::glyphPageTexture(*_font, glyph.page);
        if (!page)
            continue;
        const AffineTransform at =
            AffineTransformConcat(AffineTransformMake(1.0f, 0.0f, 0.0f, 1.0f, glyph.x + dx, glyph.y + dy), transform);
        renderer->drawTexture(
            page,
            Rect(static_cast<float>(glyph.source.x), static_cast<float>(glyph.source.y), glyph.width, glyph.height),
            Size(glyph.width, glyph.height), at, color);
    }
}

}  // namespace cocos2d
