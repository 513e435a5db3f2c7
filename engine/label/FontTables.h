#pragma once

#include "engine/label/FontResolver.h"

namespace cocos2d {
namespace text {

// Whether the face's file carries a 'kern' table, the only kerning the font
// library reads: without one every kerning query answers 0, yet each still
// loads both glyphs first. Read from the file's table directory (a collection's
// face by its index); a file that cannot be read that far answers true, so
// kerning is only ever skipped where the font plainly has none.
bool faceHasKerningTable(const FontFace& face);

}  // namespace text
}  // namespace cocos2d
