#include "platform/webview/GumboLibrary.h"

#include "engine/base/SharedLibrary.h"

void GumboLibrary::bindAll(cocos2d::SharedLibrary& library)
{
    library.bind(parse_with_options, "gumbo_parse_with_options");
    library.bind(get_attribute, "gumbo_get_attribute");
    library.bind(defaultOptions, "kGumboDefaultOptions");
}

const GumboLibrary* gumboLibrary()
{
    static const GumboLibrary* const loaded = cocos2d::loadBinding<GumboLibrary>(GumboLibrary::kSoname);
    return loaded;
}
