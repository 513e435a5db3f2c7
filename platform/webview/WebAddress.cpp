/*
 * Wraps libcurl's URL parser, loaded at run time, to resolve addresses, read hosts and escape
 * query values; each curl handle and string handed back is freed here, and a parse failure or
 * missing curl gives an empty result.
 */
#include "platform/webview/WebAddress.h"

#include "engine/network/CurlLibrary.h"

#include <algorithm>
#include <cctype>
#include <memory>

namespace {

using cocos2d::network::CurlLibrary;
using cocos2d::network::curlLibrary;

struct UrlHandleDeleter {
    const CurlLibrary* curl;
    // unique_ptr calls this only for a non-null handle, so a missing curl never reaches it.
    void operator()(CURLU* handle) const { curl->curl_url_cleanup(handle); }
};
using UrlHandle = std::unique_ptr<CURLU, UrlHandleDeleter>;

// An empty handle when curl cannot be loaded: every address then reads as unusable.
UrlHandle newUrl(const CurlLibrary* curl)
{
    return UrlHandle(curl ? curl->curl_url() : nullptr, UrlHandleDeleter{curl});
}

std::string takeCurlText(const CurlLibrary* curl, char* text)
{
    // Copies before freeing because the text belongs to curl; a null pointer gives an empty
    // string.
    std::string copy = text ? text : "";
    curl->curl_free(text);
    return copy;
}

std::string lowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool endsWith(const std::string& text, const std::string& suffix)
{
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

namespace WebAddress {

std::string resolve(const std::string& base, const std::string& reference)
{
    const CurlLibrary* curl = curlLibrary();
    UrlHandle url = newUrl(curl);
    // A missing curl, or a base curl rejects, ends here with an empty address.
    if (!url || curl->curl_url_set(url.get(), CURLUPART_URL, base.c_str(), 0) != CURLUE_OK)
        return "";
    // Setting a relative reference over a full address resolves it against that address.
    if (curl->curl_url_set(url.get(), CURLUPART_URL, reference.c_str(), 0) != CURLUE_OK)
        return "";
    char* text = nullptr;
    if (curl->curl_url_get(url.get(), CURLUPART_URL, &text, 0) != CURLUE_OK)
        return "";
    return takeCurlText(curl, text);
}

std::string hostOf(const std::string& address)
{
    const CurlLibrary* curl = curlLibrary();
    UrlHandle url = newUrl(curl);
    char* host = nullptr;
    if (!url || curl->curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK ||
        curl->curl_url_get(url.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK)
        return "";
    // Lower-cased so the domain comparison in staysInside ignores case.
    return lowerCase(takeCurlText(curl, host));
}

bool staysInside(const std::string& address, const std::vector<std::string>& domains)
{
    const std::string host = hostOf(address);
    if (host.empty())
        return false;
    for (const std::string& domain : domains) {
        const std::string wanted = lowerCase(domain);
        // The leading dot keeps out a host that merely ends in the same letters: badmaker.example
        // does not end in .maker.example. Empty domains are skipped rather than matching every
        // host.
        if (!wanted.empty() && (host == wanted || endsWith(host, "." + wanted)))
            return true;
    }
    return false;
}

std::string escapeQueryValue(const std::string& value)
{
    const CurlLibrary* curl = curlLibrary();
    if (!curl)
        return "";
    // A null easy handle is passed; the result is freed through takeCurlText, and a null result
    // becomes an empty string.
    return takeCurlText(curl, curl->curl_easy_escape(nullptr, value.c_str(), static_cast<int>(value.size())));
}

}  // namespace WebAddress
