// The saved game under the running program, played at a player's pace: another
// program takes the store's file away three seconds in (or puts a link or a
// FIFO in its place, or touches it), and the save tool is run while the game
// holds the store.
#include "game/support/HugeNumber.h"
#include "tests/platform/desktop/BackgroundRun.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

const char freshStoreLine[] = "every value is written to a fresh store";

struct FileTakenAway {
    const char* name;
    void (*fault)(const fs::path& store);
    // A file is kept beside the fresh store under the damaged-file name.
    bool keptAside;
    // The line logged once.
    const char* line = freshStoreLine;
};

void PrintTo(const FileTakenAway& row, std::ostream* out)
{
    *out << row.name;
}

void emptied(const fs::path& store)
{
    fs::resize_file(store, 0);
}

void deletedWithItsJournal(const fs::path& store)
{
    for (const char* suffix : {"", "-wal", "-shm"})
        fs::remove(store.string() + suffix);
}

// Their own file, outside the data folder.
fs::path theirFile(const fs::path& store)
{
    return store.parent_path().parent_path() / "their-notes.txt";
}

// Neither followed nor opened: renamed aside as it is.
void replacedByALink(const fs::path& store)
{
    std::ofstream(theirFile(store)) << "their own words";
    fs::remove(store);
    fs::create_symlink(theirFile(store), store);
}

// The store stays; its journal's path is renamed aside as it is.
void journalReplacedByALink(const fs::path& store)
{
    replacedByALink(store.string() + "-wal");
}

void replacedByAFifo(const fs::path& store)
{
    fs::remove(store);
    mkfifo(store.c_str(), 0600);
}

// With the store in it: the game makes the folder again for its fresh store.
// A file the game writes meanwhile may keep it, as it would from rm -rf.
void wholeFolderDeleted(const fs::path& store)
{
    std::error_code racedByTheGame;
    fs::remove_all(store.parent_path(), racedByTheGame);
}

