#pragma once

#include <string>

// The web addresses of the share paths. Each address is put together from the
// texts as they are and then escaped once as a whole, as the phone's system
// does: characters that may stand in an address ("&", "=", "#", "/", "?" ...)
// stay as they are, so such a character inside a text ends that text early at
// the service's page. The services' peers read these addresses as they are.
namespace ShareAddress {

// Percent-escapes (UTF-8, upper-case hex) every byte that may not stand in an
// address: spaces, controls, "%", quotes, "<>\^`{|}" and every non-ASCII byte.
std::string escapeWhole(const std::string& address);

// Twitter's tweet page: "https://twitter.com/intent/tweet?text=...&url=...".
std::string twitterIntent(const std::string& text, const std::string& link);
// Facebook's sharer page: "https://www.facebook.com/sharer/sharer.php?t=...&u=...".
std::string facebookSharer(const std::string& text, const std::string& link);
// The LINE application's text message: "line://msg/text/<text> <link>".
std::string lineText(const std::string& text, const std::string& link);
// The LINE application's picture message from the named pasteboard.
std::string lineImage(const std::string& pasteboardName);

}  // namespace ShareAddress
