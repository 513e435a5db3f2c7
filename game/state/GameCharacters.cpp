/*
 * Gathers every text the game can show and reduces it to one sorted set of distinct code points
 * for the font. compiledInTexts joins the compiled tables, the huge-number units and the texts
 * formed in code, in a fixed order. gameCharacters seeds the set with printable ASCII, then adds
 * the characters of those texts and of every value in the English and Japanese localisation files.
 * Each text is decoded as UTF-8, and control characters are dropped.
 */
#include "game/state/GameCharacters.h"

#include <map>
#include <set>

#include "engine/label/Utf8.h"
#include "game/state/GameTables.h"
#include "game/state/ShownTexts.h"
#include "game/support/HugeNumber.h"
#include "game/support/LocalizedString.h"

namespace {

// N is deduced from the array type, so each table is copied whole with no separate count; a
// pointer would not compile here.
template <size_t N>
void addAll(std::vector<std::string>& texts, const std::string (&table)[N])
{
    texts.insert(texts.end(), table, table + N);
}

void addCharacters(std::set<char32_t>& characters, const std::string& text)
{
    for (char32_t codePoint : cocos2d::text::decodeUtf8(text)) {
        // Codes below space, such as newline and tab, are layout rather than glyphs, so they never
        // enter the set.
        if (codePoint >= 0x20)
            characters.insert(codePoint);
    }
}

}  // namespace

std::vector<std::string> compiledInTexts()
{
    std::vector<std::string> texts;
    addAll(texts, towerNames);
    addAll(texts, bossNames);
    addAll(texts, soldierNames);
    addAll(texts, heroNames);
    addAll(texts, magicNames);
    addAll(texts, magicDescriptions);
    addAll(texts, magicRequirements);
    addAll(texts, summonNames);
    addAll(texts, summonDescriptions);
    addAll(texts, summonRequirements);
    addAll(texts, openingTalkLines);
    addAll(texts, openingNarrationLines);
    addAll(texts, clearTalkLines0);
    addAll(texts, clearTalkLines1);
    addAll(texts, clearTalkLines2);
    addAll(texts, clearTalkLines3);
    addAll(texts, clearTalkLines4);
    addAll(texts, finalTalkLines);
    addAll(texts, itemNames);
    addAll(texts, itemDescriptions);
    addAll(texts, hugeNumberUnits);
    const std::vector<std::string> formedInCode = shownTexts();
    texts.insert(texts.end(), formedInCode.begin(), formedInCode.end());
    return texts;
}

std::u32string gameCharacters()
{
    std::set<char32_t> characters;
    // Space (0x20) through tilde (0x7E); 0x7F is a control code and is left out.
    for (char32_t ascii = 0x20; ascii < 0x7F; ++ascii)
        characters.insert(ascii);
    for (const std::string& text : compiledInTexts())
        addCharacters(characters, text);
    // Only the values are added; the keys of the localisation files are never shown.
    for (const char* file : {"Localized_en", "Localized_ja"}) {
        std::map<std::string, std::string> strings;
        loadLocalizedStrings(file, strings);
        for (const auto& entry : strings)
            addCharacters(characters, entry.second);
    }
    // std::set iterates in ascending order, so the string comes out sorted with each code point
    // once.
    return std::u32string(characters.begin(), characters.end());
}
