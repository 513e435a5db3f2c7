#pragma once
// Running the built programs from a test: any command line, and a fixture for
// the game and its save tool in a throw-away folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace zgtest {

/** The command's standard output (its log too when the line sends it there); status as pclose gives it. */
std::string runCommand(const std::string& line, int& status);

/**
 * The built program and save tool, run headless with a fresh folder as their
 * data and config home (the store is its zephyrgap/UserDefault.sqlite). Tests
 * are skipped where the two are not built.
 */
class ProgramTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    /** Runs a command with the folder as its homes; its output, with the log when asked. */
    std::string run(const std::string& command, const std::string& arguments, int& status, bool withLog = false);
    /** A value of the store as the save tool reads it, without the line end. */
    std::string stored(const std::string& key);
    void store(const std::string& key, const std::string& value);

    std::string program;
    std::string savetool;
    std::filesystem::path folder;
    std::string storeFile;
};

}  // namespace zgtest
