#pragma once

#include <string>
#include <vector>

namespace cocos2d {
namespace text {

// Decodes UTF-8 into code points. A malformed or truncated sequence becomes one
// U+FFFD per offending byte, so bad input never throws and every byte is accounted for.
std::u32string decodeUtf8(const std::string& bytes);

// Encodes one code point as UTF-8 (used by tests and by the glyph coverage check).
std::string encodeUtf8(char32_t codePoint);

}  // namespace text
}  // namespace cocos2d
