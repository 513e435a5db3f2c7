// The program itself, run headless in a fresh folder: a script moves it to the
// background and back; the store and the reminder listing show what happened.
#include "game/support/HugeNumber.h"
#include "tests/support/ProgramRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class HeadlessRun : public zgtest::ProgramTest
{
protected:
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

// A kill in the middle of a write leaves the new file beside the old one; the
// next launch removes it when its writer is gone, and nothing else.
TEST_F(HeadlessRun, ALaunchRemovesWhatAKilledWriteLeft)
{
    long gone = 4194304;  // process ids stay below the system's limit
    std::ifstream("/proc/sys/kernel/pid_max") >> gone;
    const fs::path data = folder / "zephyrgap";
    fs::create_directories(data / "outbox");
    const std::string leftover = "reminders.json.tmp-" + std::to_string(gone) + "-0";
    const std::string running = "rating.json.tmp-" + std::to_string(::getpid()) + "-0";
    for (const fs::path& file :
         {data / leftover, data / "outbox" / (leftover + "1"), data / running, data / "notes.tmp-1-x"})
        std::ofstream(file) << "{\"half\": ";

    const std::string output = runScript("0.2 background\n");

    EXPECT_FALSE(fs::exists(data / leftover)) << output;
    EXPECT_FALSE(fs::exists(data / "outbox" / (leftover + "1"))) << output;
    EXPECT_TRUE(fs::exists(data / running)) << "its writer still runs";
    EXPECT_TRUE(fs::exists(data / "notes.tmp-1-x")) << "not a name the game gives";
}

// A first launch of a single frame: its use counted, and no file it has nothing to put in.
TEST_F(HeadlessRun, AOneFrameFirstLaunchCountsItsUseAndMakesNoEmptyFiles)
{
    int status = 0;
    const std::string output = run(program, "--headless --frames 1", status, true);
    EXPECT_EQ(status, 0) << output;
    const fs::path data = folder / "zephyrgap";
    std::string counters;
    std::getline(std::ifstream((data / "rating.json").string()), counters, '\0');
    EXPECT_NE(counters.find("\"uses\": 1"), std::string::npos) << counters;
    EXPECT_FALSE(fs::exists(data / "reminders.json")) << "no reminder, no badge";
    EXPECT_FALSE(fs::exists(data / "gamecenter.sqlite")) << "nothing reported to the game service";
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
    const std::string output =
        run(program, "--headless --seconds 1.5 --set game-center=fail --script " + path, status, true);
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("[zephyrgap:GameCenter] login error:"), std::string::npos) << output;
    EXPECT_TRUE(std::regex_match(stored("LAST_SAVE_TIME_KEY"), std::regex("\\d{10,}"))) << "saved on the way out";
}

TEST_F(HeadlessRun, ALaunchWithoutAServerLogsNoPageItNeverAskedFor)
{
    int status = 0;
    const std::string output = run(program, "--headless --seconds 1", status, true);
    EXPECT_EQ(status, 0) << output;
    EXPECT_EQ(output.find("did not load"), std::string::npos) << output;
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
        EXPECT_NE(output.find(std::string("the question \"") +
                              (language == std::string("ja") ? "Zephyrgapを評価" : "Rate Zephyrgap")),
                  std::string::npos)
            << language << "\n"
            << output;
    }
}

}  // namespace
