// The program's end, run as a player runs it: whatever is still under way
// (a transfer reading the trusted certificates, web frames and banners
// holding their pictures), it ends with status 0 and nothing of it is used
// after the exit's clean-up has let it go.
#include "tests/platform/desktop/BackgroundRun.h"
#include "tests/support/MakerServer.h"
#include "tests/support/TlsTestServer.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using zgtest::BackgroundRun;

// Freed memory filled with a pattern: a use of it after the exit's clean-up,
// silent otherwise, then breaks the run. Under AddressSanitizer the report
// itself is looked for.
const char kScribbleFreed[] = "MALLOC_PERTURB_=165";

bool saysNoFault(const std::string& log)
{
    return log.find("AddressSanitizer") == std::string::npos && log.find("runtime error") == std::string::npos;
}

class ProgramExit : public BackgroundRun
{};

// The maker's server on https with a certificate nobody vouches for: the
// game refuses it, and a run ending while the transfer still reads the
// trusted certificates waits for it instead of tearing the TLS library down
// under it.
TEST_F(ProgramExit, EveryRunAgainstAnHttpsServerItRefusesEndsCleanly)
{
    TlsTestServer server;
    if (!server.available())
        GTEST_SKIP() << "the openssl tool is not installed";
    const std::vector<std::string> toServer{"--server", server.host(), "--set", "server-scheme=https"};

    const std::string errors = (folder / "errors.txt").string();
    std::vector<std::string> shortRun{"--headless", "--frames", "30"};
    shortRun.insert(shortRun.end(), toServer.begin(), toServer.end());
    for (int run = 1; run <= 20; ++run) {
        ASSERT_EQ(waitFor(start(shortRun, errors, {kScribbleFreed}), std::chrono::seconds(60)), 0)
            << "run " << run << ":\n"
            << contentOf(errors);
        ASSERT_TRUE(saysNoFault(contentOf(errors))) << "run " << run << ":\n" << contentOf(errors);
    }

    std::vector<std::string> longRun{"--headless", "--seconds", "100000"};
    longRun.insert(longRun.end(), toServer.begin(), toServer.end());
    const pid_t run = start(longRun, errors, {kScribbleFreed});
    const bool answered = eventually([&] { return contentOf(errors).find("error buffer:") != std::string::npos; },
                                     std::chrono::seconds(60));
    kill(run, SIGTERM);
    EXPECT_EQ(waitFor(run, std::chrono::seconds(60)), 0) << contentOf(errors);
    ASSERT_TRUE(answered) << contentOf(errors);
    EXPECT_NE(contentOf(errors).find("response failed"), std::string::npos) << contentOf(errors);
    EXPECT_NE(contentOf(errors).find("certificate"), std::string::npos) << contentOf(errors);
    EXPECT_EQ(contentOf(errors).find("VEXLO json"), std::string::npos) << "a reply was read:\n" << contentOf(errors);
}

// The advertising as the gallery shows it, from the stand-in server: the
// dialog ad, the bottom banner, the web-page frames of the floor, the shop
// and the status panel with their pictures, the interstitial; then the run's
// own end.
TEST_F(ProgramExit, ARunThatShowedAdsAndWebFramesEndsCleanly)
{
    zgtest::MakerServer server;
    ASSERT_TRUE(server.isRunning()) << "makerserver did not start: " << zgtest::MakerServer::program();
    fs::copy(std::string(ZG_BINARY_DIR) + "/maker-site", server.siteFolder(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    for (const auto& [key, value] : {std::pair<const char*, const char*>{"OP_FINISHED_KEY", "1"},
                                     {"TU_FINISHED_KEY", "1"},
                                     {"TU_INDEX_KEY", "10"},
                                     {"HERO_LV_KEY", "45"},
                                     {"CURR_TOP_FLOOR_KEY", "3"},
                                     {"CURR_COIN_KEY", "123456789"}})
        store(key, value);
    const std::string script = (folder / "script.txt").string();
    // Taps in design points on the phone: the dialog's Cancel, the shop and
    // its close button, the status panel; then away and back for the interstitial.
    // The frames load on the wall clock, which a headless run outpaces: it waits for them.
    std::ofstream(script)
        << "1 wait-until web-frames-loaded 30\n3.5 tap 320 421\n5 tap 320 135\n7.5 tap 580 600\n8.5 tap 530 135\n"
           "10.5 background\n11 foreground\n";

    const std::string errors = (folder / "errors.txt").string();
    const pid_t run = start({"--headless", "--seconds", "13", "--script", script, "--server", server.host()}, errors,
                            {kScribbleFreed});
    EXPECT_EQ(waitFor(run, std::chrono::seconds(120)), 0) << contentOf(errors);
    EXPECT_TRUE(saysNoFault(contentOf(errors))) << contentOf(errors);
    for (const char* picture : {"/images/ad_floor.png", "/images/ad_shop.png", "/images/ad_status.png"})
        EXPECT_FALSE(server.requestsTo(picture).empty()) << picture << " was never asked for";
    EXPECT_NE(contentOf(errors).find("Interstitial: shown"), std::string::npos) << contentOf(errors);
}

}  // namespace
