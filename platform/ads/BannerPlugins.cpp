/*
 * Registers factories that make a fresh AdsAdmob or AdsMraid under the names that the banner
 * rotation passes to loadPlugin.
 */
#include "platform/ads/BannerPlugins.h"

#include "platform/ads/AdsAdmob.h"
#include "platform/ads/AdsMraid.h"

#include "engine/plugin/PluginManager.h"

void registerBannerPlugins()
{
    auto* plugins = cocos2d::plugin::PluginManager::getInstance();
    plugins->registerPlugin("AdsAdmob", [] { return std::make_unique<AdsAdmob>(); });
    plugins->registerPlugin("AdsMraid", [] { return std::make_unique<AdsMraid>(); });
}
