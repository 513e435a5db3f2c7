#include "game/state/GameData.h"
#include "game/state/SaveKeys.h"
#include "game/support/DataManager.h"

#include "engine/base/UserDefault.h"
#include "game/state/SaveKeyHelp.h"
#include "game/support/CryptoManager.h"
#include "tests/support/RowName.h"
#include "tests/support/TempStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct ToolRun {
    std::string output;
    int status;
};

ToolRun runSavetool(const TempStore& store, const std::string& arguments)
{
    store.reopen();  // the tool opens the file itself
    const std::string command =
        std::string(ZG_BINARY_DIR) + "/tools/savetool/savetool --store '" + store.file() + "' " + arguments + " 2>&1";
    ToolRun run{"", -1};
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return run;
    char buffer[4096];
    size_t got = 0;
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        run.output.append(buffer, got);
    run.status = pclose(pipe);
    return run;
}

TEST(Savetool, DumpShowsEveryGameKeyInPlainText)
{
    TempStore store;
    GameData data;
    data.load();
    data.currCoin = HugeNumber(std::string("98765432109876543210"));
    data.save();
    // The keys the rest of the game writes where their values change.
    for (const char* key : {OP_FINISHED_KEY, TU_FINISHED_KEY})
        DataManager::saveData(key, true);
    for (const char* key : {TU_INDEX_KEY, CURR_TOWER_KEY, LAST_TOWER_KEY, CURR_TOP_FLOOR_KEY, TOP_TOWER_KEY,
                            TREASURE_FLOOR_KEY, ALL_RD_TOP_TOWER_KEY, ALL_RD_TOP_TOWER_FLOOR_KEY, TOTAL_CLEAR_TOWER_KEY,
                            HERO_LV_KEY, MOVIE_ADS_HERO_LV_KEY}) {
        DataManager::saveData(key, 3);
    }
    for (int j = 0; j < jobCount; ++j)
        DataManager::saveData(indexedSaveKey(SOLDIER_LV_KEY, j), j);
    for (int i = 0; i < magicCount; ++i)
        DataManager::saveData(indexedSaveKey(MAGIC_LV_KEY, i), i);
    for (int s = 0; s < summonCount; ++s)
        DataManager::saveData(indexedSaveKey(SUMMON_LV_KEY, s), s);
    for (int i = 0; i < itemCount; ++i)
        DataManager::saveData(indexedSaveKey(ITEM_LV_KEY, i), i);
    cocos2d::UserDefault::getInstance()->setBoolForKey("KEY_SOUND", true);

    const ToolRun run = runSavetool(store, "dump");
    ASSERT_EQ(run.status, 0) << run.output;
    std::vector<std::string> expectedLines = {
        "CURR_COIN_KEY\t98765432109876543210",
        "OP_FINISHED_KEY\t1",
        "HERO_LV_KEY\t3",
        "LAST_MOVIE_ADS_TIME_KEY\t",
        "LAST_SAVE_TIME_KEY\t",
        "TOTAL_SUMMON_HERO_KEY\t0",
        "SUMMON_COOLDOWN_KEY_[4]\t0",
        "SUMMON_ACTIVE_KEY_[0]\t0",
        "ITEM_LV_KEY_[23]\t23",
        "MAGIC_LV_KEY_[12]\t12",
        "SOLDIER_LV_KEY_[8]\t8",
        "SUMMON_LV_KEY_[4]\t4",
        "KEY_SOUND\t(not enciphered) true",
    };
    for (const char* key : {CURR_RD_TOTAL_COIN_KEY, ALL_RD_TOTAL_COIN_KEY, TOWER_TOTAL_COIN_KEY,
                            ALL_RD_TOTAL_PLAY_TIME_KEY, CURR_RD_TOTAL_PLAY_TIME_KEY, TOWER_TOTAL_PLAY_TIME_KEY}) {
        expectedLines.push_back(std::string(key) + "\t0");
    }
    for (const char* key :
         {TU_INDEX_KEY, CURR_TOWER_KEY, LAST_TOWER_KEY, CURR_TOP_FLOOR_KEY, TOP_TOWER_KEY, TREASURE_FLOOR_KEY,
          ALL_RD_TOP_TOWER_KEY, ALL_RD_TOP_TOWER_FLOOR_KEY, TOTAL_CLEAR_TOWER_KEY, MOVIE_ADS_HERO_LV_KEY}) {
        expectedLines.push_back(std::string(key) + "\t3");
    }
    expectedLines.push_back(std::string(TU_FINISHED_KEY) + "\t1");
    for (const std::string& line : expectedLines) {
        EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
    }
}

