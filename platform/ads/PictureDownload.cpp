/*
 * Stores advertisement pictures from HTTP responses in the engine's writable folder, and later
 * re-checks a kept file before it is used. save has AdPictureLimits admit the body under its name,
 * test-decodes it with an Image, then writes it. keptPictureReads reads the file back under a size
 * cap with links refused, admits it again and test-decodes it through SDL. In both, once admit
 * succeeds each later failure releases the name, so the name stays held only when the answer is
 * true.
 */
#include "platform/ads/PictureDownload.h"

#include "platform/ads/AdPictureLimits.h"

#include "engine/cocos2d.h"
#include "engine/platform/RegularFile.h"
#include "engine/render/Image.h"
#include "engine/render/PictureDecoding.h"

#include <SDL.h>

namespace {

// A picture within the limits is far smaller as a file.
const std::size_t kLargestKeptFile = 16 * 1024 * 1024;

}  // namespace

// No separator is added between the two parts, so the name is joined exactly as given.
std::string PictureDownload::pathOf(const std::string& fileName)
{
    return cocos2d::FileUtils::getInstance()->getWritablePath() + fileName;
}

bool PictureDownload::succeeded(cocos2d::network::HttpResponse* response)
{
    if (response->isSucceed())
        return true;
    cocos2d::log("response failed");
    cocos2d::log("error buffer: %s", response->getErrorBuffer());
    return false;
}

bool PictureDownload::save(cocos2d::network::HttpResponse* response, const std::string& fileName)
{
    const std::vector<char>& body = *response->getResponseData();
    const auto* bytes = reinterpret_cast<const unsigned char*>(body.data());
    if (!AdPictureLimits::admit(fileName, bytes, body.size(), fileName))
        return false;
    cocos2d::Image check;
    // Decoding into a throwaway Image proves the bytes are a picture before any file is touched.
    if (!check.initWithImageData(bytes, body.size())) {
        cocos2d::log("ads picture %s does not decode; not kept", fileName.c_str());
        AdPictureLimits::release(fileName);
        return false;
    }
    const std::string path = pathOf(fileName);
    std::string problem;
    if (!cocos2d::replaceFile(path, body.data(), body.size(), problem)) {
        cocos2d::log("cannot write %s: %s", path.c_str(), problem.c_str());
        AdPictureLimits::release(fileName);
        return false;
    }
    return true;
}

bool PictureDownload::keptPictureReads(const std::string& fileName)
{
    const std::string path = pathOf(fileName);
    std::string bytes, problem;
    // The cap is 16 * 1024 * 1024 = 16,777,216 bytes. Any read failure answers false before admit,
    // so nothing needs releasing.
    if (!cocos2d::readRegularFile(path, cocos2d::LinkRule::Refuse, kLargestKeptFile, bytes, problem))
        return false;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    if (!AdPictureLimits::admit(fileName, data, bytes.size(), fileName))
        return false;
    SDL_Surface* picture = cocos2d::decodePicture(data, bytes.size(), path);
    if (!picture) {
        AdPictureLimits::release(fileName);
        return false;
    }
    SDL_FreeSurface(picture);
    return true;
}
