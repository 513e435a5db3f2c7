#pragma once
// The drawable textures of a font's glyph pages.
#include "engine/label/TrueTypeFont.h"

namespace cocos2d {

class Texture2D;

namespace text {

// The texture showing the page as it is now. A page that has gained glyphs
// since its texture was brought up to date gets only their cells copied in;
// glyphs never move, so what is drawn from it already stays right.
Texture2D* glyphPageTexture(TrueTypeFont& font, int page);

// Takes in every font's glyphs drawn ahead that are ready and brings every
// page's texture up to date, so that the frame first showing them need not.
void makeGlyphPageTexturesAhead();

}  // namespace text
}  // namespace cocos2d
