/*
 * Holds the fixed table of platform settings, with their keys, meaning, displayed default, kind
 * and allowed words. It also offers a lookup from a single key to its entry and splits an entry's
 * "|"-separated choices.
 */
#include "platform/desktop/KnownSettings.h"

#include "platform/desktop/SettingValues.h"

namespace {

// The simulated rewarded-video networks, by code.
const char kNetworks[] = "6000|6001|6002|6004";

}  // namespace

// Built once on first use; the pointers returned by knownSetting point into it and stay valid for
// the rest of the process.
const std::vector<KnownSetting>& knownSettings()
{
    using Kind = SettingKind;
    // The third field is the default as shown to people, not a parsed value; entries such as "the
    // maker's" or "none" are plain text.
    static const std::vector<KnownSetting> settings = {
        {"server", "host (and port) of the maker's web server; nothing is sent anywhere without it", "none",
         Kind::Host},
        {"server-scheme", "http or https for every address on that server (certificates are always verified)", "http",
         Kind::Scheme},
        {"login-user, login-password", "the Basic header of the login (the password is never logged)", "the maker's",
         Kind::Text},
        {"bundle-id, version", "the application's identifier and version", "com.zephyrgap.tower, 1.0", Kind::Text},
        {"language", "the game's language, for example ja", "the system's", Kind::Text},
        {"profile", "device profile (screen size, tablet or not): phone, tall or tablet", "phone", Kind::Profile},
        {"model", "the device's model name", "the profile's", Kind::Text},
        {"installed-schemes", "comma-separated URL schemes that count as installed apps", "none", Kind::Text},
        {"open-urls", "record keeps web addresses in the log instead of opening a browser (always so headless)", "open",
         Kind::Choice, "open|record"},
        {"desktop-notifications",
         "show reminders on the desktop: through the user's service manager at their time, else with notify-send at "
         "the next start",
         "on", Kind::Flag},
        {"rating-url", "the page the rating prompt opens", "none", Kind::Text},
        {"twitter-sheet, facebook-sheet, mail-sheet", "the service has an in-game compose sheet", "off", Kind::Flag},
        {"movie-networks", "the simulated rewarded-video networks present, in the mediation's order of preference",
         "6000,6001,6002,6004", Kind::ChoiceList, kNetworks},
        {"movie-load-delay", "seconds a network takes to load a video", "2", Kind::Seconds},
        {"movie-load-failures, movie-play-failures",
         "how many of a network's first loads, or plays, fail, as 6001:2,6004:1", "none", Kind::ChoiceCounts,
         kNetworks},
        {"admob-error", "the error code every AdMob banner request fails with (2: a network error)",
         "none, every request succeeds", Kind::ErrorCode},
        {"interstitial-api-key", "the interstitial network's key, in place of the game's (never logged)", "the game's",
         Kind::Text},
        {"conversion-key", "the conversion-tracking service's key; empty records no conversion (never logged)",
         "the maker's", Kind::Text},
        {"store-id", "the game's identifier in the application store, kept with the rating prompt's counters", "none",
         Kind::Text},
        {"game-center", "sign-in to the game service: available, fail (a login error) or missing", "available",
         Kind::Choice, "available|fail|missing"},
        {"products-file", "JSON file of the store's products, [{\"id\", \"title\", \"price\"}]", "none, nothing to buy",
         Kind::Text},
        {"payments", "the device may make payments", "on", Kind::Flag},
        {"social-fixture", "JSON file of the social network's user and friends", "a small built-in one", Kind::Text},
        {"web-domain", "the maker's web site, whose pages (and the server's) stay in the in-app browser",
         "zephyrgap.example", Kind::Text},
        {"social-domain", "the social network's site, which stays in the in-app browser too", "facebook.com",
         Kind::Text},
    };
    return settings;
}

// A linear search over every entry and each of its keys, in table order; "login-password" finds
// the shared login entry, and an unknown key gives nullptr.
const KnownSetting* knownSetting(const std::string& key)
{
    for (const KnownSetting& setting : knownSettings())
        for (const std::string& name : SettingValues::listEntries(setting.keys))
            if (name == key)
                return &setting;
    return nullptr;
}

// Splits on "|": "open|record" gives "open" and "record".
std::vector<std::string> choicesOf(const KnownSetting& setting)
{
    return SettingValues::listEntries(setting.choices, '|');
}
