#pragma once
// The program itself started in the background on a fresh data folder, as a
// player's shell would: its standard error kept in a file, signals sent to
// it, its end waited for.
#include <gtest/gtest.h>

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace zgtest {

class BackgroundRun : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The program's whole environment: the folder as its data, config and home folder, no display.
    std::vector<std::string> environment() const;

    // Starts the program with the arguments and the environment, whose entries
    // ("NAME=value") the more given replace or add to; its stderr goes to the
    // file, which is emptied before the program starts.
    pid_t start(const std::vector<std::string>& arguments, const std::string& errorFile,
                const std::vector<std::string>& moreEnvironment = {}) const;

    // The exit status (128 + the signal for a program a signal ended), or -1
    // when the program did not end within the time; it is then killed.
    static int waitFor(pid_t child, std::chrono::seconds limit);

    // Until the program whose stderr goes to the file has launched the game:
    // its store made and its login tried, so its frames are running.
    void waitForLaunch(const std::string& errorFile) const;

    // The program's listing of its reminders.
    std::string reminders() const;

    // Writes a value into the store with the save tool, as earlier play would have.
    void store(const std::string& key, const std::string& value) const;

    // Whether the test holds within the time, asked every 50 ms.
    static bool eventually(const std::function<bool()>& test, std::chrono::seconds limit = std::chrono::seconds(20));

    static std::string contentOf(const std::filesystem::path& file);

    std::string program;
    std::filesystem::path folder;

private:
    // Every program started, so that one a failed test left running is ended
    // with the test: it would hold the data folder's claim against the next.
    mutable std::vector<pid_t> started;
};

}  // namespace zgtest
