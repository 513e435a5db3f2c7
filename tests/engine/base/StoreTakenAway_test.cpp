// Another program deletes, empties, writes or replaces the store's file (with
// another file, a link, a FIFO or a folder) while the game runs. The next
// commit, or the close when none follows, finds it: one line is logged, and
// every value the store holds reaches a fresh file at the path, which the next
// launch reads whole. Whatever is found there with anything in it is
// someone's: it is kept under the damaged-file name as it is, never written
// over, never opened, a link never followed. A touch, which changes nothing
// in the file, leaves the store where it is.
#include "engine/base/StoreFile.h"
#include "engine/base/UserDefault.h"

#include "tests/support/TempStore.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using cocos2d::UserDefault;
namespace fs = std::filesystem;

constexpr int fillers = 300;
const char freshStoreLine[] = "every value is written to a fresh store";
const char storeAgainLine[] = "every value is written to the store again";

std::string fillerKey(int i)
{
    return "FILLER_" + std::to_string(i);
}

// A store of another program's, with a row of its own and enough others to
// outgrow the game's.
std::string theirStore(const std::string& folder)
{
    const std::string path = folder + "/theirs.sqlite";
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db,
                 "CREATE TABLE data(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);"
                 "INSERT INTO data VALUES('THEIRS', 'their own');"
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000)"
                 "  INSERT INTO data SELECT 'ROW_' || i, printf('%.200c', 'r') FROM n;",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return path;
}

void removeWithJournal(const std::string& file)
{
    for (const char* suffix : {"", "-wal", "-shm"})
        fs::remove(file + suffix);
}

// Their own file, which a link put in the store's place reaches.
std::string theirFile(const std::string& folder)
{
    return folder + "/their-notes.txt";
}

void linkInItsPlace(const std::string& folder, const std::string& file, const std::string& target)
{
    std::ofstream(theirFile(folder)) << "their own words";
    fs::remove(file);
    fs::create_symlink(target, file);
}

// Bytes in the middle of the file written over, its size as it was.
void overwriteInPlace(const std::string& file)
{
    std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
    bytes.seekp(static_cast<std::streamoff>(fs::file_size(file) / 2));
    bytes << std::string(64, '\x5a');
}

// What is kept under the damaged-file name: nothing (an empty file, a missing
// one), what the fault left of the game's file, the other program's store, or
// what it put in the store's place, as it is.
enum class Kept { Nothing, Remains, TheirStore, LinkToTheirFile, LinkToNothing, Fifo, Folder };

struct TakenAway {
    const char* name;
    void (*fault)(const std::string& folder, const std::string& file);
    // The change the log line names.
    const char* logged;
    Kept kept;
    // A commit follows the fault; otherwise the store is closed straight away.
    bool commitAfter;
    // What the fault took: the store, or one of its journals ("-wal").
    const char* at = "";
    // The line logged once.
    const char* line = freshStoreLine;
};

void PrintTo(const TakenAway& row, std::ostream* out)
{
    *out << row.name;
}

