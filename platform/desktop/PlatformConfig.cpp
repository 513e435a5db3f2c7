#include "platform/desktop/PlatformConfig.h"

#include "platform/desktop/SystemLog.h"

#include "engine/platform/RegularFile.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

extern char** environ;

namespace {

const DeviceFacts kDevices[] = {
    {"phone", "iPhone 4S", false},
    {"tall", "iPhone 5", false},
    {"tablet", "iPad 2", true},
};

const char kEnvironmentPrefix[] = "ZEPHYRGAP_";

// A settings file is a few lines; anything much larger is not one.
const std::size_t kLargestSettingsFile = 64 * 1024;

std::string trim(const std::string& s)
{
    const auto begin = s.find_first_not_of(" \t\r");
    if (begin == std::string::npos)
        return "";
    const auto end = s.find_last_not_of(" \t\r");
    return s.substr(begin, end - begin + 1);
}

std::string lowerCase(std::string text)
{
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

bool splitAssignment(const std::string& text, std::string& key, std::string& value)
{
    const auto equals = text.find('=');
    if (equals == std::string::npos)
        return false;
    key = trim(text.substr(0, equals));
    value = trim(text.substr(equals + 1));
    return !key.empty();
}

}  // namespace

const DeviceFacts& deviceFactsFor(const std::string& profileName)
{
    for (const DeviceFacts& facts : kDevices)
        if (profileName == facts.name)
            return facts;
    return kDevices[0];
}

PlatformConfig& PlatformConfig::getInstance()
{
    static PlatformConfig config;
    return config;
}

std::string PlatformConfig::defaultFilePath()
{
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
    if (!cocos2d::readRegularFile(path, cocos2d::LinkRule::Refuse, kLargestSettingsFile, fileText, problem) &&
        !problem.empty())
        systemLog("settings", "%s is not read (%s); the defaults hold", path.c_str(), problem.c_str());
    std::map<std::string, std::string> environment;
    for (char** entry = environ; entry && *entry; ++entry) {
        std::string name, value;
        if (splitAssignment(*entry, name, value))
            environment[name] = value;
    }
    return loadFrom(fileText, environment, std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
}

std::vector<std::string> PlatformConfig::loadFrom(const std::string& fileText,
                                                  const std::map<std::string, std::string>& environment,
                                                  const std::vector<std::string>& arguments)
{
    _values.clear();

    std::istringstream lines(fileText);
    std::string line;
    while (std::getline(lines, line)) {
        const std::string content = trim(line);
        if (content.empty() || content[0] == '#')
            continue;
        std::string key, value;
        if (splitAssignment(content, key, value))
            _values[key] = value;
    }

    for (const auto& [name, value] : environment)
        if (name.size() > sizeof kEnvironmentPrefix - 1 &&
            name.compare(0, sizeof kEnvironmentPrefix - 1, kEnvironmentPrefix) == 0)
            _values[keyFromEnvironmentName(name.substr(sizeof kEnvironmentPrefix - 1))] = value;

    // Options of the engine's runner (--headless, --frames N, ...) pass on untouched.
    _commandLineProblem.clear();
    std::vector<std::string> passOn;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool hasNext = i + 1 < arguments.size();
        const bool takesSetting = argument == "--set" || argument == "--server" || argument == "--language";
        if (takesSetting && !hasNext) {
            noteCommandLineProblem(argument + " wants a value after it");
        } else if (argument == "--set") {
            takeAssignment(arguments[++i]);
        } else if (argument.rfind("--set=", 0) == 0) {
            takeAssignment(argument.substr(6));
        } else if (takesSetting) {
            _values[argument.substr(2)] = arguments[++i];
        } else if (argument == "--profile" && hasNext) {
            _values["profile"] = arguments[i + 1];
            passOn.push_back(argument);
            passOn.push_back(arguments[++i]);
        } else {
            passOn.push_back(argument);
        }
    }
    return passOn;
}

// The text of a --set is not repeated in a refusal: it may hold a password.
void PlatformConfig::takeAssignment(const std::string& assignment)
{
    std::string key, value;
    if (splitAssignment(assignment, key, value))
        _values[key] = value;
    else
        noteCommandLineProblem("--set wants KEY=VALUE");
}

void PlatformConfig::noteCommandLineProblem(const std::string& problem)
{
    if (_commandLineProblem.empty())
        _commandLineProblem = problem;
}

void PlatformConfig::set(const std::string& key, const std::string& value)
{
    _values[key] = value;
}

void PlatformConfig::clear()
{
    _values.clear();
}

std::string PlatformConfig::text(const std::string& key, const std::string& fallback) const
{
    const auto found = _values.find(key);
    return found == _values.end() ? fallback : found->second;
}

bool PlatformConfig::flag(const std::string& key, bool fallback) const
{
    const auto found = _values.find(key);
    if (found == _values.end())
        return fallback;
    const std::string& v = found->second;
    if (v == "1" || v == "true" || v == "yes" || v == "on")
        return true;
    if (v == "0" || v == "false" || v == "no" || v == "off")
        return false;
    return fallback;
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
    std::string scheme = lowerCase(text("server-scheme", "http"));
    return scheme == "http" || scheme == "https" ? scheme : std::string();
}

std::string PlatformConfig::problem() const
{
    if (!_commandLineProblem.empty())
        return _commandLineProblem;
    if (serverScheme().empty())
        return "the setting server-scheme must be http or https";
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
    return deviceFactsFor(text("profile", "phone"));
}

std::string PlatformConfig::deviceModel() const
{
    return text("model", device().model);
}

bool PlatformConfig::isSchemeInstalled(const std::string& scheme) const
{
    std::istringstream list(text("installed-schemes"));
    std::string entry;
    while (std::getline(list, entry, ','))
        if (!scheme.empty() && trim(entry) == scheme)
            return true;
    return false;
}
