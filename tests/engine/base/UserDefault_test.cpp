/*
 * Tests UserDefault against a TempStore: typed values survive a flush and reopen, missing keys
 * give the caller's default, a later set replaces the earlier one, and the file is readable by its
 * owner only. A damaged file is moved aside under a name starting "UserDefault.sqlite.damaged-"
 * with its bytes intact, and the next write goes to a fresh store. A path that cannot be written
 * still answers with what was set. An empty path falls back to a file under XDG_DATA_HOME.
 */
#include "engine/base/UserDefault.h"

#include "tests/support/TempStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using cocos2d::UserDefault;

// Each test gets its own TempStore; defaults() calls getInstance() every time, so no pointer is
// held across store.reopen() or setFilePath().
class UserDefaultTest : public ::testing::Test
{
protected:
    UserDefault* defaults() const { return UserDefault::getInstance(); }

    // Sorted, so the order of names does not depend on the order the directory gives them.
    std::vector<std::string> filesBeside() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(store.folder()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    TempStore store;
};

TEST_F(UserDefaultTest, TypedValuesRoundTripAndSurviveAReopen)
{
    // Non-ASCII text, quotes and SQL syntax in one value; it must come back byte for byte.
    defaults()->setStringForKey("text", "勇者 and \"quotes\"; DROP TABLE data; --");
    defaults()->setBoolForKey("flag", true);
    // The smallest int, written as a sum because 2147483648 is not an int literal.
    defaults()->setIntegerForKey("int", -2147483647 - 1);
    defaults()->setFloatForKey("float", 0.1f);
    defaults()->setDoubleForKey("double", 1.0 / 3.0);
    defaults()->flush();
    store.reopen();
    EXPECT_EQ(defaults()->getStringForKey("text"), "勇者 and \"quotes\"; DROP TABLE data; --");
    EXPECT_TRUE(defaults()->getBoolForKey("flag"));
    EXPECT_EQ(defaults()->getIntegerForKey("int"), -2147483647 - 1);
    // Exact equality: 0.1f and 1.0 / 3.0 have no short decimal form, so any rounding on the way
    // through the store would show here.
    EXPECT_EQ(defaults()->getFloatForKey("float"), 0.1f);
    EXPECT_EQ(defaults()->getDoubleForKey("double"), 1.0 / 3.0);
}

TEST_F(UserDefaultTest, MissingKeysGiveTheDefaults)
{
    EXPECT_EQ(defaults()->getStringForKey("missing", "fallback"), "fallback");
    EXPECT_EQ(defaults()->getStringForKey("missing"), "");
    EXPECT_TRUE(defaults()->getBoolForKey("missing", true));
    EXPECT_EQ(defaults()->getIntegerForKey("missing", 17), 17);
    EXPECT_EQ(defaults()->getFloatForKey("missing", 2.5f), 2.5f);
    EXPECT_EQ(defaults()->getDoubleForKey("missing", 4.25), 4.25);
    defaults()->setStringForKey("empty", "");
    // A stored empty string is a value, so the fallback is not used.
    EXPECT_EQ(defaults()->getStringForKey("empty", "fallback"), "");
}

TEST_F(UserDefaultTest, ALaterSetReplacesTheValue)
{
    defaults()->setIntegerForKey("level", 1);
    defaults()->setIntegerForKey("level", 2);
    EXPECT_EQ(defaults()->getIntegerForKey("level"), 2);
    // The key is listed once, so the second set replaced the row rather than adding one.
    EXPECT_EQ(defaults()->getAllKeys(), std::vector<std::string>{"level"});
}

TEST_F(UserDefaultTest, TheFileIsTheOwnersAlone)
{
    defaults()->setStringForKey("secret-ish", "value");
    struct stat info {};
    ASSERT_EQ(stat(store.file().c_str(), &info), 0);
    // Only the permission bits are compared: read and write for the owner, nothing for group or
    // others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

struct DamageCase {
    const char* name;
    std::string content;
};

TEST_F(UserDefaultTest, ADamagedStoreIsMovedAsideAndAFreshOneStarted)
{
    // Plain text, and a file that starts with the SQLite header, so it looks like a database until
    // its pages are read.
    const std::vector<DamageCase> cases = {
        {"text", "this is not a database at all, just some words\n"},
        {"a database header with garbage pages", std::string("SQLite format 3\0", 16) + std::string(4080, '\xff')},
    };
    for (const auto& c : cases) {
        store.reopen();
        std::filesystem::remove(store.file());
        {
            // The inner scope closes the stream, so the bytes are on disk before the store next
            // touches the file.
            std::ofstream(store.file(), std::ios::binary) << c.content;
        }
        testing::internal::CaptureStderr();
        defaults()->setIntegerForKey("after", 5);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(defaults()->getIntegerForKey("after"), 5) << c.name;
        EXPECT_NE(log.find("started a fresh store"), std::string::npos) << c.name;
        // The damaged file is kept beside the fresh store.
        bool kept = false;
        for (const auto& name : filesBeside()) {
            // rfind(prefix, 0) == 0 is a starts-with test.
            if (name.rfind("UserDefault.sqlite.damaged-", 0) != 0)
                continue;
            std::ifstream aside(store.folder() + "/" + name, std::ios::binary);
            const std::string content((std::istreambuf_iterator<char>(aside)), std::istreambuf_iterator<char>());
            // Files kept aside in earlier cases are still in the folder, so any one file holding
            // exactly this case's bytes is enough.
            kept = kept || content == c.content;
        }
        EXPECT_TRUE(kept) << c.name;
    }
}

TEST_F(UserDefaultTest, AnUnwritableFolderStillGivesAWorkingStore)
{
    // Nothing can be created under /proc; the log is captured only to keep it out of the output.
    UserDefault::setFilePath("/proc/zephyrgap-cannot-write-here/UserDefault.sqlite");
    testing::internal::CaptureStderr();
    defaults()->setIntegerForKey("kept in memory", 3);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(defaults()->getIntegerForKey("kept in memory"), 3);
}

TEST_F(UserDefaultTest, DefaultsToTheDataFolderOfTheUser)
{
    // The old value is copied because setenv may invalidate the pointer getenv returned; it is put
    // back, or unset if it was absent, so later tests see the same environment.
    const char* old = std::getenv("XDG_DATA_HOME");
    const std::string saved = old != nullptr ? old : "";
    setenv("XDG_DATA_HOME", store.folder().c_str(), 1);
    UserDefault::setFilePath("");
    EXPECT_EQ(UserDefault::getFilePath(), store.folder() + "/zephyrgap/UserDefault.sqlite");
    if (old != nullptr)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

}  // namespace
