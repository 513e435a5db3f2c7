/*
 * Builds the settings map from three sources read in rising strength: a key = value file, prefixed
 * environment variables, then command-line options, so a later assign() of the same key replaces
 * both its value and its origin. load() gathers the real file, environ and argv and hands them to
 * loadFrom(), which tests call directly. Values are stored unchecked; problem() later holds each
 * against its known setting's kind and names where a refused value came from, never the value. The
 * accessors read _values with fallbacks, and the device table ties a profile name to a model and a
 * tablet flag.
 */
#include "platform/desktop/PlatformConfig.h"

#include "platform/desktop/KnownSettings.h"
#include "platform/desktop/SettingValues.h"
#include "platform/desktop/SystemLog.h"

#include "engine/platform/RegularFile.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

extern char** environ;

namespace {

// The first entry is what deviceFactsFor answers for an unknown name; the names are also the
// values a Profile setting takes and the words its refusal lists.
const DeviceFacts kDevices[] = {
    {"phone", "iPhone 4S", false},
    {"tall", "iPhone 5", false},
    {"tablet", "iPad 2", true},
};

// sizeof kEnvironmentPrefix - 1, used below, is its length without the terminating null.
const char kEnvironmentPrefix[] = "ZEPHYRGAP_";

// A settings file is a few lines; anything much larger is not one.
const std::size_t kLargestSettingsFile = 64 * 1024;

using SettingValues::listEntries;
using SettingValues::trimmed;

std::string lowerCase(std::string text)
{
    // Going through unsigned char keeps bytes above 127 in the range tolower accepts.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// "server-host" <- "SERVER_HOST"
std::string keyFromEnvironmentName(const std::string& name)
{
    std::string key = lowerCase(name);
    std::replace(key.begin(), key.end(), '_', '-');
    return key;
}

// Splits at the first '=', so "a=b=c" gives key "a" and value "b=c"; no '=' or an empty key such
// as "= x" is no assignment.
bool splitAssignment(const std::string& text, std::string& key, std::string& value)
{
    const auto equals = text.find('=');
    if (equals == std::string::npos)
        return false;
    key = trimmed(text.substr(0, equals));
    value = trimmed(text.substr(equals + 1));
    return !key.empty();
}

// "a, b or c"
std::string oneOf(const std::vector<std::string>& words)
{
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i)
        text += (i == 0 ? "" : i + 1 == words.size() ? " or " : ", ") + words[i];
    return text;
}

bool readFlag(const std::string& v, bool& out)
{
    // Only these lower-case words count; "True" is neither, and the return tells whether the word
    // was one of them.
    const bool on = v == "1" || v == "true" || v == "yes" || v == "on";
    const bool off = v == "0" || v == "false" || v == "no" || v == "off";
    out = on;
    return on || off;
}

bool isServerScheme(const std::string& text)
{
    // Case does not matter: "HTTPS" passes.
    const std::string scheme = lowerCase(text);
    return scheme == "http" || scheme == "https";
}

// "http://maker.example" or "maker.example/api" would become an address such
// as "http://http://maker.example/...", which no server answers.
bool isHost(const std::string& text)
{
    return std::none_of(text.begin(), text.end(),
                        [](unsigned char c) { return c == '/' || std::isspace(c) || std::iscntrl(c); });
}

std::vector<std::string> profileNames()
{
    std::vector<std::string> names;
    for (const DeviceFacts& facts : kDevices)
        names.push_back(facts.name);
    return names;
}

bool isOneOf(const std::string& text, const std::vector<std::string>& words)
{
    return std::find(words.begin(), words.end(), text) != words.end();
}

bool isCount(const std::string& entry, const std::vector<std::string>& words)
{
    std::string code;
    std::optional<long> count;
    // The entry must parse, its code must be one of the setting's choices, and it must carry a
    // count.
    return SettingValues::countEntry(entry, code, count) && isOneOf(code, words) && count;
}

bool takes(const KnownSetting& setting, const std::string& value)
{
    // Both lists are made for every kind, though only the choice kinds use them.
    const std::vector<std::string> words = choicesOf(setting);
    const std::vector<std::string> entries = listEntries(value);
    bool flag = false;
    switch (setting.kind) {
    case SettingKind::Text: return true;
    case SettingKind::Host: return isHost(value);
    case SettingKind::Flag: return readFlag(value, flag);
    case SettingKind::Scheme: return isServerScheme(value);
    case SettingKind::Profile: return isOneOf(value, profileNames());
    case SettingKind::Choice: return isOneOf(value, words);
    case SettingKind::Seconds: return SettingValues::seconds(value).has_value();
    case SettingKind::ErrorCode: return SettingValues::errorCode(value).has_value();
    case SettingKind::ChoiceList:
        return std::all_of(entries.begin(), entries.end(), [&](const std::string& e) { return isOneOf(e, words); });
    case SettingKind::ChoiceCounts:
        return std::all_of(entries.begin(), entries.end(), [&](const std::string& e) { return isCount(e, words); });
    }
    return false;
}

// What a refusal says the setting takes.
// A name a setting could have: what is not one (a line that lost its "=",
// leaving its value in the name) is not repeated, as a value never is.
bool looksLikeName(const std::string& key)
{
    // Up to 40 letters, digits, '-' or '_': a key such as "server host", with a space, is refused
    // as "no setting has the name given" rather than repeated.
    return !key.empty() && key.size() <= 40 &&
           std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
}

std::string wanted(const KnownSetting& setting)
{
    // Computed for every kind; only the choice kinds use it.
    const std::string words = oneOf(choicesOf(setting));
    switch (setting.kind) {
    case SettingKind::Text: return "any text";
    case SettingKind::Host: return "a host and a port if need be, such as maker.example:8080, with no scheme or path";
    case SettingKind::Flag: return "on or off (1, true, yes; 0, false, no)";
    case SettingKind::Scheme: return "http or https";
    case SettingKind::Profile: return oneOf(profileNames());
    case SettingKind::Choice: return words;
    case SettingKind::Seconds: return "a number of seconds, 0 or more";
    case SettingKind::ErrorCode: return "a whole number from 0 to 1000";
    case SettingKind::ChoiceList: return "a comma-separated list of " + words;
    case SettingKind::ChoiceCounts: return "a comma-separated list of CODE:COUNT, CODE " + words;
    }
    return "";
}

}  // namespace

