#include "platform/share/GMimeLibrary.h"

const GMimeLibrary* gmimeLibrary()
{
    // A function-local static: GMime is started once, whichever thread comes first.
    static const GMimeLibrary* const loaded = cocos2d::loadBinding<GMimeLibrary>(
        GMimeLibrary::kSoname, [](const GMimeLibrary& gmime) { gmime.g_mime_init(); });
    return loaded;
}
