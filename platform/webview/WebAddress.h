#pragma once

#include <string>
#include <vector>

// Web addresses as the web views meet them in pages: resolved against the
// page they came from, and their host tested for the sites that stay inside
// the in-app browser. Parsing is libcurl's URL parser, not ours.
namespace WebAddress {

// The absolute address of `reference` read on the page at `base`; empty when
// it does not make a valid address.
std::string resolve(const std::string& base, const std::string& reference);

// The host name in lower case; empty when the address has none.
std::string hostOf(const std::string& address);

// True when the host is one of the domains or lies under one of them
// ("shop.maker.example" under "maker.example"; "maker.example.evil.test" not).
bool staysInside(const std::string& address, const std::vector<std::string>& domains);

// A query value with every reserved character escaped.
std::string escapeQueryValue(const std::string& value);

}  // namespace WebAddress
