/*
 * Builds the parts of the login request from the platform settings and the device bridge. The user
 * and password fall back to built-in defaults when the settings give none.
 */
#include "platform/online/LoginRequest.h"

#include "game/support/GameLanguage.h"
#include "platform/bridge/CommonFunction.h"
#include "platform/desktop/PlatformConfig.h"

#include "engine/cocos2d.h"

namespace {

const char kLoginPath[] = "/vexlo/post/post_ios.php";
const char kDefaultUser[] = "admin";
const char kDefaultPassword[] = "pK7dm2QZ";

}  // namespace

std::string LoginRequest::url()
{
    return PlatformConfig::getInstance().serverUrl(kLoginPath);
}

std::string LoginRequest::authorizationHeader()
{
    const PlatformConfig& config = PlatformConfig::getInstance();
    // For each half, the setting's value wins over the built-in default.
    const std::string credentials =
        config.text("login-user", kDefaultUser) + ":" + config.text("login-password", kDefaultPassword);
    // Base64 of user:password, as HTTP Basic authentication expects.
    return "Authorization: Basic " + cocos2d::base64Encode(credentials.data(), credentials.size());
}

std::string LoginRequest::body(int deviceId)
{
    // Asked one by one, in the order of the fields.
    CommonFunction* bridge = CommonFunction::getInstance();
    std::string text = "pn=" + bridge->getBundleIdentifier();
    text += "&pv=" + bridge->getAppVersion();
    text += "&ov=" + bridge->getSystemVersion();
    // Only two language codes are sent: ja when the game language is Japanese, and en for
    // everything else.
    text += std::string("&lang=") + (isJapaneseLanguage() ? "ja" : "en");
    text += "&model=" + bridge->getDeviceModel();
    text += "&json=1";
    // An identifier of 0 or less, the stored default of 0 included, sends no id field.
    if (deviceId >= 1)
        text += "&id=" + std::to_string(deviceId);
    return text;
}
