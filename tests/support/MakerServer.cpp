/*
 * Runs the built server program as a child process over a fresh temporary folder: its site
 * subfolder holds the reply files and requests.jsonl receives one JSON object per line per
 * request. The constructor spawns the program with its stdout on a pipe and reads the first line
 * to learn the port; the destructor sends SIGTERM, waits for the child and deletes the folder. The
 * put and copy methods write into the site folder while the server runs, and requests re-reads the
 * log on every call.
 */
#include "tests/support/MakerServer.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <signal.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace zgtest {

std::string MakerServer::program()
{
    // Built from the ZG_SUPPORT_BINARY_DIR macro, so the path is fixed when this is compiled.
    return std::string(ZG_SUPPORT_BINARY_DIR) + "/tools/makerserver/makerserver";
}

MakerServer::MakerServer()
{
    std::string pattern = (fs::temp_directory_path() / "zg-maker-XXXXXX").string();
    // mkdtemp fills in the X's within the string's own buffer, so pattern then names the folder;
    // only this failure throws, later ones just leave isRunning false.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary folder");
    _folder = pattern;
    _site = _folder + "/site";
    _log = _folder + "/requests.jsonl";
    fs::create_directories(_site);

    int output[2];
    // Without the pipe the server is never started and _pid stays -1.
    if (pipe(output) != 0)
        return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child, stdout becomes the pipe's write end and the read end is closed.
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    const std::string path = program();
    std::vector<std::string> arguments{path, "--root", _site, "--log", _log};
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    // A failed spawn sets _pid to -1 so the destructor neither signals nor waits.
    if (posix_spawn(&_pid, path.c_str(), &actions, nullptr, argv.data(), environ) != 0)
        _pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    // The parent must close its write end so fgets meets end of file if the child exits without
    // printing, instead of waiting forever.
    close(output[1]);
    // The first line names the port: "listening on 127.0.0.1:PORT".
    FILE* lines = fdopen(output[0], "r");
    char line[128] = {0};
    // fgets blocks until the child prints its first line; a line of another shape leaves _port at
    // 0 and isRunning false.
    if (_pid > 0 && lines && std::fgets(line, sizeof line, lines))
        std::sscanf(line, "listening on 127.0.0.1:%d", &_port);
    if (lines)
        std::fclose(lines);
}

MakerServer::~MakerServer()
{
    if (_pid > 0) {
        kill(_pid, SIGTERM);
        int status = 0;
        // Reaping the child after SIGTERM leaves no zombie before its folder is deleted.
        waitpid(_pid, &status, 0);
    }
    std::error_code ignored;
    fs::remove_all(_folder, ignored);
}

std::string MakerServer::host() const
{
    return "127.0.0.1:" + std::to_string(_port);
}

std::string MakerServer::url(const std::string& path) const
{
    return "http://" + host() + path;
}

void MakerServer::putFile(const std::string& path, const std::string& content)
{
    // path is appended straight to the site folder, so it must begin with a slash, as "/a/b.php"
    // does.
    const fs::path file = _site + path;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

void MakerServer::putStatus(const std::string& path, int status)
{
    // Status and delay travel as sibling files, the path plus ".status" or ".delay", holding only
    // the number.
    putFile(path + ".status", std::to_string(status));
}

void MakerServer::putDelay(const std::string& path, int milliseconds)
{
    putFile(path + ".delay", std::to_string(milliseconds));
}

void MakerServer::copyFile(const std::string& path, const std::string& from)
{
    const fs::path file = _site + path;
    fs::create_directories(file.parent_path());
    fs::copy_file(from, file, fs::copy_options::overwrite_existing);
}

void MakerServer::copyFolder(const std::string& from)
{
    fs::copy(from, _site, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

std::vector<nlohmann::json> MakerServer::requests() const
{
    std::vector<nlohmann::json> all;
    std::ifstream log(_log);
    std::string line;
    // Blank lines are skipped; any other line must be one JSON document, since
    // nlohmann::json::parse throws on one that is not.
    while (std::getline(log, line))
        if (!line.empty())
            all.push_back(nlohmann::json::parse(line));
    return all;
}

std::vector<nlohmann::json> MakerServer::requestsTo(const std::string& path) const
{
    std::vector<nlohmann::json> matching;
    for (const nlohmann::json& request : requests())
        if (request["path"] == path)
            matching.push_back(request);
    return matching;
}

}  // namespace zgtest
