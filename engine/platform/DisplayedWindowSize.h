#pragma once
// A window's size as the display itself reports it. SDL keeps the size it last
// asked for, and takes a fullscreen request as granted at once; on an X server
// where no window manager acts on that request the window keeps its size, and
// SDL never learns so. Asking the display settles it.
#include <SDL.h>

namespace cocos2d {

/**
 * The window's size in pixels as its display reports it: asked of the X
 * server under X11, else SDL's own (other systems tell SDL of every change).
 */
SDL_Point displayedWindowSize(SDL_Window* window);

}  // namespace cocos2d
