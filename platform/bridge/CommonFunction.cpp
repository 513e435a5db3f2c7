/*
 * Desktop bodies of the bridge's device and application queries, together with its process-wide
 * instance. getInstance makes the object on first use and keeps it in a file-level pointer, which
 * replaceInstance swaps without deleting anything. Most answers come from PlatformConfig. The
 * system version comes from uname, the language from preferredLanguage, and the time from the
 * engine's wall clock.
 */
#include "platform/bridge/CommonFunction.h"

#include "platform/desktop/PlatformConfig.h"
#include "platform/desktop/SystemBrowser.h"
#include "platform/desktop/SystemLanguage.h"

#include "engine/cocos2d.h"

#include <sys/utsname.h>

namespace {

CommonFunction* instance = nullptr;

}  // namespace

CommonFunction* CommonFunction::getInstance()
{
    if (!instance)
        instance = new CommonFunction();
    return instance;
}

CommonFunction* CommonFunction::replaceInstance(CommonFunction* bridge)
{
    CommonFunction* previous = instance;
    instance = bridge;
    return previous;
}

std::string CommonFunction::getBundleIdentifier()
{
    return PlatformConfig::getInstance().bundleIdentifier();
}

std::string CommonFunction::getAppVersion()
{
    return PlatformConfig::getInstance().appVersion();
}

std::string CommonFunction::getSystemVersion()
{
    utsname system{};
    // If uname fails, the answer is an empty text. Otherwise it is the kernel's release field.
    if (uname(&system) != 0)
        return "";
    return system.release;
}

std::string CommonFunction::getDeviceModel()
{
    return PlatformConfig::getInstance().deviceModel();
}

std::string CommonFunction::getPreferredLanguage()
{
    return preferredLanguage();
}

int64_t CommonFunction::getUnixTime()
{
    return static_cast<int64_t>(cocos2d::WallClock::now());
}

bool CommonFunction::isAppInstalled(const char* scheme)
{
    // A null scheme answers false without reaching the configuration.
    return scheme && PlatformConfig::getInstance().isSchemeInstalled(scheme);
}

bool CommonFunction::isIPad()
{
    return PlatformConfig::getInstance().device().isTablet;
}

void CommonFunction::rateApp()
{
    // The store's rating page of this application, where one is configured.
    const std::string page = PlatformConfig::getInstance().text("rating-url");
    if (!page.empty())
        SystemBrowser::open(page);
}

// These three have nothing to do on the desktop.
void CommonFunction::setPlatformIdentifier(const char*) {}
void CommonFunction::onEnterForeground() {}
void CommonFunction::onEnterBackground() {}
