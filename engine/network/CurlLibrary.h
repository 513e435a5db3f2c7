#pragma once
// libcurl, loaded when the first request or address needs it rather than
// linked: with its TLS, directory and SSH libraries it weighs on every
// start-up, and no first frame needs it.
#include <curl/curl.h>

#include <thread>

namespace cocos2d {
class SharedLibrary;

namespace network {

struct CurlLibrary {
    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_perform) easy_perform = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    decltype(&curl_easy_escape) easy_escape = nullptr;
    decltype(&curl_free) free = nullptr;
    decltype(&curl_slist_append) slist_append = nullptr;
    decltype(&curl_slist_free_all) slist_free_all = nullptr;
    decltype(&curl_url) url = nullptr;
    decltype(&curl_url_cleanup) url_cleanup = nullptr;
    decltype(&curl_url_set) url_set = nullptr;
    decltype(&curl_url_get) url_get = nullptr;

    static constexpr const char* kSoname = "libcurl.so.4";
    void bindAll(SharedLibrary& library);
};

// Loaded, and curl's global start-up done, on the first call from any thread;
// every use of curl goes through here, so that start-up (which is not
// thread-safe) is over before any thread makes a transfer. nullptr when the
// library cannot be loaded.
const CurlLibrary* curlLibrary();

// Loads curl on a thread of its own while it lives, so that a first use
// early in start-up finds it loaded, or waits only for what is left of the
// loading. Its end waits for the loading: a process must not exit while
// curl is starting up on another thread.
class CurlLoadedAhead {
public:
    CurlLoadedAhead();
    ~CurlLoadedAhead();
    CurlLoadedAhead(const CurlLoadedAhead&) = delete;
    CurlLoadedAhead& operator=(const CurlLoadedAhead&) = delete;

private:
    std::thread loading_;
};

}  // namespace network
}  // namespace cocos2d
