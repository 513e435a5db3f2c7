#include "platform/desktop/SystemBrowser.h"

#include "platform/desktop/ChildProgram.h"
#include "platform/desktop/SystemLog.h"

#include "engine/network/AddressForLog.h"

#include <cctype>
#include <cerrno>
#include <fcntl.h>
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
// Of all the opener and the browser it starts write, this much is kept: the
// browser may write for as long as it runs.
const off_t kKeptOutputBytes = 64 * 1024;

// A line of another program's output as the log can hold it: one line, cut
// short, the address it was given named as every logged address is.
std::string loggable(std::string line, const std::string& address)
{
    const std::string named = cocos2d::network::addressForLog(address);
    for (std::size_t at = line.find(address); !address.empty() && at != std::string::npos;
         at = line.find(address, at + named.size()))
        line.replace(at, address.size(), named);
    std::string kept = line.substr(0, kLongestLoggedLine);
    for (char& c : kept)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '?';
    return kept;
}

void logFailedOpener(int status, int output, const std::string& address)
{
    std::vector<std::string> lines;
    std::size_t count = 0;
    std::string line;
    char buffer[4096];
    off_t at = 0;
    // The kept room beyond what was written reads as zeros. A line is kept
    // whole (the room bounds it) until the address in it is named for the log.
    bool written = true;
    for (ssize_t got; written && output >= 0 && (got = pread(output, buffer, sizeof buffer, at)) > 0; at += got) {
        for (ssize_t i = 0; written && i < got; ++i) {
            written = buffer[i] != '\0';
            if (!written)
                break;
            if (buffer[i] != '\n') {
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
        systemLog("browser", "xdg-open: %s", loggable(written, address).c_str());
    if (count > lines.size())
        systemLog("browser", "xdg-open: (%zu more line(s) left out)", count - lines.size());
}

// A file in memory for the opener's output, of a fixed size it cannot grow
// past; -1 when there is none, and the output is then lost.
int keptOutput()
{
    const int output = memfd_create("xdg-open output", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (output < 0)
        return -1;
    if (ftruncate(output, kKeptOutputBytes) == 0 && fcntl(output, F_ADD_SEALS, F_SEAL_GROW | F_SEAL_SHRINK) == 0)
        return output;
    close(output);
    return -1;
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
    const int output = keptOutput();
    const pid_t child = startChildProgram({"xdg-open", address}, output);
    if (child < 0) {
        if (output >= 0)
            close(output);
        systemLog("browser", "xdg-open could not be started");
        return false;
    }
    // Reap the opener when it is done so it never lingers as a zombie.
    std::thread([child, output, address] {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {}
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            logFailedOpener(status, output, address);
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
