#include "platform/desktop/SystemBrowser.h"

#include "platform/desktop/ChildProgram.h"
#include "platform/desktop/SystemLog.h"

#include <cctype>
#include <sys/wait.h>
#include <thread>

namespace {

bool recording = false;

std::vector<std::string>& recorded()
{
    static std::vector<std::string> addresses;
    return addresses;
}

bool startsWithNoCase(const std::string& text, const char* prefix)
{
    for (std::size_t i = 0; prefix[i]; ++i)
        if (i >= text.size() || std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    return true;
}

}  // namespace

namespace SystemBrowser {

bool isOpenable(const std::string& address)
{
    if (!startsWithNoCase(address, "http://") && !startsWithNoCase(address, "https://"))
        return false;
    const std::size_t hostStart = address.find("//") + 2;
    if (hostStart >= address.size())
        return false;
    for (unsigned char c : address)
        if (c < 0x20 || c == 0x7f)
            return false;
    return true;
}

bool open(const std::string& address)
{
    if (!isOpenable(address)) {
        systemLog("browser", "refused to open an address that is not plain http or https");
        return false;
    }
    if (recording) {
        recorded().push_back(address);
        systemLog("browser", "recorded %s", address.c_str());
        return true;
    }
    const pid_t child = startChildProgram({"xdg-open", address}, false);
    if (child < 0) {
        systemLog("browser", "xdg-open could not be started");
        return false;
    }
    // Reap the opener when it is done so it never lingers as a zombie.
    std::thread([child] {
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
    return true;
}

void setRecording(bool on)
{
    recording = on;
}

bool isRecording()
{
    return recording;
}

const std::vector<std::string>& recordedAddresses()
{
    return recorded();
}

void clearRecorded()
{
    recorded().clear();
}

}  // namespace SystemBrowser
