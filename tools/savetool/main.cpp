// savetool [--store FILE] dump | get KEY | set KEY TEXT
// savetool --help
//
// Prints and writes the deciphered values of the game's store (by default the
// game's own store). Values that are not enciphered (the sound and reminder
// settings, the advertising values) are shown as stored. A game that holds the
// store would overwrite a value written under it: set refuses while one does,
// reads do not mind.

#include "engine/base/StoreLock.h"
#include "engine/base/UserDefault.h"
#include "game/app/GameEngineConfig.h"
#include "game/state/SaveKeyHelp.h"
#include "game/support/CryptoManager.h"
#include "game/support/DataManager.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

const char usageLine[] = "usage: savetool [--store FILE] dump | get KEY | set KEY TEXT\n";

int usage()
{
    std::fputs(usageLine, stderr);
    return 2;
}

int help()
{
    std::fputs(usageLine, stdout);
    std::puts("\n"
              "  dump           every key and its plain value\n"
              "  get KEY        the plain value of a key\n"
              "  set KEY TEXT   enciphers TEXT under KEY (refused while the game runs)\n"
              "  --store FILE   another store than the game's own\n"
              "\n"
              "Keys (an indexed key holds element n under KEY_[n]):");
    for (const SaveKeyHelp& line : saveKeyHelp()) {
        std::string name = line.key;
        if (line.count > 0)
            name += "_[0-" + std::to_string(line.count - 1) + "]";
        std::printf("  %-32s %s\n", name.c_str(), line.holds);
    }
    return 0;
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

// A key the game does not save, or a text the key's kind cannot hold, would
// be kept and then read back as the key's default (a misspelt coin amount as
// 0 G): refused before anything is written, naming the key (status 2).
bool refused(const std::string& key, const std::string& text)
{
    const SaveKeyHelp* line = saveKeyLine(key);
    if (line == nullptr) {
        std::fprintf(stderr, "savetool: %s is not a key the game saves (savetool --help lists them)\n", key.c_str());
        return true;
    }
    if (kindHolds(line->kind, text))
        return false;
    std::fprintf(stderr, "savetool: %s holds %s; nothing was stored\n", key.c_str(), kindWords(line->kind).c_str());
    return true;
}

// Fails, and says why, when the store would not take the value (a game holds
// it, read-only, full disk, or written under another save key). The game's own
// claim on the store is held while the value is written, so that a game
// starting meanwhile does not read the store under it. The claim covers the
// store's folder too: a game holds it whatever became of the store file.
int set(const std::string& key, const std::string& text)
{
    const std::string path = cocos2d::UserDefault::getFilePath();
    if (cocos2d::claimStore(path) != cocos2d::StoreClaim::Held) {
        std::fprintf(stderr, "savetool: %s was not stored: the game is running with %s; close it first\n", key.c_str(),
                     path.c_str());
        return 1;
    }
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
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h"))
        return help();
    // The game's own store lives in the game's data folder.
    cocos2d::configureEngine(gameEngineConfig());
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
        result = refused(args[1], args[2]) ? 2 : set(args[1], args[2]);
    } else {
        return usage();
    }
    cocos2d::UserDefault::destroyInstance();
    return result;
}
