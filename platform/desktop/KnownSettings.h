#pragma once
// Every platform setting the program knows: its keys, what it means, its
// default and which values it takes. The help lists them; the settings read
// from the file, the environment and the command line are held against them,
// so a misspelt key or a value no reader can use stops the program instead of
// being passed over unseen.
#include <string>
#include <vector>

enum class SettingKind {
    // Any text: names, addresses, paths, keys.
    Text,
    // A host, with a port (and a user) if need be: the game writes the scheme
    // and the paths of its addresses itself.
    Host,
    // 1, true, yes or on; 0, false, no or off.
    Flag,
    // http or https, in any case.
    Scheme,
    // A device profile's name.
    Profile,
    // One of the words of the setting's choices.
    Choice,
    // A number of seconds, 0 or more.
    Seconds,
    // A whole number from 0 to 1000.
    ErrorCode,
    // Comma-separated words of the choices (the list may be empty).
    ChoiceList,
    // Comma-separated WORD:COUNT entries, a word of the choices and a whole count.
    ChoiceCounts,
};

struct KnownSetting {
    // One key, or several (", " between them) that share the rest.
    const char* keys;
    const char* meaning;
    const char* fallback;
    SettingKind kind;
    // The words a Choice, ChoiceList or ChoiceCounts setting takes, "|" between them.
    const char* choices = "";
};

const std::vector<KnownSetting>& knownSettings();

// The setting a key names, or nullptr for a key no setting has.
const KnownSetting* knownSetting(const std::string& key);

// The setting's choices one by one.
std::vector<std::string> choicesOf(const KnownSetting& setting);
