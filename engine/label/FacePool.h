#pragma once
// Faces opened once and used at every size. Opening a face parses its font
// file (tens of milliseconds for a large CJK collection, under the library's
// lock), while changing the size of an open face costs next to nothing; a
// face opened at one size and set to another draws what a face opened at the
// second size draws.
#include <SDL2/SDL_ttf.h>

#include "engine/label/FontResolver.h"

namespace cocos2d {
namespace text {

// An open face and the size it is set to; one thread uses it at a time.
class SizedFace
{
public:
    SizedFace() = default;
    SizedFace(TTF_Font* font, int points) : _font(font), _points(points) {}

    /** The face set to `points`, which it keeps until asked for another; null when none is open or the size is refused.
     */
    TTF_Font* at(int points);
    explicit operator bool() const { return _font != nullptr; }

private:
    TTF_Font* _font = nullptr;
    int _points = 0;
};

/** An idle face of the file when there is one, else a newly opened one; empty when it cannot be opened. */
SizedFace borrowFace(const FontFace& face);
/** Hands a borrowed face back for the next borrower, on any thread. */
void returnFace(const FontFace& face, SizedFace font);

}  // namespace text
}  // namespace cocos2d
