#include "platform/desktop/SystemBrowser.h"

#include <gtest/gtest.h>

#include "tests/support/AppFixture.h"
#include "tests/support/RowName.h"

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct AddressCase {
    const char* name;
    const char* address;
    bool openable;
};

class BrowserAddresses : public ::testing::TestWithParam<AddressCase>
{};

TEST_P(BrowserAddresses, OnlyPlainWebAddressesOpen)
{
    SystemBrowser::setRecording(true);
    SystemBrowser::clearRecorded();
    const std::string address = GetParam().address;
    EXPECT_EQ(SystemBrowser::isOpenable(address), GetParam().openable);
    EXPECT_EQ(SystemBrowser::open(address), GetParam().openable);
    if (GetParam().openable)
        EXPECT_EQ(SystemBrowser::recordedAddresses(), std::vector<std::string>{address});
    else
        EXPECT_TRUE(SystemBrowser::recordedAddresses().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrowserAddresses,
    ::testing::Values(
        AddressCase{"http", "http://example.com/apps", true},
        AddressCase{"httpsWithQuery", "https://example.com/?a=1&b=2", true},
        AddressCase{"upperCaseScheme", "HTTPS://Example.com", true}, AddressCase{"noHost", "http://", false},
        AddressCase{"noScheme", "example.com", false}, AddressCase{"file", "file:///etc/passwd", false},
        AddressCase{"javascript", "javascript:alert(1)", false}, AddressCase{"optionInFront", "--help http://x", false},
        AddressCase{"lineBreak", "http://example.com/\nsecond", false}, AddressCase{"tab", "http://a\tb", false},
        AddressCase{"deleteCharacter", "http://a\x7f", false}, AddressCase{"empty", "", false},
        AddressCase{"shellCharactersStayText", "http://example.com/a b;$(reboot)", true}),
    zgtest::RowName());

// An opener that cannot open a browser, as xdg-open is on a desktop with none:
// it writes a screenful of its own errors and fails.
class FailingOpener : public ::testing::Test
{
protected:
    FailingOpener() : folder(fs::temp_directory_path() / ("zg_opener_" + std::to_string(getpid())))
    {
        fs::create_directories(folder);
        std::ofstream(folder / "xdg-open") << "#!/bin/sh\n"
                                              "for i in $(seq 1 17); do echo \"xdg-open error $i\" >&2; done\n"
                                              "exit 4\n";
        ::chmod((folder / "xdg-open").c_str(), 0755);
        path = std::make_unique<zgtest::ScopedEnvironment>("PATH", folder.string() + ":/usr/bin:/bin");
        SystemBrowser::setRecording(false);
        // The log (the game's stderr) goes to a file the test reads while it is written.
        std::fflush(stderr);
        savedError = dup(STDERR_FILENO);
        const int logFile = ::open((folder / "log").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        dup2(logFile, STDERR_FILENO);
        close(logFile);
    }
    ~FailingOpener() override
    {
        std::fflush(stderr);
        dup2(savedError, STDERR_FILENO);
        close(savedError);
        SystemBrowser::setRecording(true);
        path.reset();
        fs::remove_all(folder);
    }

    std::string log() const
    {
        std::ifstream in(folder / "log");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path folder;
    std::unique_ptr<zgtest::ScopedEnvironment> path;
    int savedError = -1;
};

TEST_F(FailingOpener, IsToldInOneLineOfTheGamesWithAFewOfItsOwn)
{
    ASSERT_TRUE(SystemBrowser::open("https://example.com/apps"));
    // The opener is reaped on a thread of its own; its line comes when it has ended.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (log().find("left out") == std::string::npos && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));

    EXPECT_EQ(log(), "[zephyrgap:browser] the browser could not be opened: xdg-open ended with exit status 4, "
                     "writing 17 line(s)\n"
                     "[zephyrgap:browser] xdg-open: xdg-open error 1\n"
                     "[zephyrgap:browser] xdg-open: xdg-open error 2\n"
                     "[zephyrgap:browser] xdg-open: xdg-open error 3\n"
                     "[zephyrgap:browser] xdg-open: (14 more line(s) left out)\n");
}

// The opener's own lines repeat the address it was given: named there as
// every logged address is, never with its user, password or query values.
TEST_F(FailingOpener, NamesTheAddressInItsLinesWithoutItsSecrets)
{
    std::ofstream(folder / "xdg-open") << "#!/bin/sh\n"
                                          "echo \"xdg-open: no method available for opening '$1'\" >&2\n"
                                          "exit 3\n";
    ASSERT_TRUE(SystemBrowser::open("https://player:secret@example.com/apps?token=hush"));
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (log().find("opening") == std::string::npos && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));

    EXPECT_NE(log().find("opening 'https://example.com/apps?token=*'"), std::string::npos) << log();
    EXPECT_EQ(log().find("secret"), std::string::npos) << log();
    EXPECT_EQ(log().find("hush"), std::string::npos) << log();
}

}  // namespace
