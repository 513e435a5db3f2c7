// What the store keeps, sets aside and tells when its file cannot be opened or
// written as it should. Each row runs in a child process (as an ordinary user
// when the tests run as root, so that permissions hold), through open, a read,
// a write, the fault's end and one more write; the parent then reads the file
// and looks at what the fault left.
#include "engine/base/UserDefault.h"

#include "tests/support/FaultVfs.h"
#include "tests/support/TempStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace {

using cocos2d::UserDefault;
namespace fs = std::filesystem;

constexpr uid_t nobody = 65534;

// What the child saw, sent back through a pipe.
struct Seen {
    char progress[32];
    char told[256];
    bool savedWhileFaulty;
    bool savedAfterFault;
};

// The fault of one row: made before the store opens or after, and ended
// before the last write.
struct Fault {
    std::function<void(const std::string& folder, const std::string& file)> beforeOpen = [](auto&, auto&) {};
    std::function<void()> afterOpen = [] {};
    std::function<void(const std::string& folder, const std::string& file)> end = [](auto&, auto&) {};
};

struct FaultRow {
    const char* name;
    std::function<Fault()> fault;
    // Expected in the session:
    const char* progressRead;
    bool told;
    bool savesAfterFault;
    // Expected on disk afterwards:
    const char* progressKept;
    bool setAside;
    // Looked at in the parent afterwards: what the store had no business changing.
    void (*leftAlone)(const std::string& folder) = nullptr;
};

std::shared_ptr<FaultVfs> faultVfs()
{
    return std::make_shared<FaultVfs>();
}

Fault diskFullAtLaunch()
{
    auto vfs = faultVfs();
    Fault fault;
    fault.beforeOpen = [vfs](auto&, auto&) { vfs->setDiskFull(true); };
    fault.end = [vfs](auto&, auto&) { vfs->setDiskFull(false); };
    return fault;
}

Fault diskFullDuringPlay()
{
    auto vfs = faultVfs();
    Fault fault;
    fault.afterOpen = [vfs] { vfs->setDiskFull(true); };
    fault.end = [vfs](auto&, auto&) { vfs->setDiskFull(false); };
    return fault;
}

// Another program takes the store for itself and keeps it past every retry.
Fault exclusiveLock()
{
    auto holder = std::make_shared<sqlite3*>(nullptr);
    Fault fault;
    fault.beforeOpen = [holder](auto&, const std::string& file) {
        sqlite3_open(file.c_str(), holder.get());
        sqlite3_exec(*holder,
                     "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; INSERT OR REPLACE INTO data VALUES('x','y')",
                     nullptr, nullptr, nullptr);
    };
    fault.end = [holder](auto&, auto&) {
        sqlite3_exec(*holder, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(*holder);
    };
    return fault;
}

Fault readOnlyFolder()
{
    Fault fault;
    fault.beforeOpen = [](const std::string& folder, auto&) { chmod(folder.c_str(), 0500); };
    fault.end = [](const std::string& folder, auto&) { chmod(folder.c_str(), 0700); };
    return fault;
}

Fault readOnlyFile()
{
    Fault fault;
    fault.beforeOpen = [](auto&, const std::string& file) { chmod(file.c_str(), 0400); };
    fault.end = [](auto&, const std::string& file) { chmod(file.c_str(), 0600); };
    return fault;
}

Fault unreadableFile()
{
    Fault fault;
    fault.beforeOpen = [](auto&, const std::string& file) { chmod(file.c_str(), 0); };
    fault.end = [](auto&, const std::string& file) { chmod(file.c_str(), 0600); };
    return fault;
}

Fault truncatedFile()
{
    Fault fault;
    fault.beforeOpen = [](auto&, const std::string& file) { fs::resize_file(file, fs::file_size(file) / 2); };
    return fault;
}

Fault garbageFile()
{
    Fault fault;
    fault.beforeOpen = [](auto&, const std::string& file) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(8192, '\x5a');
    };
    return fault;
}

Fault directoryInItsPlace()
{
    Fault fault;
    fault.beforeOpen = [](auto&, const std::string& file) {
        fs::remove(file);
        fs::create_directory(file);
    };
    return fault;
}

// Something else at the store's path: the store neither reads nor writes it,
// nor changes the permissions of what a link reaches; it renames it aside as
// it is (a link stays a link to the same place) and starts a fresh store.
Fault linkTo(const std::string& target)
{
    Fault fault;
    fault.beforeOpen = [target](const std::string& folder, const std::string& file) {
        const std::string theirs = folder + "/their-notes.txt";
        std::ofstream(theirs) << "their own words";
        chmod(theirs.c_str(), 0664);
        fs::remove(file);
        fs::create_symlink(folder + "/" + target, file);
    };
    return fault;
}

Fault linkToTheirFile()
{
    return linkTo("their-notes.txt");
}

Fault linkToNothing()
{
    return linkTo("nothing-here");
}

