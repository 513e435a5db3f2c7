#include "engine/platform/DisplayedWindowSize.h"

#include <SDL_syswm.h>

#include "engine/base/SharedLibrary.h"

namespace cocos2d {

namespace {

#if defined(SDL_VIDEO_DRIVER_X11)

// Xlib is already loaded wherever SDL drives an X display; it is opened, not linked,
// so a headless run never maps it.
#define ZG_XLIB_FUNCTIONS(X) X(XGetWindowAttributes)

struct Xlib {
    ZG_LIBRARY_BINDING(ZG_XLIB_FUNCTIONS)
};

const Xlib* xlib()
{
    static const Xlib* const binding = loadBinding<Xlib>("libX11.so.6");
    return binding;
}

bool askXServer(const SDL_SysWMinfo& info, SDL_Point& size)
{
    XWindowAttributes attributes;
    if (info.subsystem != SDL_SYSWM_X11 || xlib() == nullptr ||
        xlib()->XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) == 0)
        return false;
    size = SDL_Point{attributes.width, attributes.height};
    return true;
}

#else

bool askXServer(const SDL_SysWMinfo&, SDL_Point&)
{
    return false;
}

#endif

}  // namespace

SDL_Point displayedWindowSize(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    SDL_Point size{0, 0};
    if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && askXServer(info, size))
        return size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    return size;
}

}  // namespace cocos2d
