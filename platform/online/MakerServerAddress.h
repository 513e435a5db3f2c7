#pragma once
// Where the maker's web server is, as the platform settings name it: the game
// puts its web-page ad frames and its share link there without reading the
// settings itself.
#include <string>

// The host with an optional port; empty when no server is configured.
std::string makerServerHost();

// scheme + "://" + host + path, or empty while no server is configured.
std::string makerServerUrl(const std::string& path);