void replacedByAnotherStore(const fs::path& store)
{
    const fs::path theirs = store.parent_path() / "theirs.sqlite";
    sqlite3* db = nullptr;
    sqlite3_open(theirs.c_str(), &db);
    sqlite3_exec(db,
                 "CREATE TABLE data(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);"
                 "INSERT INTO data VALUES('HERO_LV_KEY', 'theirs')",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    fs::rename(theirs, store);
}

class StoreDuringPlay : public zgtest::BackgroundRun
{
protected:
    fs::path storeFile() const { return folder / "zephyrgap" / "UserDefault.sqlite"; }

    // The save tool on the game's store; its output with its messages.
    std::string savetool(const std::string& arguments, int& status) const
    {
        std::string line;
        for (const std::string& entry : environment())
            line += entry + " ";
        line = "env " + line + ZG_BINARY_DIR + "/tools/savetool/savetool " + arguments + " 2>&1";
        std::string output;
        FILE* pipe = popen(line.c_str(), "r");
        char buffer[4096];
        std::size_t got = 0;
        while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            output.append(buffer, got);
        status = pclose(pipe);
        return output;
    }

    // Files beside the store kept under the damaged-file name.
    int keptAside() const
    {
        int kept = 0;
        for (const auto& entry : fs::directory_iterator(folder / "zephyrgap"))
            kept += entry.path().filename().string().rfind("UserDefault.sqlite.damaged-", 0) == 0 ? 1 : 0;
        return kept;
    }

    std::string stored(const std::string& key) const
    {
        int status = 0;
        std::string value = savetool("get " + key, status);
        if (!value.empty() && value.back() == '\n')
            value.pop_back();
        return value;
    }

    // Past the tutorial, with a hero of level 12 and 5,000 coins; eight seconds
    // at a player's pace (a wait for a condition that never comes), then taps
    // on the first floor that summon heroes, who climb and earn.
    pid_t startPlay(const std::string& errors)
    {
        for (const auto& [key, value] : {std::pair<const char*, const char*>{"OP_FINISHED_KEY", "1"},
                                         {"TU_FINISHED_KEY", "1"},
                                         {"TU_INDEX_KEY", "10"},
                                         {"HERO_LV_KEY", "12"},
                                         {"CURR_COIN_KEY", "5000"}})
            store(key, value);
        const std::string script = (folder / "script.txt").string();
        std::ofstream(script) << "0 wait-until roulette-stopped 8\n"
                                 "1 tap 320 480\n1.5 tap 320 480\n2 tap 320 480\n3 tap 320 480\n4 tap 320 480\n";
        const pid_t run = start({"--headless", "--seconds", "16", "--script", script}, errors);
        waitForLaunch(errors);
        return run;
    }
};

class StoreTakenAwayDuringPlay : public StoreDuringPlay, public testing::WithParamInterface<FileTakenAway>
{};

TEST_P(StoreTakenAwayDuringPlay, TheNextLaunchFindsTheProgressOfTheEndOfTheRun)
{
    const std::string errors = (folder / "errors.txt").string();
    const pid_t run = startPlay(errors);
    std::this_thread::sleep_for(std::chrono::seconds(3));
    GetParam().fault(storeFile());
    const char* line = GetParam().line;
    EXPECT_TRUE(eventually([&] { return contentOf(errors).find(line) != std::string::npos; })) << contentOf(errors);
    // The fresh file is the game's as the old one was: read, but not written, by the tool.
    int status = 0;
    EXPECT_NE(savetool("set HERO_LV_KEY 99", status).find("the game is running"), std::string::npos);
    EXPECT_NE(status, 0);
    EXPECT_EQ(stored("HERO_LV_KEY"), "12");
    ASSERT_EQ(waitFor(run, std::chrono::seconds(120)), 0) << contentOf(errors);

    const std::string log = contentOf(errors);
    EXPECT_EQ(log.find(line), log.rfind(line)) << "one line:\n" << log;
    EXPECT_EQ(log.find("checkpoint"), std::string::npos) << log;
    // The next launch reads the store as the run left it: the hero, the coins
    // held before the fault and those the taps earned after it, the floors climbed.
    EXPECT_EQ(stored("HERO_LV_KEY"), "12");
    EXPECT_TRUE(HugeNumber(stored("CURR_COIN_KEY")) > HugeNumber(5000L)) << stored("CURR_COIN_KEY");
    EXPECT_GT(std::atoi(stored("CURR_TOP_FLOOR_KEY").c_str()), 1);
    EXPECT_EQ(keptAside(), GetParam().keptAside ? 1 : 0);
    // A link's target is never written through.
    if (fs::exists(theirFile(storeFile()))) {
        EXPECT_EQ(contentOf(theirFile(storeFile())), "their own words");
    }
}

const FileTakenAway takenAwayRows[] = {
    {"Emptied", emptied, false},
    {"DeletedWithItsJournal", deletedWithItsJournal, false},
    {"TheWholeFolderDeleted", wholeFolderDeleted, false},
    {"ReplacedByAnotherStore", replacedByAnotherStore, true},
    {"ReplacedByALinkToAFileElsewhere", replacedByALink, true},
    {"ReplacedByAFifo", replacedByAFifo, true},
    {"JournalReplacedByALinkToAFileElsewhere", journalReplacedByALink, false,
     "every value is written to the store again"},
};

INSTANTIATE_TEST_SUITE_P(Faults, StoreTakenAwayDuringPlay, testing::ValuesIn(takenAwayRows),
                         [](const testing::TestParamInfo<FileTakenAway>& info) {
                             return std::string(info.param.name);
                         });

// A touch changes the store's time and nothing in it: touched twenty times
// across the run's saves, the store is still the game's.
TEST_F(StoreDuringPlay, TouchesOfTheStoreSetNothingAside)
{
    const std::string errors = (folder / "errors.txt").string();
    const pid_t run = startPlay(errors);
    for (int touch = 0; touch < 20; ++touch) {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        ASSERT_EQ(utimensat(AT_FDCWD, storeFile().c_str(), nullptr, 0), 0);
    }
    ASSERT_EQ(waitFor(run, std::chrono::seconds(120)), 0) << contentOf(errors);

    EXPECT_EQ(contentOf(errors).find("UserDefault: store"), std::string::npos) << contentOf(errors);
    EXPECT_EQ(keptAside(), 0);
    EXPECT_EQ(stored("HERO_LV_KEY"), "12");
    EXPECT_TRUE(HugeNumber(stored("CURR_COIN_KEY")) > HugeNumber(5000L)) << stored("CURR_COIN_KEY");
    EXPECT_GT(std::atoi(stored("CURR_TOP_FLOOR_KEY").c_str()), 1);
}

// A value set while the game runs would be overwritten by the game's next
// save: the tool refuses and says why. Reading is harmless: the tool takes
// no claim on the store for it.
TEST_F(StoreDuringPlay, TheSaveToolReadsButDoesNotWriteWhileTheGameRuns)
{
    store("HERO_LV_KEY", "12");
    int status = 0;
    EXPECT_EQ(stored("HERO_LV_KEY"), "12");
    const std::string errors = (folder / "errors.txt").string();
    const pid_t run = start({"--headless", "--seconds", "100000"}, errors);
    waitForLaunch(errors);

    const std::string refused = savetool("set HERO_LV_KEY 99", status);
    EXPECT_NE(status, 0) << refused;
    EXPECT_NE(refused.find("HERO_LV_KEY was not stored: the game is running"), std::string::npos) << refused;
    EXPECT_EQ(stored("HERO_LV_KEY"), "12");
    kill(run, SIGTERM);
    EXPECT_EQ(waitFor(run, std::chrono::seconds(30)), 0) << contentOf(errors);

    const std::string taken = savetool("set HERO_LV_KEY 99", status);
    EXPECT_EQ(status, 0) << taken;
    EXPECT_EQ(stored("HERO_LV_KEY"), "99");
}

class SaveToolBesideTheGame : public StoreDuringPlay, public testing::WithParamInterface<FileTakenAway>
{
protected:
    // The tool sets a value while the game runs, after the fault: it is
    // refused, and the value never reaches the store. Held still, the game
    // has no save between the fault and the tool that would find the fault
    // first (and make the folder and the store again).
    void expectTheToolRefusedAfter(void (*fault)(const fs::path& store), bool gameHeldStill)
    {
        store("HERO_LV_KEY", "12");
        const std::string errors = (folder / "errors.txt").string();
        const pid_t run = start({"--headless", "--seconds", "100000"}, errors);
        waitForLaunch(errors);
        if (gameHeldStill) {
            kill(run, SIGSTOP);
            int stopped = 0;
            ASSERT_EQ(waitpid(run, &stopped, WUNTRACED), run);
            ASSERT_TRUE(WIFSTOPPED(stopped));
        }
        fault(storeFile());

        int status = 0;
        const std::string refused = savetool("set TOP_TOWER_KEY 4", status);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status << ": " << refused;
        EXPECT_NE(refused.find("TOP_TOWER_KEY was not stored: the game is running"), std::string::npos) << refused;
        kill(run, SIGCONT);
        kill(run, SIGTERM);
        EXPECT_EQ(waitFor(run, std::chrono::seconds(30)), 0) << contentOf(errors);
        EXPECT_NE(stored("TOP_TOWER_KEY").find("holds no enciphered value"), std::string::npos);
        EXPECT_EQ(stored("HERO_LV_KEY"), "12");
    }
};

// The game holds its data folder for the whole run, whatever becomes of the
// store file or the folder: the tool is refused with the file deleted, emptied
// or replaced under the game, or the whole folder deleted.
TEST_P(SaveToolBesideTheGame, IsRefusedWhateverBecameOfTheStoreFile)
{
    expectTheToolRefusedAfter(GetParam().fault, false);
}

// The whole data folder deleted, and the tool in before the game notices: the
// folder the tool would make, and its store, are nobody's yet, but the game
// still holds the folder's name.
TEST_F(SaveToolBesideTheGame, IsRefusedTheMomentTheWholeDataFolderIsDeleted)
{
    expectTheToolRefusedAfter(wholeFolderDeleted, true);
    EXPECT_EQ(keptAside(), 0);
}

INSTANTIATE_TEST_SUITE_P(Faults, SaveToolBesideTheGame, testing::ValuesIn(takenAwayRows),
                         [](const testing::TestParamInfo<FileTakenAway>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
