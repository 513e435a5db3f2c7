#include "game/app/HeadlessGame.h"

#include "engine/base/SeededRandom.h"
#include "engine/base/UserDefault.h"
#include "engine/cocos2d.h"
#include "game/app/AppDelegate.h"
#include "game/state/GameData.h"
#include "game/support/ScreenMetrics.h"

#include <cstdlib>
#include <filesystem>

namespace {

// A fresh folder under the system's temporary one, or empty when none can be made
// (the store then stays where it was, which a run without a player can live with).
std::string makeThrowAwayFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "zg-game-XXXXXX").string();
    return mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
}

}  // namespace

HeadlessGame::HeadlessGame(unsigned seed)
    : _folder(makeThrowAwayFolder())
{
    if (!_folder.empty())
        cocos2d::UserDefault::setFilePath(_folder + "/UserDefault.sqlite");
    cocos2d::WallClock::setFixedTime(startTime);
    cocos2d::SeededRandom::seed(seed);
    cocos2d::Director* director = cocos2d::Director::getInstance();
    cocos2d::FileUtils::getInstance()->setSearchPaths({"hd"});
    setScreenMetrics(director->getVisibleOrigin(), director->getVisibleSize());
    _app = std::make_unique<AppDelegate>();
    _app->gameData->load();
}

HeadlessGame::~HeadlessGame()
{
    cocos2d::Director::getInstance()->reset();
    _app.reset();
    cocos2d::WallClock::reset();
    cocos2d::UserDefault::setFilePath("");
    if (!_folder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }
}

GameData& HeadlessGame::data()
{
    return *_app->gameData;
}
