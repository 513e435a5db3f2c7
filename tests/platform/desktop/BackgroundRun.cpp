/*
 * Runs the built game as a separate process on a temporary folder named after the test process.
 * SetUp skips the test when the program is absent and makes the folder. start forks and execs with
 * environment() merged with the test's own entries, sending stderr to a file. Every child is
 * recorded, so TearDown kills any still running before removing the folder. waitFor and eventually
 * poll until a deadline, while reminders and store go through the shell with the same folder.
 */
#include "tests/platform/desktop/BackgroundRun.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <thread>

namespace fs = std::filesystem;

namespace zgtest {

namespace {

// Runs the line through the shell and reads all of its standard output in 4096-byte chunks until
// fread returns 0. The exit status is not kept.
std::string outputOf(const std::string& commandLine)
{
    FILE* pipe = popen(commandLine.c_str(), "r");
    std::string output;
    std::array<char, 4096> buffer;
    std::size_t got = 0;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        output.append(buffer.data(), got);
    pclose(pipe);
    return output;
}

}  // namespace

void BackgroundRun::SetUp()
{
    program = std::string(ZG_BINARY_DIR) + "/game/zephyrgap";
    if (!fs::exists(program))
        GTEST_SKIP() << "the program is not built";
    // The process id in the name keeps test processes running at once apart. remove_all clears a
    // leftover from an earlier run with the same id.
    folder = fs::temp_directory_path() / ("zg_run_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "zephyrgap");
}

void BackgroundRun::TearDown()
{
    for (const pid_t child : started) {
        // WNOHANG returns 0 only while the child still runs. That child is killed and then reaped
        // with a blocking wait; a child already reaped by waitFor is passed over.
        if (waitpid(child, nullptr, WNOHANG) == 0) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
        }
    }
    fs::remove_all(folder);
}

std::vector<std::string> BackgroundRun::environment() const
{
    // All three homes point at the folder, so the program's data and config stay inside it. The
    // dummy drivers need no display or sound, and LC_ALL=C fixes the locale.
    return {"XDG_DATA_HOME=" + folder.string(),
            "XDG_CONFIG_HOME=" + folder.string(),
            "SDL_VIDEODRIVER=dummy",
            "SDL_AUDIODRIVER=dummy",
            "LC_ALL=C",
            "HOME=" + folder.string()};
}

pid_t BackgroundRun::start(const std::vector<std::string>& arguments, const std::string& errorFile,
                           const std::vector<std::string>& moreEnvironment) const
{
    std::vector<std::string> env;
    for (const std::string& entry : environment()) {
        // The name keeps its "=". So "LC_ALL=ja" replaces "LC_ALL=C", but "HOMEDIR=x" does not
        // replace "HOME=".
        const std::string name = entry.substr(0, entry.find('=') + 1);
        const bool replaced = std::any_of(moreEnvironment.begin(), moreEnvironment.end(),
                                          [&name](const std::string& more) { return more.rfind(name, 0) == 0; });
        if (!replaced)
            env.push_back(entry);
    }
    env.insert(env.end(), moreEnvironment.begin(), moreEnvironment.end());
    // Emptied before the fork: a test that reuses the file and waits for a line
    // in it must never read the last run's lines and signal a child that has
    // not reached main yet.
    if (FILE* emptied = std::fopen(errorFile.c_str(), "w"))
        std::fclose(emptied);
    const pid_t child = fork();
    if (child == 0) {
        // These redirections happen in the child only. If execve fails, _exit(127) ends the copy
        // without running the test's exit handlers, and waitFor then reports 127.
        freopen(errorFile.c_str(), "w", stderr);
        freopen("/dev/null", "w", stdout);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (std::string& entry : env)
            envp.push_back(entry.data());
        envp.push_back(nullptr);
        execve(program.c_str(), argv.data(), envp.data());
        _exit(127);
    }
    started.push_back(child);
    return child;
}

int BackgroundRun::waitFor(pid_t child, std::chrono::seconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // When the time is up, the child is killed and reaped so it leaves no zombie.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return -1;
}

void BackgroundRun::waitForLaunch(const std::string& errorFile) const
{
    const fs::path store = folder / "zephyrgap" / "UserDefault.sqlite";
    EXPECT_TRUE(eventually([&] {
        // Launch counts only once the store file exists and the login line has appeared. A failed
        // expectation prints the stderr file.
        return fs::exists(store) && contentOf(errorFile).find("VEXLO login") != std::string::npos;
    })) << contentOf(errorFile);
}

std::string BackgroundRun::reminders() const
{
    std::string line;
    for (const std::string& entry : environment())
        line += entry + " ";
    // Builds "A=x B=y program --list-reminders" for the shell, so the listing reflects this
    // folder. Its stderr is dropped.
    return outputOf(line + program + " --list-reminders 2>/dev/null");
}

void BackgroundRun::store(const std::string& key, const std::string& value) const
{
    const std::string savetool = std::string(ZG_BINARY_DIR) + "/tools/savetool/savetool";
    const std::string storeFile = (folder / "zephyrgap" / "UserDefault.sqlite").string();
    outputOf(savetool + " --store '" + storeFile + "' set '" + key + "' '" + value + "' >/dev/null 2>&1");
}

bool BackgroundRun::eventually(const std::function<bool()>& test, std::chrono::seconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        if (test())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // One last check after the deadline catches a condition that became true during the final
    // sleep.
    return test();
}

std::string BackgroundRun::contentOf(const fs::path& file)
{
    std::string text;
    // A file that cannot be opened gives an empty string.
    if (FILE* in = std::fopen(file.c_str(), "r")) {
        std::array<char, 4096> buffer;
        std::size_t got = 0;
        while ((got = std::fread(buffer.data(), 1, buffer.size(), in)) > 0)
            text.append(buffer.data(), got);
        std::fclose(in);
    }
    return text;
}

}  // namespace zgtest
