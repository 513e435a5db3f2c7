// The program itself, run headless in a fresh folder: a script moves it to the
// background and back; the store and the reminder listing show what happened.
#include "state/SaveKeys.h"
#include "support/DataManager.h"
#include "support/HugeNumber.h"

#include "base/UserDefault.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class HeadlessRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        program = std::string(ZG_BINARY_DIR) + "/game/zephyrgap";
        if (!fs::exists(program))
            GTEST_SKIP() << "the program is not built";
        folder = fs::temp_directory_path() / ("zg_headless_" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "zephyrgap");
        store = (folder / "zephyrgap" / "UserDefault.sqlite").string();
    }
    void TearDown() override
    {
        cocos2d::UserDefault::setFilePath("");
        fs::remove_all(folder);
    }

    // Runs the program with the folder as its data and config home; its output.
    std::string run(const std::string& arguments, int& status)
    {
        cocos2d::UserDefault::destroyInstance(); // the program has the store to itself
        const std::string command = "env XDG_DATA_HOME=" + folder.string() + " XDG_CONFIG_HOME=" + folder.string()
            + " SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy LC_ALL=C " + program + " " + arguments + " 2>/dev/null";
        std::string output;
        FILE* pipe = popen(command.c_str(), "r");
        std::array<char, 4096> buffer;
        std::size_t got = 0;
        while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
            output.append(buffer.data(), got);
        status = pclose(pipe);
        return output;
    }

    std::string runScript(const std::string& script)
    {
        const std::string path = (folder / "script.txt").string();
        std::ofstream(path) << script;
        int status = 0;
        const std::string output = run("--headless --script " + path, status);
        EXPECT_EQ(status, 0) << output;
        return output;
    }

    void openStore() { cocos2d::UserDefault::setFilePath(store); }

    std::string program;
    fs::path folder;
    std::string store;
};

TEST_F(HeadlessRun, BackgroundSavesAndSchedulesTheDailyReminder)
{
    runScript("0.2 background\n0.4 foreground\n");

    openStore();
    EXPECT_NE(DataManager::loadData(LAST_SAVE_TIME_KEY, ""), "");
    EXPECT_EQ(DataManager::loadData(CURR_COIN_KEY, ""), "0");

    int status = 0;
    const std::string listing = run("--list-reminders", status);
    EXPECT_EQ(status, 0);
    const std::regex oneDailyReminder(
        " \\d{4}-\\d{2}-\\d{2} 21:00:00 Asia/Tokyo \n (帮Zephyrgap吧。|勇者「快点改名吧。」) \n");
    EXPECT_TRUE(std::regex_match(listing, oneDailyReminder)) << listing;
}

TEST_F(HeadlessRun, TimeAwayPaysOnlyOnceOpeningAndTutorialAreDone)
{
    const std::string script = "0.2 background\n0.3 clock +7200\n0.4 foreground\n";
    runScript(script);
    openStore();
    EXPECT_FALSE(HugeNumber(DataManager::loadData(OFFLINE_COIN_KEY, "0")) > 0L) << "opening not seen yet";

    DataManager::saveData(OP_FINISHED_KEY, true);
    DataManager::saveData(TU_FINISHED_KEY, true);
    runScript(script);
    openStore();
    EXPECT_TRUE(HugeNumber(DataManager::loadData(OFFLINE_COIN_KEY, "0")) > 0L);
}

} // namespace
