/*
 * Reads login-reply values as ints whether the server sent JSON numbers or texts; a text goes
 * through leadingInteger, and any other kind gives 0.
 */
#include "platform/online/ReplyNumbers.h"

#include <climits>
#include <cstdlib>

int ReplyNumbers::leadingInteger(const std::string& text)
{
    // strtoll skips leading spaces and stops at the first non-digit, so "9999999999" is read whole
    // and then clamped to INT_MAX.
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

int ReplyNumbers::frequency(const cocos2d::JsonNode& value)
{
    if (value.isNumber())
        return value.asDouble() > 0 ? value.asInt() : 0;
    return value.isString() ? leadingInteger(value.asString()) : 0;
}

int ReplyNumbers::ratio(const cocos2d::JsonNode& value)
{
    if (value.isNumber())
        return value.asInt();
    return value.isString() ? leadingInteger(value.asString()) : 0;
}

int ReplyNumbers::userId(const cocos2d::JsonNode& value)
{
    return value.isNumber() ? value.asInt() : 0;
}
