#pragma once
// Gumbo, the HTML parser, loaded when the first page is read rather than
// linked, since no start-up reads a page.
#include <gumbo.h>

namespace cocos2d {
class SharedLibrary;
}

struct GumboLibrary {
    decltype(&gumbo_parse_with_options) parse_with_options = nullptr;
    decltype(&gumbo_get_attribute) get_attribute = nullptr;
    const GumboOptions* defaultOptions = nullptr;  // kGumboDefaultOptions

    static constexpr const char* kSoname = "libgumbo.so.1";
    void bindAll(cocos2d::SharedLibrary& library);
};

// Loaded on the first call; nullptr when it cannot be.
const GumboLibrary* gumboLibrary();
