/*
 * Enciphers and deciphers byte strings with XXTEA. The bytes are packed into little-endian 32-bit
 * words and the plain length is appended as one more word. The words are then mixed in place over
 * a number of rounds that falls as the array grows. decrypt undoes the rounds and keeps the result
 * only when the trailing length word fits the bytes before it.
 */
#include "game/support/Xxtea.h"

#include <cstdint>

namespace xxtea {
namespace {

constexpr uint32_t delta = 0x9e3779b9;

using Words = std::vector<uint32_t>;

Words toWords(const unsigned char* bytes, size_t length)
{
    // Rounds up to whole words; a length that is not a multiple of 4 leaves the top bytes of the
    // last word zero, so 5 bytes give 2 words.
    Words words((length + 3) / 4, 0);
    for (size_t i = 0; i < length; ++i)
        words[i >> 2] |= static_cast<uint32_t>(bytes[i]) << ((i & 3) << 3);
    return words;
}

Words keyWords(const std::string& key)
{
    // Key bytes past the sixteenth are dropped.
    unsigned char padded[16] = {};
    for (size_t i = 0; i < key.size() && i < 16; ++i)
        padded[i] = static_cast<unsigned char>(key[i]);
    return toWords(padded, 16);
}

uint32_t mix(uint32_t sum, uint32_t y, uint32_t z, uint32_t p, uint32_t e, const Words& k)
{
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z));
}

void encipher(Words& v, const Words& k)
{
    const uint32_t n = static_cast<uint32_t>(v.size()) - 1;
    if (n < 1)
        return;  // a single word is left as it is, as the library does
    uint32_t z = v[n];
    uint32_t y = 0;
    uint32_t sum = 0;
    // More words take fewer rounds: 3 words (n = 2) give 6 + 52/3 = 23 rounds.
    for (uint32_t q = 6 + 52 / (n + 1); q > 0; --q) {
        sum += delta;
        const uint32_t e = (sum >> 2) & 3;
        uint32_t p = 0;
        for (; p < n; ++p) {
            y = v[p + 1];
            z = v[p] += mix(sum, y, z, p, e, k);
        }
        y = v[0];
        // The last word is mixed with v[0] as its neighbour, so the chain wraps round the array.
        z = v[n] += mix(sum, y, z, p, e, k);
    }
}

void decipher(Words& v, const Words& k)
{
    const uint32_t n = static_cast<uint32_t>(v.size()) - 1;
    if (n < 1)
        return;
    uint32_t y = v[0];
    uint32_t z = 0;
    // Starts at the sum the last enciphering round reached and steps back by delta each round, so
    // the loop runs as many rounds as encipher did.
    uint32_t sum = (6 + 52 / (n + 1)) * delta;
    while (sum != 0) {
        const uint32_t e = (sum >> 2) & 3;
        uint32_t p = n;
        for (; p > 0; --p) {
            z = v[p - 1];
            y = v[p] -= mix(sum, y, z, p, e, k);
        }
        z = v[n];
        y = v[0] -= mix(sum, y, z, p, e, k);
        sum -= delta;
    }
}

}  // namespace

std::vector<unsigned char> encrypt(const std::string& plain, const std::string& key)
{
    Words v = toWords(reinterpret_cast<const unsigned char*>(plain.data()), plain.size());
    v.push_back(static_cast<uint32_t>(plain.size()));
    encipher(v, keyWords(key));
    std::vector<unsigned char> cipher(v.size() * 4);
    for (size_t i = 0; i < cipher.size(); ++i)
        cipher[i] = static_cast<unsigned char>(v[i >> 2] >> ((i & 3) << 3));
    return cipher;
}

bool decrypt(const std::vector<unsigned char>& cipher, const std::string& key, std::string& plain)
{
    Words v = toWords(cipher.data(), cipher.size());
    if (v.empty())
        return false;
    decipher(v, keyWords(key));
    // The length word must leave the plain text inside the words before it.
    const uint64_t room = 4 * static_cast<uint64_t>(v.size() - 1);
    const uint64_t length = v.back();
    // Example: 5 plain bytes give 2 data words and room 8, so only a length from 5 to 8 passes; a
    // shorter length would have made fewer words.
    if (room < 4 || length + 3 < room || length > room)
        return false;
    plain.clear();
    plain.reserve(length);
    for (uint64_t i = 0; i < length; ++i)
        plain.push_back(static_cast<char>(v[i >> 2] >> ((i & 3) << 3)));
    return true;
}

}  // namespace xxtea
