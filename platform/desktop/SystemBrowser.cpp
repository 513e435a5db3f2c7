#include "platform/desktop/SystemBrowser.h"

#include "platform/desktop/ChildProgram.h"
#include "platform/desktop/SystemLog.h"

#include "engine/network/AddressForLog.h"

#include <cctype>
#include <cerrno>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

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

// Of an opener's output, the log keeps this many lines; the rest are counted.
const std::size_t kOutputLinesLogged = 3;
const std::size_t kLongestLoggedLine = 200;

// A line of another program's output as the log can hold it: one line, cut short.
std::string loggable(const std::string& line)
{
    std::string kept = line.substr(0, kLongestLoggedLine);
    for (char& c : kept)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '?';
    return kept;
}

void logFailedOpener(int status, int output)
{
    std::vector<std::string> lines;
    std::size_t count = 0;
    std::string line;
    char buffer[4096];
    off_t at = 0;
    for (ssize_t got; output >= 0 && (got = pread(output, buffer, sizeof buffer, at)) > 0; at += got) {
        for (ssize_t i = 0; i < got; ++i) {
            if (buffer[i] != '\n') {
                if (line.size() <= kLongestLoggedLine)
                    line += buffer[i];
                continue;
            }
            if (lines.size() < kOutputLinesLogged)
                lines.push_back(line);
            ++count;
            line.clear();
        }
    }
    if (!line.empty()) {
        if (lines.size() < kOutputLinesLogged)
            lines.push_back(line);
        ++count;
    }
    const std::string how = WIFEXITED(status) ? "exit status " + std::to_string(WEXITSTATUS(status))
                                              : "signal " + std::to_string(WTERMSIG(status));
    systemLog("browser", "the browser could not be opened: xdg-open ended with %s, writing %zu line(s)", how.c_str(),
              count);
    for (const std::string& written : lines)
        systemLog("browser", "xdg-open: %s", loggable(written).c_str());
    if (count > lines.size())
        systemLog("browser", "xdg-open: (%zu more line(s) left out)", count - lines.size());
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
        systemLog("browser", "recorded %s", cocos2d::network::addressForLog(address).c_str());
        return true;
    }
    // The opener's own words go to the log only when it fails, and only a few
    // of them. A browser it starts may write there long after; the kept copy
    // is read once, when the opener ends.
    const int output = memfd_create("xdg-open output", MFD_CLOEXEC);
    const pid_t child = startChildProgram({"xdg-open", address}, output);
    if (child < 0) {
        if (output >= 0)
            close(output);
        systemLog("browser", "xdg-open could not be started");
        return false;
    }
    // Reap the opener when it is done so it never lingers as a zombie.
    std::thread([child, output] {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {}
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            logFailedOpener(status, output);
        if (output >= 0)
            close(output);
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
