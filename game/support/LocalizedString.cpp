/*
 * Looks up localized text in one process-wide map that is filled lazily: the first lookup that
 * finds the map empty picks the language file and parses it through the resource search path, and
 * every later lookup reads the same map.
 */
#include "game/support/LocalizedString.h"

#include "game/support/GameLanguage.h"
#include "game/support/LocalizedStringParser.h"

#include "engine/cocos2d.h"

namespace {

std::map<std::string, std::string>& localizedStrings()
{
    static std::map<std::string, std::string> strings;
    return strings;
}

const char* languageFileName()
{
    return isJapaneseLanguage() ? "Localized_ja" : "Localized_en";
}

}  // namespace

bool loadLocalizedStrings(const std::string& fileName, std::map<std::string, std::string>& into)
{
    cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(fileName);
    if (path.empty() || !files->isFileExist(path))
        return false;
    parseLocalizedStrings(files->getStringFromFile(path), into);
    return true;
}

const char* getLocalizedString(const char* key, const char* /*comment*/)
{
    if (!key)
        return "";
    std::map<std::string, std::string>& strings = localizedStrings();
    // A failed load leaves the map empty, so each later lookup tries the file again until it can
    // be read.
    if (strings.empty())
        loadLocalizedStrings(languageFileName(), strings);
    const auto found = strings.find(key);
    return found == strings.end() ? key : found->second.c_str();
}
