#include "tests/support/AppFixture.h"

#include <cstdlib>

#include "engine/cocos2d.h"
#include "platform/desktop/PlatformConfig.h"

namespace zgtest {

ScopedEnvironment::ScopedEnvironment(const char* name, const std::string& value)
    : _name(name)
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

TempGameFolder::TempGameFolder()
    : _dataHome("XDG_DATA_HOME", _store.folder())
{
}

AppFixture::AppFixture()
{
    PlatformConfig::getInstance().clear();
    cocos2d::WallClock::setFixedTime(kStartTime);
    cocos2d::FileUtils::getInstance()->setSearchPaths({"hd"});
    app = std::make_unique<AppDelegate>();
}

AppFixture::~AppFixture()
{
    cocos2d::Director::getInstance()->reset();
    app.reset();
    PlatformConfig::getInstance().clear();
}

}  // namespace zgtest
