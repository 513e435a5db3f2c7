#pragma once
// The stand-in for the maker's server (tools/makerserver), started on a free
// loopback port over a throw-away site folder and stopped when this goes.
// Tests write the reply files they need into the folder.
#include <nlohmann/json.hpp>

#include <string>
#include <sys/types.h>
#include <vector>

namespace zgtest {

class MakerServer
{
public:
    MakerServer();
    ~MakerServer();
    MakerServer(const MakerServer&) = delete;
    MakerServer& operator=(const MakerServer&) = delete;

    bool isRunning() const { return _pid > 0 && _port > 0; }
    // "127.0.0.1:PORT", what the game's "server" setting takes.
    std::string host() const;
    std::string url(const std::string& path) const;
    const std::string& siteFolder() const { return _site; }
    pid_t pid() const { return _pid; }

    // Writes a reply file at a request path ("/vexlo/post/post_ios.php"),
    // with an optional status and delay beside it.
    void putFile(const std::string& path, const std::string& content);
    void putStatus(const std::string& path, int status);
    void putDelay(const std::string& path, int milliseconds);
    // Copies a file of the disk to a request path.
    void copyFile(const std::string& path, const std::string& from);
    // Serves every file of a folder of the disk (the built maker's site) at its path in it.
    void copyFolder(const std::string& from);

    // Every request so far, oldest first, as the server recorded it.
    std::vector<nlohmann::json> requests() const;
    std::vector<nlohmann::json> requestsTo(const std::string& path) const;

    // The path of the built program.
    static std::string program();

private:
    std::string _folder;
    std::string _site;
    std::string _log;
    pid_t _pid = -1;
    int _port = 0;
};

}  // namespace zgtest
