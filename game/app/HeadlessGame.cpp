/*
 * Each constructor calls prepare(), then sets the application (made here or borrowed), then calls
 * start(). The destructor resets the engine, drops only an application it made itself, and undoes
 * the clock and store settings that prepare() applied.
 */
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
    // mkdtemp replaces the XXXXXX inside pattern's own buffer, so on success pattern holds the
    // name of the folder it made.
    std::string pattern = (std::filesystem::temp_directory_path() / "zg-game-XXXXXX").string();
    return mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
}

}  // namespace

HeadlessGame::Options HeadlessGame::playersGame()
{
    Options options;
    options.store = Store::Players;
    options.clock = Clock::Real;
    // As the game's launch seeds it, so a draw before the launch is no different.
    options.seed = static_cast<unsigned>(cocos2d::WallClock::now());
    options.start = Start::Made;
    return options;
}

HeadlessGame::HeadlessGame() : HeadlessGame(Options()) {}

HeadlessGame::HeadlessGame(const Options& options) : _options(options)
{
    prepare();
    // The application is made only after the store, clock and seed are set.
    _ownApp = std::make_unique<AppDelegate>();
    _app = _ownApp.get();
    start();
}

HeadlessGame::HeadlessGame(AppDelegate& application, const Options& options) : _options(options)
{
    prepare();
    _app = &application;
    start();
}

void HeadlessGame::prepare()
{
    if (_options.store == Store::ThrowAway)
        _folder = makeThrowAwayFolder();
    // An empty folder, because the store is the player's or mkdtemp failed, leaves both paths
    // untouched.
    if (!_folder.empty()) {
        cocos2d::FileUtils::getInstance()->setWritablePath(_folder);
        cocos2d::UserDefault::setFilePath(_folder + "/UserDefault.sqlite");
    }
    if (_options.clock == Clock::Fixed)
        cocos2d::WallClock::setFixedTime(startTime);
    cocos2d::SeededRandom::seed(_options.seed);
    cocos2d::Director* director = cocos2d::Director::getInstance();
    cocos2d::FileUtils::getInstance()->setSearchPaths({"hd"});
    if (director->getOpenGLView() != nullptr)
        setScreenMetrics(director->getVisibleOrigin(), director->getVisibleSize());
}

void HeadlessGame::start()
{
    if (_options.start == Start::Loaded)
        _app->gameData->load();
}

HeadlessGame::~HeadlessGame()
{
    // The engine is reset before the application and its game state go away.
    cocos2d::Director::getInstance()->reset();
    _ownApp.reset();
    if (_options.clock == Clock::Fixed)
        cocos2d::WallClock::reset();
    if (!_folder.empty()) {
        // The store and data paths are cleared before their folder is deleted.
        cocos2d::UserDefault::setFilePath("");
        cocos2d::FileUtils::getInstance()->setWritablePath("");
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing a filesystem error out of
        // the destructor.
        std::filesystem::remove_all(_folder, ignored);
    }
}

GameData& HeadlessGame::data()
{
    return *_app->gameData;
}

int HeadlessGame::run()
{
    return _app->run();
}
