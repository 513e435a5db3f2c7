#pragma once

#include <SDL2/SDL_ttf.h>

#include <string>

namespace cocos2d {
namespace text {

// A font file and the face inside it (collections such as .ttc hold several).
struct FontFace {
    std::string path;
    long index = 0;

    bool valid() const { return !path.empty(); }
};

// Turns the font name a caller passes to a label into a face we can open.
// A name the engine's configuration lists as a font alias resolves to the
// face installed by the system that stands for it (an application may name a
// typeface it cannot ship). Any other name is a font file found through the
// resource search paths.
// Answers an invalid face when nothing usable is found.
FontFace resolveFontFile(const std::string& name);

// Opens a face. All faces share one FreeType library, whose faces may be made
// and freed by one thread at a time; opening and closing take turns.
TTF_Font* openFontFace(const FontFace& face, int points);

}  // namespace text
}  // namespace cocos2d
