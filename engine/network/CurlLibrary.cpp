#include "engine/network/CurlLibrary.h"

#include "engine/base/SharedLibrary.h"

namespace cocos2d {
namespace network {
void CurlLibrary::bindAll(SharedLibrary& library) {
    library.bind(global_init, "curl_global_init");
    library.bind(easy_init, "curl_easy_init");
    library.bind(easy_setopt, "curl_easy_setopt");
    library.bind(easy_perform, "curl_easy_perform");
    library.bind(easy_getinfo, "curl_easy_getinfo");
    library.bind(easy_cleanup, "curl_easy_cleanup");
    library.bind(easy_strerror, "curl_easy_strerror");
    library.bind(easy_escape, "curl_easy_escape");
    library.bind(free, "curl_free");
    library.bind(slist_append, "curl_slist_append");
    library.bind(slist_free_all, "curl_slist_free_all");
    library.bind(url, "curl_url");
    library.bind(url_cleanup, "curl_url_cleanup");
    library.bind(url_set, "curl_url_set");
    library.bind(url_get, "curl_url_get");
}

const CurlLibrary* curlLibrary() {
    // A function-local static: its start-up runs once, and other threads wait for it.
    static const CurlLibrary* const loaded =
        loadBinding<CurlLibrary>(CurlLibrary::kSoname, [](const CurlLibrary& curl) { curl.global_init(CURL_GLOBAL_DEFAULT); });
    return loaded;
}

CurlLoadedAhead::CurlLoadedAhead() : loading_([] { curlLibrary(); }) {}

CurlLoadedAhead::~CurlLoadedAhead() { loading_.join(); }

}  // namespace network
}  // namespace cocos2d
