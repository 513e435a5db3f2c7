// The new files a killed write leaves beside the file it was replacing are
// removed at launch: only files named as the game names them, only regular
// files, only when their writer is gone or they are old, never through a link.
#include "engine/platform/TemporaryFiles.h"

#include "engine/platform/RegularFile.h"
#include "tests/support/RowName.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

// Process ids are always below the system's limit, so this one never runs.
long neverRunningPid()
{
    long limit = 4194304;
    std::ifstream("/proc/sys/kernel/pid_max") >> limit;
    return limit;
}

enum class Kind { File, Link, Folder, Fifo };

struct StaleCase {
    std::string name;
    std::string path;  // in the data folder; GONE and RUNNING stand for a writer's process id
    Kind kind;
    long ageSeconds;  // how far past the file's making the launch comes
    bool removed;
    friend void PrintTo(const StaleCase& row, std::ostream* out) { *out << row.name; }
};

std::string withPids(std::string path)
{
    for (const auto& [mark, pid] : {std::pair<std::string, long>{"GONE", neverRunningPid()},
                                    std::pair<std::string, long>{"RUNNING", static_cast<long>(::getppid())}}) {
        const std::size_t at = path.find(mark);
        if (at != std::string::npos)
            path.replace(at, mark.size(), std::to_string(pid));
    }
    return path;
}

class StaleTemporaryFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = fs::temp_directory_path() / ("zg_stale_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(data() / "outbox");
        fs::create_directories(root / "elsewhere");
        std::ofstream(root / "elsewhere" / "theirs.txt") << "their own words";
    }
    void TearDown() override { fs::remove_all(root); }

    fs::path data() const { return root / "zephyrgap"; }

    // Makes the row's entry, the folders on its way included.
    void make(const fs::path& path, Kind kind) const
    {
        fs::create_directories(path.parent_path());
        switch (kind) {
        case Kind::File: std::ofstream(path) << "{\"half\": "; break;
        case Kind::Link: fs::create_symlink(root / "elsewhere" / "theirs.txt", path); break;
        case Kind::Folder: fs::create_directories(path); break;
        case Kind::Fifo: ::mkfifo(path.c_str(), 0600); break;
        }
    }

    fs::path root;
};

class StaleTemporaries : public StaleTemporaryFolder, public ::testing::WithParamInterface<StaleCase>
{};

TEST_P(StaleTemporaries, GoOnlyWhenTheGamesOwnAndLeftOver)
{
    const fs::path path = data() / withPids(GetParam().path);
    make(path, GetParam().kind);
    const std::time_t launch = std::time(nullptr) + GetParam().ageSeconds;

    const int removed = cocos2d::removeStaleTemporaries(data().string(), launch);

    EXPECT_EQ(!fs::exists(fs::symlink_status(path)), GetParam().removed) << path;
    EXPECT_EQ(removed, GetParam().removed ? 1 : 0);
    EXPECT_TRUE(fs::exists(root / "elsewhere" / "theirs.txt")) << "nothing outside the data folder goes";
}

const long kHour = 60 * 60;

INSTANTIATE_TEST_SUITE_P(
    Entries, StaleTemporaries,
    ::testing::Values(
        StaleCase{"GoneWritersFile", "reminders.json.tmp-GONE-0", Kind::File, 0, true},
        StaleCase{"GoneWritersFileInASubfolder", "outbox/post.eml.tmp-GONE-7", Kind::File, 0, true},
        StaleCase{"RunningWritersFreshFile", "rating.json.tmp-RUNNING-2", Kind::File, 60, false},
        StaleCase{"RunningWritersOldFile", "rating.json.tmp-RUNNING-2", Kind::File, 2 * kHour, true},
        StaleCase{"GoneWritersFileTwoFoldersDown", "outbox/old/post.eml.tmp-GONE-0", Kind::File, 0, false},
        StaleCase{"LinkNamedLikeOne", "houseads.png.tmp-GONE-0", Kind::Link, 2 * kHour, false},
        StaleCase{"FolderNamedLikeOne", "iconads0.png.tmp-GONE-0", Kind::Folder, 2 * kHour, false},
        StaleCase{"FifoNamedLikeOne", "conversion.json.tmp-GONE-0", Kind::Fifo, 2 * kHour, false},
        StaleCase{"NoCount", "reminders.json.tmp-GONE", Kind::File, 2 * kHour, false},
        StaleCase{"EmptyCount", "reminders.json.tmp-GONE-", Kind::File, 2 * kHour, false},
        StaleCase{"LettersForThePid", "reminders.json.tmp-abc-0", Kind::File, 2 * kHour, false},
        StaleCase{"SomethingAfterTheCount", "reminders.json.tmp-GONE-0.bak", Kind::File, 2 * kHour, false},
        StaleCase{"NoNameBeforeTheMark", ".tmp-GONE-0", Kind::File, 2 * kHour, false},
        StaleCase{"TheFileItself", "reminders.json", Kind::File, 2 * kHour, false}),
    zgtest::RowName());

TEST(StaleTemporaryNames, AreTheNamesWritesMake)
{
    long pid = 0;
    const std::string made = cocos2d::temporaryPathFor("reminders.json", 4242, 17);
    EXPECT_EQ(made, "reminders.json.tmp-4242-17");
    ASSERT_TRUE(cocos2d::temporaryWriter(made, pid));
    EXPECT_EQ(pid, 4242);
}

TEST_F(StaleTemporaryFolder, ALinkedFolderIsNotLookedInto)
{
    const fs::path outside = root / "elsewhere" / ("theirs.json.tmp-" + std::to_string(neverRunningPid()) + "-0");
    std::ofstream(outside) << "theirs";
    fs::create_directory_symlink(root / "elsewhere", data() / "linked");
    EXPECT_EQ(cocos2d::removeStaleTemporaries(data().string(), std::time(nullptr) + 2 * kHour), 0);
    EXPECT_TRUE(fs::exists(outside));
}

// Another program keeps swapping a real folder and a link to a folder outside
// the data folder under each other's names while the clean-up runs again and
// again: whatever it finds listed as a folder, it never goes through the link.
TEST_F(StaleTemporaryFolder, ALinkSwappedInWhileItWorksIsNotFollowed)
{
    const int outsideFiles = 50;
    for (int n = 0; n < outsideFiles; ++n)
        std::ofstream(root / "elsewhere" /
                      ("theirs.json.tmp-" + std::to_string(neverRunningPid()) + "-" + std::to_string(n)))
            << "theirs";
    fs::create_directory(data() / "swapping");
    fs::create_directory_symlink(root / "elsewhere", data() / "swapped");

    std::atomic<bool> done{false};
    std::thread swapper([&] {
        const std::string a = (data() / "swapping").string(), b = (data() / "swapped").string();
        while (!done)
            ::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE);
    });
    for (int round = 0; round < 2000; ++round)
        cocos2d::removeStaleTemporaries(data().string(), std::time(nullptr) + 2 * kHour);
    done = true;
    swapper.join();

    int left = 0;
    for (const auto& entry : fs::directory_iterator(root / "elsewhere"))
        left += entry.path().filename().string().rfind("theirs.json.tmp-", 0) == 0 ? 1 : 0;
    EXPECT_EQ(left, outsideFiles);
}

}  // namespace
