/*
 * Stores game values in UserDefault as enciphered text and reads them back with defaults. Each
 * save turns the value into text and runs guardStoreKey, which scans the store once per opening.
 * It then enciphers the text under cipherKey and flushes. Each load deciphers the stored text. A
 * missing key reads as the enciphered marker, so it takes the same path as a text that fails to
 * decipher and gets the caller's default. Transaction brackets a group of writes with the store's
 * begin and commit.
 */
#include "game/support/DataManager.h"

#include "engine/base/UserDefault.h"
#include "game/support/CryptoManager.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <locale>
#include <sstream>

namespace {

template <typename Value>
std::string streamText(Value value)
{
    std::ostringstream stream;
    // The classic locale keeps the text the same whatever the user's locale is, for example a '.'
    // in 12.5.
    stream.imbue(std::locale::classic());
    stream << value;
    return stream.str();
}

// atoi without its undefined overflow: out-of-range values stop at the int limits.
int readInt(const std::string& text)
{
    // strtoll stops at the first character that is not a digit and clamps its own overflow.
    // "99999999999" gives INT_MAX, "12.5" gives 12 and "abc" gives 0.
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

// Game values are stored under their save keys, "..._KEY" or "..._KEY_[n]";
// the platform's plain settings ("KEY_SOUND", "device_id", ...) are not.
bool isGameValueKey(const std::string& key)
{
    const std::string suffix = "_KEY";
    // MAGIC_LV_KEY_[3] matches through its bracket part, CURR_COIN_KEY through its suffix, and
    // KEY_SOUND through neither. A bare "_KEY" fails because the key must be longer than the
    // suffix.
    return key.find("_KEY_[") != std::string::npos ||
           (key.size() > suffix.size() && key.compare(key.size() - suffix.size(), suffix.size(), suffix) == 0);
}

// True when the store holds no game value, or one that deciphers under the key.
bool storeReadsUnder(cocos2d::UserDefault& store, const std::string& cipherKey)
{
    const CryptoManager* crypto = CryptoManager::getInstance();
    bool holdsValues = false;
    // One game value that deciphers is enough to return true; false comes only when every game
    // value fails.
    for (const std::string& key : store.getAllKeys()) {
        if (!isGameValueKey(key))
            continue;
        holdsValues = true;
        if (crypto->decrypt(store.getStringForKey(key.c_str()), cipherKey) != CryptoManager::missingMarker)
            return true;
    }
    // A store with no game values at all, such as a fresh install, also counts as readable, so it
    // gets written under this run's key.
    return !holdsValues;
}

}  // namespace

DataManager::Transaction::Transaction()
{
    cocos2d::UserDefault::getInstance()->beginTransaction();
}

DataManager::Transaction::~Transaction()
{
    cocos2d::UserDefault::getInstance()->commitTransaction();
}

void DataManager::guardStoreKey()
{
    // Holds the openCount() value already checked, so that the scan of every key runs once per
    // opening of the store rather than on every save.
    static unsigned checkedStore = 0;
    cocos2d::UserDefault* store = cocos2d::UserDefault::getInstance();
    if (checkedStore == cocos2d::UserDefault::openCount())
        return;
    checkedStore = cocos2d::UserDefault::openCount();
    if (!storeReadsUnder(*store, cipherKey()))
        store->keepInMemory("its values were written under another save key");
}

void DataManager::encryptAndSave(const std::string& key, const std::string& plainText)
{
    // This runs before the write, so a store held under another key is switched to memory before
    // anything is written to it.
    guardStoreKey();
    cocos2d::UserDefault* store = cocos2d::UserDefault::getInstance();
    store->setStringForKey(key.c_str(), CryptoManager::getInstance()->encrypt(plainText, cipherKey()));
    store->flush();
}

void DataManager::saveData(const std::string& key, int value)
{
    encryptAndSave(key, streamText(value));
}

void DataManager::saveData(const std::string& key, bool value)
{
    // Bools are written as "1" and "0", matching the bool loader, which treats only "1" as true.
    encryptAndSave(key, value ? "1" : "0");
}

void DataManager::saveData(const std::string& key, float value)
{
    encryptAndSave(key, streamText(value));
}

std::string DataManager::loadAndDecrypt(const std::string& key)
{
    const CryptoManager* crypto = CryptoManager::getInstance();
    // The default for a missing key is the marker enciphered. Deciphering it gives the marker
    // back, so a missing key reads the same as one that fails to decipher.
    const std::string stored = cocos2d::UserDefault::getInstance()->getStringForKey(
        key.c_str(), crypto->encrypt(CryptoManager::missingMarker, cipherKey()));
    return crypto->decrypt(stored, cipherKey());
}

std::string DataManager::loadData(const std::string& key, const char* defaultText)
{
    const std::string text = loadAndDecrypt(key);
    return text == CryptoManager::missingMarker ? std::string(defaultText) : text;
}

bool DataManager::loadData(const std::string& key, bool defaultValue)
{
    const std::string text = loadAndDecrypt(key);
    // Any other text, such as "true" or "2", reads as false.
    return text == CryptoManager::missingMarker ? defaultValue : text == "1";
}

int DataManager::loadData(const std::string& key, int defaultValue)
{
    const std::string text = loadAndDecrypt(key);
    // A float saved as "12.5" reads as 12; "1.23457e+06" reads as 1, because reading stops at the
    // '.'.
    return text == CryptoManager::missingMarker ? defaultValue : readInt(text);
}

const std::string& DataManager::cipherKey()
{
    // Computed once, on the first call. An environment value that is set but empty falls back to
    // the built-in key.
    static const std::string key = [] {
        const char* chosen = std::getenv("ZEPHYRGAP_SAVE_KEY");
        return std::string(chosen != nullptr && chosen[0] != '\0' ? chosen : "Wtrbnuodcal");
    }();
    return key;
}

std::string indexedSaveKey(const char* baseKey, int index)
{
    char name[128];
    // The name is cut at 127 characters. For example, base MAGIC_LV_KEY and index 3 give
    // MAGIC_LV_KEY_[3].
    std::snprintf(name, sizeof name, "%s_[%d]", baseKey, index);
    return name;
}
