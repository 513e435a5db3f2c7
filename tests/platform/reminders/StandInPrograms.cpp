#include "tests/platform/reminders/StandInPrograms.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace zgtest {

namespace fs = std::filesystem;

namespace {

fs::path freshFolder()
{
    static int made = 0;
    const fs::path folder =
        fs::temp_directory_path() / ("zg_stand_ins_" + std::to_string(::getpid()) + "_" + std::to_string(++made));
    fs::remove_all(folder);
    fs::create_directories(folder / "calls");
    fs::create_directories(folder / "pids");
    return folder;
}

// One file per call, its arguments each ended by a NUL, so no argument text can blur two together.
std::string recorderScript(const fs::path& folder)
{
    const std::string here = "'" + folder.string() + "'";
    return "#!/bin/sh\n"
           "name=${0##*/}\n"
           "count=$(ls " +
           here +
           "/calls | wc -l)\n"
           "printf '%s\\0' \"$name\" \"$@\" > " +
           here +
           "/calls/$(printf %06d \"$count\")\n"
           "echo $$ > " +
           here +
           "/pids/$(printf %06d \"$count\")\n"
           "while [ -e " +
           here +
           "/holds-\"$name\" ]; do sleep 0.02; done\n"
           "[ -e " +
           here +
           "/fails-\"$name\" ] && exit 1\n"
           "exit 0\n";
}

std::vector<std::string> argumentsIn(const fs::path& call)
{
    std::ifstream file(call, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<std::string> arguments;
    std::size_t start = 0;
    for (std::size_t end = bytes.find('\0'); end != std::string::npos; end = bytes.find('\0', start)) {
        arguments.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    return arguments;
}

std::string pathWithFolderFirst(const fs::path& folder)
{
    const char* path = std::getenv("PATH");
    return folder.string() + ":" + (path ? path : "/usr/bin:/bin");
}

}  // namespace

StandInPrograms::StandInPrograms(const std::vector<std::string>& programs)
    : _folder(freshFolder()), _path("PATH", pathWithFolderFirst(_folder))
{
    for (const std::string& program : programs) {
        const fs::path script = _folder / program;
        std::ofstream(script) << recorderScript(_folder);
        ::chmod(script.c_str(), 0755);
    }
}

StandInPrograms::~StandInPrograms()
{
    std::error_code ignored;
    fs::remove_all(_folder, ignored);
}

std::vector<std::vector<std::string>> StandInPrograms::calls() const
{
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(_folder / "calls"))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<std::vector<std::string>> recorded;
    for (const fs::path& file : files)
        recorded.push_back(argumentsIn(file));
    return recorded;
}

std::vector<std::vector<std::string>> StandInPrograms::callsOf(const std::string& program) const
{
    std::vector<std::vector<std::string>> found;
    for (const std::vector<std::string>& call : calls())
        if (!call.empty() && call[0] == program)
            found.emplace_back(call.begin() + 1, call.end());
    return found;
}

void StandInPrograms::makeFail(const std::string& program)
{
    std::ofstream(_folder / ("fails-" + program));
}

void StandInPrograms::hold(const std::string& program)
{
    std::ofstream(_folder / ("holds-" + program));
}

void StandInPrograms::release(const std::string& program)
{
    fs::remove(_folder / ("holds-" + program));
}

std::vector<pid_t> StandInPrograms::processes() const
{
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(_folder / "pids"))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<pid_t> started;
    for (const fs::path& file : files) {
        pid_t process = 0;
        if (std::ifstream(file) >> process)
            started.push_back(process);
    }
    return started;
}

}  // namespace zgtest
