#include "tests/support/TlsTestServer.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

extern char** environ;

namespace {

// Starts a program with an argument list (no shell), its standard output to
// the descriptor given, or discarded; its errors discarded.
pid_t spawnQuietly(std::vector<std::string> args, int output = -1)
{
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(&a[0]);
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output >= 0)
        posix_spawn_file_actions_adddup2(&actions, output, 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

bool runQuietly(std::vector<std::string> args)
{
    const pid_t pid = spawnQuietly(std::move(args));
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

TlsTestServer::TlsTestServer()
{
    const std::string dir = std::string(ZG_SUPPORT_BINARY_DIR) + "/tls_test_";
    const std::string key = dir + std::to_string(getpid()) + "_key.pem";
    const std::string cert = dir + std::to_string(getpid()) + "_cert.pem";
    if (!runQuietly({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes",
                     "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-days", "2", "-keyout", key,
                     "-out", cert})) {
        return;
    }
    int output[2];
    if (pipe2(output, O_CLOEXEC) == 0) {
        // Port 0: the server takes a free port itself, so no other suite can take it in between.
        _pid = spawnQuietly({"openssl", "s_server", "-accept", "127.0.0.1:0", "-cert", cert, "-key", key, "-www"},
                            output[1]);
        close(output[1]);
        _output = fdopen(output[0], "r");
    }
    // "ACCEPT 127.0.0.1:PORT" comes once the key is read and the port listens,
    // however long a busy machine takes to get there; the end of the output
    // instead says the server did not start.
    char line[256];
    while (_pid > 0 && _output != nullptr && _port == 0 && std::fgets(line, sizeof line, _output) != nullptr)
        std::sscanf(line, "ACCEPT 127.0.0.1:%d", &_port);
    unlink(key.c_str());
    unlink(cert.c_str());
}

TlsTestServer::~TlsTestServer()
{
    if (_pid > 0) {
        kill(_pid, SIGTERM);
        waitpid(_pid, nullptr, 0);
    }
    // Kept open until the server ends: it writes a line for each connection.
    if (_output != nullptr)
        std::fclose(_output);
}

std::string TlsTestServer::host() const
{
    return "127.0.0.1:" + std::to_string(_port);
}

std::string TlsTestServer::url(const std::string& path) const
{
    return "https://" + host() + path;
}
