/*
 * Formats seconds as hours, zero-padded minutes and zero-padded seconds, so 3725 gives "1:02:05".
 */
#include "game/support/PlayTimeText.h"

#include "engine/cocos2d.h"

std::string playTimeText(long long seconds)
{
    return cocos2d::StringUtils::format("%lld:%02lld:%02lld", seconds / 3600, (seconds / 60) % 60, seconds % 60);
}
