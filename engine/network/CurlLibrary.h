#pragma once
// libcurl, loaded when the first request or address needs it rather than
// linked: with its TLS, directory and SSH libraries it weighs on every
// start-up, and no first frame needs it.
#include <curl/curl.h>

#include "engine/base/SharedLibrary.h"

#define ZG_CURL_FUNCTIONS(X) \
    X(curl_global_init)      \
    X(curl_easy_init)        \
    X(curl_easy_setopt)      \
    X(curl_easy_perform)     \
    X(curl_easy_getinfo)     \
    X(curl_easy_cleanup)     \
    X(curl_easy_strerror)    \
    X(curl_easy_escape)      \
    X(curl_free)             \
    X(curl_slist_append)     \
    X(curl_slist_free_all)   \
    X(curl_url)              \
    X(curl_url_cleanup)      \
    X(curl_url_set)          \
    X(curl_url_get)

namespace cocos2d {
namespace network {

struct CurlLibrary {
    ZG_LIBRARY_BINDING(ZG_CURL_FUNCTIONS)

    static constexpr const char* kSoname = "libcurl.so.4";
};

// Loaded, and curl's global start-up done, on the first call from any thread;
// every use of curl goes through here, so that start-up (which is not
// thread-safe) is over before any thread makes a transfer. nullptr when the
// library cannot be loaded.
const CurlLibrary* curlLibrary();

}  // namespace network
}  // namespace cocos2d
