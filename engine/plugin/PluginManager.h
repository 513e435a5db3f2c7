#pragma once
// Hands out in-process plug-ins by class name. The platform layer registers
// a factory per name at start-up; the first load makes the plug-in and every
// later load of the name answers the same object until it is unloaded.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/plugin/PluginProtocol.h"

namespace cocos2d {
namespace plugin {

class PluginManager
{
public:
    using Factory = std::function<std::unique_ptr<PluginProtocol>()>;

    static PluginManager* getInstance();
    // Unloads every plug-in and drops the registry.
    static void end();

    // A later registration of a name replaces its factory; a plug-in already
    // loaded under it stays until unloaded.
    void registerPlugin(const std::string& name, Factory factory);

    // The plug-in of that name, or null (with a log line) for a name that
    // nobody registered or whose factory made nothing.
    PluginProtocol* loadPlugin(const char* name);
    // Destroys the plug-in; pointers to it are invalid afterwards.
    void unloadPlugin(const char* name);

private:
    PluginManager() = default;

    std::map<std::string, Factory> _factories;
    std::map<std::string, std::unique_ptr<PluginProtocol>> _loaded;
};

}  // namespace plugin
}  // namespace cocos2d
