#pragma once
// Typed forms of curl_easy_setopt and curl_easy_getinfo. Both take their
// value through "...", so called through the loaded pointer they would take
// any value for any option, without the checks curl's own header makes: here
// each kind of value has its own call, and the option is checked, when
// compiling, to be one that takes that kind.
#include "engine/network/CurlLibrary.h"

namespace cocos2d {
namespace network {

// curl numbers its options in blocks, one block per kind of value.
constexpr bool takes(CURLoption option, int kind)
{
    return option >= kind && option < kind + (CURLOPTTYPE_FUNCTIONPOINT - CURLOPTTYPE_OBJECTPOINT);
}

template <CURLoption option>
CURLcode setNumber(const CurlLibrary& curl, CURL* handle, long value)
{
    static_assert(takes(option, CURLOPTTYPE_LONG), "the option takes no long");
    return (curl.curl_easy_setopt)(handle, option, value);
}

template <CURLoption option>
CURLcode setSize(const CurlLibrary& curl, CURL* handle, curl_off_t value)
{
    static_assert(takes(option, CURLOPTTYPE_OFF_T), "the option takes no curl_off_t");
    return (curl.curl_easy_setopt)(handle, option, value);
}

template <CURLoption option>
CURLcode setText(const CurlLibrary& curl, CURL* handle, const char* value)
{
    static_assert(takes(option, CURLOPTTYPE_STRINGPOINT), "the option takes no text");
    return (curl.curl_easy_setopt)(handle, option, value);
}

// Data handed back to a callback, a buffer curl writes into, a header list.
template <CURLoption option>
CURLcode setPointer(const CurlLibrary& curl, CURL* handle, void* value)
{
    static_assert(takes(option, CURLOPTTYPE_OBJECTPOINT), "the option takes no pointer");
    return (curl.curl_easy_setopt)(handle, option, value);
}

template <CURLoption option>
CURLcode setWriter(const CurlLibrary& curl, CURL* handle, curl_write_callback value)
{
    static_assert(option == CURLOPT_WRITEFUNCTION || option == CURLOPT_HEADERFUNCTION, "the option takes no writer");
    return (curl.curl_easy_setopt)(handle, option, value);
}

inline CURLcode setProgress(const CurlLibrary& curl, CURL* handle, curl_xferinfo_callback value)
{
    return (curl.curl_easy_setopt)(handle, CURLOPT_XFERINFOFUNCTION, value);
}

template <CURLINFO info>
CURLcode getNumber(const CurlLibrary& curl, CURL* handle, long* value)
{
    static_assert((info & CURLINFO_TYPEMASK) == CURLINFO_LONG, "the information is no long");
    return (curl.curl_easy_getinfo)(handle, info, value);
}

}  // namespace network
}  // namespace cocos2d
