// Fuzz target for the two readers of outside text: Base64 decoding (saved
// values) and the JSON reader (server replies). Any crash, sanitizer report
// or broken invariant is a fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/base64.h"
#include "engine/json/JsonNode.h"

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

void fuzzBase64(const uint8_t* data, size_t size)
{
    std::vector<unsigned char> bytes;
    if (cocos2d::base64Decode(reinterpret_cast<const char*>(data), size, bytes)) {
        // Decoding accepts canonical text only, so encoding gives it back.
        check(cocos2d::base64Encode(bytes.data(), bytes.size()) ==
              std::string(reinterpret_cast<const char*>(data), size));
    }
    const std::string text = cocos2d::base64Encode(data, size);
    check(cocos2d::base64Decode(text.data(), text.size(), bytes));
    check(bytes == std::vector<unsigned char>(data, data + size));

    unsigned char* out = nullptr;
    const int n = cocos2d::base64Decode(data, static_cast<unsigned>(size), &out);
    check((n == 0) == (out == nullptr));
    std::free(out);
}

void walk(const cocos2d::JsonNode& node, int depth)
{
    if (depth > 3)
        return;
    static const char* const names[] = {"USERID", "houseAd", "ICONAD", "AD", "RATIO", "a", ""};
    for (const char* name : names) {
        const cocos2d::JsonNode item = node.getItem(name);
        (void)item.asString();
        (void)item.asInt();
        (void)item.asDouble();
        walk(item, depth + 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzBase64(data, size);
    walk(cocos2d::JsonNode::parse(reinterpret_cast<const char*>(data), size), 0);
    return 0;
}
