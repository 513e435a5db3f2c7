/*
 * Binds Gumbo once, on the first call; later calls reuse that result.
 */
#include "platform/webview/GumboLibrary.h"

const GumboLibrary* gumboLibrary()
{
    static const GumboLibrary* const loaded = cocos2d::loadBinding<GumboLibrary>(GumboLibrary::kSoname);
    return loaded;
}
