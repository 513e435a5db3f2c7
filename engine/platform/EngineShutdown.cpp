/*
 * Tears the engine down in a fixed order: the HTTP client, then the director's scenes and caches,
 * plug-ins, sound, background threads, and last the user-default store.
 */
#include "engine/platform/EngineShutdown.h"

#include "engine/SimpleAudioEngine.h"
#include "engine/base/BackgroundWork.h"
#include "engine/base/UserDefault.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/Director.h"
#include "engine/plugin/PluginManager.h"

namespace cocos2d {

void shutDownEngine()
{
    network::HttpClient::destroyInstance();
    Director::getInstance()->reset();
    plugin::PluginManager::end();
    CocosDenshion::SimpleAudioEngine::end();
    BackgroundWork::shared().stop();
    UserDefault::destroyInstance();
}

}  // namespace cocos2d
