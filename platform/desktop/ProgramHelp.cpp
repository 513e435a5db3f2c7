/*
 * Builds the program's help: the options this desktop layer adds to the runner's list, and a
 * settings section naming every known setting with its meaning and default.
 */
#include "platform/desktop/ProgramHelp.h"

#include "platform/desktop/KnownSettings.h"

namespace {

// A setting's meaning stands under its keys, a little further in.
const std::size_t kMeaningIndent = 6;

}  // namespace

std::vector<cocos2d::OptionHelp> programOptions()
{
    return {
        {"--server HOST", "the maker's web server, host and port (the setting server)"},
        {"--language LANG", "the game's language, for example ja (the setting language)"},
        {"--set KEY=VALUE", "any setting below; give it once for each setting"},
        {"--list-reminders", "print the reminders kept in the data folder"},
    };
}

std::string settingsHelp()
{
    // The introduction is wrapped with no indent.
    std::string text = cocos2d::wrapText(
        "settings come from $XDG_CONFIG_HOME/zephyrgap/config (\"key = value\" lines), then the environment "
        "(ZEPHYRGAP_<KEY>, upper case, - as _), then the command line; each overrides the one before, and an "
        "unknown key or a value its setting cannot take stops the program:",
        0, 0);
    for (const KnownSetting& setting : knownSettings()) {
        // The default is appended to each meaning, so the help always shows what an unset key
        // falls back to.
        const std::string meaning = std::string(setting.meaning) + " (default: " + setting.fallback + ")";
        // The keys stand two spaces in; the meaning is wrapped under them at kMeaningIndent.
        text += std::string("  ") + setting.keys + "\n" + std::string(kMeaningIndent, ' ') +
                cocos2d::wrapText(meaning, kMeaningIndent, kMeaningIndent);
    }
    return text;
}
