// The files the game reads and replaces: only regular files, never blocking on
// a FIFO or device, never through a link in the data folder, and a replace
// that fails (a full disk) leaves what the file held before.
#include "engine/platform/RegularFile.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using cocos2d::LinkRule;

// Fixture for each test: a fresh folder named by the process id, holding "theirs.txt", which the
// not-a-file rows use as a link target so every refused call can be checked to leave it untouched.
class RegularFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("zg_regular_" + std::to_string(::getpid()));
        // Clearing first removes whatever an earlier run with the same process id left behind, so
        // each test starts from only theirs.txt.
        fs::remove_all(folder);
        fs::create_directories(folder);
        std::ofstream(theirs()) << "their own words";
        // An explicit mode gives the later permission check a known value, whatever the umask made
        // the file with.
        chmod(theirs().c_str(), 0664);
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path theirs() const { return folder / "theirs.txt"; }
    fs::path path() const { return folder / "file"; }

    static std::string contentOf(const fs::path& file)
    {
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Only the file and theirs: nothing temporary left behind.
    std::size_t entries() const
    {
        // Counts every entry in the folder; the tests expect 2, theirs.txt and the file, so any
        // temporary left by replaceFile would make it 3.
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }

    fs::path folder;
};

// One row per kind of entry that is not a regular file: plant makes it at the test path, links is
// handed to readRegularFile, and problem is the exact message the read must give.
struct NotAFile {
    const char* name;
    void (*plant)(const fs::path& at, const fs::path& theirs);
    LinkRule links;
    const char* problem;
};

// Lets gtest show a failing row by its name rather than its bytes.
void PrintTo(const NotAFile& row, std::ostream* out)
{
    *out << row.name;
}

class NotAFileAtThePath : public RegularFiles, public ::testing::WithParamInterface<NotAFile>
{};

const NotAFile notAFile[] = {
    {"LinkToARegularFile", [](const fs::path& at, const fs::path& theirs) { fs::create_symlink(theirs, at); },
     LinkRule::Refuse, "it is a symbolic link"},
    {"LinkToADevice", [](const fs::path& at, const fs::path&) { fs::create_symlink("/dev/zero", at); },
     LinkRule::Refuse, "it is a symbolic link"},
    {"FollowedLinkToADevice", [](const fs::path& at, const fs::path&) { fs::create_symlink("/dev/zero", at); },
     LinkRule::Follow, "it is a device"},
    {"Fifo", [](const fs::path& at, const fs::path&) { mkfifo(at.c_str(), 0600); }, LinkRule::Refuse, "it is a FIFO"},
    {"FollowedLinkToAFifo",
     [](const fs::path& at, const fs::path& theirs) {
         // The FIFO sits beside theirs.txt and only the link lies at the test path, so the read
         // reaches a FIFO only by following the link.
         mkfifo((theirs.string() + ".fifo").c_str(), 0600);
         fs::create_symlink(theirs.string() + ".fifo", at);
     },
     LinkRule::Follow, "it is a FIFO"},
    {"Folder", [](const fs::path& at, const fs::path&) { fs::create_directory(at); }, LinkRule::Refuse,
     "it is a folder"},
};

TEST_P(NotAFileAtThePath, IsRefusedWithoutBlockingAndLeftAsItWas)
{
    const NotAFile& row = GetParam();
    row.plant(path(), theirs());
    // symlink_status describes the entry itself, not its target, so comparing it afterwards shows
    // the link, FIFO or folder was neither removed nor replaced.
    const auto before = fs::symlink_status(path()).type();
    // contents starts as "old" so the check below shows that a refused read empties it.
    std::string contents = "old", problem;
    EXPECT_FALSE(cocos2d::readRegularFile(path(), row.links, 1 << 20, contents, problem));
    EXPECT_EQ(problem, row.problem);
    EXPECT_EQ(contents, "");
    // For replaceFile only the failure and some message are checked, not the wording.
    EXPECT_FALSE(cocos2d::replaceFile(path(), "new", 3, problem));
    EXPECT_FALSE(problem.empty());
    EXPECT_EQ(fs::symlink_status(path()).type(), before);
    EXPECT_EQ(contentOf(theirs()), "their own words");
    EXPECT_EQ(fs::status(theirs()).permissions(), static_cast<fs::perms>(0664));
}

