// A store claimed by one process, then claimed again by another at the same
// path after something happened to the folder under the first: the second is
// refused for as long as the first runs, whatever became of the folder, and
// holds the store once the first is gone, even killed. A claim is held by a
// whole process until it ends, so each claim here is made in a child.
#include "engine/base/StoreLock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

using cocos2d::StoreClaim;
namespace fs = std::filesystem;

struct ClaimAfter {
    const char* name;
    // The data folder is a link to a folder elsewhere (or has a name too
    // long for the claim's name to hold whole).
    enum class Folder { Plain, ThroughALink, LongName } folder;
    void (*fault)(const fs::path& folder);
    // The first claim has ended (killed) before the second is made.
    bool firstKilled;
    StoreClaim second;
};

void PrintTo(const ClaimAfter& row, std::ostream* out)
{
    *out << row.name;
}

void nothing(const fs::path&) {}

void deleted(const fs::path& folder)
{
    fs::remove_all(fs::canonical(folder));
}

void deletedAndMadeAgain(const fs::path& folder)
{
    deleted(folder);
    fs::create_directories(folder);
}

class StoreLockTest : public ::testing::TestWithParam<ClaimAfter>
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/zg-storelock-XXXXXX";
        root = mkdtemp(pattern);
        const ClaimAfter& row = GetParam();
        folder = root / (row.folder == ClaimAfter::Folder::LongName ? std::string(120, 'd') : "data");
        if (row.folder == ClaimAfter::Folder::ThroughALink) {
            fs::create_directories(root / "elsewhere" / "data");
            fs::create_directory_symlink(root / "elsewhere" / "data", folder);
        } else {
            fs::create_directories(folder);
        }
    }

    void TearDown() override
    {
        if (holder > 0) {
            kill(holder, SIGKILL);
            waitpid(holder, nullptr, 0);
        }
        fs::remove_all(root);
    }

    std::string store() const { return (folder / "UserDefault.sqlite").string(); }

    // A child that claims the store and, when hold is set, keeps the claim
    // until it is killed; its claim comes back through a pipe.
    StoreClaim claimInAChild(bool hold, pid_t& child) const
    {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0)
            return StoreClaim::FileTaken;
        child = fork();
        if (child == 0) {
            ::close(pipeEnds[0]);
            const char claim = static_cast<char>(cocos2d::claimStore(store()));
            (void)!::write(pipeEnds[1], &claim, 1);
            while (hold)
                pause();
            _exit(0);
        }
        ::close(pipeEnds[1]);
        char claim = -1;
        const bool read = ::read(pipeEnds[0], &claim, 1) == 1;
        ::close(pipeEnds[0]);
        return read ? static_cast<StoreClaim>(claim) : StoreClaim::FileTaken;
    }

    fs::path root;
    fs::path folder;
    pid_t holder = -1;
};

TEST_P(StoreLockTest, ASecondClaimOnTheSamePathIsRefusedWhileTheFirstRuns)
{
    const ClaimAfter& row = GetParam();
    ASSERT_EQ(claimInAChild(true, holder), StoreClaim::Held);
    row.fault(folder);
    if (row.firstKilled) {
        kill(holder, SIGKILL);
        waitpid(holder, nullptr, 0);
        holder = -1;
    }
    pid_t second = -1;
    EXPECT_EQ(claimInAChild(false, second), row.second);
    waitpid(second, nullptr, 0);
}

const ClaimAfter claimRows[] = {
    {"FolderAsItWas", ClaimAfter::Folder::Plain, nothing, false, StoreClaim::FolderTaken},
    {"TheWholeFolderDeleted", ClaimAfter::Folder::Plain, deleted, false, StoreClaim::FolderTaken},
    {"TheWholeFolderDeletedAndMadeAgain", ClaimAfter::Folder::Plain, deletedAndMadeAgain, false,
     StoreClaim::FolderTaken},
    // The link stays and still says where the folder was.
    {"TheFolderALinkReachesDeleted", ClaimAfter::Folder::ThroughALink, deleted, false, StoreClaim::FolderTaken},
    {"TheWholeFolderOfALongNameDeleted", ClaimAfter::Folder::LongName, deleted, false, StoreClaim::FolderTaken},
    {"TheFirstKilled", ClaimAfter::Folder::Plain, nothing, true, StoreClaim::Held},
    {"TheWholeFolderDeletedAndTheFirstKilled", ClaimAfter::Folder::Plain, deleted, true, StoreClaim::Held},
};

INSTANTIATE_TEST_SUITE_P(Claims, StoreLockTest, ::testing::ValuesIn(claimRows),
                         [](const ::testing::TestParamInfo<ClaimAfter>& info) { return std::string(info.param.name); });

}  // namespace
