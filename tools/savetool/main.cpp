// savetool [--store FILE] dump | get KEY | set KEY TEXT
//
// Prints and writes the deciphered values of the game's store (by default the
// game's own store). Values that are not enciphered (the sound and reminder
// settings, the advertising values) are shown as stored.

#include "engine/base/UserDefault.h"
#include "game/app/GameEngineConfig.h"
#include "game/support/CryptoManager.h"
#include "game/support/DataManager.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: savetool [--store FILE] dump | get KEY | set KEY TEXT\n");
    return 2;
}

int dump()
{
    cocos2d::UserDefault* store = cocos2d::UserDefault::getInstance();
    for (const std::string& key : store->getAllKeys()) {
        const std::string plain = DataManager::loadAndDecrypt(key);
        if (plain != CryptoManager::missingMarker) {
            std::printf("%s\t%s\n", key.c_str(), plain.c_str());
        } else {
            std::printf("%s\t(not enciphered) %s\n", key.c_str(), store->getStringForKey(key.c_str()).c_str());
        }
    }
    return 0;
}

int get(const std::string& key)
{
    const std::string plain = DataManager::loadAndDecrypt(key);
    if (plain == CryptoManager::missingMarker) {
        std::fprintf(stderr, "savetool: %s holds no enciphered value\n", key.c_str());
        return 1;
    }
    std::printf("%s\n", plain.c_str());
    return 0;
}

// Fails, and says why, when the store would not take the value (read-only,
// full disk, or written under another save key).
int set(const std::string& key, const std::string& text)
{
    std::string problem;
    cocos2d::UserDefault::setProblemListener([&problem](const std::string& reason) { problem = reason; });
    DataManager::encryptAndSave(key, text);
    if (cocos2d::UserDefault::getInstance()->canSave())
        return 0;
    std::fprintf(stderr, "savetool: %s was not stored: %s\n", key.c_str(), problem.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    // The game's own store lives in the game's data folder.
    cocos2d::configureEngine(gameEngineConfig());
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() >= 2 && args[0] == "--store") {
        cocos2d::UserDefault::setFilePath(args[1]);
        args.erase(args.begin(), args.begin() + 2);
    }
    int result = 2;
    if (args.size() == 1 && args[0] == "dump") {
        result = dump();
    } else if (args.size() == 2 && args[0] == "get") {
        result = get(args[1]);
    } else if (args.size() == 3 && args[0] == "set") {
        result = set(args[1], args[2]);
    } else {
        return usage();
    }
    cocos2d::UserDefault::destroyInstance();
    return result;
}
