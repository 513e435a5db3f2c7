#include "support/DataManager.h"

#include "base/UserDefault.h"
#include "support/CryptoManager.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <locale>
#include <sstream>

namespace {

template <typename Value>
std::string streamText(Value value) {
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    stream << value;
    return stream.str();
}

// atoi without its undefined overflow: out-of-range values stop at the int limits.
int readInt(const std::string& text) {
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace

void DataManager::encryptAndSave(const std::string& key, const std::string& plainText) {
    cocos2d::UserDefault* store = cocos2d::UserDefault::getInstance();
    store->setStringForKey(key.c_str(), CryptoManager::getInstance()->encrypt(plainText, cipherKey()));
    store->flush();
}

void DataManager::saveData(const std::string& key, int value) { encryptAndSave(key, streamText(value)); }

void DataManager::saveData(const std::string& key, bool value) { encryptAndSave(key, value ? "1" : "0"); }

void DataManager::saveData(const std::string& key, float value) { encryptAndSave(key, streamText(value)); }

std::string DataManager::loadAndDecrypt(const std::string& key) {
    const CryptoManager* crypto = CryptoManager::getInstance();
    const std::string stored = cocos2d::UserDefault::getInstance()->getStringForKey(
        key.c_str(), crypto->encrypt(CryptoManager::missingMarker, cipherKey()));
    return crypto->decrypt(stored, cipherKey());
}

std::string DataManager::loadData(const std::string& key, const char* defaultText) {
    const std::string text = loadAndDecrypt(key);
    return text == CryptoManager::missingMarker ? std::string(defaultText) : text;
}

bool DataManager::loadData(const std::string& key, bool defaultValue) {
    const std::string text = loadAndDecrypt(key);
    return text == CryptoManager::missingMarker ? defaultValue : text == "1";
}

int DataManager::loadData(const std::string& key, int defaultValue) {
    const std::string text = loadAndDecrypt(key);
    return text == CryptoManager::missingMarker ? defaultValue : readInt(text);
}

const std::string& DataManager::cipherKey() {
    static const std::string key = [] {
        const char* chosen = std::getenv("ZEPHYRGAP_SAVE_KEY");
        return std::string(chosen != nullptr && chosen[0] != '\0' ? chosen : "Wtrbnuodcal");
    }();
    return key;
}

std::string indexedSaveKey(const char* baseKey, int index) {
    char name[128];
    std::snprintf(name, sizeof name, "%s_[%d]", baseKey, index);
    return name;
}