TEST(Savetool, SetThenGetAndErrors)
{
    TempStore store;
    ToolRun run = runSavetool(store, "set CURR_COIN_KEY 123456789012345");
    ASSERT_EQ(run.status, 0) << run.output;
    run = runSavetool(store, "get CURR_COIN_KEY");
    EXPECT_EQ(run.output, "123456789012345\n");
    EXPECT_EQ(DataManager::loadData(CURR_COIN_KEY, "0"), "123456789012345");
    run = runSavetool(store, "get NOT_THERE_KEY");
    EXPECT_NE(run.status, 0);
    run = runSavetool(store, "frobnicate");
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.output.find("usage"), std::string::npos);
}

// The save tool stores only what the game can read back: a key it saves, and
// a text of that key's kind. Anything else is refused with status 2, naming the
// key (never the text), and nothing is written.
struct SetCase {
    const char* name;
    const char* key;
    std::string text;
    bool accepted;
    friend void PrintTo(const SetCase& row, std::ostream* out) { *out << row.name; }
};

class SavetoolSet : public testing::TestWithParam<SetCase>
{};

TEST_P(SavetoolSet, StoresWhatTheGameReadsBackOrRefusesNamingTheKey)
{
    const SetCase& row = GetParam();
    TempStore store;
    const ToolRun run = runSavetool(store, std::string("set '") + row.key + "' '" + row.text + "'");
    ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
    if (row.accepted) {
        EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.output;
        EXPECT_EQ(DataManager::loadData(row.key, "missing"), row.text);
        return;
    }
    EXPECT_EQ(WEXITSTATUS(run.status), 2) << run.output;
    EXPECT_NE(run.output.find(row.key), std::string::npos) << run.output;
    // A short text ("1") stands in any message; the others must not show.
    if (row.text.size() >= 3) {
        EXPECT_EQ(run.output.find(row.text), std::string::npos) << run.output;
    }
    EXPECT_EQ(DataManager::loadAndDecrypt(row.key), CryptoManager::missingMarker) << "nothing was stored";
}

