#include "platform/ads/PictureDownload.h"

#include "engine/cocos2d.h"
#include "engine/platform/RegularFile.h"
#include "engine/render/Image.h"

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
    cocos2d::Image check;
    if (!check.initWithImageData(reinterpret_cast<const unsigned char*>(body.data()), body.size())) {
        cocos2d::log("ads picture %s does not decode; not kept", fileName.c_str());
        return false;
    }
    const std::string path = pathOf(fileName);
    std::string problem;
    if (!cocos2d::replaceFile(path, body.data(), body.size(), problem)) {
        cocos2d::log("cannot write %s: %s", path.c_str(), problem.c_str());
        return false;
    }
    return true;
}
