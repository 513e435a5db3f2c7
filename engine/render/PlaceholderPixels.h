#pragma once
// The look of a picture that could not be read: magenta and black squares, so
// the gap shows on screen instead of crashing or vanishing.
#include <SDL.h>

namespace cocos2d {

/** A new RGBA surface of the given size in the placeholder's squares; null when out of memory. */
SDL_Surface* placeholderPixels(int width, int height);

}  // namespace cocos2d
