// Every character the game shows must have a glyph in the font that the
// game's font name resolves to: the texts of the game's tables, the units of
// huge numbers and the localised texts.
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/label/TrueTypeFont.h"
#include "engine/label/Utf8.h"
#include "game/state/GameCharacters.h"
#include "game/support/GameFont.h"
#include "game/support/LocalizedStringParser.h"

namespace {

using cocos2d::text::decodeUtf8;
using cocos2d::text::encodeUtf8;

std::vector<std::string> gameTexts()
{
    std::vector<std::string> texts = compiledInTexts();
    for (const char* file : {"Localized_en", "Localized_ja"}) {
        std::ifstream in(std::string(ZG_SOURCE_DIR) + "/resources/" + file);
        std::stringstream content;
        content << in.rdbuf();
        EXPECT_FALSE(content.str().empty()) << file;
        std::map<std::string, std::string> strings;
        parseLocalizedStrings(content.str(), strings);
        for (const auto& entry : strings)
            texts.push_back(entry.second);
    }
    return texts;
}

TEST(GameTextGlyphs, TheGameFontDrawsEveryCharacterOfTheGame)
{
    cocos2d::text::TrueTypeFont* font = cocos2d::text::TrueTypeFont::get(kGameFont, 20);
    ASSERT_NE(font, nullptr);
    std::set<char32_t> checked;
    std::string missing;
    for (const std::string& text : gameTexts()) {
        for (char32_t cp : decodeUtf8(text)) {
            if (cp < 0x20 || !checked.insert(cp).second)
                continue;
            if (!font->provides(cp))
                missing += encodeUtf8(cp) + " ";
        }
    }
    EXPECT_GT(checked.size(), 300u) << "the tables hold hundreds of distinct characters";
    EXPECT_EQ(missing, "") << "characters without a glyph";
}

}  // namespace
