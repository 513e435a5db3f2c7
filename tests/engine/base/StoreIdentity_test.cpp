#include "engine/base/StoreIdentity.h"

#include "tests/support/TempStore.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <fcntl.h>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using cocos2d::StoreIdentity;

// What another program does to the store file while the store's own
// checkpoint copies the journal into it, then what the checkpoint writes.
struct DuringCheckpoint {
    const char* name;
    // The file's size once the other program is done; -1 leaves it as it was.
    off_t cutTo;
    // A page the checkpoint then writes, at this offset; -1 for none.
    off_t pageWrittenAt;
    // The file is still the store's afterwards.
    bool stillTheStores;
};

void PrintTo(const DuringCheckpoint& row, std::ostream* out)
{
    *out << row.name;
}

void makeStore(const std::string& path)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE store(key TEXT PRIMARY KEY, value TEXT);"
                           "INSERT INTO store VALUES ('HERO_LV_KEY', '12'), ('CURR_COIN_KEY', '5000');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
}

void writePage(const std::string& path, off_t at)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const std::vector<char> page(4096, 'p');
    ASSERT_EQ(::pwrite(fd, page.data(), page.size(), at), static_cast<ssize_t>(page.size()));
    ::close(fd);
}

class StoreIdentityAcrossACheckpoint : public ::testing::TestWithParam<DuringCheckpoint>
{};

// The store takes the file as its checkpoint leaves it, since the checkpoint
// is the one writer besides the store. A file emptied or cut short while the
// checkpoint ran must not be taken: the journal's pages written into it make
// a file of holes, and the closing checkpoint would damage it for good while
// the only whole copy of the values is the one held in memory.
TEST_P(StoreIdentityAcrossACheckpoint, ACheckpointNeverAdoptsAFileCutUnderIt)
{
    const DuringCheckpoint& row = GetParam();
    TempStore folder;
    const std::string path = folder.folder() + "/UserDefault.sqlite";
    makeStore(path);
    StoreIdentity identity(path);
    identity.take();

    ASSERT_TRUE(identity.beginCheckpoint());
    if (row.cutTo >= 0) {
        ASSERT_EQ(::truncate(path.c_str(), row.cutTo), 0);
    }
    if (row.pageWrittenAt >= 0)
        writePage(path, row.pageWrittenAt);
    identity.endCheckpoint();

    EXPECT_EQ(identity.change().empty(), row.stillTheStores) << identity.change();
}

const DuringCheckpoint duringCheckpointRows[] = {
    {"NothingElseHappened", -1, -1, true},
    {"TheCheckpointGrewTheFile", -1, 8192, true},
    {"EmptiedAndLeftEmpty", 0, -1, false},
    {"EmptiedThenAPageWritten", 0, 4096, false},
    {"EmptiedThenThePagesPastItsEndWritten", 0, 8192, false},
    {"CutToItsFirstPage", 4096, -1, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, StoreIdentityAcrossACheckpoint, ::testing::ValuesIn(duringCheckpointRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
