/*
 * Runs other programs without a shell, either directly by the caller or as jobs queued on one
 * lazily started worker thread. startChildProgram only spawns. runChildProgram spawns and then
 * polls until the child exits, its own limit passes, or the end deadline passes.
 * runChildProgramsLater queues jobs for runJobs, which waitForChildPrograms waits on.
 * endChildPrograms sets the shared endBy deadline, which both runJobs and runChildProgram check,
 * then joins the thread and resets it so that a later job starts a fresh one.
 */
#include "platform/desktop/ChildProgram.h"

#include "platform/desktop/SystemLog.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <deque>
#include <fcntl.h>
#include <mutex>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// How long a child run for its answer may take before it is stopped.
const std::chrono::milliseconds kChildLimit(3000);
// How long the game's end waits for the programs' jobs before it stops them.
const std::chrono::milliseconds kEndLimit(500);
// The interval between checks on a running child, so its exit or an expired limit is noticed
// within about 5 ms.
const std::chrono::milliseconds kPoll(5);

// The thread that runs the game's programs, and its jobs in order.
struct ProgramThread {
    // Guards jobs, busy, ending and thread; the condition variable below is waited on under it.
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> jobs;
    // True while a job taken off the queue is running without the lock, so an empty queue alone
    // does not mean the work is done.
    bool busy = false;
    // Set by endChildPrograms to wake the thread and let it return once the queue is empty.
    bool ending = false;
    std::thread thread;
    // Until the game's end starts, no time: a program's own limit applies alone.
    std::atomic<Clock::rep> endBy{Clock::time_point::max().time_since_epoch().count()};
};

// Never destroyed: the end of the process may find its thread still waiting.
ProgramThread& programThread()
{
    static ProgramThread* thread = new ProgramThread;
    return *thread;
}

// Reads the atomic deadline without the mutex, because runChildProgram calls it from a job that
// runs with the lock released.
Clock::time_point endBy()
{
    return Clock::time_point(Clock::duration(programThread().endBy.load()));
}

void runJobs()
{
    ProgramThread& programs = programThread();
    std::unique_lock<std::mutex> lock(programs.mutex);
    for (;;) {
        // The thread sleeps until there is a job or the end has begun.
        programs.changed.wait(lock, [&programs] { return !programs.jobs.empty() || programs.ending; });
        // An empty queue here can only mean the end has begun, so the thread exits; jobs still
        // queued at the end keep running until the deadline.
        if (programs.jobs.empty())
            return;
        // Once the grace period is over, every queued job is dropped at once, and waiters are
        // woken so waitForChildPrograms does not hang on the cleared queue.
        if (Clock::now() >= endBy()) {
            systemLog("programs", "the game ends: %zu job(s) of programs it starts were dropped", programs.jobs.size());
            programs.jobs.clear();
            programs.changed.notify_all();
            return;
        }
        std::function<void()> job = std::move(programs.jobs.front());
        programs.jobs.pop_front();
        programs.busy = true;
        // The job runs unlocked so the main thread can keep queueing meanwhile; busy tells waiters
        // that it is still in progress.
        lock.unlock();
        job();
        lock.lock();
        programs.busy = false;
        programs.changed.notify_all();
    }
}

}  // namespace

pid_t startChildProgram(const std::vector<std::string>& arguments, int output)
{
    if (arguments.empty())
        return -1;
    // Copied because argv needs non-const char pointers; the copies stay alive until posix_spawnp
    // has returned.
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
    // The empty mask takes effect only with this flag set.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    if (output < 0) {
        // With no descriptor given, output goes to /dev/null.
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    } else {
        posix_spawn_file_actions_adddup2(&files, output, STDOUT_FILENO);
    }
    // Added after stdout has been redirected, so errors follow the same destination as output.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    // Whatever a library opened without close-on-exec (a sound file, a socket)
    // stays the game's: the child gets its standard descriptors alone.
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    pid_t child = 0;
    // posix_spawnp searches PATH and returns an error number rather than setting errno; child is
    // set only on success.
    const int started = posix_spawnp(&child, argv[0], &files, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    return started == 0 ? child : -1;
}

int runChildProgram(const std::vector<std::string>& arguments)
{
    // Once the game's end has started, nothing new starts.
    if (Clock::now() >= endBy())
        return -1;
    const pid_t child = startChildProgram(arguments);
    if (child < 0)
        return -1;
    const Clock::time_point limit = Clock::now() + kChildLimit;
    int status = 0;
    for (;;) {
        const pid_t ended = waitpid(child, &status, WNOHANG);
        // A child that ended by a signal counts as a failure.
        if (ended == child)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        // With WNOHANG, 0 means the child is still running; an interrupted wait is retried, and
        // any other error gives up.
        if (ended < 0 && errno != EINTR)
            return -1;
        const Clock::time_point now = Clock::now();
        if (now >= limit || now >= endBy()) {
            kill(child, SIGKILL);
            // Reaping after the kill leaves no zombie; the wait is retried if interrupted.
            while (waitpid(child, &status, 0) < 0 && errno == EINTR) {}
            // The same check picks the log line: for example, the end began 100 ms into a 3000 ms
            // run, so only endBy has passed.
            if (now >= limit)
                systemLog("programs", "%s was stopped: it did not end within %lld ms", arguments[0].c_str(),
                          static_cast<long long>(kChildLimit.count()));
            else
                systemLog("programs", "%s was stopped: the game ends", arguments[0].c_str());
            return -1;
        }
        std::this_thread::sleep_for(kPoll);
    }
}

void runChildProgramsLater(std::function<void()> job)
{
    ProgramThread& programs = programThread();
    std::lock_guard<std::mutex> lock(programs.mutex);
    programs.jobs.push_back(std::move(job));
    if (!programs.thread.joinable())
        programs.thread = std::thread(runJobs);
    programs.changed.notify_all();
}

void waitForChildPrograms()
{
    ProgramThread& programs = programThread();
    std::unique_lock<std::mutex> lock(programs.mutex);
    // Both conditions are needed, since a job taken off the queue may still be running.
    programs.changed.wait(lock, [&programs] { return programs.jobs.empty() && !programs.busy; });
}

void endChildPrograms()
{
    ProgramThread& programs = programThread();
    {
        std::lock_guard<std::mutex> lock(programs.mutex);
        // If the thread never started, there is nothing to end or reset.
        if (!programs.thread.joinable())
            return;
        programs.ending = true;
        // For example, ending at time T sets the deadline to T+500 ms; a program still running
        // then is killed by its own poll loop.
        programs.endBy = (Clock::now() + kEndLimit).time_since_epoch().count();
        programs.changed.notify_all();
    }
    // Joined outside the lock, because runJobs must take it to finish.
    programs.thread.join();
    std::lock_guard<std::mutex> lock(programs.mutex);
    programs.thread = std::thread();
    programs.ending = false;
    // Restoring the maximum lifts the deadline, so a job queued later runs without an end limit.
    programs.endBy = Clock::time_point::max().time_since_epoch().count();
}
