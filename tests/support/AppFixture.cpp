/*
 * RAII helpers behind the game fixture: an environment variable set for a scope and put back
 * afterwards, a throw-away folder exported as XDG_DATA_HOME, platform settings emptied on entry
 * and on exit, and options that make the headless game without launching it.
 */
#include "tests/support/AppFixture.h"

#include <cstdlib>

#include "engine/cocos2d.h"
#include "platform/desktop/PlatformConfig.h"

namespace zgtest {

ScopedEnvironment::ScopedEnvironment(const char* name, const std::string& value) : _name(name)
{
    const char* previous = std::getenv(name);
    _had = previous != nullptr;
    _previous = previous ? previous : "";
    setenv(name, value.c_str(), 1);
}

ScopedEnvironment::~ScopedEnvironment()
{
    if (_had)
        setenv(_name.c_str(), _previous.c_str(), 1);
    else
        unsetenv(_name.c_str());
}

// _store is declared before _dataHome, so its folder exists by the time the variable is set to it.
TempGameFolder::TempGameFolder() : _dataHome("XDG_DATA_HOME", _store.folder()) {}

ClearedPlatformConfig::ClearedPlatformConfig()
{
    PlatformConfig::getInstance().clear();
}

ClearedPlatformConfig::~ClearedPlatformConfig()
{
    PlatformConfig::getInstance().clear();
}

HeadlessGame::Options AppFixture::madeOnly()
{
    HeadlessGame::Options options;
    options.start = HeadlessGame::Start::Made;
    return options;
}

}  // namespace zgtest
