#include "tests/support/TlsTestServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

extern char** environ;

namespace {

// Starts a program with an argument list (no shell), output discarded.
pid_t spawnQuietly(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

bool runQuietly(std::vector<std::string> args) {
    const pid_t pid = spawnQuietly(std::move(args));
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

sockaddr_in loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    return address;
}

int freePort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = loopback(0);
    socklen_t length = sizeof address;
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

bool accepts(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = loopback(port);
    const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return ok;
}

}  // namespace

TlsTestServer::TlsTestServer() {
    const std::string dir = std::string(ZG_SUPPORT_BINARY_DIR) + "/tls_test_";
    const std::string key = dir + std::to_string(getpid()) + "_key.pem";
    const std::string cert = dir + std::to_string(getpid()) + "_cert.pem";
    if (!runQuietly({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes",
                     "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-days", "2", "-keyout",
                     key, "-out", cert})) {
        return;
    }
    port_ = freePort();
    pid_ = spawnQuietly({"openssl", "s_server", "-accept", "127.0.0.1:" + std::to_string(port_), "-cert", cert,
                         "-key", key, "-www", "-quiet"});
    for (int i = 0; pid_ > 0 && i < 500 && !accepts(port_); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    unlink(key.c_str());
    unlink(cert.c_str());
}

TlsTestServer::~TlsTestServer() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}

std::string TlsTestServer::host() const { return "127.0.0.1:" + std::to_string(port_); }

std::string TlsTestServer::url(const std::string& path) const { return "https://" + host() + path; }
