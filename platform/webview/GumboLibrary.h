#pragma once
// Gumbo, the HTML parser, loaded when the first page is read rather than
// linked, since no start-up reads a page.
#include <gumbo.h>

#include "engine/base/SharedLibrary.h"

#define ZG_GUMBO_SYMBOLS(X)     \
    X(gumbo_parse_with_options) \
    X(gumbo_get_attribute)      \
    X(kGumboDefaultOptions)

struct GumboLibrary {
    ZG_LIBRARY_BINDING(ZG_GUMBO_SYMBOLS)

    static constexpr const char* kSoname = "libgumbo.so.1";
};

// Loaded on the first call; nullptr when it cannot be.
const GumboLibrary* gumboLibrary();
