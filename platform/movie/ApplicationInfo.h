#pragma once

#include <map>
#include <string>

// The application's information dictionary (the bundle's fixed facts), from
// which some network SDKs read their keys. Empty until something is stored.
std::map<std::string, std::string>& applicationInfo();
