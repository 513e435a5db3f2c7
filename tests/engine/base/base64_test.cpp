/*
 * Tests base64 both ways through two interfaces: buffer forms that allocate the result, which the
 * caller frees with std::free, and forms that take a pointer and size and return a string or fill
 * a vector. Known pairs are checked in both directions, bad text must be refused with no output,
 * decoding reads only the given length, and random bytes of every length from 1 to 200 must
 * round-trip.
 */
#include "engine/base/base64.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

using cocos2d::base64Decode;
using cocos2d::base64Encode;

// The encoder returns the text's length and must also put a terminating NUL just past it.
std::string encodeWithBuffer(const std::string& plain)
{
    char* out = nullptr;
    const int n =
        base64Encode(reinterpret_cast<const unsigned char*>(plain.data()), static_cast<unsigned>(plain.size()), &out);
    EXPECT_NE(out, nullptr);
    std::string text(out, static_cast<std::size_t>(n));
    EXPECT_EQ(out[n], '\0');
    std::free(out);
    return text;
}

// Returns the decoded bytes, or "<fail>" when the decoder refused the text.
std::string decodeWithBuffer(const std::string& text)
{
    unsigned char* out = nullptr;
    const int n =
        base64Decode(reinterpret_cast<const unsigned char*>(text.data()), static_cast<unsigned>(text.size()), &out);
    // Zero bytes decoded counts as a refusal, and the buffer must then stay null.
    if (n == 0) {
        EXPECT_EQ(out, nullptr);
        return "<fail>";
    }
    std::string plain(reinterpret_cast<char*>(out), static_cast<std::size_t>(n));
    std::free(out);
    return plain;
}

struct KnownPair {
    std::string plain;
    std::string text;
};

TEST(Base64, KnownPairsEncodeAndDecodeBothWays)
{
    // One byte gives two characters and "==", two bytes give three and "=", three give four with
    // no padding.
    const KnownPair pairs[] = {
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"Aladdin:open sesame", "QWxhZGRpbjpvcGVuIHNlc2FtZQ=="},
        // Bytes above 0x7F must not sign-extend into neighbouring sextets.
        {std::string("\xff\xfe\xfd", 3), "//79"},
        {std::string("\xfb\xff", 2), "+/8="},
        {std::string("\0\0\0\0", 4), "AAAAAA=="},
    };
    for (const auto& p : pairs) {
        EXPECT_EQ(encodeWithBuffer(p.plain), p.text) << p.text;
        EXPECT_EQ(decodeWithBuffer(p.text), p.plain) << p.text;
        // The string form must agree with the buffer form.
        EXPECT_EQ(base64Encode(p.plain.data(), p.plain.size()), p.text);
    }
}

TEST(Base64, EmptyInputEncodesToEmptyTextAndDecodesToNothing)
{
    EXPECT_EQ(encodeWithBuffer(""), "");
    // The buffer decoder cannot tell empty output from a refusal; the vector form accepts empty
    // text and clears the vector.
    EXPECT_EQ(decodeWithBuffer(""), "<fail>");
    std::vector<unsigned char> bytes{1, 2};
    EXPECT_TRUE(base64Decode("", 0, bytes));
    EXPECT_TRUE(bytes.empty());
}

TEST(Base64, BadTextIsRefused)
{
    // "Zh==" has bits left under the padding: Z and h give 011001 100001, the first eight make one
    // byte and the last four, 0001, are not zero.
    const std::string bad[] = {
        "Zg=",       // length not a multiple of four
        "Zm9vY",     // ditto
        "Zg=a",      // text after padding
        "=Zg=",      // padding at the start
        "Z===",      // three padding characters
        "====",      // only padding
        "Zg==Zm9v",  // padding before the last group
        "Zm9v\n",    // line breaks are not allowed
        "Zm 9",      // nor blanks
        "Zm9-",      // URL-safe alphabet is not ours
        "Zm9_",
        "Zh==",  // stray bits under the padding
        "Zm9=",     std::string("Zm\0v", 4), "Zm\x80v",
    };
    for (const auto& text : bad) {
        EXPECT_EQ(decodeWithBuffer(text), "<fail>") << text;
        // The vector starts non-empty, so a refusal must also clear it.
        std::vector<unsigned char> bytes{7};
        EXPECT_FALSE(base64Decode(text.data(), text.size(), bytes)) << text;
        EXPECT_TRUE(bytes.empty()) << text;
    }
}

TEST(Base64, DecodingStopsAtTheGivenLength)
{
    const char text[] = "Zm9vYmFy";
    std::vector<unsigned char> bytes;
    // Only "Zm9v" is read, giving "foo"; six characters are not a multiple of four and are
    // refused.
    ASSERT_TRUE(base64Decode(text, 4, bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "foo");
    EXPECT_FALSE(base64Decode(text, 6, bytes));
}

TEST(Base64, RandomBytesSurviveARoundTrip)
{
    // A fixed seed, so a failing length fails again on the next run.
    std::mt19937 rng(20261213);
    for (int length = 1; length <= 200; ++length) {
        std::string plain(static_cast<std::size_t>(length), '\0');
        for (auto& c : plain)
            c = static_cast<char>(rng() & 0xFF);
        const std::string text = encodeWithBuffer(plain);
        // Four groups of padded output per three bytes: length 4 gives (4 + 2) / 3 * 4 = 8.
        EXPECT_EQ(text.size(), static_cast<std::size_t>((length + 2) / 3 * 4));
        EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
        EXPECT_EQ(decodeWithBuffer(text), plain) << length;
    }
}

}  // namespace
