#pragma once

#include <string>

// The one door to the store for game values: each value is written as text,
// enciphered (CryptoManager) under its save key, and committed at once, or with
// the other writes of its game action inside a Transaction. Loaders give their
// default for a key that was never written or does not decipher.
//
// A store is only ever written under the key that wrote it: when its game
// values exist and none deciphers under this run's key, nothing is written to
// it (values stay in memory and the player is told progress cannot be saved),
// so a run with another key cannot leave values the first key cannot read.
class DataManager
{
public:
    // The writes of one game action: all of them reach the store, or, after a
    // kill or a failed write, none. Transactions nest; the outermost commits.
    class Transaction
    {
    public:
        Transaction();
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
    };

    static void encryptAndSave(const std::string& key, const std::string& plainText);
    static void saveData(const std::string& key, int value);
    static void saveData(const std::string& key, bool value);
    // Written in stream form (12.5, 1.23457e+06); read back with the int loader.
    static void saveData(const std::string& key, float value);

    // The deciphered text, or CryptoManager::missingMarker.
    static std::string loadAndDecrypt(const std::string& key);
    static std::string loadData(const std::string& key, const char* defaultText);
    // True exactly when the stored text is "1".
    static bool loadData(const std::string& key, bool defaultValue);
    // The stored text read as atoi reads it (12.5 gives 12).
    static int loadData(const std::string& key, int defaultValue);

    // The cipher key of saved values: $ZEPHYRGAP_SAVE_KEY when set, else the
    // key every existing store was written with.
    static const std::string& cipherKey();

private:
    // Keeps a store written under another key from being written under this one.
    static void guardStoreKey();
};

// The store name of element index of an indexed value: "BASE_[index]".
std::string indexedSaveKey(const char* baseKey, int index);
