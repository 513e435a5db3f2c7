#pragma once

#include <cstddef>
#include <string>
#include <vector>

// XXTEA (corrected block TEA) in the byte layout of the classic xxtea library:
// the plain bytes are packed little-endian into 32-bit words, a word holding the
// plain length is appended, and the words are enciphered in place. A key shorter
// than 16 bytes is extended with zero bytes.
namespace xxtea {

std::vector<unsigned char> encrypt(const std::string& plain, const std::string& key);

// False when the cipher text does not decipher under the key: its length word
// does not fit the words before it (always so for a single word).
bool decrypt(const std::vector<unsigned char>& cipher, const std::string& key, std::string& plain);

}  // namespace xxtea
