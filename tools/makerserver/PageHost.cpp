/*
 * Accepts a Host header by length and characters alone: a bracketed run of hex digits, colons and
 * dots, or a name of letters, digits, dots, hyphens and underscores, optionally followed by a
 * colon and one to five digits.
 */
#include "PageHost.h"

#include <cctype>

namespace {

// Longer than any host name (253) with its port.
const std::size_t kLongestHost = 261;

bool isNameCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_';
}

bool isIpv6Character(char c)
{
    return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.';
}

bool isPort(const std::string& text)
{
    if (text.empty() || text.size() > 5)
        return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// A name or IPv4 address ("h.example"), or an IPv6 one in brackets ("[::1]").
bool isHost(const std::string& text)
{
    // "[]" has size 2, skips this branch and fails the name check on '['.
    if (text.size() > 2 && text.front() == '[' && text.back() == ']') {
        for (std::size_t i = 1; i + 1 < text.size(); ++i)
            if (!isIpv6Character(text[i]))
                return false;
        return true;
    }
    if (text.empty())
        return false;
    for (char c : text)
        if (!isNameCharacter(c))
            return false;
    return true;
}

bool isPlainHost(const std::string& header)
{
    if (header.size() > kLongestHost)
        return false;
    const std::size_t closing = header.rfind(']');
    // The port colon is sought after the last ']', so colons inside brackets are not taken for it:
    // "[::1]:8080" gives host "[::1]" and port "8080"; "a:b:1" gives port "b:1", which fails.
    const std::size_t colon = header.find(':', closing == std::string::npos ? 0 : closing);
    if (colon == std::string::npos)
        return isHost(header);
    return isHost(header.substr(0, colon)) && isPort(header.substr(colon + 1));
}

}  // namespace

std::string pageHost(const std::string& hostHeader, const std::string& listening)
{
    return isPlainHost(hostHeader) ? hostHeader : listening;
}
