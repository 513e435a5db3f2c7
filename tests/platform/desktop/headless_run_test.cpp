// The program itself, run headless in a fresh folder: a script moves it to the
// background and back; the store and the reminder listing show what happened.
#include "game/support/HugeNumber.h"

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
        savetool = std::string(ZG_BINARY_DIR) + "/tools/savetool/savetool";
        if (!fs::exists(program) || !fs::exists(savetool))
            GTEST_SKIP() << "the program or the save tool is not built";
        folder = fs::temp_directory_path() / ("zg_headless_" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "zephyrgap");
        storeFile = (folder / "zephyrgap" / "UserDefault.sqlite").string();
    }
    void TearDown() override { fs::remove_all(folder); }

    // Runs a command with the folder as its data and config home; its output (with the log when asked).
    std::string run(const std::string& command, const std::string& arguments, int& status, bool withLog = false)
    {
        const std::string line = "env XDG_DATA_HOME=" + folder.string() + " XDG_CONFIG_HOME=" + folder.string()
            + " SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy LC_ALL=C " + command + " " + arguments
            + (withLog ? " 2>&1" : " 2>/dev/null");
        std::string output;
        FILE* pipe = popen(line.c_str(), "r");
        std::array<char, 4096> buffer;
        std::size_t got = 0;
        while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
            output.append(buffer.data(), got);
        status = pclose(pipe);
        return output;
    }

    // Every script here is over by 0.4 s.
    std::string runScript(const std::string& script)
    {
        const std::string path = (folder / "script.txt").string();
        std::ofstream(path) << script;
        int status = 0;
        const std::string output = run(program, "--headless --seconds 0.5 --script " + path, status);
        EXPECT_EQ(status, 0) << output;
        return output;
    }

    // A value of the store as the save tool reads it, without the line end.
    std::string stored(const std::string& key)
    {
        int status = 0;
        std::string value = run(savetool, "--store " + storeFile + " get " + key, status);
        if (!value.empty() && value.back() == '\n')
            value.pop_back();
        return value;
    }

    void store(const std::string& key, const std::string& value)
    {
        int status = 0;
        run(savetool, "--store " + storeFile + " set " + key + " " + value, status);
        ASSERT_EQ(status, 0);
    }

    std::string program;
    std::string savetool;
    fs::path folder;
    std::string storeFile;
};

TEST_F(HeadlessRun, BackgroundSavesAndSchedulesTheDailyReminder)
{
    runScript("0.2 background\n0.4 foreground\n");

    // The save on the way out: the time and the coins.
    EXPECT_TRUE(std::regex_match(stored("LAST_SAVE_TIME_KEY"), std::regex("\\d{10,}")));
    EXPECT_EQ(stored("CURR_COIN_KEY"), "0");

    int status = 0;
    const std::string listing = run(program, "--list-reminders", status);
    EXPECT_EQ(status, 0);
    const std::regex oneDailyReminder(
        " \\d{4}-\\d{2}-\\d{2} 21:00:00 Asia/Tokyo \n (帮Zephyrgap吧。|勇者「快点改名吧。」) \n");
    EXPECT_TRUE(std::regex_match(listing, oneDailyReminder)) << listing;
}

TEST_F(HeadlessRun, TimeAwayPaysOnlyOnceOpeningAndTutorialAreDone)
{
    const std::string script = "0.2 background\n0.3 clock +7200\n0.4 foreground\n";
    runScript(script);
    EXPECT_FALSE(HugeNumber(stored("OFFLINE_COIN_KEY")) > 0L) << "opening not seen yet";

    store("OP_FINISHED_KEY", "1");
    store("TU_FINISHED_KEY", "1");
    runScript(script);
    EXPECT_TRUE(HugeNumber(stored("OFFLINE_COIN_KEY")) > 0L) << stored("OFFLINE_COIN_KEY");
}

TEST_F(HeadlessRun, AGameServiceThatFailsToSignInIsLoggedAndTheGamePlaysOn)
{
    const std::string path = (folder / "script.txt").string();
    std::ofstream(path) << "0.5 tap 320 480\n1 background\n";
    int status = 0;
    const std::string output = run(program, "--headless --seconds 1.5 --set game-center=fail --script " + path, status, true);
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("[zephyrgap:GameCenter] login error:"), std::string::npos) << output;
    EXPECT_TRUE(std::regex_match(stored("LAST_SAVE_TIME_KEY"), std::regex("\\d{10,}"))) << "saved on the way out";
}

TEST_F(HeadlessRun, ARatingPromptDueAtLaunchAsksInTheGamesLanguage)
{
    for (const char* language : {"en", "ja"}) {
        std::ofstream((folder / "zephyrgap" / "rating.json").string()) << R"({"firstUse": 1000, "uses": 20})";
        int status = 0;
        const std::string output =
            run(program, std::string("--headless --seconds 0.3 --language ") + language, status, true);
        EXPECT_EQ(status, 0) << output;
        EXPECT_EQ(output.find("RATE_TITLE"), std::string::npos) << language << ": the key, not its text\n" << output;
        EXPECT_NE(output.find(std::string("the question \"") + (language == std::string("ja") ? "Zephyrgapを評価"
                                                                                                : "Rate Zephyrgap")),
                  std::string::npos)
            << language << "\n"
            << output;
    }
}

} // namespace
