#include "ads/BannerPlugins.h"

#include "ads/AdsAdmob.h"
#include "ads/AdsMraid.h"

#include "plugin/PluginManager.h"

void registerBannerPlugins()
{
    auto* plugins = cocos2d::plugin::PluginManager::getInstance();
    plugins->registerPlugin("AdsAdmob", [] { return std::make_unique<AdsAdmob>(); });
    plugins->registerPlugin("AdsMraid", [] { return std::make_unique<AdsMraid>(); });
}
