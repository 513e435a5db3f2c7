#pragma once

#include <string>

// Enciphers saved values: XXTEA under a text key, then Base64.
class CryptoManager
{
public:
    // The text a value reads as when it is missing or does not decipher.
    static const char* const missingMarker;

    static CryptoManager* getInstance();

    std::string encrypt(const std::string& value, const std::string& key) const;
    // The plain text up to its first zero byte, or the marker when the text is
    // not Base64, holds no bytes, or does not decipher under the key.
    std::string decrypt(const std::string& text, const std::string& key) const;

private:
    CryptoManager() = default;
};
