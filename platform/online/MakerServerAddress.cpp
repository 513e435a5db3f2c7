/*
 * Exposes the maker server's host and full URLs as free functions, each one forwarding to the
 * PlatformConfig singleton.
 */
#include "platform/online/MakerServerAddress.h"

#include "platform/desktop/PlatformConfig.h"

std::string makerServerHost()
{
    return PlatformConfig::getInstance().serverHost();
}

std::string makerServerUrl(const std::string& path)
{
    return PlatformConfig::getInstance().serverUrl(path);
}
