// A program the game starts can be stopped as any other, inherits nothing of
// the game's but its standard descriptors, and never holds the game, even
// when it would wait for ever.
#include "platform/desktop/ChildProgram.h"
#include "tests/support/AppFixture.h"

#include "engine/SimpleAudioEngine.h"
#include "engine/base/UserDefault.h"
#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <pthread.h>
#include <set>
#include <sys/wait.h>
#include <thread>

namespace {

namespace fs = std::filesystem;

// The game blocks the shell's signals on every thread but its signal thread;
// a child started from such a thread must not inherit that mask (asked of
// grep itself: a shell would clear the mask it was given).
TEST(ChildProgram, StartsWithNoSignalBlockedWhateverTheGameBlocks)
{
    sigset_t shellSignals, before;
    sigemptyset(&shellSignals);
    sigaddset(&shellSignals, SIGTERM);
    sigaddset(&shellSignals, SIGINT);
    sigaddset(&shellSignals, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &shellSignals, &before);
    const int status = runChildProgram({"grep", "-Eq", "^SigBlk:[[:space:]]*0+$", "/proc/self/status"});
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    EXPECT_EQ(status, 0) << "the child started with signals blocked";
}

TEST(ChildProgram, OneThatWouldWaitForEverIsStopped)
{
    EXPECT_EQ(runChildProgram({"sleep", "600"}), -1);
}

TEST(ChildProgram, AnswersTheExitStatusOrMinusOneWhenNothingStarts)
{
    EXPECT_EQ(runChildProgram({"sh", "-c", "exit 7"}), 7);
    EXPECT_EQ(runChildProgram({"no-such-program-zephyrgap"}), -1);
    EXPECT_EQ(runChildProgram({}), -1);
}

std::string contentOf(const fs::path& file)
{
    std::ifstream in(file);
    std::string text;
    std::getline(in, text);
    return text;
}

// What the game holds open while it plays: its store, the music it streams,
// and a log a library opened as most do, without close-on-exec.
class GameHoldingFiles : public ::testing::Test
{
protected:
    GameHoldingFiles()
    {
        cocos2d::UserDefault::getInstance()->setIntegerForKey("CHILD_PROGRAM_TEST", 1);
        cocos2d::FileUtils::getInstance()->setSearchPaths({"hd"});
        CocosDenshion::SimpleAudioEngine::getInstance()->playBackgroundMusic("sounds/258-56.mp3", true);
        log = std::fopen((folder.path() + "/library.log").c_str(), "a");
    }
    ~GameHoldingFiles() override
    {
        std::fclose(log);
        CocosDenshion::SimpleAudioEngine::end();
    }

    // The descriptors the game holds open, by what they name.
    static std::vector<std::string> heldFiles()
    {
        std::vector<std::string> held;
        for (const fs::directory_entry& entry : fs::directory_iterator("/proc/self/fd")) {
            std::error_code error;
            held.push_back(fs::read_symlink(entry.path(), error).string());
        }
        return held;
    }

    zgtest::TempGameFolder folder;
    FILE* log = nullptr;
};

TEST_F(GameHoldingFiles, AStartedProgramSeesItsStandardDescriptorsAlone)
{
    const std::vector<std::string> held = heldFiles();
    const auto holds = [&held](const std::string& end) {
        return std::any_of(held.begin(), held.end(), [&end](const std::string& file) {
            return file.size() >= end.size() && file.compare(file.size() - end.size(), end.size(), end) == 0;
        });
    };
    ASSERT_TRUE(holds("UserDefault.sqlite") && holds("258-56.mp3") && holds("library.log"))
        << "the test needs the game holding its store, a sound and a log";

    const pid_t child = startChildProgram({"sleep", "600"});
    ASSERT_GT(child, 0);
    // Listed once it runs as itself, not while it is still a copy of the game.
    const fs::path process = "/proc/" + std::to_string(child);
    while (contentOf(process / "comm") != "sleep")
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::set<std::string> inherited;
    for (const fs::directory_entry& entry : fs::directory_iterator(process / "fd"))
        inherited.insert(entry.path().filename().string());
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_EQ(inherited, (std::set<std::string>{"0", "1", "2"}));
}

// The music the mixer streams is the game's own opening: close-on-exec,
// whoever starts a program.
TEST_F(GameHoldingFiles, TheMusicStreamedIsClosedOnExec)
{
    std::size_t music = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        const std::string file = fs::read_symlink(entry.path(), error).string();
        if (file.size() < 10 || file.compare(file.size() - 10, 10, "258-56.mp3") != 0)
            continue;
        ++music;
        const int descriptor = std::stoi(entry.path().filename().string());
        EXPECT_TRUE(fcntl(descriptor, F_GETFD) & FD_CLOEXEC) << file;
    }
    EXPECT_EQ(music, 1u);
}

// The programs' jobs run one after another on their own thread: the caller
// goes on while one waits, and the next starts when it has ended.
TEST(ChildPrograms, RunInTheirOrderWhileTheCallerGoesOn)
{
    const fs::path gate = fs::temp_directory_path() / ("zg_child_gate_" + std::to_string(getpid()));
    fs::remove(gate);
    std::vector<int> statuses;
    runChildProgramsLater([&statuses, &gate] {
        statuses.push_back(
            runChildProgram({"sh", "-c", "while [ ! -e \"$1\" ]; do sleep 0.01; done; exit 3", "sh", gate.string()}));
    });
    runChildProgramsLater([&statuses] { statuses.push_back(runChildProgram({"sh", "-c", "exit 4"})); });
    // Back here while the first waits for the gate only this test opens.
    std::ofstream(gate.string()).put('\n');
    waitForChildPrograms();
    fs::remove(gate);
    EXPECT_EQ(statuses, (std::vector<int>{3, 4}));
}

TEST(ChildPrograms, TheEndStopsAProgramThatHangsAndDropsTheJobsLeft)
{
    int hanging = 0;
    bool later = false;
    runChildProgramsLater([&hanging] { hanging = runChildProgram({"sleep", "600"}); });
    runChildProgramsLater([&later] { later = true; });
    endChildPrograms();
    EXPECT_EQ(hanging, -1);
    EXPECT_FALSE(later);
    // A job handed over after the end runs again.
    runChildProgramsLater([&later] { later = true; });
    waitForChildPrograms();
    EXPECT_TRUE(later);
}

}  // namespace
