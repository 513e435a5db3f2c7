#include "platform/desktop/JsonFile.h"

#include "platform/desktop/SystemLog.h"

#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

void setDamagedFileAside(const std::string& path, const char* logTag)
{
    const std::string aside = path + ".damaged-" + std::to_string(std::time(nullptr));
    std::rename(path.c_str(), aside.c_str());
    systemLog(logTag, "%s was damaged; kept it as %s and started afresh", path.c_str(), aside.c_str());
}

nlohmann::json readJsonFile(const std::string& path, const char* logTag)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return nullptr;
    std::ostringstream buffer;
    buffer << file.rdbuf();
    try {
        return nlohmann::json::parse(buffer.str());
    } catch (const nlohmann::json::exception&) {
        setDamagedFileAside(path, logTag);
        return nullptr;
    }
}

bool writeJsonFile(const std::string& path, const nlohmann::json& document, const char* logTag)
{
    const std::string text = document.dump(1) + "\n";
    const std::string temporary = path + ".new";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        systemLog(logTag, "could not write %s", path.c_str());
        return false;
    }
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
    ::close(fd);
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        systemLog(logTag, "could not write %s", path.c_str());
        return false;
    }
    return true;
}
