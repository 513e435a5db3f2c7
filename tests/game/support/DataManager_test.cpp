/*
 * Checks DataManager's save store. Each value is turned into text, enciphered and kept as a string
 * in UserDefault. The loaders decipher the string and parse it by the type of the default they are
 * given. Missing, damaged, unenciphered or marker-valued entries give that default back, and a
 * later save overwrites them. The fixture holds a TempStore for each test, and reopen() on it
 * shows that values are read back from the reopened store.
 */
#include "game/support/CryptoManager.h"
#include "game/support/DataManager.h"

#include "engine/base/UserDefault.h"
#include "engine/base/base64.h"
#include "tests/support/TempStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class DataManagerTest : public ::testing::Test
{
protected:
    TempStore store;
};

struct FloatCase {
    float value;
    const char* text;
    int readBack;
};

// Floats are written as a stream prints them, with six significant digits, so 1234567 becomes
// 1.23457e+06. The int loader reads only the leading integer: 12.75 reads as 12, 1.23457e+06 as 1
// and 1e-05 as 1.
TEST_F(DataManagerTest, FloatsAreStoredInStreamFormAndReadBackWhole)
{
    const std::vector<FloatCase> cases = {
        {12.5f, "12.5", 12},    {0.75f, "0.75", 0},    {600.0f, "600", 600}, {1234567.0f, "1.23457e+06", 1},
        {0.00001f, "1e-05", 1}, {12.75f, "12.75", 12}, {-3.5f, "-3.5", -3},
    };
    for (const auto& c : cases) {
        DataManager::saveData("FLOAT_KEY", c.value);
        EXPECT_EQ(DataManager::loadAndDecrypt("FLOAT_KEY"), c.text) << c.value;
        EXPECT_EQ(DataManager::loadData("FLOAT_KEY", -99), c.readBack) << c.value;
    }
}

TEST_F(DataManagerTest, IntsAndBoolsRoundTrip)
{
    // Both ends of the int range must round trip as text and as numbers.
    for (const int value : {0, 5, -1, 600, 2147483647, -2147483647 - 1}) {
        DataManager::saveData("INT_KEY", value);
        EXPECT_EQ(DataManager::loadData("INT_KEY", 77), value);
        EXPECT_EQ(DataManager::loadAndDecrypt("INT_KEY"), std::to_string(value));
    }
    DataManager::saveData("BOOL_KEY", true);
    EXPECT_EQ(DataManager::loadAndDecrypt("BOOL_KEY"), "1");
    EXPECT_TRUE(DataManager::loadData("BOOL_KEY", false));
    DataManager::saveData("BOOL_KEY", false);
    EXPECT_EQ(DataManager::loadAndDecrypt("BOOL_KEY"), "0");
    EXPECT_FALSE(DataManager::loadData("BOOL_KEY", true));
}

TEST_F(DataManagerTest, TheIntFiveIsStoredAsItsKnownCipherText)
{
    DataManager::saveData("CURR_TOWER_KEY", 5);
    // The raw store holds base64 cipher text, the same text CryptoManager's known answer gives for
    // "5".
    EXPECT_EQ(cocos2d::UserDefault::getInstance()->getStringForKey("CURR_TOWER_KEY"), "KkjVLuJgo6U=");
}

TEST_F(DataManagerTest, MissingKeysGiveTheDefaults)
{
    // The type of the default picks the parser, and a never-written key returns each kind of
    // default unchanged.
    EXPECT_EQ(DataManager::loadAndDecrypt("NEVER_WRITTEN_KEY"), CryptoManager::missingMarker);
    EXPECT_EQ(DataManager::loadData("NEVER_WRITTEN_KEY", -1), -1);
    EXPECT_TRUE(DataManager::loadData("NEVER_WRITTEN_KEY", true));
    EXPECT_FALSE(DataManager::loadData("NEVER_WRITTEN_KEY", false));
    EXPECT_EQ(DataManager::loadData("NEVER_WRITTEN_KEY", "0"), "0");
}

