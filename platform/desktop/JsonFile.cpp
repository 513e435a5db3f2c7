/*
 * Reads and writes the platform's small JSON object files and moves damaged ones aside.
 * readJsonFile refuses links and moves aside regular files it cannot use; readNamedJsonFile
 * follows links and never moves anything aside. Writes go through cocos2d::replaceFile.
 */
#include "platform/desktop/JsonFile.h"

#include "platform/desktop/SystemLog.h"

#include "engine/platform/RegularFile.h"

namespace {

// The schedules and counters are a few kilobytes; a larger file is not one of ours.
const std::size_t kLargestJsonFile = 1024 * 1024;

}  // namespace

bool setDamagedFileAside(const std::string& path, const char* logTag, const std::string& why)
{
    std::string problem;
    // An empty name back means the move failed, and problem says why.
    const std::string aside = cocos2d::setFileAside(path, problem);
    if (aside.empty()) {
        systemLog(logTag, "%s is not read (%s) and could not be kept aside (%s)", path.c_str(), why.c_str(),
                  problem.c_str());
        return false;
    }
    systemLog(logTag, "%s was set aside as %s (%s)", path.c_str(), aside.c_str(), why.c_str());
    return true;
}

nlohmann::json readJsonFile(const std::string& path, const char* logTag)
{
    std::string text, problem;
    // Refuse means a link at path is not followed.
    if (!cocos2d::readRegularFile(path, cocos2d::LinkRule::Refuse, kLargestJsonFile, text, problem)) {
        // A link, a FIFO or a folder is left where it is: nothing is ever written over it either.
        if (!problem.empty() && cocos2d::whyNotRegularFile(path).empty())
            setDamagedFileAside(path, logTag, problem);
        else if (!problem.empty())
            systemLog(logTag, "%s is not read (%s)", path.c_str(), problem.c_str());
        return nullptr;
    }
    // Parsing without exceptions yields a discarded value for text that is not JSON.
    nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_object())
        return document;
    setDamagedFileAside(path, logTag, document.is_discarded() ? "it is not JSON" : "it is not a JSON object");
    return nullptr;
}

nlohmann::json readNamedJsonFile(const std::string& path, const char* logTag)
{
    std::string text, problem;
    if (!cocos2d::readRegularFile(path, cocos2d::LinkRule::Follow, kLargestJsonFile, text, problem)) {
        systemLog(logTag, "%s is not read (%s)", path.c_str(), problem.empty() ? "it is missing" : problem.c_str());
        // Discarded rather than null, so a caller can tell a failed read apart from a JSON null.
        return nlohmann::json::value_t::discarded;
    }
    // The result may be any JSON value, not only an object; checking its shape is up to the
    // caller.
    return nlohmann::json::parse(text, nullptr, false);
}

bool writeJsonFile(const std::string& path, const nlohmann::json& document, const char* logTag)
{
    // Indented by one space, with a final newline.
    const std::string text = document.dump(1) + "\n";
    std::string problem;
    if (cocos2d::replaceFile(path, text.data(), text.size(), problem))
        return true;
    systemLog(logTag, "could not write %s: %s", path.c_str(), problem.c_str());
    return false;
}