INSTANTIATE_TEST_SUITE_P(
    Table, SavetoolSet,
    testing::Values(
        // Keys the game does not save.
        SetCase{"UnknownKey", "NOPE", "1", false}, SetCase{"SoundSettingNotEnciphered", "KEY_SOUND", "true", false},
        SetCase{"IndexPastTheCount", "MAGIC_LV_KEY_[13]", "1", false},
        SetCase{"IndexWithALeadingZero", "SOLDIER_LV_KEY_[01]", "1", false},
        SetCase{"IndexedKeyWithoutItsIndex", "MAGIC_LV_KEY", "3", false},
        SetCase{"PlainKeyWithAnIndex", "HERO_LV_KEY_[0]", "3", false},
        // Texts the key's kind cannot hold.
        SetCase{"LevelOfLetters", "HERO_LV_KEY", "abc", false}, SetCase{"LevelEmpty", "HERO_LV_KEY", "", false},
        SetCase{"LevelWithAFraction", "HERO_LV_KEY", "4.5", false},
        SetCase{"LevelAfterABlank", "HERO_LV_KEY", " 45", false},
        SetCase{"LevelPastAnInt", "HERO_LV_KEY", "3000000000", false},
        SetCase{"FlagSpelledOut", "OP_FINISHED_KEY", "yes", false},
        SetCase{"CoinsWithLetters", "CURR_COIN_KEY", "12ab", false},
        SetCase{"CoinsBelowZero", "CURR_COIN_KEY", "-500", false},
        SetCase{"CoinsWithAPlusSign", "OFFLINE_COIN_KEY", "+500", false},
        SetCase{"CoinsPastTheLargest", "CURR_COIN_KEY", std::string(229, '9'), false},
        SetCase{"TimeZero", "LAST_MOVIE_ADS_TIME_KEY", "0", false},
        SetCase{"TimeBelowZero", "LAST_SAVE_TIME_KEY", "-1", false},
        SetCase{"CountBelowZero", "TOTAL_SUMMON_HERO_KEY", "-3", false},
        SetCase{"CooldownBelowZero", "SUMMON_COOLDOWN_KEY_[0]", "-2", false},
        SetCase{"CooldownOfAWord", "SUMMON_COOLDOWN_KEY_[0]", "soon", false},
        // What the game writes, and reads back as it was.
        SetCase{"CoinsOfFifteenDigits", "CURR_COIN_KEY", "123456789012345", true},
        SetCase{"CoinsOfTheLargest", "CURR_COIN_KEY", std::string(228, '9'), true},
        SetCase{"CoinsWithLeadingZeros", "TOWER_TOTAL_COIN_KEY", "000123", true},
        SetCase{"HeroLevel", "HERO_LV_KEY", "45", true}, SetCase{"TowerMap", "CURR_TOWER_KEY", "-1", true},
        SetCase{"TutorialNotStarted", "TU_INDEX_KEY", "-1", true}, SetCase{"FlagOne", "OP_FINISHED_KEY", "1", true},
        SetCase{"FirstCompanion", "SOLDIER_LV_KEY_[0]", "5", true}, SetCase{"LastItem", "ITEM_LV_KEY_[23]", "24", true},
        SetCase{"CooldownWithAFraction", "SUMMON_COOLDOWN_KEY_[1]", "12.5", true},
        SetCase{"ActiveInStreamExponentForm", "SUMMON_ACTIVE_KEY_[2]", "1.23457e+06", true},
        SetCase{"MovieOfferAtOnce", "LAST_MOVIE_ADS_TIME_KEY", "1", true},
        SetCase{"PlayTime", "ALL_RD_TOTAL_PLAY_TIME_KEY", "3600", true}),
    zgtest::RowName());

struct HelpCase {
    const char* name;
    const char* arguments;
};

void PrintTo(const HelpCase& help, std::ostream* out)
{
    *out << help.name;
}

class SavetoolHelp : public testing::TestWithParam<HelpCase>
{};

// Help goes to standard output with success; every save key the game has is
// named there, with what it holds.
TEST_P(SavetoolHelp, NamesEveryKeyTheGameSaves)
{
    const std::string command = std::string(ZG_BINARY_DIR) + "/tools/savetool/savetool " + GetParam().arguments;
    FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string help;
    char buffer[4096];
    size_t got = 0;
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        help.append(buffer, got);
    EXPECT_EQ(pclose(pipe), 0) << help;
    EXPECT_EQ(help.rfind("usage: savetool", 0), 0u) << help;

    std::ifstream keysHeader(std::string(ZG_SOURCE_DIR) + "/game/state/SaveKeys.h");
    const std::regex declaration(R"re(constexpr const char\* (\w+_KEY) = ")re");
    int keys = 0;
    for (std::string line; std::getline(keysHeader, line);) {
        std::smatch key;
        if (!std::regex_search(line, key, declaration))
            continue;
        ++keys;
        const std::regex described("\n  " + key[1].str() + R"((_\[0-\d+\])? +\S.*\n)");
        EXPECT_TRUE(std::regex_search(help, described)) << key[1] << " has no line of its own:\n" << help;
    }
    EXPECT_GT(keys, 0) << "no key read from SaveKeys.h";
}

INSTANTIATE_TEST_SUITE_P(Spellings, SavetoolHelp, testing::Values(HelpCase{"Long", "--help"}, HelpCase{"Short", "-h"}),
                         [](const testing::TestParamInfo<HelpCase>& info) { return std::string(info.param.name); });

TEST(Savetool, AWrongCommandLineStopsWithUsageAndStatusTwo)
{
    TempStore store;
    for (const char* arguments : {"", "frobnicate", "--help dump", "get", "set KEY", "--store"}) {
        const ToolRun run = runSavetool(store, arguments);
        EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 2) << arguments << ": " << run.output;
        EXPECT_NE(run.output.find("usage: savetool"), std::string::npos) << arguments;
    }
}

