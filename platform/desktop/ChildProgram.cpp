#include "platform/desktop/ChildProgram.h"

#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// How long a child run for its answer may take before it is stopped.
const int kChildMilliseconds = 3000;
const int kPollMilliseconds = 5;

void sleepMilliseconds(int milliseconds)
{
    const timespec pause{0, milliseconds * 1000000L};
    nanosleep(&pause, nullptr);
}

}  // namespace

pid_t startChildProgram(const std::vector<std::string>& arguments, bool quiet)
{
    if (arguments.empty())
        return -1;
    std::vector<std::string> copies = arguments;
    std::vector<char*> argv;
    for (std::string& argument : copies)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    posix_spawn_file_actions_t outputs;
    posix_spawn_file_actions_init(&outputs);
    if (quiet) {
        posix_spawn_file_actions_addopen(&outputs, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(&outputs, STDOUT_FILENO, STDERR_FILENO);
    }
    pid_t child = 0;
    const int started = posix_spawnp(&child, argv[0], &outputs, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&outputs);
    posix_spawnattr_destroy(&attributes);
    return started == 0 ? child : -1;
}

int runChildProgram(const std::vector<std::string>& arguments)
{
    const pid_t child = startChildProgram(arguments, true);
    if (child < 0)
        return -1;
    int status = 0;
    for (int waited = 0;; waited += kPollMilliseconds) {
        const pid_t ended = waitpid(child, &status, WNOHANG);
        if (ended == child)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (ended < 0 && errno != EINTR)
            return -1;
        if (waited >= kChildMilliseconds) {
            kill(child, SIGKILL);
            while (waitpid(child, &status, 0) < 0 && errno == EINTR) {}
            return -1;
        }
        sleepMilliseconds(kPollMilliseconds);
    }
}
