#include "engine/base/StoreFile.h"

#include "tests/support/TempStore.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace {

using cocos2d::StoreAccess;
using cocos2d::StoreFile;

std::uintmax_t sizeOf(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::file_size(path, ignored);
}

// Commits never copy the journal back themselves: the checkpoint thread does,
// so the store file grows while the writer only appends to the journal. Without
// the thread the file would keep its first size until the store is closed.
TEST(StoreCheckpointer, AJournalThatGrowsIsCopiedIntoTheFileByTheThread) {
    TempStore folder;
    const std::string path = folder.folder() + "/checkpointed.sqlite";
    StoreFile store(path);
    ASSERT_EQ(store.open(), StoreAccess::Writable);
    const std::uintmax_t firstSize = sizeOf(path);
    const std::string value(2000, 'x');
    for (int i = 0; i < 200; ++i) ASSERT_TRUE(store.write({{"key" + std::to_string(i), value}}));

    // A checkpoint that meets a commit under way may leave the last frames in the
    // journal, under the size that starts the next one: half the values is the
    // least the file must have taken in, whatever the timing.
    const std::uintmax_t grown = firstSize + 50 * value.size();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (sizeOf(path) < grown && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_GE(sizeOf(path), grown);
    std::string read;
    ASSERT_TRUE(store.read("key199", read));
    EXPECT_EQ(read, value);
}

// Writes go on while checkpoints run, and everything is there after a reopen.
TEST(StoreCheckpointer, EveryCommitSurvivesCheckpointsUnderWayAndAReopen) {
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

}  // namespace
