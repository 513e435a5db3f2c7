#pragma once

#include "label/GlyphAtlas.h"

#include <SDL2/SDL_ttf.h>

#include <string>
#include <unordered_map>

namespace cocos2d {
namespace text {

// What a label needs to place one character.
struct Glyph {
    bool hasPicture = false; // false for blanks and control characters
    int page = 0;            // atlas page of the picture
    SDL_Rect source{0, 0, 0, 0};
    int offsetX = 0;         // picture's left edge from the pen position
    int offsetY = 0;         // picture's top edge below the line's top
    int advance = 0;
};

// One face at one size, opened once and shared by every label that uses it.
// Glyph pictures are drawn the first time a character is asked for and kept in
// the font's atlas, so changing a label's text costs a layout, not a rendering.
class TrueTypeFont {
public:
    // The shared font for a label's font name and size; null when the name
    // resolves to nothing usable (one log line is written then).
    static TrueTypeFont* get(const std::string& fontName, float size);

    ~TrueTypeFont();
    TrueTypeFont(const TrueTypeFont&) = delete;
    TrueTypeFont& operator=(const TrueTypeFont&) = delete;

    int lineHeight() const { return lineHeight_; }
    int ascent() const { return ascent_; }
    int pointSize() const { return pointSize_; }

    bool provides(char32_t codePoint) const;
    int kerning(char32_t previous, char32_t codePoint) const;
    const Glyph& glyph(char32_t codePoint);

    const GlyphAtlas& atlas() const { return atlas_; }

private:
    TrueTypeFont(TTF_Font* font, int pointSize);
    Glyph rasterise(char32_t codePoint);

    TTF_Font* font_;
    int pointSize_;
    int lineHeight_;
    int ascent_;
    bool kerning_;
    GlyphAtlas atlas_;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

} // namespace text
} // namespace cocos2d