INSTANTIATE_TEST_SUITE_P(Paths, NotAFileAtThePath, ::testing::ValuesIn(notAFile),
                         [](const ::testing::TestParamInfo<NotAFile>& info) { return std::string(info.param.name); });

TEST_F(RegularFiles, AFollowedLinkToARegularFileIsRead)
{
    fs::create_symlink(theirs(), path());
    std::string contents, problem;
    EXPECT_TRUE(cocos2d::readRegularFile(path(), LinkRule::Follow, 1 << 20, contents, problem)) << problem;
    EXPECT_EQ(contents, "their own words");
}

TEST_F(RegularFiles, AMissingFileIsNoProblemAndALargeOneIsRefused)
{
    std::string contents, problem;
    // A missing file gives false with an empty problem, which is how a caller tells a file that is
    // absent from one that was refused.
    EXPECT_FALSE(cocos2d::readRegularFile(path(), LinkRule::Refuse, 10, contents, problem));
    EXPECT_EQ(problem, "");
    // Eleven bytes against a limit of 10: one byte over.
    std::ofstream(path()) << std::string(11, 'x');
    EXPECT_FALSE(cocos2d::readRegularFile(path(), LinkRule::Refuse, 10, contents, problem));
    EXPECT_EQ(problem, "it holds more than 10 bytes");
    EXPECT_EQ(contents, "");
}

TEST_F(RegularFiles, AReplacedFileHoldsAllTheNewBytesAndKeepsItsPermissions)
{
    std::string problem;
    ASSERT_TRUE(cocos2d::replaceFile(path(), "first", 5, problem)) << problem;
    // A file made by replaceFile gets 0600; after the chmod the second replace keeps 0644, so an
    // existing file's mode carries over to its new content.
    EXPECT_EQ(fs::status(path()).permissions(), static_cast<fs::perms>(0600));
    chmod(path().c_str(), 0644);
    ASSERT_TRUE(cocos2d::replaceFile(path(), "second", 6, problem)) << problem;
    EXPECT_EQ(contentOf(path()), "second");
    EXPECT_EQ(fs::status(path()).permissions(), static_cast<fs::perms>(0644));
    EXPECT_EQ(entries(), 2u);
}

// The disk fills in the middle of the write: a process allowed files of 4 KB
// only, as a nearly full disk allows, and told EFBIG rather than killed.
TEST_F(RegularFiles, AReplaceThatFailsLeavesTheOldContentAndSaysWhy)
{
    const std::string good(3000, 'g');
    std::ofstream(path()) << good;
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    // Only the child runs under the small file-size limit; the parent checks the outcome and the
    // file afterwards.
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of killing the
        // child.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit small{4096, 4096};
        // 4096 bytes: the old 3000 bytes fit under it, the 64 KiB replacement does not.
        setrlimit(RLIMIT_FSIZE, &small);
        const std::string bigger(64 * 1024, 'n');
        std::string problem;
        const bool replaced = cocos2d::replaceFile(path(), bigger.data(), bigger.size(), problem);
        const std::string report = (replaced ? "replaced" : "refused: ") + problem;
        // _exit ends the forked child without running destructors or atexit handlers copied from
        // the parent, and its exit status only records whether the report reached the pipe.
        _exit(write(fds[1], report.data(), report.size()) > 0 ? 0 : 1);
    }
    close(fds[1]);
    // Zero-filled and read to at most 255 bytes, so the text stays terminated for the std::string
    // below.
    char report[256] = {};
    const ssize_t got = read(fds[0], report, sizeof report - 1);
    close(fds[0]);
    waitpid(child, nullptr, 0);
    ASSERT_GT(got, 0);
    // "File too large" is the standard message text for EFBIG, so the refusal passes the failing
    // write's reason through.
    EXPECT_EQ(std::string(report), "refused: File too large");
    EXPECT_EQ(contentOf(path()), good);
    EXPECT_EQ(entries(), 2u);
}

}  // namespace
