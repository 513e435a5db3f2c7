// The one way a game starts without a window: what each option changes, and
// that everything is put back when the game goes, so a throw-away run never
// reaches the player's store and a run of the player's game never leaves it.
#include "game/app/HeadlessGame.h"

#include "engine/base/UserDefault.h"
#include "engine/cocos2d.h"
#include "game/state/GameData.h"
#include "game/state/SaveKeys.h"
#include "game/support/DataManager.h"
#include "game/support/Random.h"
#include "tests/support/AppFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <vector>

namespace {

std::string makeFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "zg-player-XXXXXX").string();
    return mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
}

// The player's data folder, where the store lives by default: XDG_DATA_HOME
// pointed at a folder of the test's.
class PlayersFolder : public ::testing::Test
{
protected:
    PlayersFolder() { cocos2d::UserDefault::setFilePath(""); }
    ~PlayersFolder() override
    {
        cocos2d::UserDefault::destroyInstance();
        std::error_code ignored;
        std::filesystem::remove_all(home, ignored);
    }

    std::string playersDataFolder() const { return home + "/zephyrgap/"; }

    const std::string home = makeFolder();
    zgtest::ScopedEnvironment dataHome{"XDG_DATA_HOME", home};
};

std::vector<int> draws(int count)
{
    std::vector<int> taken;
    for (int i = 0; i < count; ++i)
        taken.push_back(gameRand());
    return taken;
}

TEST_F(PlayersFolder, AThrowAwayGameNeverWritesThePlayersStore)
{
    DataManager::saveData(CURR_TOWER_KEY, 2);
    {
        HeadlessGame game;
        const std::string dataFolder = cocos2d::FileUtils::getInstance()->getWritablePath();
        EXPECT_NE(dataFolder, playersDataFolder());
        EXPECT_EQ(cocos2d::UserDefault::getFilePath().rfind(dataFolder, 0), 0u);
        EXPECT_EQ(game.data().currTower, 0) << "a throw-away store starts empty";
        DataManager::saveData(CURR_TOWER_KEY, 4);
        EXPECT_EQ(cocos2d::WallClock::now(), HeadlessGame::startTime);
    }
    EXPECT_EQ(cocos2d::FileUtils::getInstance()->getWritablePath(), playersDataFolder());
    EXPECT_EQ(DataManager::loadData(CURR_TOWER_KEY, 0), 2);
    EXPECT_NE(cocos2d::WallClock::now(), HeadlessGame::startTime) << "the real clock is back";
}

TEST_F(PlayersFolder, ThePlayersGameKeepsTheirStoreAndTheRealClock)
{
    DataManager::saveData(CURR_TOWER_KEY, 2);
    const std::time_t before = std::time(nullptr);
    {
        HeadlessGame game(HeadlessGame::playersGame());
        EXPECT_EQ(cocos2d::FileUtils::getInstance()->getWritablePath(), playersDataFolder());
        EXPECT_GE(cocos2d::WallClock::now(), before);
        EXPECT_EQ(game.data().currTower, 0) << "made only: the launch reads the store";
        game.data().load();
        EXPECT_EQ(game.data().currTower, 2);
    }
    EXPECT_EQ(DataManager::loadData(CURR_TOWER_KEY, 0), 2) << "the player's store stays";
}

TEST(HeadlessGameSeed, OneSeedGivesOneSequence)
{
    HeadlessGame::Options options;
    options.seed = 7;
    std::vector<int> first;
    {
        HeadlessGame game(options);
        first = draws(5);
    }
    HeadlessGame again(options);
    EXPECT_EQ(draws(5), first);
}

}  // namespace
