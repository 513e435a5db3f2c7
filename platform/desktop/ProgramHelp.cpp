#include "platform/desktop/ProgramHelp.h"

namespace {

// A setting's meaning stands under its keys, a little further in.
const std::size_t kMeaningIndent = 6;

struct SettingHelp {
    const char* keys;
    const char* meaning;
    const char* fallback;
};

const SettingHelp kSettings[] = {
    {"server", "host (and port) of the maker's web server; nothing is sent anywhere without it", "none"},
    {"server-scheme", "http or https for every address on that server (certificates are always verified)", "http"},
    {"login-user, login-password", "the Basic header of the login (the password is never logged)", "the maker's"},
    {"bundle-id, version", "the application's identifier and version", "com.zephyrgap.tower, 1.0"},
    {"language", "the game's language, for example ja", "the system's"},
    {"profile, model", "device profile (screen size, tablet or not) and its model name", "phone"},
    {"installed-schemes", "comma-separated URL schemes that count as installed apps", "none"},
    {"open-urls", "record keeps web addresses in the log instead of opening a browser (always so headless)", "open"},
    {"desktop-notifications",
     "show reminders on the desktop: through the user's service manager at their time, else with notify-send at "
     "the next start",
     "on"},
    {"rating-url", "the page the rating prompt opens", "none"},
    {"twitter-sheet, facebook-sheet, mail-sheet", "the service has an in-game compose sheet", "off"},
    {"movie-networks", "the simulated rewarded-video networks present, in the mediation's order of preference",
     "6000,6001,6002,6004"},
    {"movie-load-delay", "seconds a network takes to load a video", "2"},
    {"movie-load-failures, movie-play-failures",
     "how many of a network's first loads, or plays, fail, as 6001:2,6004:1", "none"},
    {"admob-error", "the error code every AdMob banner request fails with (2: a network error)",
     "none, every request succeeds"},
    {"interstitial-api-key", "the interstitial network's key, in place of the game's (never logged)", "the game's"},
    {"conversion-key", "the conversion-tracking service's key; empty records no conversion (never logged)",
     "the maker's"},
    {"store-id", "the game's identifier in the application store, kept with the rating prompt's counters", "none"},
    {"game-center", "sign-in to the game service: available, fail (a login error) or missing", "available"},
    {"products-file", "JSON file of the store's products, [{\"id\", \"title\", \"price\"}]", "none, nothing to buy"},
    {"payments", "the device may make payments", "on"},
    {"social-fixture", "JSON file of the social network's user and friends", "a small built-in one"},
    {"web-domain", "the maker's web site, whose pages (and the server's) stay in the in-app browser",
     "zephyrgap.example"},
    {"social-domain", "the social network's site, which stays in the in-app browser too", "facebook.com"},
};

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
    std::string text = cocos2d::wrapText(
        "settings come from $XDG_CONFIG_HOME/zephyrgap/config (\"key = value\" lines), then the environment "
        "(ZEPHYRGAP_<KEY>, upper case, - as _), then the command line; each overrides the one before:",
        0, 0);
    for (const SettingHelp& setting : kSettings) {
        const std::string meaning = std::string(setting.meaning) + " (default: " + setting.fallback + ")";
        text += std::string("  ") + setting.keys + "\n" + std::string(kMeaningIndent, ' ') +
                cocos2d::wrapText(meaning, kMeaningIndent, kMeaningIndent);
    }
    return text;
}
