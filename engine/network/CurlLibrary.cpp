#include "engine/network/CurlLibrary.h"

namespace cocos2d {
namespace network {
const CurlLibrary* curlLibrary()
{
    // A function-local static: its start-up runs once, and other threads wait for it.
    static const CurlLibrary* const loaded = loadBinding<CurlLibrary>(
        CurlLibrary::kSoname, [](const CurlLibrary& curl) { curl.curl_global_init(CURL_GLOBAL_DEFAULT); });
    return loaded;
}

}  // namespace network
}  // namespace cocos2d
