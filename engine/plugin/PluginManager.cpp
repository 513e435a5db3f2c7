/*
 * Keeps the process's single PluginManager in an OwnedInstance and caches each plug-in it makes in
 * _loaded, so repeated loads of one name answer the same object, owned by the manager.
 */
#include "engine/plugin/PluginManager.h"

#include "engine/base/Log.h"
#include "engine/base/OwnedInstance.h"

namespace cocos2d {
namespace plugin {
namespace {

OwnedInstance<PluginManager> instance;

}  // namespace

PluginManager* PluginManager::getInstance()
{
    // The lambda makes the manager only when none exists yet.
    return instance.get([] { return new PluginManager(); });
}

void PluginManager::end()
{
    instance.reset();
}

void PluginManager::registerPlugin(const std::string& name, Factory factory)
{
    _factories[name] = std::move(factory);
}

PluginProtocol* PluginManager::loadPlugin(const char* name)
{
    if (name == nullptr)
        return nullptr;
    // A loaded plug-in is answered before the factory is looked at, so registering a name again
    // does not replace it.
    const auto loaded = _loaded.find(name);
    if (loaded != _loaded.end())
        return loaded->second.get();
    const auto factory = _factories.find(name);
    std::unique_ptr<PluginProtocol> plugin;
    // An empty std::function counts the same as a missing name.
    if (factory != _factories.end() && factory->second)
        plugin = factory->second();
    if (!plugin) {
        log("PluginManager: no plug-in named %s", name);
        return nullptr;
    }
    plugin->setPluginName(name);
    PluginProtocol* result = plugin.get();
    _loaded[name] = std::move(plugin);
    return result;
}

void PluginManager::unloadPlugin(const char* name)
{
    // Erasing a name that was never loaded does nothing.
    if (name != nullptr)
        _loaded.erase(name);
}

}  // namespace plugin
}  // namespace cocos2d
