#include "engine/network/AddressForLog.h"

#include <algorithm>
#include <cctype>

namespace cocos2d {
namespace network {
namespace {

// The length of the "scheme://" the address starts with, 0 without one (a
// "://" further on, inside a query value, starts no scheme).
std::size_t schemeLength(const std::string& url)
{
    const std::size_t end = url.find("://");
    if (end == std::string::npos || end == 0)
        return 0;
    for (std::size_t i = 0; i < end; ++i) {
        const auto c = static_cast<unsigned char>(url[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.')
            return 0;
    }
    return end + 3;
}

// Where the port of a host (without its user) starts, past an IPv6 address's brackets.
std::size_t portColon(const std::string& host)
{
    const std::size_t closing = host[0] == '[' ? host.find(']') : 0;
    return closing == std::string::npos ? std::string::npos : host.find(':', closing);
}

bool isDigits(const std::string& text)
{
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// "pn=abc&token" shows as "pn=*&*": field names without their values.
std::string fieldNames(const std::string& query)
{
    std::string shown;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = std::min(query.find('&', start), query.size());
        const std::size_t equals = query.find('=', start);
        shown += (equals < end ? query.substr(start, equals + 1 - start) : std::string()) + "*";
        if (end == query.size())
            return shown;
        shown += '&';
        start = end + 1;
    }
}

}  // namespace

std::string addressForLog(const std::string& url)
{
    const std::size_t hostStart = schemeLength(url);
    const std::size_t pathStart = std::min(url.find_first_of("/?#", hostStart), url.size());
    std::string host = url.substr(hostStart, pathStart - hostStart);
    const std::size_t at = host.rfind('@');
    if (at != std::string::npos)
        host.erase(0, at + 1);
    const std::string scheme = url.substr(0, hostStart);
    // A port that is no number makes no address: what follows it may be the
    // rest of a password that holds a "/", so nothing more is shown.
    const std::size_t colon = host.empty() ? std::string::npos : portColon(host);
    if (colon != std::string::npos && !isDigits(host.substr(colon + 1)))
        return scheme + host.substr(0, colon) + ":(not a port)";
    const std::size_t queryStart = std::min(url.find_first_of("?#", pathStart), url.size());
    std::string shown = scheme + host + url.substr(pathStart, queryStart - pathStart);
    if (queryStart < url.size() && url[queryStart] == '?') {
        const std::size_t fragment = std::min(url.find('#', queryStart), url.size());
        shown += "?" + fieldNames(url.substr(queryStart + 1, fragment - queryStart - 1));
    }
    return shown;
}

}  // namespace network
}  // namespace cocos2d