void theirFileAsItWas(const std::string& folder)
{
    const std::string theirs = folder + "/their-notes.txt";
    struct stat status {};
    ASSERT_EQ(stat(theirs.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0664u);
    std::string text;
    std::getline(std::ifstream(theirs), text);
    EXPECT_EQ(text, "their own words");
}

// What was put in the store's place (or a journal's: "UserDefault.sqlite-wal"),
// as it is now under the damaged-file name.
fs::path keptAside(const std::string& folder, const std::string& name = "UserDefault.sqlite")
{
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind(name + ".damaged-", 0) == 0)
            return entry.path();
    return {};
}

void linkKeptAside(const std::string& folder, const char* target)
{
    theirFileAsItWas(folder);
    const fs::path kept = keptAside(folder);
    ASSERT_TRUE(fs::is_symlink(kept)) << kept;
    EXPECT_EQ(fs::read_symlink(kept), fs::path(folder) / target);
}

// A FIFO would hold the open (and the launch) for good.
Fault fifoInItsPlace()
{
    Fault fault;
    fault.beforeOpen = [](auto&, const std::string& file) {
        fs::remove(file);
        mkfifo(file.c_str(), 0600);
    };
    return fault;
}

// A journal's path taken by a link or a FIFO: SQLite would write the journal
// through the link, and wait on the FIFO.
Fault linkAtJournal(const char* suffix)
{
    Fault fault;
    fault.beforeOpen = [suffix](const std::string& folder, const std::string& file) {
        std::ofstream(folder + "/their-notes.txt") << "their own words";
        chmod((folder + "/their-notes.txt").c_str(), 0664);
        fs::remove(file + suffix);
        fs::create_symlink(folder + "/their-notes.txt", file + suffix);
    };
    return fault;
}

Fault fifoAtTheJournal()
{
    Fault fault;
    fault.beforeOpen = [](auto&, const std::string& file) {
        fs::remove(file + "-wal");
        mkfifo((file + "-wal").c_str(), 0600);
    };
    return fault;
}

void journalLinkKeptAside(const std::string& folder, const char* suffix)
{
    theirFileAsItWas(folder);
    const fs::path kept = keptAside(folder, std::string("UserDefault.sqlite") + suffix);
    ASSERT_TRUE(fs::is_symlink(kept)) << kept;
    EXPECT_EQ(fs::read_symlink(kept), fs::path(folder) / "their-notes.txt");
}

void fifoKeptAside(const std::string& folder)
{
    EXPECT_TRUE(fs::is_fifo(keptAside(folder)));
}

void folderKeptAside(const std::string& folder)
{
    EXPECT_TRUE(fs::is_directory(keptAside(folder)));
}

// A table of other columns than the store's: no write could ever reach it.
void makeTableOfOtherColumns(const std::string& file)
{
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db,
                 "DROP TABLE IF EXISTS data; CREATE TABLE data(k, v); INSERT INTO data VALUES('PROGRESS', 'theirs')",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

Fault otherColumnsAtLaunch()
{
    Fault fault;
    fault.beforeOpen = [](auto&, const std::string& file) {
        for (const char* suffix : {"", "-wal", "-shm"})
            fs::remove(file + suffix);
        makeTableOfOtherColumns(file);
    };
    return fault;
}

// Another program changes the table in the open store, through SQLite.
Fault otherColumnsDuringPlay()
{
    Fault fault;
    fault.afterOpen = [] { makeTableOfOtherColumns(UserDefault::getFilePath()); };
    return fault;
}

void copyText(char* to, size_t size, const std::string& text)
{
    std::snprintf(to, size, "%s", text.c_str());
}

// The row's session, in the child.
Seen runSession(const FaultRow& row, const TempStore& store)
{
    Seen seen{};
    const Fault fault = row.fault();
    std::string told;
    UserDefault::setProblemListener(nullptr);
    UserDefault::setProblemListener([&told](const std::string& reason) { told += reason + ";"; });
    fault.beforeOpen(store.folder(), store.file());
    UserDefault* defaults = UserDefault::getInstance();
    fault.afterOpen();
    copyText(seen.progress, sizeof seen.progress, defaults->getStringForKey("PROGRESS", "(none)"));
    defaults->setStringForKey("PROGRESS", "new");
    seen.savedWhileFaulty = defaults->canSave();
    fault.end(store.folder(), store.file());
    defaults->setStringForKey("OTHER", "x");
    seen.savedAfterFault = defaults->canSave();
    copyText(seen.told, sizeof seen.told, told);
    UserDefault::destroyInstance();
    return seen;
}

Seen runInChild(const FaultRow& row, const TempStore& store)
{
    int fds[2];
    if (pipe(fds) != 0)
        throw std::runtime_error("pipe");
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        // A session stuck in an open reports nothing, and the row fails.
        alarm(60);
        if (geteuid() == 0 && (setgid(nobody) != 0 || setuid(nobody) != 0))
            _exit(2);
        const Seen seen = runSession(row, store);
        _exit(write(fds[1], &seen, sizeof seen) == sizeof seen ? 0 : 1);
    }
    close(fds[1]);
    Seen seen{};
    const bool got = read(fds[0], &seen, sizeof seen) == sizeof seen;
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!got)
        throw std::runtime_error("the child reported nothing");
    return seen;
}

