#include "engine/plugin/PluginManager.h"

#include "engine/base/Log.h"
#include "engine/base/OwnedInstance.h"

namespace cocos2d {
namespace plugin {
namespace {

OwnedInstance<PluginManager> instance;

}  // namespace

PluginManager* PluginManager::getInstance() {
    return instance.get([] { return new PluginManager(); });
}

void PluginManager::end() { instance.reset(); }

void PluginManager::registerPlugin(const std::string& name, Factory factory) {
    factories_[name] = std::move(factory);
}

PluginProtocol* PluginManager::loadPlugin(const char* name) {
    if (name == nullptr) return nullptr;
    const auto loaded = loaded_.find(name);
    if (loaded != loaded_.end()) return loaded->second.get();
    const auto factory = factories_.find(name);
    std::unique_ptr<PluginProtocol> plugin;
    if (factory != factories_.end() && factory->second) plugin = factory->second();
    if (!plugin) {
        log("PluginManager: no plug-in named %s", name);
        return nullptr;
    }
    plugin->setPluginName(name);
    PluginProtocol* result = plugin.get();
    loaded_[name] = std::move(plugin);
    return result;
}

void PluginManager::unloadPlugin(const char* name) {
    if (name != nullptr) loaded_.erase(name);
}

}  // namespace plugin
}  // namespace cocos2d