// An empty text enciphers to a single word, which never deciphers: it reads as missing.
struct TextCase {
    const char* stored;
    bool asBool;
    int asInt;
};

// Only "1" reads as true among these texts; even "true" and "1.0" read false. The int loader takes
// a leading integer after blanks or a plus sign, stops at the first other character, and clamps
// large values. For example, " 42abc" gives 42, "99999999999" gives 2147483647 and "x1" gives 0.
// An empty text gives both defaults.
TEST_F(DataManagerTest, LoadersReadTextsAsTheStandardFunctionsDo)
{
    const std::vector<TextCase> cases = {
        {"1", true, 1},    {"true", false, 0}, {"0", false, 0}, {" 42abc", false, 42},
        {"+7", false, 7},  {"-1", false, -1},  {"", true, -5},  {"99999999999", false, 2147483647},
        {"1.0", false, 1}, {"x1", false, 0},
    };
    for (const auto& c : cases) {
        DataManager::encryptAndSave("TEXT_KEY", c.stored);
        EXPECT_EQ(DataManager::loadData("TEXT_KEY", true), c.asBool) << '"' << c.stored << '"';
        EXPECT_EQ(DataManager::loadData("TEXT_KEY", -5), c.asInt) << '"' << c.stored << '"';
    }
    DataManager::encryptAndSave("TEXT_KEY", "123456789012345678901234567890");
    // A string default gets the stored text back whole, whatever its length.
    EXPECT_EQ(DataManager::loadData("TEXT_KEY", "0"), "123456789012345678901234567890");
}

struct CorruptCase {
    const char* name;
    std::string stored;
};

TEST_F(DataManagerTest, DamagedEntriesGiveTheDefaults)
{
    const CryptoManager* crypto = CryptoManager::getInstance();
    // Rows are written raw past the cipher, so the loaders meet them exactly as stored.
    const std::vector<CorruptCase> cases = {
        {"not base64", "%%% definitely not base64 %%%"},
        {"base64 of bytes that do not decipher", cocos2d::base64Encode("0123456789abcdef", 16)},
        {"enciphered under another key", crypto->encrypt("42", "SomeOtherKey")},
        {"the stored marker", crypto->encrypt(CryptoManager::missingMarker, DataManager::cipherKey())},
        {"plain text", "42"},
        {"an empty value", ""},
    };
    for (const auto& c : cases) {
        cocos2d::UserDefault::getInstance()->setStringForKey("DAMAGED_KEY", c.stored);
        EXPECT_EQ(DataManager::loadData("DAMAGED_KEY", -1), -1) << c.name;
        EXPECT_TRUE(DataManager::loadData("DAMAGED_KEY", true)) << c.name;
        EXPECT_EQ(DataManager::loadData("DAMAGED_KEY", "dflt"), "dflt") << c.name;
    }
    // A later write replaces the damaged value.
    DataManager::saveData("DAMAGED_KEY", 8);
    EXPECT_EQ(DataManager::loadData("DAMAGED_KEY", -1), 8);
}

TEST_F(DataManagerTest, ValuesSurviveAReopenOfTheStore)
{
    DataManager::saveData("PERSISTED_KEY", 31);
    // The value must be read back from the store after it has been closed and opened again.
    store.reopen();
    EXPECT_EQ(DataManager::loadData("PERSISTED_KEY", 0), 31);
}

TEST_F(DataManagerTest, IndexedKeysUseTheBracketForm)
{
    // An indexed key is the base key followed by "_[n]".
    EXPECT_EQ(indexedSaveKey("MAGIC_LV_KEY", 3), "MAGIC_LV_KEY_[3]");
    EXPECT_EQ(indexedSaveKey("SOLDIER_LV_KEY", 12), "SOLDIER_LV_KEY_[12]");
}

}  // namespace
