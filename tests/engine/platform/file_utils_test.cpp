// Finding and reading resources through the search paths, and the save folder.
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "tests/support/HeadlessEngine.h"

USING_NS_CC;

namespace {

TEST(FileUtils, HdComesBeforeTheRoot)
{
    zgtest::TempResources files;
    // addFile writes into the hd folder under the root, as the full path checked below shows,
    // while b.txt is written straight into the root, so both search places are used.
    files.addFile("a.txt", "from hd");
    std::filesystem::create_directories(files.root() + "sub");
    FILE* rootOnly = std::fopen((files.root() + "b.txt").c_str(), "w");
    std::fputs("from root", rootOnly);
    std::fclose(rootOnly);
    FileUtils* fu = FileUtils::getInstance();
    EXPECT_EQ(fu->getStringFromFile("a.txt"), "from hd");
    EXPECT_EQ(fu->getStringFromFile("b.txt"), "from root");
    EXPECT_EQ(fu->fullPathForFilename("a.txt"), files.root() + "hd/a.txt");
    EXPECT_TRUE(fu->isFileExist("b.txt"));
    EXPECT_FALSE(fu->isFileExist("c.txt"));
    // A name that cannot be found gives an empty string, not the name itself.
    EXPECT_EQ(fu->fullPathForFilename("c.txt"), "");
    // sub exists on disk as a directory, yet isFileExist reports false for it.
    EXPECT_FALSE(fu->isFileExist("sub"));  // folders are not files
}

TEST(FileUtils, FileDataIsTheWholeFileAndMissingIsNull)
{
    zgtest::TempResources files;
    // Built with an explicit length of 5 so the zero byte inside is kept; the plain C-string
    // constructor would stop at it.
    const std::string bytes("\x01\x00\x02zz", 5);
    files.addFile("Localized_ja", bytes);
    FileUtils* fu = FileUtils::getInstance();
    ssize_t size = -1;
    unsigned char* data = fu->getFileData(fu->fullPathFromRelativeFile("Localized_ja", ""), "r", &size);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(size, 5);
    EXPECT_EQ(std::memcmp(data, bytes.data(), 5), 0);
    // Freed with free, so getFileData hands the caller memory from malloc that the caller owns.
    std::free(data);
    size = -1;
    EXPECT_EQ(fu->getFileData("nothing", "rb", &size), nullptr);
    // On a missing file the size is set to 0 rather than left alone, which is why it was reset to
    // -1 first.
    EXPECT_EQ(size, 0);
    // The name resolves against the folder of the second path: "UI/panel/a.png" gives "UI/panel/",
    // then "b.png" is appended.
    EXPECT_EQ(fu->fullPathFromRelativeFile("b.png", "UI/panel/a.png"), "UI/panel/b.png");
}

TEST(FileUtils, WritablePathFollowsXdgDataHomeAndIsMade)
{
    zgtest::TempResources scratch;
    const char* previous = std::getenv("XDG_DATA_HOME");
    // Copied into a string before setenv runs, since setenv can invalidate the pointer getenv
    // returned.
    const std::string saved = previous != nullptr ? previous : "";
    const std::string home = scratch.root() + "data";
    ::setenv("XDG_DATA_HOME", home.c_str(), 1);
    const std::string path = FileUtils::getInstance()->getWritablePath();
    // The writable path is $XDG_DATA_HOME/zephyrgap/ with a trailing slash, and the stat below
    // shows the folder has been created.
    EXPECT_EQ(path, home + "/zephyrgap/");
    struct stat info;
    EXPECT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    // Restores the variable so later tests get the usual writable path.
    if (previous != nullptr) {
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
}

TEST(FileUtils, WritablePathCanBePutElsewhereAndGivenBack)
{
    FileUtils* files = FileUtils::getInstance();
    const std::string usual = files->getWritablePath();
    files->setWritablePath("/tmp/zg-elsewhere");
    // A trailing slash is added to the path that was given.
    EXPECT_EQ(files->getWritablePath(), "/tmp/zg-elsewhere/");
    // An empty path gives back the default path read before the change.
    files->setWritablePath("");
    EXPECT_EQ(files->getWritablePath(), usual);
}

}  // namespace
