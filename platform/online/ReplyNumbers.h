#pragma once
// How the login reply's numbers are read: the server writes some of them as
// numbers and some as texts.
#include "engine/json/JsonNode.h"

namespace ReplyNumbers {

// The leading decimal integer of a text ("30", " 12abc", "-5"), clamped to
// the int range; 0 when it starts with none.
int leadingInteger(const std::string& text);
// "FREQUENCY", minutes: a number's integer part, 0 for numbers of 0 or below;
// a text's leading integer; 0 for anything else.
int frequency(const cocos2d::JsonNode& value);
// "RATIO": a number's integer part or a text's leading integer; else 0.
int ratio(const cocos2d::JsonNode& value);
// "USERID": a number's integer part, clamped to the int range; else 0.
int userId(const cocos2d::JsonNode& value);

}  // namespace ReplyNumbers
