/*
 * Checks the save cipher in four ways. It pins fixed known outputs under the save key, and the
 * cipher-text length for every plain-text length. It checks round trips over lengths, printable
 * bytes and UTF-8. It also checks that empty, malformed, foreign-keyed or altered input deciphers
 * to CryptoManager::missingMarker and not to stray text. Every test goes through the shared
 * CryptoManager instance, except the length test, which calls xxtea directly.
 */
#include "game/support/CryptoManager.h"
#include "game/support/Xxtea.h"

#include "engine/base/base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The known answers hold only under this key; any other key gives other cipher texts.
const std::string saveKey = "Wtrbnuodcal";

TEST(CryptoManager, KnownAnswers)
{
    const CryptoManager* crypto = CryptoManager::getInstance();
    EXPECT_EQ(crypto->encrypt("5", saveKey), "KkjVLuJgo6U=");
    EXPECT_EQ(crypto->encrypt(CryptoManager::missingMarker, saveKey), "1/AE+Y8NIJlIHvlxd8mhmQ==");
    EXPECT_EQ(crypto->decrypt("KkjVLuJgo6U=", saveKey), "5");
    EXPECT_EQ(crypto->decrypt("1/AE+Y8NIJlIHvlxd8mhmQ==", saveKey), CryptoManager::missingMarker);
}

TEST(CryptoManager, CipherTextIsOneWordLongerThanThePaddedPlainText)
{
    for (size_t length = 1; length <= 24; ++length) {
        const std::string plain(length, 'x');
        // The plain text is padded to whole 4-byte words and one word is added. For example, 5
        // bytes pad to 2 words, plus 1 makes 3 words, or 12 bytes.
        EXPECT_EQ(xxtea::encrypt(plain, saveKey).size(), 4 * ((length + 3) / 4 + 1)) << length;
    }
}

TEST(CryptoManager, RoundTripsEveryLengthAndByte)
{
    const CryptoManager* crypto = CryptoManager::getInstance();
    std::string plain;
    for (int length = 1; length <= 40; ++length) {
        // Each step appends one printable byte from 0x20 to 0x7e, so every length from 1 to 40 has
        // a different mix.
        plain.push_back(static_cast<char>(0x20 + (length * 37) % 0x5f));
        EXPECT_EQ(crypto->decrypt(crypto->encrypt(plain, saveKey), saveKey), plain) << length;
    }
    const std::string utf8 = "勇者米●共 1234567890";
    EXPECT_EQ(crypto->decrypt(crypto->encrypt(utf8, saveKey), saveKey), utf8);
    // The plain text ends at its first zero byte.
    EXPECT_EQ(crypto->decrypt(crypto->encrypt(std::string("ab\0cd", 5), saveKey), saveKey), "ab");
}

struct DamagedCase {
    const char* name;
    std::string stored;
};

TEST(CryptoManager, DamagedTextReadsAsTheMarker)
{
    const CryptoManager* crypto = CryptoManager::getInstance();
    const std::string good = crypto->encrypt("123456789", saveKey);
    std::string flipped = good;
    // Swapping one base64 character for another valid one keeps the text decodable but breaks the
    // cipher text.
    flipped[3] = flipped[3] == 'A' ? 'B' : 'A';
    const std::vector<unsigned char> oneWord = {1, 2, 3, 4};
    // Each row fails in a different way. They are empty input, text that is not base64, bytes that
    // are not a cipher text, a single word, the wrong key, one changed character, and the cipher
    // of an empty text.
    const std::vector<DamagedCase> cases = {
        {"empty", ""},
        {"not base64", "not base64 at all!"},
        {"base64 of bytes that do not decipher",
         cocos2d::base64Encode("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c", 12)},
        {"a single word", cocos2d::base64Encode(oneWord.data(), oneWord.size())},
        {"enciphered under another key", crypto->encrypt("123456789", "AnotherKey")},
        {"a damaged cipher text", flipped},
        {"an empty plain text", crypto->encrypt("", saveKey)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(crypto->decrypt(c.stored, saveKey), CryptoManager::missingMarker) << c.name;
    }
}

}  // namespace