bool anySetAside(const std::string& folder)
{
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(".damaged-") != std::string::npos)
            return true;
    return false;
}

void PrintTo(const FaultRow& row, std::ostream* out)
{
    *out << row.name;
}

class StoreFaultTable : public testing::TestWithParam<FaultRow>
{};

TEST_P(StoreFaultTable, KeepsWhatIsHealthySetsAsideOnlyDamageAndTellsWhenItCannotSave)
{
    const FaultRow& row = GetParam();
    TempStore store;
    UserDefault::getInstance()->setStringForKey("PROGRESS", "kept");
    for (int i = 0; i < 200; ++i)  // a few pages, so that a cut really cuts
        UserDefault::getInstance()->setStringForKey(("FILLER_" + std::to_string(i)).c_str(), std::string(100, 'f'));
    UserDefault::destroyInstance();
    if (geteuid() == 0) {
        for (const auto& entry : fs::recursive_directory_iterator(store.folder()))
            chown(entry.path().c_str(), nobody, nobody);
        chown(store.folder().c_str(), nobody, nobody);
    }

    const Seen seen = runInChild(row, store);
    EXPECT_STREQ(seen.progress, row.progressRead);
    EXPECT_EQ(std::string(seen.told).empty(), !row.told) << seen.told;
    // Told once, however many writes failed.
    EXPECT_EQ(std::count(seen.told, seen.told + std::strlen(seen.told), ';'), row.told ? 1 : 0) << seen.told;
    EXPECT_EQ(seen.savedWhileFaulty, !row.told);
    EXPECT_EQ(seen.savedAfterFault, row.savesAfterFault);
    EXPECT_EQ(anySetAside(store.folder()), row.setAside);

    if (row.leftAlone != nullptr)
        row.leftAlone(store.folder());
    UserDefault::setFilePath(store.file());
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey("PROGRESS", "(none)"), row.progressKept);
    UserDefault::destroyInstance();
}

const FaultRow faultRows[] = {
    // A full disk passes: what waited in memory is written once there is room.
    {"DiskFullAtLaunch", diskFullAtLaunch, "kept", true, true, "new", false},
    {"DiskFullDuringPlay", diskFullDuringPlay, "kept", true, true, "new", false},
    // Read as it stands on disk while the store cannot take writes; the session's
    // values are written once it can, as after a full disk.
    {"ExclusiveLockLongerThanTheRetry", exclusiveLock, "kept", true, true, "new", false},
    {"ReadOnlyFolder", readOnlyFolder, "kept", true, true, "new", false},
    {"ReadOnlyFile", readOnlyFile, "kept", true, true, "new", false},
    // A session that read nothing of the store never writes over what it holds.
    {"UnreadableFile", unreadableFile, "(none)", true, false, "kept", false},
    // Not a store at all: neither read nor written, but moved aside as it is
    // for a fresh store that takes the session's values.
    {"DirectoryInItsPlace", directoryInItsPlace, "(none)", false, true, "new", true, folderKeptAside},
    {"LinkToAnotherFile", linkToTheirFile, "(none)", false, true, "new", true,
     [](const std::string& folder) { linkKeptAside(folder, "their-notes.txt"); }},
    {"LinkToNothing", linkToNothing, "(none)", false, true, "new", true,
     [](const std::string& folder) { linkKeptAside(folder, "nothing-here"); }},
    {"FifoInItsPlace", fifoInItsPlace, "(none)", false, true, "new", true, fifoKeptAside},
    // The same at a journal's path: renamed aside as it is, and the store,
    // read whole, takes the session's values.
    {"LinkAtTheJournal", [] { return linkAtJournal("-wal"); }, "kept", false, true, "new", true,
     [](const std::string& folder) { journalLinkKeptAside(folder, "-wal"); }},
    {"FifoAtTheJournal", fifoAtTheJournal, "kept", false, true, "new", true,
     [](const std::string& folder) { EXPECT_TRUE(fs::is_fifo(keptAside(folder, "UserDefault.sqlite-wal"))); }},
    {"LinkAtTheSharedMemoryFile", [] { return linkAtJournal("-shm"); }, "kept", false, true, "new", true,
     [](const std::string& folder) { journalLinkKeptAside(folder, "-shm"); }},
    // Only what SQLite calls damaged, or a table no write can reach, is moved
    // aside for a fresh store.
    {"TruncatedFile", truncatedFile, "(none)", false, true, "new", true},
    {"GarbageFile", garbageFile, "(none)", false, true, "new", true},
    {"OtherColumnsAtLaunch", otherColumnsAtLaunch, "(none)", false, true, "new", true},
    {"OtherColumnsDuringPlay", otherColumnsDuringPlay, "kept", false, true, "new", true},
};

INSTANTIATE_TEST_SUITE_P(OpenFaults, StoreFaultTable, testing::ValuesIn(faultRows),
                         [](const testing::TestParamInfo<FaultRow>& info) { return std::string(info.param.name); });

}  // namespace
