#include "engine/base/StoreFile.h"

#include "tests/support/FaultVfs.h"
#include "tests/support/TempStore.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using cocos2d::StoreAccess;
using cocos2d::StoreFile;

std::uintmax_t sizeOf(const std::string& path)
{
    std::error_code ignored;
    return std::filesystem::file_size(path, ignored);
}

struct DiskCase {
    const char* name;
    std::chrono::milliseconds syncDelay;
};

void PrintTo(const DiskCase& disk, std::ostream* out)
{
    *out << disk.name;
}

class StoreCheckpointer : public ::testing::TestWithParam<DiskCase>
{};

// Commits never copy the journal back themselves: the checkpoint thread does,
// so the store file grows while the writer only appends to the journal. Without
// the thread the file would keep its first size until the store is closed. On a
// disk slow to sync, every commit lands while the first checkpoint still runs:
// they must still be copied in, by a checkpoint of their own.
TEST_P(StoreCheckpointer, AJournalThatGrowsIsCopiedIntoTheFileByTheThread)
{
    FaultVfs disk;
    disk.setSyncDelay(GetParam().syncDelay);
    TempStore folder;
    const std::string path = folder.folder() + "/checkpointed.sqlite";
    StoreFile store(path);
    ASSERT_EQ(store.open(), StoreAccess::Writable);
    const std::uintmax_t firstSize = sizeOf(path);
    const std::string value(2000, 'x');
    const int values = 200;
    for (int i = 0; i < values; ++i)
        ASSERT_TRUE(store.write({{"key" + std::to_string(i), value}}));

    // Commits after the journal last started over stay in it until it grows past
    // the size that asks for a checkpoint, a few dozen values at most: half of
    // them is the least the file must have taken in, whatever the timing.
    const std::uintmax_t grown = firstSize + values / 2 * value.size();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (sizeOf(path) < grown && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_GE(sizeOf(path), grown);
    std::string read;
    ASSERT_TRUE(store.read(("key" + std::to_string(values - 1)).c_str(), read));
    EXPECT_EQ(read, value);
}

const DiskCase kDisks[] = {
    {"QuickDisk", std::chrono::milliseconds(0)},
    {"DiskSlowToSync", std::chrono::milliseconds(150)},
};

INSTANTIATE_TEST_SUITE_P(Table, StoreCheckpointer, ::testing::ValuesIn(kDisks),
                         [](const ::testing::TestParamInfo<DiskCase>& info) { return std::string(info.param.name); });

// Writes go on while checkpoints run, and everything is there after a reopen.
TEST(StoreCheckpoints, EveryCommitSurvivesCheckpointsUnderWayAndAReopen)
{
    TempStore folder;
    const std::string path = folder.folder() + "/reopened.sqlite";
    {
        StoreFile store(path);
        ASSERT_EQ(store.open(), StoreAccess::Writable);
        for (int i = 0; i < 500; ++i)
            ASSERT_TRUE(store.write({{"key" + std::to_string(i % 50), std::to_string(i) + std::string(500, 'y')}}));
    }
    StoreFile store(path);
    ASSERT_EQ(store.open(), StoreAccess::Writable);
    for (int i = 450; i < 500; ++i) {
        std::string read;
        ASSERT_TRUE(store.read(("key" + std::to_string(i % 50)).c_str(), read));
        EXPECT_EQ(read, std::to_string(i) + std::string(500, 'y'));
    }
}

// How a run of failed checkpoints ends.
struct FailuresEnd {
    const char* name;
    // A checkpoint works again; otherwise the store closes while they fail.
    bool checkpointsAgain;
};

void PrintTo(const FailuresEnd& row, std::ostream* out)
{
    *out << row.name;
}

class StoreCheckpointFailures : public ::testing::TestWithParam<FailuresEnd>
{
protected:
    // One commit past the journal's limit on its own, which asks for one
    // checkpoint; true once that checkpoint has run.
    bool commitAndAwaitCheckpoint(StoreFile& store, const std::function<bool()>& checkpointRan)
    {
        const std::string value(80 * 4096, 'x');
        if (!store.write({{"key" + std::to_string(commits++), value}}))
            return false;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!checkpointRan() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return checkpointRan();
    }

    bool failCheckpoint(StoreFile& store)
    {
        const int refused = disk.refusedAsReadOnly();
        return commitAndAwaitCheckpoint(store, [&] { return disk.refusedAsReadOnly() > refused; });
    }

    FaultVfs disk;
    TempStore folder;
    int commits = 0;
};

// Lines of the log holding the text.
std::vector<std::string> linesWith(const std::string& log, const std::string& text)
{
    std::vector<std::string> found;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
        if (line.find(text) != std::string::npos)
            found.push_back(line);
    return found;
}

// A store the checkpoint may not write (read-only) fails again at every commit
// past the journal's limit: the failure is written once, and its repeats are
// counted as every repeated log line is, the count written when checkpoints
// work again (a later failure is written anew) or when the store closes.
TEST_P(StoreCheckpointFailures, AreWrittenOnceWithTheirCount)
{
    testing::internal::CaptureStderr();
    auto store = std::make_unique<StoreFile>(folder.folder() + "/readonly.sqlite");
    ASSERT_EQ(store->open(), StoreAccess::Writable);
    disk.setDatabaseReadOnly(true);
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(failCheckpoint(*store)) << i;
    if (GetParam().checkpointsAgain) {
        disk.setDatabaseReadOnly(false);
        const int syncs = disk.databaseSyncs();
        ASSERT_TRUE(commitAndAwaitCheckpoint(*store, [&] { return disk.databaseSyncs() > syncs; }));
        disk.setDatabaseReadOnly(true);
        ASSERT_TRUE(failCheckpoint(*store));
    }
    store.reset();
    const std::string log = testing::internal::GetCapturedStderr();

    const std::vector<std::string> lines = linesWith(log, "checkpoint failed");
    ASSERT_FALSE(lines.empty()) << log;
    std::vector<std::string> expected{lines[0], lines[0] + " (repeated 4 more times)"};
    if (GetParam().checkpointsAgain)
        expected.push_back(lines[0]);
    EXPECT_EQ(lines, expected) << log;
}

const FailuresEnd kFailureEnds[] = {
    {"ACheckpointWorksAgain", true},
    {"TheStoreCloses", false},
};

INSTANTIATE_TEST_SUITE_P(Table, StoreCheckpointFailures, ::testing::ValuesIn(kFailureEnds),
                         [](const ::testing::TestParamInfo<FailuresEnd>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
