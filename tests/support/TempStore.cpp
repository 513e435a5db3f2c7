/*
 * Creates a unique temporary folder with mkdtemp, points cocos2d::UserDefault at a file inside it,
 * and on destruction sets the path to an empty string and deletes the folder. reopen destroys the
 * UserDefault instance so the file is opened again.
 */
#include "tests/support/TempStore.h"

#include "engine/base/UserDefault.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

TempStore::TempStore()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "zg-store-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary folder");
    _folder = pattern;
    _file = _folder + "/UserDefault.sqlite";
    cocos2d::UserDefault::setFilePath(_file);
}

TempStore::~TempStore()
{
    cocos2d::UserDefault::setFilePath("");
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

void TempStore::reopen() const
{
    cocos2d::UserDefault::destroyInstance();
}
