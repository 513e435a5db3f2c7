#pragma once
// The drawable textures of a font's glyph pages.
#include "label/TrueTypeFont.h"

namespace cocos2d {

class Texture2D;

namespace text {

// The texture showing the page as it is now. A page that has gained glyphs
// since its texture was made gets a fresh texture; glyphs never move, so
// sprites holding the older texture still show their glyph.
Texture2D* glyphPageTexture(TrueTypeFont& font, int page);

}  // namespace text
}  // namespace cocos2d
