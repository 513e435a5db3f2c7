#pragma once
// The host written for "{{host}}" in the pages served. The request's Host
// header is kept when it is a plain host name or address with an optional
// port, so that a page reached by a name ("localhost:8080") points back at
// that name; anything else (quotes, spaces, markup, an empty or overlong
// header) would break out of the attribute, JSON string or address it is
// written into, and gives way to the address the server listens on.
#include <string>

std::string pageHost(const std::string& hostHeader, const std::string& listening);
