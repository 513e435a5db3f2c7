/*
 * Turns saved values into Base64 text of their XXTEA cipher and back, and returns the shared
 * marker, never an error, for any text that fails to decode or decipher.
 */
#include "game/support/CryptoManager.h"

#include "engine/base/base64.h"
#include "game/support/Xxtea.h"

#include <vector>

const char* const CryptoManager::missingMarker = "Xuat37mrd5w";

CryptoManager* CryptoManager::getInstance()
{
    // A function-local static, built on the first call; there is one instance for the run.
    static CryptoManager instance;
    return &instance;
}

std::string CryptoManager::encrypt(const std::string& value, const std::string& key) const
{
    const std::vector<unsigned char> cipher = xxtea::encrypt(value, key);
    return cocos2d::base64Encode(cipher.data(), cipher.size());
}

std::string CryptoManager::decrypt(const std::string& text, const std::string& key) const
{
    std::vector<unsigned char> cipher;
    std::string plain;
    if (!cocos2d::base64Decode(text.data(), text.size(), cipher) || cipher.empty() ||
        !xxtea::decrypt(cipher, key, plain)) {
        return missingMarker;
    }
    // The text is cut at its first zero byte; a text with no zero byte is returned whole.
    return plain.substr(0, plain.find('\0'));
}
