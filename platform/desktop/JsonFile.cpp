#include "platform/desktop/JsonFile.h"

#include "platform/desktop/SystemLog.h"

#include "engine/platform/RegularFile.h"

#include <cstdio>
#include <ctime>

namespace {

// The schedules and counters are a few kilobytes; a larger file is not one of ours.
const std::size_t kLargestJsonFile = 1024 * 1024;

}  // namespace

void setDamagedFileAside(const std::string& path, const char* logTag)
{
    const std::string aside = path + ".damaged-" + std::to_string(std::time(nullptr));
    std::rename(path.c_str(), aside.c_str());
    systemLog(logTag, "%s was damaged; kept it as %s and started afresh", path.c_str(), aside.c_str());
}

nlohmann::json readJsonFile(const std::string& path, const char* logTag)
{
    std::string text, problem;
    if (!cocos2d::readRegularFile(path, cocos2d::LinkRule::Refuse, kLargestJsonFile, text, problem)) {
        if (!problem.empty())
            systemLog(logTag, "%s is not read (%s)", path.c_str(), problem.c_str());
        return nullptr;
    }
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception&) {
        setDamagedFileAside(path, logTag);
        return nullptr;
    }
}

nlohmann::json readNamedJsonFile(const std::string& path, const char* logTag)
{
    std::string text, problem;
    if (!cocos2d::readRegularFile(path, cocos2d::LinkRule::Follow, kLargestJsonFile, text, problem)) {
        systemLog(logTag, "%s is not read (%s)", path.c_str(), problem.empty() ? "it is missing" : problem.c_str());
        return nlohmann::json::value_t::discarded;
    }
    return nlohmann::json::parse(text, nullptr, false);
}

bool writeJsonFile(const std::string& path, const nlohmann::json& document, const char* logTag)
{
    const std::string text = document.dump(1) + "\n";
    std::string problem;
    if (cocos2d::replaceFile(path, text.data(), text.size(), problem))
        return true;
    systemLog(logTag, "could not write %s: %s", path.c_str(), problem.c_str());
    return false;
}
