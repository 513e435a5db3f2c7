// The program run headless in the background: SIGTERM, SIGINT and SIGHUP end
// it through the same path as closing the window (save, daily reminder), SIGUSR1
// and SIGUSR2 move it to the background and back as minimising and restoring
// the window do, and a second copy on the same saved game refuses to start.
#include "tests/platform/desktop/BackgroundRun.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using zgtest::BackgroundRun;

struct QuitSignal {
    const char* name;
    int number;
};

void PrintTo(const QuitSignal& signal, std::ostream* out)
{
    *out << signal.name;
}

class QuitSignals : public BackgroundRun, public ::testing::WithParamInterface<QuitSignal>
{};

TEST_P(QuitSignals, EndAHeadlessRunThroughTheClosingPath)
{
    const std::string errors = (folder / "errors.txt").string();
    const pid_t run = start({"--headless", "--seconds", "100000"}, errors);
    waitForLaunch(errors);
    kill(run, GetParam().number);
    EXPECT_EQ(waitFor(run, std::chrono::seconds(30)), 0);
    EXPECT_NE(contentOf(errors).find("saving before exit"), std::string::npos) << contentOf(errors);
    // The background path scheduled the daily reminder on its way out.
    EXPECT_NE(reminders().find("21:00:00 Asia/Tokyo"), std::string::npos) << reminders();
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitSignals,
                         ::testing::Values(QuitSignal{"SIGTERM", SIGTERM}, QuitSignal{"SIGINT", SIGINT},
                                           QuitSignal{"SIGHUP", SIGHUP}),
                         [](const ::testing::TestParamInfo<QuitSignal>& info) { return std::string(info.param.name); });

TEST_F(BackgroundRun, SIGUSR1AndSIGUSR2MoveAHeadlessRunToTheBackgroundAndBack)
{
    const std::string errors = (folder / "errors.txt").string();
    const pid_t run = start({"--headless", "--seconds", "100000"}, errors);
    waitForLaunch(errors);
    // The background path schedules the daily reminder ...
    kill(run, SIGUSR1);
    EXPECT_TRUE(eventually([this] { return reminders().find("21:00:00 Asia/Tokyo") != std::string::npos; }))
        << contentOf(errors);
    // ... and the way back counts a use of the game, as the launch did.
    kill(run, SIGUSR2);
    const std::filesystem::path counters = folder / "zephyrgap" / "rating.json";
    EXPECT_TRUE(eventually([&counters] { return contentOf(counters).find("\"uses\": 2") != std::string::npos; }))
        << contentOf(counters);
    kill(run, SIGTERM);
    EXPECT_EQ(waitFor(run, std::chrono::seconds(30)), 0);
    EXPECT_NE(contentOf(errors).find("background by signal"), std::string::npos) << contentOf(errors);
    EXPECT_NE(contentOf(errors).find("foreground by signal"), std::string::npos) << contentOf(errors);
}

// A second copy on the saved game of a running one: on the same data folder,
// or on another folder whose store is the same file under another name.
struct SecondCopy {
    const char* name;
    bool throughAnotherFolder;
};

void PrintTo(const SecondCopy& row, std::ostream* out)
{
    *out << row.name;
}

class SecondCopies : public BackgroundRun, public ::testing::WithParamInterface<SecondCopy>
{};

TEST_P(SecondCopies, SayItAndExit)
{
    const std::string firstErrors = (folder / "first.txt").string();
    const pid_t first = start({"--headless", "--seconds", "100000"}, firstErrors);
    waitForLaunch(firstErrors);
    std::vector<std::string> environment;
    if (GetParam().throughAnotherFolder) {
        const fs::path other = folder / "other";
        fs::create_directories(other / "zephyrgap");
        fs::create_hard_link(folder / "zephyrgap" / "UserDefault.sqlite", other / "zephyrgap" / "UserDefault.sqlite");
        environment.push_back("XDG_DATA_HOME=" + other.string());
    }
    const std::string secondErrors = (folder / "second.txt").string();
    const pid_t second = start({"--headless", "--seconds", "1"}, secondErrors, environment);
    EXPECT_EQ(waitFor(second, std::chrono::seconds(30)), 3);
    EXPECT_NE(contentOf(secondErrors).find("another copy of the game is running"), std::string::npos)
        << contentOf(secondErrors);
    kill(first, SIGTERM);
    EXPECT_EQ(waitFor(first, std::chrono::seconds(30)), 0);
}

INSTANTIATE_TEST_SUITE_P(Copies, SecondCopies,
                         ::testing::Values(SecondCopy{"OnTheSameDataFolder", false},
                                           SecondCopy{"OnAnotherNameOfTheSameStore", true}),
                         [](const ::testing::TestParamInfo<SecondCopy>& info) { return std::string(info.param.name); });

}  // namespace