const DeviceFacts& deviceFactsFor(const std::string& profileName)
{
    // Searched in table order; an empty or unknown name gets the first entry.
    for (const DeviceFacts& facts : kDevices)
        if (profileName == facts.name)
            return facts;
    return kDevices[0];
}

PlatformConfig& PlatformConfig::getInstance()
{
    // Made on the first call, and the same object from then on.
    static PlatformConfig config;
    return config;
}

std::string PlatformConfig::defaultFilePath()
{
    // An empty XDG_CONFIG_HOME counts as unset; with no HOME either, the path starts at the
    // current directory.
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    if (configHome && *configHome)
        return std::string(configHome) + "/zephyrgap/config";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.config/zephyrgap/config";
}

std::vector<std::string> PlatformConfig::load(int argc, char** argv)
{
    const std::string path = defaultFilePath();
    std::string fileText, problem;
    // A failure that leaves problem empty is not logged; the log gives the path and the reason,
    // not any content.
    if (!cocos2d::readRegularFile(path, cocos2d::LinkRule::Refuse, kLargestSettingsFile, fileText, problem) &&
        !problem.empty())
        systemLog("settings", "%s is not read (%s); the defaults hold", path.c_str(), problem.c_str());
    std::map<std::string, std::string> environment;
    // Entries without '=' or with an empty name are skipped; a name given twice keeps its later
    // value.
    for (char** entry = environ; entry && *entry; ++entry) {
        std::string name, value;
        if (splitAssignment(*entry, name, value))
            environment[name] = value;
    }
    // argv[0], the program's name, is dropped whenever argc is positive.
    return loadFrom(path, fileText, environment, std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
}

std::vector<std::string> PlatformConfig::loadFrom(const std::string& filePath, const std::string& fileText,
                                                  const std::map<std::string, std::string>& environment,
                                                  const std::vector<std::string>& arguments)
{
    // A second load starts from nothing: values from set() and an earlier read problem go too.
    _values.clear();
    _origins.clear();
    _readProblem.clear();

    // Some editors begin a UTF-8 file with its byte order mark, which is no part of the first key.
    const std::string byteOrderMark = "\xEF\xBB\xBF";
    // A file starting EF BB BF "key = v" is read as "key = v".
    std::istringstream lines(fileText.compare(0, byteOrderMark.size(), byteOrderMark) == 0
                                 ? fileText.substr(byteOrderMark.size())
                                 : fileText);
    std::string line;
    // Blank and comment lines are counted too, so the origin's number is the line an editor shows.
    for (int number = 1; std::getline(lines, line); ++number) {
        const std::string content = trimmed(line);
        // Only a whole line can be a comment: a '#' after a value stays part of the value.
        if (content.empty() || content[0] == '#')
            continue;
        const std::string origin = filePath + " line " + std::to_string(number);
        std::string key, value;
        if (splitAssignment(content, key, value))
            assign(key, value, origin);
        else
            noteReadProblem(origin + " is not a setting (key = value)");
    }

    // Only the names of settings: the test scripts and the game have ZEPHYRGAP_ variables of their own.
    for (const auto& [name, value] : environment) {
        // The name must be longer than the prefix; for example the prefix followed by
        // "SERVER_SCHEME" becomes the key "server-scheme". Prefixed names that are no known
        // setting are skipped, unlike file lines, whose unknown keys problem() refuses.
        const bool prefixed = name.size() > sizeof kEnvironmentPrefix - 1 &&
                              name.compare(0, sizeof kEnvironmentPrefix - 1, kEnvironmentPrefix) == 0;
        const std::string key = prefixed ? keyFromEnvironmentName(name.substr(sizeof kEnvironmentPrefix - 1)) : "";
        if (prefixed && knownSetting(key) != nullptr)
            assign(key, value, "environment variable " + name);
    }

    // Options of the engine's runner (--headless, --frames N, ...) pass on untouched.
    std::vector<std::string> passOn;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool hasNext = i + 1 < arguments.size();
        const bool takesSetting = argument == "--set" || argument == "--server" || argument == "--language";
        // Tested first, so a value-taking option at the very end is noted rather than read past
        // the arguments.
        if (takesSetting && !hasNext) {
            noteReadProblem(argument + " wants a value after it");
        } else if (argument == "--set") {
            takeAssignment(arguments[++i]);
        } else if (argument.rfind("--set=", 0) == 0) {
            // "--set=language=ja" hands "language=ja" on.
            takeAssignment(argument.substr(6));
        } else if (takesSetting) {
            // The leading dashes go, so "--server maker.example" sets the key "server", with the
            // option itself as its origin.
            assign(argument.substr(2), arguments[++i], argument);
        } else if (argument == "--profile" && hasNext) {
            // The profile is both a setting and the runner's screen size, so it is assigned and
            // also passed on with its value; without a value it is passed on alone.
            assign("profile", arguments[i + 1], argument);
            passOn.push_back(argument);
            passOn.push_back(arguments[++i]);
        } else {
            passOn.push_back(argument);
        }
    }
    return passOn;
}

