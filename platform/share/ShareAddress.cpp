/*
 * Builds share addresses by putting the raw texts after a fixed prefix and escaping the whole
 * string once. escapeWhole keeps letters, digits and the listed punctuation and percent-escapes
 * every other byte. The LINE picture address is the only one that is not escaped.
 */
#include "platform/share/ShareAddress.h"

#include <cstring>

namespace {

const char kTwitterIntent[] = "https://twitter.com/intent/tweet";
const char kFacebookSharer[] = "https://www.facebook.com/sharer/sharer.php";

// Unreserved and reserved characters of an address; everything else is escaped.
bool standsInAddress(unsigned char c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
        return true;
    // The c != 0 test is needed because strchr finds the string's terminating NUL, which would
    // otherwise let a NUL byte through unescaped.
    return c != 0 && std::strchr("-._~:/?#[]@!$&'()*+,;=", c) != nullptr;
}

}  // namespace

namespace ShareAddress {

std::string escapeWhole(const std::string& address)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string escaped;
    // Reserving three bytes per input byte covers the worst case, where every byte is escaped.
    escaped.reserve(address.size() * 3);
    for (unsigned char c : address) {
        if (standsInAddress(c)) {
            escaped += static_cast<char>(c);
        } else {
            escaped += '%';
            // The high nibble is written first, then the low one. A space (0x20) becomes "%20".
            escaped += hex[c >> 4];
            escaped += hex[c & 0x0f];
        }
    }
    return escaped;
}

std::string twitterIntent(const std::string& text, const std::string& link)
{
    return escapeWhole(std::string(kTwitterIntent) + "?text=" + text + "&url=" + link);
}

std::string facebookSharer(const std::string& text, const std::string& link)
{
    return escapeWhole(std::string(kFacebookSharer) + "?t=" + text + "&u=" + link);
}

std::string lineText(const std::string& text, const std::string& link)
{
    return escapeWhole("line://msg/text/" + text + " " + link);
}

std::string lineImage(const std::string& pasteboardName)
{
    // The pasteboard name is used as it is, without escaping.
    return "line://msg/image/" + pasteboardName;
}

}  // namespace ShareAddress