TEST(Savetool, DumpSkipsARowWithoutAKey)
{
    TempStore store;
    store.reopen();
    // A store made by another program, whose table lets a key be missing.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(store.file().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE data(key TEXT PRIMARY KEY, value TEXT);"
                           "INSERT INTO data VALUES(NULL, 'orphan'); INSERT INTO data VALUES('KEY_SOUND', 'true');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    const ToolRun run = runSavetool(store, "dump");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("KEY_SOUND\t(not enciphered) true"), std::string::npos) << run.output;
}

TEST(Savetool, AnotherSaveKeyNeverOverwritesValuesItCannotRead)
{
    TempStore store;
    DataManager::encryptAndSave(CURR_COIN_KEY, "500");
    const ToolRun refused = runSavetool(store, "set CURR_COIN_KEY 7");
    ASSERT_EQ(refused.status, 0) << refused.output;
    const std::string command = "ZEPHYRGAP_SAVE_KEY=another " + std::string(ZG_BINARY_DIR) +
                                "/tools/savetool/savetool --store '" + store.file() + "' set HERO_LV_KEY 99 2>&1";
    store.reopen();
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[4096];
    std::string output;
    size_t got = 0;
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, got);
    EXPECT_NE(pclose(pipe), 0) << output;
    EXPECT_NE(output.find("another save key"), std::string::npos) << output;
    // The store still reads whole under the key that wrote it.
    EXPECT_EQ(DataManager::loadData(CURR_COIN_KEY, "none"), "7");
    EXPECT_EQ(DataManager::loadData(HERO_LV_KEY, "none"), "none");
    EXPECT_EQ(cocos2d::UserDefault::getInstance()->getStringForKey(HERO_LV_KEY, "none"), "none");
}

TEST(Savetool, DumpsAStoreMadeByAHeadlessRunInPlainText)
{
    const std::string program = std::string(ZG_BINARY_DIR) + "/game/zephyrgap";
    if (!std::filesystem::exists(program))
        GTEST_SKIP() << "the program is not built";
    TempStore store;
    const std::string script = store.folder() + "/script.txt";
    std::ofstream(script) << "0.2 background\n0.4 foreground\n";
    const std::string command = "env XDG_DATA_HOME=" + store.folder() + " XDG_CONFIG_HOME=" + store.folder() +
                                " SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + program +
                                " --headless --seconds 0.5 --script " + script + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    TempStore dumped;
    const std::string gameStore = store.folder() + "/zephyrgap/UserDefault.sqlite";
    std::filesystem::copy_file(gameStore, dumped.file(), std::filesystem::copy_options::overwrite_existing);

    const ToolRun run = runSavetool(dumped, "dump");
    ASSERT_EQ(run.status, 0) << run.output;
    // A first launch sent to the background saves the game state: every one of
    // those keys shows its plain text.
    for (const char* line :
         {"LAST_SAVE_TIME_KEY\t1", "LAST_MOVIE_ADS_TIME_KEY\t1", "CURR_COIN_KEY\t0", "ALL_RD_TOTAL_COIN_KEY\t0",
          "CURR_RD_TOTAL_COIN_KEY\t0", "TOWER_TOTAL_COIN_KEY\t0", "ALL_RD_TOTAL_PLAY_TIME_KEY\t",
          "CURR_RD_TOTAL_PLAY_TIME_KEY\t", "TOWER_TOTAL_PLAY_TIME_KEY\t", "TOTAL_SUMMON_HERO_KEY\t0",
          "SUMMON_COOLDOWN_KEY_[4]\t", "SUMMON_ACTIVE_KEY_[4]\t"}) {
        EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
    }
    EXPECT_EQ(run.output.find("_KEY\t(not enciphered)"), std::string::npos) << run.output;
    // What the game writes, the tool takes back.
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);) {
        const std::string key = line.substr(0, line.find('\t'));
        const std::string text = line.substr(line.find('\t') + 1);
        const SaveKeyHelp* saved = saveKeyLine(key);
        if (text.rfind("(not enciphered)", 0) != 0) {
            EXPECT_TRUE(saved != nullptr && kindHolds(saved->kind, text)) << line;
        }
    }
}

}  // namespace