const TakenAway takenAwayRows[] = {
    {"Emptied", [](auto&, const std::string& file) { fs::resize_file(file, 0); }, "was emptied", Kept::Nothing, true},
    {"CutShort", [](auto&, const std::string& file) { fs::resize_file(file, fs::file_size(file) / 2); },
     "was cut short", Kept::Remains, true},
    {"DeletedWithItsJournal", [](auto&, const std::string& file) { removeWithJournal(file); }, "is gone", Kept::Nothing,
     true},
    // The journal left behind is the old store's: replayed into the fresh
    // file it would damage it.
    {"DeletedWithoutItsJournal", [](auto&, const std::string& file) { fs::remove(file); }, "is gone", Kept::Nothing,
     true},
    {"ReplacedByAnotherStore",
     [](const std::string& folder, const std::string& file) { fs::rename(theirStore(folder), file); },
     "was replaced by another file", Kept::TheirStore, true},
    // Copied over the game's file in place: the same file, another content.
    {"OverwrittenInPlace",
     [](const std::string& folder, const std::string& file) {
         fs::copy_file(theirStore(folder), file, fs::copy_options::overwrite_existing);
     },
     "was written by another program", Kept::TheirStore, true},
    // Neither its size nor its name changes, only its bytes.
    {"OverwrittenInPlaceAtItsSize", [](auto&, const std::string& file) { overwriteInPlace(file); },
     "was written by another program", Kept::Remains, true},
    // Neither followed nor opened: renamed aside as they are.
    {"ReplacedByALinkToTheirFile",
     [](const std::string& folder, const std::string& file) { linkInItsPlace(folder, file, theirFile(folder)); },
     "was replaced by another file (it is a symbolic link)", Kept::LinkToTheirFile, true},
    {"ReplacedByALinkToNothing",
     [](const std::string& folder, const std::string& file) { linkInItsPlace(folder, file, folder + "/nothing-here"); },
     "was replaced by another file (it is a symbolic link)", Kept::LinkToNothing, true},
    {"ReplacedByAFifo",
     [](auto&, const std::string& file) {
         fs::remove(file);
         mkfifo(file.c_str(), 0600);
     },
     "was replaced by another file (it is a FIFO)", Kept::Fifo, true},
    {"ReplacedByAFolder",
     [](auto&, const std::string& file) {
         fs::remove(file);
         fs::create_directory(file);
     },
     "was replaced by another file (it is a folder)", Kept::Folder, true},
    {"ReplacedByALinkAfterTheLastCommit",
     [](const std::string& folder, const std::string& file) { linkInItsPlace(folder, file, theirFile(folder)); },
     "was replaced by another file (it is a symbolic link)", Kept::LinkToTheirFile, false},
    // The fresh file needs its folder back first.
    {"TheWholeFolderDeleted", [](const std::string& folder, auto&) { fs::remove_all(folder); }, "is gone",
     Kept::Nothing, true},
    {"DeletedAfterTheLastCommit", [](auto&, const std::string& file) { removeWithJournal(file); }, "is gone",
     Kept::Nothing, false},
    // A journal's path taken: what is there is renamed aside as it is, and the
    // store, which is still the game's, takes every value again.
    {"JournalReplacedByALinkToTheirFile",
     [](const std::string& folder, const std::string& file) {
         linkInItsPlace(folder, file + "-wal", theirFile(folder));
     },
     "its journal -wal is a symbolic link", Kept::LinkToTheirFile, true, "-wal", storeAgainLine},
    {"JournalReplacedByAFifo",
     [](auto&, const std::string& file) {
         fs::remove(file + "-wal");
         mkfifo((file + "-wal").c_str(), 0600);
     },
     "its journal -wal is a FIFO", Kept::Fifo, true, "-wal", storeAgainLine},
    {"SharedMemoryFileReplacedByALinkToTheirFile",
     [](const std::string& folder, const std::string& file) {
         linkInItsPlace(folder, file + "-shm", theirFile(folder));
     },
     "its journal -shm is a symbolic link", Kept::LinkToTheirFile, true, "-shm", storeAgainLine},
};

class StoreTakenAway : public testing::TestWithParam<TakenAway>
{
protected:
    // The files beside the store (or its journal at: "-wal") kept under the damaged-file name.
    std::vector<std::string> keptAside(const std::string& at = "") const
    {
        std::vector<std::string> kept;
        for (const auto& entry : fs::directory_iterator(store.folder()))
            if (entry.path().filename().string().rfind("UserDefault.sqlite" + at + ".damaged-", 0) == 0)
                kept.push_back(entry.path().string());
        return kept;
    }

    TempStore store;
};

