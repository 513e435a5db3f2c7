/*
 * Converts bytes to Base64 text and back, with one core pair on std::string and std::vector and a
 * C-style pair that copies the result into a malloc'd buffer. Encoding packs each three bytes into
 * a 24-bit value and emits four 6-bit indices into the alphabet; decoding reverses this per
 * four-character group and rejects any text that is not the one canonical encoding of some bytes.
 */
#include "engine/base/base64.h"

#include <climits>
#include <cstdlib>
#include <cstring>

namespace cocos2d {
namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Value of one alphabet character, or -1 for anything else ("=" included).
int sextet(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

}  // namespace

std::string base64Encode(const void* data, std::size_t size)
{
    const auto* in = static_cast<const unsigned char*>(data);
    std::string text;
    // Every started group of three bytes becomes four characters: 4 bytes give (4+2)/3*4 = 8.
    text.reserve((size + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= size; i += 3) {
        const unsigned v = (in[i] << 16) | (in[i + 1] << 8) | in[i + 2];
        text += kAlphabet[(v >> 18) & 63];
        text += kAlphabet[(v >> 12) & 63];
        text += kAlphabet[(v >> 6) & 63];
        text += kAlphabet[v & 63];
    }
    const std::size_t rest = size - i;
    if (rest > 0) {
        // Missing bytes count as zero. For "Ma" (0x4D, 0x61), v is 0x4D6100, whose sextets 19, 22,
        // 4 give "TWE", and then one "=".
        const unsigned v = (in[i] << 16) | (rest == 2 ? in[i + 1] << 8 : 0);
        text += kAlphabet[(v >> 18) & 63];
        text += kAlphabet[(v >> 12) & 63];
        text += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        text += '=';
    }
    return text;
}

bool base64Decode(const char* text, std::size_t length, std::vector<unsigned char>& out)
{
    out.clear();
    if (length % 4 != 0)
        return false;
    const auto* in = reinterpret_cast<const unsigned char*>(text);
    std::vector<unsigned char> bytes;
    bytes.reserve(length / 4 * 3);
    for (std::size_t i = 0; i < length; i += 4) {
        const bool lastGroup = i + 4 == length;
        // Padding may only close the last group: "xx==" or "xxx=".
        std::size_t pad = 0;
        // A group like "x=x=" gets pad 1 here and then fails, because sextet rejects the "=" in
        // its third place; an "=" in any earlier group fails the same way.
        if (lastGroup && in[i + 3] == '=')
            pad = in[i + 2] == '=' ? 2 : 1;
        unsigned v = 0;
        for (std::size_t k = 0; k < 4 - pad; ++k) {
            const int s = sextet(in[i + k]);
            if (s < 0)
                return false;
            v = (v << 6) | static_cast<unsigned>(s);
        }
        // The dropped sextets come in as zeros, lining v up as if all four were present: "TWE="
        // collects 19, 22, 4 and this shift gives 0x4D6100 again.
        v <<= 6 * pad;
        // Bits that padding drops must be zero, so each text has one decoding.
        if ((pad == 1 && (v & 0xFF) != 0) || (pad == 2 && (v & 0xFFFF) != 0))
            return false;
        bytes.push_back(static_cast<unsigned char>(v >> 16));
        if (pad < 2)
            bytes.push_back(static_cast<unsigned char>(v >> 8));
        if (pad < 1)
            bytes.push_back(static_cast<unsigned char>(v));
    }
    // out is only filled on success, so a failure leaves it empty from the clear above.
    out.swap(bytes);
    return true;
}

int base64Encode(const unsigned char* in, unsigned int inLength, char** out)
{
    *out = nullptr;
    // The text is 4/3 of the input and its length must fit the int result.
    if (inLength / 3 >= static_cast<unsigned>(INT_MAX) / 4 - 1)
        return 0;
    const std::string text = base64Encode(in, inLength);
    // One extra byte for the terminating NUL, which the memcpy copies from c_str().
    char* buffer = static_cast<char*>(std::malloc(text.size() + 1));
    if (buffer == nullptr)
        return 0;
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    *out = buffer;
    return static_cast<int>(text.size());
}

int base64Decode(const unsigned char* in, unsigned int inLength, unsigned char** out)
{
    *out = nullptr;
    std::vector<unsigned char> bytes;
    // Empty input yields no bytes and is reported as failure, since 0 is the failure result.
    if (!base64Decode(reinterpret_cast<const char*>(in), inLength, bytes) || bytes.empty())
        return 0;
    auto* buffer = static_cast<unsigned char*>(std::malloc(bytes.size()));
    if (buffer == nullptr)
        return 0;
    std::memcpy(buffer, bytes.data(), bytes.size());
    *out = buffer;
    return static_cast<int>(bytes.size());
}

}  // namespace cocos2d
