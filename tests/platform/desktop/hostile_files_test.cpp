// The program run headless over a data or config folder where another program
// or a careless hand left something other than the files the game keeps: a
// lock on the store at launch, links, FIFOs and devices at the paths the game
// opens. The game plays on, says what it refused in one line, touches nothing
// a link points at, and saves what it can once it can.
#include "tests/platform/desktop/BackgroundRun.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;
using zgtest::BackgroundRun;

class HostileFiles : public BackgroundRun
{
public:
    fs::path dataFile(const char* name) const { return folder / "zephyrgap" / name; }
    // XDG_CONFIG_HOME is the test's folder too.
    fs::path settingsFile() const { return folder / "zephyrgap" / "config"; }
    fs::path theirFile() const { return folder / "their-notes.txt"; }
    fs::path screenshot() const { return folder / "shot.png"; }

    void writeTheirFile() const
    {
        std::ofstream(theirFile()) << "their own words";
        chmod(theirFile().c_str(), 0664);
    }

    void expectTheirFileAsItWas() const
    {
        struct stat status {};
        ASSERT_EQ(stat(theirFile().c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0664u);
        EXPECT_EQ(contentOf(theirFile()), "their own words");
    }
};

// Rows: what is put at which path before a short headless run, the line the
// run must write about it, and what must stay as it was.
struct HostilePath {
    const char* name;
    void (*plant)(const HostileFiles& test);
    const char* said;
    // Whether the run writes a screenshot: a refused one fails the run.
    bool screenshot;
};

void PrintTo(const HostilePath& row, std::ostream* out)
{
    *out << row.name;
}

class HostilePaths : public HostileFiles, public ::testing::WithParamInterface<HostilePath>
{};

void fifoAt(const fs::path& path)
{
    fs::remove(path);
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
}

void linkToTheirs(const HostileFiles& test, const fs::path& path)
{
    test.writeTheirFile();
    fs::remove(path);
    fs::create_symlink(test.theirFile(), path);
}

const HostilePath hostilePaths[] = {
    {"FifoAtTheStore", [](const HostileFiles& t) { fifoAt(t.dataFile("UserDefault.sqlite")); }, "it is a FIFO", false},
    {"LinkAtTheStore", [](const HostileFiles& t) { linkToTheirs(t, t.dataFile("UserDefault.sqlite")); },
     "it is a symbolic link", false},
    {"LinkAtTheStoreJournal", [](const HostileFiles& t) { linkToTheirs(t, t.dataFile("UserDefault.sqlite-wal")); },
     "its journal -wal is a symbolic link", false},
    {"FifoAtTheSettings", [](const HostileFiles& t) { fifoAt(t.settingsFile()); }, "it is a FIFO", false},
    {"SettingsLinkedToDevZero", [](const HostileFiles& t) { fs::create_symlink("/dev/zero", t.settingsFile()); },
     "it is a symbolic link", false},
    {"SettingsLinkedToTheirs", [](const HostileFiles& t) { linkToTheirs(t, t.settingsFile()); },
     "it is a symbolic link", false},
    {"HugeSettings", [](const HostileFiles& t) { std::ofstream(t.settingsFile()) << std::string(1 << 20, '#'); },
     "more than 65536 bytes", false},
    {"FifoAtTheRatingCounters", [](const HostileFiles& t) { fifoAt(t.dataFile("rating.json")); }, "it is a FIFO",
     false},
    {"LinkAtTheRatingCounters", [](const HostileFiles& t) { linkToTheirs(t, t.dataFile("rating.json")); },
     "it is a symbolic link", false},
    {"FifoAtTheReminders", [](const HostileFiles& t) { fifoAt(t.dataFile("reminders.json")); }, "it is a FIFO", false},
    {"LinkAtTheReminders", [](const HostileFiles& t) { linkToTheirs(t, t.dataFile("reminders.json")); },
     "it is a symbolic link", false},
    {"FifoAtTheScreenshot", [](const HostileFiles& t) { fifoAt(t.screenshot()); }, "it is a FIFO", true},
    {"LinkAtTheScreenshot", [](const HostileFiles& t) { linkToTheirs(t, t.screenshot()); }, "it is a symbolic link",
     true},
};

TEST_P(HostilePaths, AreRefusedInOneLineWithoutAHangAndWithoutTouchingWhatALinkReaches)
{
    const HostilePath& row = GetParam();
    row.plant(*this);
    std::vector<std::string> arguments{"--headless", "--frames", "30"};
    if (row.screenshot)
        arguments.insert(arguments.end(), {"--screenshot", screenshot().string()});
    const std::string errors = (folder / "errors.txt").string();
    const pid_t run = start(arguments, errors);
    EXPECT_EQ(waitFor(run, std::chrono::seconds(60)), row.screenshot ? 1 : 0) << contentOf(errors);
    EXPECT_NE(contentOf(errors).find(row.said), std::string::npos) << contentOf(errors);
    if (fs::exists(theirFile()))
        expectTheirFileAsItWas();
}

INSTANTIATE_TEST_SUITE_P(Paths, HostilePaths, ::testing::ValuesIn(hostilePaths),
                         [](const ::testing::TestParamInfo<HostilePath>& info) {
                             return std::string(info.param.name);
                         });

// Another program holds the store for the first five seconds of the launch,
// past every retry of the open: the values of the session reach the store once
// it lets go.
TEST_F(HostileFiles, AStoreLockedAtLaunchIsWrittenOnceTheLockGoes)
{
    const std::string store = dataFile("UserDefault.sqlite").string();
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(store.c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder,
                           "CREATE TABLE data(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);"
                           "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;"
                           "INSERT INTO data VALUES('HOLDER', 'mine')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    const auto launched = std::chrono::steady_clock::now();
    const std::string errors = (folder / "errors.txt").string();
    const pid_t run = start({"--headless", "--seconds", "100000"}, errors);
    EXPECT_TRUE(eventually([&] { return contentOf(errors).find("progress cannot be saved") != std::string::npos; }))
        << contentOf(errors);
    std::this_thread::sleep_until(launched + std::chrono::seconds(5));
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    // The closing path saves: the store takes it now.
    kill(run, SIGTERM);
    EXPECT_EQ(waitFor(run, std::chrono::seconds(30)), 0) << contentOf(errors);
    EXPECT_NE(contentOf(errors).find("progress is saved again"), std::string::npos) << contentOf(errors);

    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open_v2(store.c_str(), &reader, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* count = nullptr;
    sqlite3_prepare_v2(reader, "SELECT count(*) FROM data", -1, &count, nullptr);
    ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
    EXPECT_GT(sqlite3_column_int(count, 0), 10) << "the session's values were not saved";
    sqlite3_finalize(count);
    sqlite3_close(reader);
}

// The disk fills while the screenshot is written (the run may grow no file
// past 64 KB, and is told so rather than killed): the command fails with a
// message, and the picture that was there is still whole.
TEST_F(HostileFiles, AScreenshotThatCannotBeWrittenFailsTheRunAndKeepsTheOldPicture)
{
    const std::string older(20000, 'p');
    std::ofstream(screenshot()) << older;
    const std::string errors = (folder / "errors.txt").string();
    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    const rlimit small{64 * 1024, unlimited.rlim_max};
    const auto quiet = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const pid_t run = start({"--headless", "--frames", "30", "--screenshot", screenshot().string()}, errors);
    setrlimit(RLIMIT_FSIZE, &unlimited);
    signal(SIGXFSZ, quiet);
    EXPECT_EQ(waitFor(run, std::chrono::seconds(60)), 1) << contentOf(errors);
    EXPECT_NE(contentOf(errors).find("cannot write"), std::string::npos) << contentOf(errors);
    EXPECT_TRUE(contentOf(screenshot()) == older) << "the older picture was written over";
}

}  // namespace
