/*
 * Stores posts and mails as files in the "outbox" folder under the writable path. newEntry picks
 * the base name from the service and a UTC timestamp, then adds "-2", "-3" and so on until no file
 * with any of the three extensions exists. keepPost writes the picture first and then the JSON
 * record, and keepMail writes an ".eml" file. Both answer the written path, or empty on failure.
 */
#include "platform/share/ShareOutbox.h"

#include "platform/desktop/JsonFile.h"
#include "platform/desktop/SystemLog.h"

#include "engine/cocos2d.h"
#include "engine/platform/RegularFile.h"

#include <cctype>
#include <ctime>
#include <filesystem>

namespace {

std::string lowerCase(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The outbox path without extension for a new entry; no earlier entry has it.
std::string newEntry(const std::string& service)
{
    const std::time_t now = static_cast<std::time_t>(cocos2d::WallClock::now());
    std::tm utc{};
    // gmtime_r gives UTC, so names do not depend on the local time zone.
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    const std::string base = ShareOutbox::folder() + lowerCase(service) + "-" + stamp;
    std::string entry = base;
    // A name counts as taken when its ".json", ".png" or ".eml" file exists. A second entry for
    // the same service in the same second therefore gets "-2".
    auto taken = [](const std::string& name) {
        for (const char* extension : {".json", ".png", ".eml"})
            if (std::filesystem::exists(name + extension))
                return true;
        return false;
    };
    for (int n = 2; taken(entry); ++n)
        entry = base + "-" + std::to_string(n);
    return entry;
}

}  // namespace

namespace ShareOutbox {

std::string folder()
{
    const std::string path = cocos2d::FileUtils::getInstance()->getWritablePath() + "outbox/";
    std::error_code error;
    // The error_code overload keeps a failed create from throwing, and any write into the folder
    // then fails and reports itself.
    std::filesystem::create_directories(path, error);
    return path;
}

std::string keepPost(const std::string& service, const std::string& text, const std::string& link,
                     const SharePicture& picture)
{
    const std::string entry = newEntry(service);
    std::string pictureName;
    if (!picture.empty()) {
        std::string problem;
        // If the picture cannot be written, no record is written and the answer is empty.
        if (!picture.writeTo(entry + ".png", problem)) {
            systemLog("share", "%s: the picture could not be kept in the outbox: %s", service.c_str(), problem.c_str());
            return "";
        }
        // The record stores only the file name, which is relative to the outbox folder.
        pictureName = std::filesystem::path(entry + ".png").filename().string();
    }
    const nlohmann::json record{{"service", service}, {"text", text}, {"link", link}, {"picture", pictureName}};
    // nlohmann::json throws when a string is not valid UTF-8 as it is written. That exception and
    // writeJsonFile's own false both answer empty.
    try {
        if (!writeJsonFile(entry + ".json", record, "share"))
            return "";
    } catch (const nlohmann::json::exception&) {
        systemLog("share", "%s: a text that is not UTF-8 cannot be kept in the outbox", service.c_str());
        return "";
    }
    return entry + ".json";
}

std::string keepMail(const std::string& message)
{
    // Mails use "mail" as their service part of the name.
    const std::string path = newEntry("mail") + ".eml";
    std::string problem;
    if (!cocos2d::replaceFile(path, message.data(), message.size(), problem)) {
        systemLog("share", "mail: the message could not be kept in the outbox: %s", problem.c_str());
        return "";
    }
    return path;
}

}  // namespace ShareOutbox
