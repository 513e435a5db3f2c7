#pragma once

#include <map>
#include <string>
#include <vector>

// The device the desktop build stands in for. Its name is also the engine's
// device profile (the screen size), so screen, model name and whether it counts
// as a tablet always go together.
struct DeviceFacts {
    const char* name;   // "phone", "tall", "tablet"
    const char* model;  // readable model name reported to the maker's server
    bool isTablet;
};

// The platform configuration: settings from the file in the user's config
// folder, overridden by the environment (ZEPHYRGAP_<KEY>, upper case, "-" as
// "_"; other ZEPHYRGAP_ variables are not settings), overridden by the command
// line (--server, --language, --profile, and --set KEY=VALUE for any setting).
// Each value is held against its setting's kind (KnownSettings.h). Values may
// hold secrets of simulated services, so they are never logged nor repeated.
class PlatformConfig
{
public:
    static PlatformConfig& getInstance();

    // Reads the three sources in order of strength; later reads replace the
    // earlier settings entirely. Answers the arguments left for the runner.
    std::vector<std::string> load(int argc, char** argv);

    // The same with the sources given as they are (tests, and load itself);
    // the file's path only names it in a refusal. Answers the arguments that
    // are not settings, for the engine's runner (--profile is both).
    std::vector<std::string> loadFrom(const std::string& filePath, const std::string& fileText,
                                      const std::map<std::string, std::string>& environment,
                                      const std::vector<std::string>& arguments);

    // A value from none of the three sources (tests); held against its kind all the same.
    void set(const std::string& key, const std::string& value);
    void clear();

    std::string text(const std::string& key, const std::string& fallback = "") const;
    bool flag(const std::string& key, bool fallback) const;

    // The maker's web server: host name (with an optional port), empty when
    // none is configured; nothing is sent anywhere then.
    std::string serverHost() const;
    // "http" or "https" as the setting "server-scheme" names it, in any case;
    // "http" when it is not set, empty for anything else.
    std::string serverScheme() const;
    // scheme + "://" + host + path, or empty while no host or no scheme of the
    // two is configured: a misspelt scheme never falls back to plain http.
    std::string serverUrl(const std::string& path) const;

    // Why the settings cannot be used, or empty when they can; the program
    // stops on one. The message names the setting and where its value came
    // from (the file and line, the environment variable or the option), never
    // the value: a line or option that is no setting, an unknown key, or a
    // value the setting's kind cannot take.
    std::string problem() const;

    std::string bundleIdentifier() const;
    std::string appVersion() const;
    // "ja", "en", ... or empty when the system's language applies.
    std::string languageOverride() const;
    const DeviceFacts& device() const;
    std::string deviceModel() const;
    bool isSchemeInstalled(const std::string& scheme) const;

    // Where the config file is looked for: $XDG_CONFIG_HOME/zephyrgap/config,
    // else ~/.config/zephyrgap/config.
    static std::string defaultFilePath();

private:
    void assign(const std::string& key, const std::string& value, const std::string& origin);
    void takeAssignment(const std::string& assignment);
    void noteReadProblem(const std::string& problem);

    std::map<std::string, std::string> _values;
    // Where each value in force came from, for a refusal; none for set().
    std::map<std::string, std::string> _origins;
    // The first line or option that gives no setting at all.
    std::string _readProblem;
};

// Profile by its settings name; phone for anything unknown.
const DeviceFacts& deviceFactsFor(const std::string& profileName);
