// The program refuses a command line it cannot use, wherever the bad part came
// from: a clear message and exit status 2, before any game starts.
#include "tests/support/RowName.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

struct RefusalCase {
    const char* name;
    const char* configFile;  // the settings file's text
    const char* arguments;   // "SCRIPT" stands for the path of the script below
    const char* script;
    const char* message;  // a part of what the program says
};

class CommandLineRefusal : public ::testing::TestWithParam<RefusalCase>
{
protected:
    void SetUp() override
    {
        program = std::string(ZG_BINARY_DIR) + "/game/zephyrgap";
        if (!fs::exists(program))
            GTEST_SKIP() << "the program is not built";
        folder = fs::temp_directory_path() / ("zg_command_line_" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "zephyrgap");
    }
    void TearDown() override { fs::remove_all(folder); }

    // Runs the program with the folder as its data and config home; its exit status, and its messages in said.
    int run(std::string arguments, std::string& said)
    {
        const std::string script = (folder / "script.txt").string();
        const std::size_t at = arguments.find("SCRIPT");
        if (at != std::string::npos)
            arguments.replace(at, 6, script);
        std::ofstream(script) << GetParam().script;
        std::ofstream(folder / "zephyrgap" / "config") << GetParam().configFile;
        const std::string messages = (folder / "messages.txt").string();
        const std::string line = "env XDG_DATA_HOME=" + folder.string() + " XDG_CONFIG_HOME=" + folder.string() +
                                 " SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + program + " " + arguments +
                                 " >/dev/null 2>" + messages;
        const int status = std::system(line.c_str());
        std::ifstream in(messages);
        said.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string program;
    fs::path folder;
};

TEST_P(CommandLineRefusal, SaysWhyAndExitsWithTwo)
{
    std::string said;
    EXPECT_EQ(run(GetParam().arguments, said), 2) << said;
    EXPECT_NE(said.find(GetParam().message), std::string::npos) << said;
    // The single-copy claim may have made the store's file, but nothing was written to it.
    const fs::path store = folder / "zephyrgap" / "UserDefault.sqlite";
    EXPECT_TRUE(!fs::exists(store) || fs::file_size(store) == 0) << "refused before the game started";
}

INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineRefusal,
    ::testing::Values(
        RefusalCase{"unknownProfileArgument", "", "--headless --frames 2 --profile watch", "",
                    "the setting profile (from --profile) takes phone, tall or tablet"},
        RefusalCase{"unknownProfileInTheSettingsFile", "profile = watch\n", "--headless --frames 2", "",
                    "config line 1) takes phone, tall or tablet"},
        RefusalCase{"headlessWithoutALength", "", "--headless --script SCRIPT", "0.1 tap 10 10\n",
                    "--headless needs the length of the run"},
        RefusalCase{"scriptWhoseTimeGoesBack", "", "--headless --seconds 1 --script SCRIPT",
                    "0.5 tap 10 10\n0.2 background\n", "script line 2: the time goes back"},
        RefusalCase{"unknownArgument", "", "--headless --frames 2 --fullscreen", "", "unknown argument '--fullscreen'"},
        RefusalCase{"misspeltSchemeInTheSettingsFile", "server = 127.0.0.1:9\nserver-scheme = htps\n",
                    "--headless --frames 2", "", "config line 2) takes http or https"},
        RefusalCase{"otherSchemeOnTheCommandLine", "", "--headless --frames 2 --set server-scheme=ftp", "",
                    "the setting server-scheme (from --set) takes http or https"},
        RefusalCase{"lineThatIsNoSettingInTheFile", "server = 127.0.0.1:9\nserver-scheme https\n",
                    "--headless --frames 2", "", "config line 2 is not a setting"},
        // A window runs until it is closed: it would pass over a length or a screenshot unseen.
        RefusalCase{"screenshotInAWindow", "", "--frames 10 --screenshot x.png", "",
                    "--screenshot is for a headless run"},
        RefusalCase{"lengthInAWindow", "", "--seconds 1", "", "--seconds is for a headless run"},
        RefusalCase{"setWithoutAnEqualsSign", "", "--headless --frames 2 --set login-password", "",
                    "--set wants KEY=VALUE"},
        RefusalCase{"setJoinedWithoutAKey", "", "--headless --frames 2 --set==x", "", "--set wants KEY=VALUE"},
        RefusalCase{"serverWithNothingAfterIt", "", "--headless --frames 2 --server", "",
                    "--server wants a value after it"},
        RefusalCase{"setWithNothingAfterIt", "", "--headless --frames 2 --set", "", "--set wants a value after it"}),
    zgtest::RowName());

}  // namespace
