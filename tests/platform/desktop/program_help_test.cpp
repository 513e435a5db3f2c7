// The program's help tells every option and setting the README documents, on
// standard output with success; a command line it cannot use gets the usage,
// which names the same options, on standard error with status 2.
#include "tests/support/ProgramRun.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

// The README's sections that speak of the program's command line and settings.
bool isCommandLineSection(const std::string& heading)
{
    return heading == "## Playing headless" || heading == "## Platform settings";
}

struct Documented {
    std::set<std::string> options;
    std::set<std::string> settings;
};

// Options on lines that run the program or lie in its sections (other tools'
// options, like ctest's, are not the program's), and the keys of the settings table.
Documented readmeDocumented()
{
    std::ifstream readme(std::string(ZG_SOURCE_DIR) + "/README.md");
    Documented documented;
    const std::regex option("--[a-z][a-z-]*");
    const std::regex key("`([a-z][a-z-]*)`");
    std::string line, section;
    while (std::getline(readme, line)) {
        if (line.rfind("## ", 0) == 0)
            section = line;
        const bool aboutTheProgram = isCommandLineSection(section) ||
                                     line.find("game/zephyrgap") != std::string::npos ||
                                     line.find("`zephyrgap ") != std::string::npos;
        if (aboutTheProgram)
            for (std::sregex_iterator it(line.begin(), line.end(), option), end; it != end; ++it)
                documented.options.insert(it->str());
        if (section == "## Platform settings" && line.rfind("| `", 0) == 0) {
            const std::string keys = line.substr(0, line.find('|', 1));
            for (std::sregex_iterator it(keys.begin(), keys.end(), key), end; it != end; ++it)
                documented.settings.insert((*it)[1].str());
        }
    }
    return documented;
}

class ProgramHelp : public zgtest::ProgramTest
{
protected:
    // Runs the program with the given arguments; what it wrote to each stream, and its exit status.
    int runProgram(const std::string& arguments, std::string& out, std::string& err)
    {
        const std::string errFile = (folder / "stderr.txt").string();
        const std::string line = "env XDG_DATA_HOME=" + folder.string() + " XDG_CONFIG_HOME=" + folder.string() +
                                 " SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + program + " " + arguments + " 2>" +
                                 errFile;
        int status = 0;
        out = zgtest::runCommand(line, status);
        std::ifstream in(errFile);
        std::stringstream said;
        said << in.rdbuf();
        err = said.str();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

TEST_F(ProgramHelp, TellsEveryOptionAndSettingTheReadmeDocuments)
{
    const Documented documented = readmeDocumented();
    ASSERT_GE(documented.options.count("--list-reminders") + documented.settings.count("movie-load-failures"), 2u)
        << "the README's sections were found";
    for (const char* asking : {"--help", "-h", "--headless --help"}) {
        std::string out, err;
        EXPECT_EQ(runProgram(asking, out, err), 0) << asking << "\n" << err;
        EXPECT_EQ(err, "") << asking;
        for (const std::string& option : documented.options)
            EXPECT_NE(out.find(option), std::string::npos) << asking << " leaves out " << option << "\n" << out;
        for (const std::string& setting : documented.settings)
            EXPECT_TRUE(std::regex_search(out, std::regex("\\n  (.*, )?" + setting + "(,|\\n)")))
                << asking << " leaves out the setting " << setting << "\n"
                << out;
    }
}

TEST_F(ProgramHelp, AskingForHelpTouchesNoSavedGame)
{
    std::string out, err;
    ASSERT_EQ(runProgram("--help", out, err), 0) << err;
    EXPECT_FALSE(std::filesystem::exists(storeFile)) << "the help claimed the saved game";
}

TEST_F(ProgramHelp, IsGivenEvenWhenTheSettingsCannotBeUsed)
{
    std::string out, err;
    EXPECT_EQ(runProgram("--set server-scheme=htps --help", out, err), 0) << err;
    EXPECT_NE(out.find("usage: zephyrgap"), std::string::npos) << out;
    EXPECT_EQ(runProgram("--set server-scheme=htps --headless --frames 2", out, err), 2);
}

TEST_F(ProgramHelp, ARefusalShowsTheSameOptionsOnStandardError)
{
    std::string helpOut, helpErr;
    ASSERT_EQ(runProgram("--help", helpOut, helpErr), 0);
    const std::string usage = helpOut.substr(0, helpOut.find("\n\n") + 1);
    ASSERT_NE(usage.find("usage: zephyrgap"), std::string::npos) << helpOut;

    std::string out, err;
    EXPECT_EQ(runProgram("--headless --frames 2 --fullscreen", out, err), 2);
    EXPECT_EQ(out, "");
    EXPECT_EQ(err, "zephyrgap: unknown argument '--fullscreen'\n" + usage);
}

}  // namespace
