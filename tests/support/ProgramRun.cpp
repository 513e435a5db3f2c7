/*
 * Runs command lines through popen and collects their standard output, and gives ProgramTest its
 * steps. SetUp finds the built game and save tool and makes a folder for this process. run points
 * the command's data and config homes at that folder and makes video and audio headless. stored
 * and store read and write one key of the store through the save tool. SetUp must come first,
 * because the other methods use the folder, savetool and storeFile it sets.
 */
#include "tests/support/ProgramRun.h"

#include <array>
#include <cstdio>
#include <unistd.h>

namespace fs = std::filesystem;

namespace zgtest {

std::string runCommand(const std::string& line, int& status)
{
    std::string output;
    FILE* pipe = popen(line.c_str(), "r");
    if (pipe == nullptr) {
        status = -1;
        return output;
    }
    std::array<char, 4096> buffer;
    std::size_t got = 0;
    // fread returns 0 at the end of the output or on a read error, and either one ends the loop.
    // pclose then waits for the command and gives its wait status, not a plain exit code.
    while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        output.append(buffer.data(), got);
    status = pclose(pipe);
    return output;
}

void ProgramTest::SetUp()
{
    program = std::string(ZG_SUPPORT_BINARY_DIR) + "/game/zephyrgap";
    savetool = std::string(ZG_SUPPORT_BINARY_DIR) + "/tools/savetool/savetool";
    if (!fs::exists(program) || !fs::exists(savetool))
        GTEST_SKIP() << "the program or the save tool is not built";
    // The process id in the name keeps test processes that run at the same time apart. remove_all
    // first clears whatever an earlier process with the same id left behind.
    folder = fs::temp_directory_path() / ("zg_program_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "zephyrgap");
    storeFile = (folder / "zephyrgap" / "UserDefault.sqlite").string();
}

void ProgramTest::TearDown()
{
    if (!folder.empty())
        fs::remove_all(folder);
}

std::string ProgramTest::run(const std::string& command, const std::string& arguments, int& status, bool withLog)
{
    const std::string line = "env XDG_DATA_HOME=" + folder.string() + " XDG_CONFIG_HOME=" + folder.string() +
                             " SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy LC_ALL=C " + command + " " + arguments +
                             (withLog ? " 2>&1" : " 2>/dev/null");
    return runCommand(line, status);
}

std::string ProgramTest::stored(const std::string& key)
{
    int status = 0;
    std::string value = run(savetool, "--store " + storeFile + " get " + key, status);
    if (!value.empty() && value.back() == '\n')
        value.pop_back();
    return value;
}

void ProgramTest::store(const std::string& key, const std::string& value)
{
    int status = 0;
    const std::string output = run(savetool, "--store " + storeFile + " set " + key + " " + value, status, true);
    ASSERT_EQ(status, 0) << output;
}

}  // namespace zgtest
