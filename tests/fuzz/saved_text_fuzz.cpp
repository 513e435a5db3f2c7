// A libFuzzer target for the game's parsers of stored and outside text: the
// first byte picks the parser, the rest is its input.
//  0: huge-number text (saved coin amounts)
//  1: enciphered values (Base64 and XXTEA under the default key)
//  2: the localisation file
//  3: the launch options (arguments split at zero bytes)
#include "engine/platform/LaunchOptions.h"
#include "game/support/CryptoManager.h"
#include "game/support/HugeNumber.h"
#include "game/support/LocalizedStringParser.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

void hugeNumberText(const std::string& text)
{
    const HugeNumber value(text);
    // Its own text must read back as the same number.
    if (HugeNumber(value.toString()).toString() != value.toString())
        __builtin_trap();
    (void)value.toStringWithUnits(2);
}

void encipheredValue(const std::string& text)
{
    const std::string plain = CryptoManager::getInstance()->decrypt(text, "Wtrbnuodcal");
    const std::string again = CryptoManager::getInstance()->encrypt(plain, "Wtrbnuodcal");
    if (CryptoManager::getInstance()->decrypt(again, "Wtrbnuodcal") != plain)
        __builtin_trap();
}

void localisationFile(const std::string& text)
{
    std::map<std::string, std::string> strings;
    parseLocalizedStrings(text, strings);
}

void launchOptions(const std::string& text)
{
    std::vector<std::string> arguments{"zephyrgap"};
    std::string current;
    for (const char c : text) {
        if (c == '\0') {
            arguments.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    arguments.push_back(current);
    std::vector<const char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(argument.c_str());
    cocos2d::LaunchOptions options;
    std::string error;
    cocos2d::parseLaunchOptions(static_cast<int>(argv.size()), argv.data(), options, error);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 4) {
    case 0: hugeNumberText(text); break;
    case 1: encipheredValue(text); break;
    case 2: localisationFile(text); break;
    default: launchOptions(text); break;
    }
    return 0;
}
