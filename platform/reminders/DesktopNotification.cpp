/*
 * Builds the notify-send command line for a reminder and finds the icon to show with it.
 */
#include "platform/reminders/DesktopNotification.h"

#include "engine/cocos2d.h"

#include <filesystem>
#include <system_error>

std::vector<std::string> notifySendArguments(const std::string& body, const std::string& iconPath)
{
    std::vector<std::string> arguments = {"notify-send", "--app-name=Zephyrgap"};
    if (!iconPath.empty())
        arguments.push_back("--icon=" + iconPath);
    // Example: the body "Come back" with no icon gives notify-send --app-name=Zephyrgap --
    // Zephyrgap "Come back".
    arguments.insert(arguments.end(), {"--", "Zephyrgap", body});
    return arguments;
}

std::string gameIconPath()
{
    const std::string found = cocos2d::FileUtils::getInstance()->fullPathForFilename("Icon@2x.png");
    if (found.empty())
        return found;
    // The notification is shown by another process, maybe long after, from another folder.
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(found, error);
    // If the path cannot be made absolute, the result is empty, and the notification is sent
    // without an icon.
    return error ? std::string() : absolute.lexically_normal().string();
}