TEST_P(StoreTakenAway, EveryValueHeldReachesAFreshFileWithOneLogLine)
{
    const TakenAway& row = GetParam();
    for (int i = 0; i < fillers; ++i)
        UserDefault::getInstance()->setStringForKey(fillerKey(i).c_str(), std::to_string(i) + std::string(100, 'f'));
    // Closed, the store folds its journal into the file: what the fault cuts is there.
    store.reopen();
    UserDefault* defaults = UserDefault::getInstance();
    defaults->setIntegerForKey("HERO_LEVEL", 12);

    testing::internal::CaptureStderr();
    row.fault(store.folder(), store.file());
    if (row.commitAfter) {
        defaults->setStringForKey("COINS", "5000");
        defaults->setIntegerForKey("HERO_LEVEL", 13);
    }
    UserDefault::destroyInstance();
    const std::string log = testing::internal::GetCapturedStderr();

    std::size_t lines = 0;
    for (std::size_t at = log.find(row.line); at != std::string::npos; at = log.find(row.line, at + 1))
        ++lines;
    EXPECT_EQ(lines, 1u) << log;
    EXPECT_NE(log.find(row.logged), std::string::npos) << log;
    EXPECT_EQ(log.find("checkpoint"), std::string::npos) << log;

    const std::vector<std::string> kept = keptAside(row.at);
    testing::internal::CaptureStderr();
    defaults = UserDefault::getInstance();
    const std::string relaunchLog = testing::internal::GetCapturedStderr();
    EXPECT_EQ(relaunchLog.find("damaged"), std::string::npos) << "the fresh store is whole:\n" << relaunchLog;
    EXPECT_EQ(defaults->getIntegerForKey("HERO_LEVEL"), row.commitAfter ? 13 : 12);
    EXPECT_EQ(defaults->getStringForKey("COINS", "(none)"), row.commitAfter ? "5000" : "(none)");
    for (int i = 0; i < fillers; ++i)
        ASSERT_EQ(defaults->getStringForKey(fillerKey(i).c_str()), std::to_string(i) + std::string(100, 'f')) << i;
    EXPECT_EQ(defaults->getStringForKey("THEIRS", "(none)"), "(none)");

    ASSERT_EQ(kept.size(), row.kept == Kept::Nothing ? 0u : 1u);
    if (row.kept == Kept::LinkToTheirFile || row.kept == Kept::LinkToNothing) {
        ASSERT_TRUE(fs::is_symlink(kept[0]));
        EXPECT_EQ(fs::read_symlink(kept[0]),
                  row.kept == Kept::LinkToTheirFile ? theirFile(store.folder()) : store.folder() + "/nothing-here");
    }
    if (fs::exists(theirFile(store.folder()))) {
        std::string text;
        std::getline(std::ifstream(theirFile(store.folder())), text);
        EXPECT_EQ(text, "their own words") << "what the link reached was written";
        EXPECT_EQ(fs::file_size(theirFile(store.folder())), 15u);
    }
    EXPECT_EQ(fs::is_fifo(kept.empty() ? "" : kept[0]), row.kept == Kept::Fifo);
    EXPECT_EQ(fs::is_directory(kept.empty() ? "" : kept[0]), row.kept == Kept::Folder);
    if (row.kept == Kept::TheirStore) {
        UserDefault::setFilePath(kept[0]);
        EXPECT_EQ(UserDefault::getInstance()->getStringForKey("THEIRS", "(none)"), "their own");
        EXPECT_EQ(UserDefault::getInstance()->getStringForKey("HERO_LEVEL", "(none)"), "(none)");
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, StoreTakenAway, testing::ValuesIn(takenAwayRows),
                         [](const testing::TestParamInfo<TakenAway>& info) { return std::string(info.param.name); });

// The save tool reads the store beside the running game, whose checkpoints
// change the file meanwhile: that is the writer's own doing, and the reader,
// having written nothing, leaves the file alone.
TEST_F(StoreTakenAway, AReaderBesideTheWriterLeavesItsFileAlone)
{
    cocos2d::StoreFile game(store.file());
    ASSERT_EQ(game.open(), cocos2d::StoreAccess::Writable);
    ASSERT_TRUE(game.write({{"HERO_LEVEL", "12"}}));
    testing::internal::CaptureStderr();
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey("HERO_LEVEL"), "12");

    const auto firstSize = fs::file_size(store.file());
    for (int i = 0; i < fillers; ++i)
        game.write({{fillerKey(i), std::string(1000, 'f')}});
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (fs::file_size(store.file()) == firstSize && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_GT(fs::file_size(store.file()), firstSize) << "no checkpoint ran";
    UserDefault::destroyInstance();
    EXPECT_TRUE(game.write({{"HERO_LEVEL", "13"}}));
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_EQ(log.find(freshStoreLine), std::string::npos) << log;
    EXPECT_TRUE(keptAside().empty());
}

// A touch moves the file's time and changes nothing in it: the store is still
// the game's, however often it comes, while the checkpoint thread copies the
// journal in between.
TEST_F(StoreTakenAway, TouchesLeaveAHealthyStoreWhereItIs)
{
    UserDefault* defaults = UserDefault::getInstance();
    testing::internal::CaptureStderr();
    for (int touch = 0; touch < 20; ++touch) {
        for (int i = 0; i < 20; ++i)
            defaults->setStringForKey(fillerKey(touch * 20 + i).c_str(), std::string(1000, 'f'));
        const timespec later{std::time(nullptr) + touch + 1, 0};
        const timespec times[2] = {later, later};
        ASSERT_EQ(utimensat(AT_FDCWD, store.file().c_str(), times, 0), 0);
        defaults->setIntegerForKey("HERO_LEVEL", touch);
    }
    UserDefault::destroyInstance();
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_EQ(log.find("UserDefault"), std::string::npos) << log;
    EXPECT_TRUE(keptAside().empty());
    defaults = UserDefault::getInstance();
    EXPECT_EQ(defaults->getIntegerForKey("HERO_LEVEL"), 19);
    for (int i = 0; i < 20 * 20; ++i)
        ASSERT_EQ(defaults->getStringForKey(fillerKey(i).c_str()), std::string(1000, 'f')) << i;
}

}  // namespace
