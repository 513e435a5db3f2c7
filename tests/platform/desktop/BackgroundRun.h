#pragma once
// The program started in the background in a fresh data and config folder,
// for tests that signal it, race it or look at what it left.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

class BackgroundRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        program = std::string(ZG_BINARY_DIR) + "/game/zephyrgap";
        if (!fs::exists(program))
            GTEST_SKIP() << "the program is not built";
        folder = fs::temp_directory_path() / ("zg_quit_" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "zephyrgap");
    }
    void TearDown() override { fs::remove_all(folder); }

    std::vector<std::string> environment() const
    {
        return {"XDG_DATA_HOME=" + folder.string(), "XDG_CONFIG_HOME=" + folder.string(), "SDL_VIDEODRIVER=dummy",
                "SDL_AUDIODRIVER=dummy", "LC_ALL=C", "HOME=" + folder.string()};
    }

    // Starts the program with the arguments; its stderr goes to the file.
    pid_t start(const std::vector<std::string>& arguments, const std::string& errorFile) const
    {
        return startWith({}, arguments, errorFile);
    }

    // The same with some of the environment's entries ("NAME=value") replaced.
    pid_t startWith(const std::vector<std::string>& replaced, const std::vector<std::string>& arguments,
                    const std::string& errorFile) const
    {
        std::vector<std::string> env;
        for (const std::string& entry : environment()) {
            const std::string name = entry.substr(0, entry.find('=') + 1);
            bool kept = true;
            for (const std::string& replacement : replaced)
                kept = kept && replacement.compare(0, name.size(), name) != 0;
            if (kept)
                env.push_back(entry);
        }
        env.insert(env.end(), replaced.begin(), replaced.end());
        const pid_t child = fork();
        if (child == 0) {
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
        return child;
    }

    // The exit status, or -1 when the program did not end within the time.
    static int waitFor(pid_t child, std::chrono::seconds limit)
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            if (waitpid(child, &status, WNOHANG) == child)
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        return -1;
    }

    void waitForStore() const
    {
        const fs::path store = folder / "zephyrgap" / "UserDefault.sqlite";
        for (int i = 0; i < 500 && !fs::exists(store); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // Past the launch, into the frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
    }

    std::string reminders() const
    {
        std::string line;
        for (const std::string& entry : environment())
            line += entry + " ";
        FILE* pipe = popen((line + program + " --list-reminders 2>/dev/null").c_str(), "r");
        std::string output;
        std::array<char, 4096> buffer;
        std::size_t got = 0;
        while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
            output.append(buffer.data(), got);
        pclose(pipe);
        return output;
    }

    // Whether the test holds within a few seconds.
    static bool eventually(const std::function<bool()>& test)
    {
        for (int i = 0; i < 400; ++i) {
            if (test())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    static std::string contentOf(const fs::path& file)
    {
        std::string text;
        if (FILE* in = std::fopen(file.c_str(), "r")) {
            std::array<char, 4096> buffer;
            std::size_t got = 0;
            while ((got = std::fread(buffer.data(), 1, buffer.size(), in)) > 0)
                text.append(buffer.data(), got);
            std::fclose(in);
        }
        return text;
    }

    std::string program;
    fs::path folder;
};
