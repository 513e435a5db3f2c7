#pragma once
// Base of every in-process plug-in that PluginManager hands out by name.
#include <string>

namespace cocos2d {
namespace plugin {

class PluginProtocol
{
public:
    virtual ~PluginProtocol() = default;

    // The name the plug-in was loaded under.
    const char* getPluginName() const { return _name.c_str(); }
    void setPluginName(const char* name) { _name = name ? name : ""; }

    virtual std::string getPluginVersion() = 0;
    virtual std::string getSDKVersion() = 0;

    // Debug mode lets a plug-in log the calls it refuses.
    virtual void setDebugMode(bool debug) { _debug = debug; }
    bool isDebugMode() const { return _debug; }

private:
    std::string _name;
    bool _debug = false;
};

}  // namespace plugin
}  // namespace cocos2d