void PlatformConfig::assign(const std::string& key, const std::string& value, const std::string& origin)
{
    _values[key] = value;
    _origins[key] = origin;
}

// The text of a --set is not repeated in a refusal: it may hold a password.
void PlatformConfig::takeAssignment(const std::string& assignment)
{
    std::string key, value;
    if (splitAssignment(assignment, key, value))
        assign(key, value, "--set");
    else
        noteReadProblem("--set wants KEY=VALUE");
}

void PlatformConfig::noteReadProblem(const std::string& problem)
{
    // Only the first is kept, so problem() names the earliest bad line or option in reading order.
    if (_readProblem.empty())
        _readProblem = problem;
}

void PlatformConfig::set(const std::string& key, const std::string& value)
{
    _values[key] = value;
    // With no origin, a refusal of this value names no source.
    _origins.erase(key);
}

void PlatformConfig::clear()
{
    _values.clear();
    _origins.clear();
}

std::string PlatformConfig::text(const std::string& key, const std::string& fallback) const
{
    const auto found = _values.find(key);
    // The fallback is only for a key that is absent: a key set to "" answers "".
    return found == _values.end() ? fallback : found->second;
}

bool PlatformConfig::flag(const std::string& key, bool fallback) const
{
    const auto found = _values.find(key);
    bool value = fallback;
    // A word readFlag does not know gives the fallback, not false.
    return found != _values.end() && readFlag(found->second, value) ? value : fallback;
}

std::string PlatformConfig::serverHost() const
{
    return text("server");
}

std::string PlatformConfig::serverUrl(const std::string& path) const
{
    const std::string host = serverHost();
    const std::string scheme = serverScheme();
    return host.empty() || scheme.empty() ? std::string() : scheme + "://" + host + path;
}

std::string PlatformConfig::serverScheme() const
{
    // Plain http as the maker's server speaks it; https where one is set up.
    // Anything else, "htps" or an empty value, is no scheme at all rather than
    // http, which would send the login's password in clear.
    const std::string scheme = text("server-scheme", "http");
    // Lowered, so "HTTP" answers "http".
    return isServerScheme(scheme) ? lowerCase(scheme) : std::string();
}

std::string PlatformConfig::problem() const
{
    // A line or option that gives no setting at all comes before any value's refusal.
    if (!_readProblem.empty())
        return _readProblem;
    // The map is walked in key order, so among several bad settings the alphabetically first is
    // reported; an unknown key is refused before its value is looked at.
    for (const auto& [key, value] : _values) {
        const auto origin = _origins.find(key);
        const std::string from = origin == _origins.end() ? "" : " (from " + origin->second + ")";
        const KnownSetting* setting = knownSetting(key);
        if (setting == nullptr)
            return looksLikeName(key) ? "no setting is called " + key + from : "no setting has the name given" + from;
        if (!takes(*setting, value))
            return "the setting " + key + from + " takes " + wanted(*setting);
    }
    return "";
}

std::string PlatformConfig::bundleIdentifier() const
{
    return text("bundle-id", "com.zephyrgap.tower");
}

std::string PlatformConfig::appVersion() const
{
    return text("version", "1.0");
}

std::string PlatformConfig::languageOverride() const
{
    return text("language");
}

const DeviceFacts& PlatformConfig::device() const
{
    // With no profile set the device is the phone.
    return deviceFactsFor(text("profile", "phone"));
}

std::string PlatformConfig::deviceModel() const
{
    // A model setting replaces the profile's own model name.
    return text("model", device().model);
}

bool PlatformConfig::isSchemeInstalled(const std::string& scheme) const
{
    // An empty scheme is never installed, whatever the list holds.
    return !scheme.empty() && isOneOf(scheme, listEntries(text("installed-schemes")));
}
