#pragma once
// Pictures the login reply points at, fetched and kept in the data folder
// under names of the game's own choosing (never a name from the reply).
#include "engine/network/HttpClient.h"

#include <string>

namespace PictureDownload {

// The data-folder path of a picture file name.
std::string pathOf(const std::string& fileName);

// Logs a failed download ("response failed", "error buffer: ..."); true for a
// response that succeeded.
bool succeeded(cocos2d::network::HttpResponse* response);

// Writes the body under the name when it decodes as a picture within the ads
// pictures' limits (AdPictureLimits, the name its holder); a body that does not
// is not written (one log line) and false is answered.
bool save(cocos2d::network::HttpResponse* response, const std::string& fileName);

// Whether the picture kept under the name is there, within the limits, and
// decodes; held under the name when it is.
bool keptPictureReads(const std::string& fileName);

}  // namespace PictureDownload
