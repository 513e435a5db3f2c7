/*
 * Reads the process locale from the standard variables into a short language code, and writes a
 * configured language back into LC_ALL so that later locale lookups find it.
 */
#include "platform/desktop/SystemLanguage.h"

#include <cstdlib>

std::string preferredLanguage()
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // An unset or empty variable passes the choice on to the next one in the list.
        if (!value || !*value)
            continue;
        std::string locale = value;
        // The codeset and modifier are cut off, so "ja_JP.UTF-8" becomes "ja_JP" and then "ja-JP"
        // below.
        locale = locale.substr(0, locale.find_first_of(".@"));
        // "C" and "POSIX" end the search outright: no later variable is read, and the answer is
        // "en".
        if (locale == "C" || locale == "POSIX")
            break;
        const auto underscore = locale.find('_');
        if (underscore != std::string::npos)
            locale[underscore] = '-';
        return locale;
    }
    return "en";
}

void applyLanguageOverride(const std::string& language)
{
    if (language.empty())
        return;
    std::string locale = language;
    const auto dash = locale.find('-');
    if (dash != std::string::npos)
        locale[dash] = '_';
    // "ja-JP" becomes "ja_JP.UTF-8"; a value that already names a codeset keeps it.
    if (locale.find('.') == std::string::npos)
        locale += ".UTF-8";
    setenv("LC_ALL", locale.c_str(), 1);
}
