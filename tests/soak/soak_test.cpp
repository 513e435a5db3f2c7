// Long play of the program itself, as a player leaves it running: the nine
// companion jobs at the third tower's boss, downed and standing, a climb through
// a tower clear, and the advertising of the maker's stand-in server. Each row
// runs the built program headless for ZEPHYRGAP_SOAK_SECONDS of simulated time
// (a short default for every test run, an hour or more by hand) and wants the
// normal exit with no sanitizer report: built with AddressSanitizer and UBSan
// (scripts/test-asan), a callback that outlives the unit or node it names is
// caught the frame it fires.
#include "tests/support/MakerServer.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/RowName.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Long enough for the boss to go down under the crowd, the soldiers beyond the
// first fifty to be sent away, and a clear to run its story to the next tower.
constexpr double defaultSeconds = 120;

double soakSeconds()
{
    const char* set = std::getenv("ZEPHYRGAP_SOAK_SECONDS");
    const double seconds = set != nullptr ? std::atof(set) : 0;
    return seconds > 0 ? seconds : defaultSeconds;
}

/** The visible size of a profile in design points, for taps near the edges. */
struct Screen {
    int width;
    int height;
};

Screen screenOf(const std::string& profile)
{
    if (profile == "tall")
        return {640, 1136};
    if (profile == "tablet")
        return {720, 960};  // the height is fixed on a tablet
    return {640, 960};
}

using Values = std::vector<std::pair<std::string, std::string>>;

/** Past the opening and the tutorial, on the boss floor of the third tower (110 floors), all nine jobs recruited. */
Values nineJobsAtTower3sBoss(int heroLevel, int jobLevel)
{
    Values values{{"OP_FINISHED_KEY", "1"},      {"TU_FINISHED_KEY", "1"},   {"TU_INDEX_KEY", "10"},
                  {"CURR_TOWER_KEY", "2"},       {"TOP_TOWER_KEY", "2"},     {"LAST_TOWER_KEY", "2"},
                  {"CURR_TOP_FLOOR_KEY", "110"}, {"MAGIC_LV_KEY_[1]", "10"}, {"HERO_LV_KEY", std::to_string(heroLevel)},
                  {"CURR_COIN_KEY", "1000000"}};
    for (int job = 0; job < 9; ++job)
        values.emplace_back("SOLDIER_LV_KEY_[" + std::to_string(job) + "]", std::to_string(jobLevel));
    return values;
}

class Script
{
public:
    void at(double time, const std::string& event) { _text += std::to_string(time) + " " + event + "\n"; }
    void tap(double time, int x, int y) { at(time, "tap " + std::to_string(x) + " " + std::to_string(y)); }
    /** Drags the tower view from near the top to the bottom, up to the last floor, as often as it takes. */
    void scrollToTheTop(double from, const Screen& screen)
    {
        const int x = screen.width / 2;
        for (int drag = 0; drag < 40; ++drag) {
            const double time = from + 0.25 * drag;
            at(time, "began " + std::to_string(x) + " " + std::to_string(screen.height - 110));
            for (int y : {700, 550, 400, 250, 100})
                at(time, "moved " + std::to_string(x) + " " + std::to_string(y));
            at(time, "ended " + std::to_string(x) + " 100");
        }
    }
    const std::string& text() const { return _text; }

private:
    std::string _text;
};

struct Soak {
    const char* name;
    const char* profile;
    Values store;
    bool withServer;
    /** The player's part, for a run of the given simulated seconds. */
    std::function<void(Script&, double, const Screen&)> play;
    /** What the run must have come to besides a clean exit (the store's values as the save tool reads them). */
    std::function<void(const std::function<std::string(const std::string&)>&)> check;
};

void nobodyTouches(Script&, double, const Screen&) {}

void noMore(const std::function<std::string(const std::string&)>&) {}

// The boss floor scrolled into view, then taps where the boss lies (a finishing
// tap once it is down), through the story's lines and on the result's way on,
// over and over: the clear, the next tower, and its climb.
void finishTheBossAndGoOn(Script& script, double seconds, const Screen& screen)
{
    script.scrollToTheTop(0.3, screen);
    const int x = screen.width / 2;
    for (double time = 12; time < seconds; time += 1) {
        script.tap(time, x, 380);
        if (static_cast<int>(time) % 5 == 0)
            script.tap(time + 0.25, screen.width - 105, screen.height - 105);
        script.tap(time + 0.5, x, 300);
    }
}

void aTowerWasCleared(const std::function<std::string(const std::string&)>& stored)
{
    EXPECT_EQ(stored("TOP_TOWER_KEY"), "3") << "the third tower's clear opens the fourth";
}

// The dialog ad's Cancel, the shop's web frame and its close, the status
// panel's, a trip to the background for the interstitial, again and again.
void browseTheAdvertising(Script& script, double seconds, const Screen& screen)
{
    const int x = screen.width / 2;
    const int footerY = 135;
    for (double cycle = 0; cycle + 13 < seconds; cycle += 13) {
        script.tap(cycle + 3.5, x, screen.height / 2 - 59);
        script.tap(cycle + 5, x, footerY);
        script.tap(cycle + 7.5, x + 260, 600);
        script.tap(cycle + 8.5, x + 210, footerY);
        script.at(cycle + 10.5, "background");
        script.at(cycle + 11, "foreground");
        script.tap(cycle + 12.5, screen.width - 60, screen.height - 60);
    }
}

// Jobs at level 1,000 climb from the save point and down the boss within half a
// minute; at 670 they reach it a minute in and fall to it while it stands.
const Values strongParty = nineJobsAtTower3sBoss(3000, 1000);
const Values standingBossParty = nineJobsAtTower3sBoss(3000, 670);

const Soak soaks[] = {
    {"NineJobsLeftAtADownedBoss", "phone", strongParty, true, nobodyTouches, noMore},
    {"NineJobsAtAStandingBoss", "tall", standingBossParty, false, nobodyTouches, noMore},
    {"NineJobsThroughATowerClear", "tablet", strongParty, false, finishTheBossAndGoOn, aTowerWasCleared},
    {"NineJobsAtTheBossWithAdsAndWebFrames", "phone", strongParty, true, browseTheAdvertising, noMore},
};

void PrintTo(const Soak& soak, std::ostream* out)
{
    *out << soak.name;
}

class LongPlay : public zgtest::ProgramTest, public ::testing::WithParamInterface<Soak>
{};

TEST_P(LongPlay, EndsThroughTheNormalExitWithNoSanitizerReport)
{
    const Soak& soak = GetParam();
    for (const auto& [key, value] : soak.store)
        ASSERT_NO_FATAL_FAILURE(store(key, value));
    zgtest::MakerServer server;
    std::string options = " --profile " + std::string(soak.profile);
    if (soak.withServer) {
        ASSERT_TRUE(server.isRunning());
        server.copyFolder(std::string(ZG_BINARY_DIR) + "/maker-site");
        options += " --server " + server.host();
    }
    const double seconds = soakSeconds();
    Script script;
    // The frames load on the wall clock, which a headless run outpaces: it waits for them.
    if (soak.withServer)
        script.at(1, "wait-until web-frames-loaded 60");
    soak.play(script, seconds, screenOf(soak.profile));
    const std::string scriptFile = (folder / "script.txt").string();
    std::ofstream(scriptFile) << script.text();

    int status = 0;
    const std::string output = run(
        program, "--headless --seconds " + std::to_string(seconds) + " --script " + scriptFile + options, status, true);

    EXPECT_EQ(status, 0) << output;
    EXPECT_EQ(output.find("Sanitizer"), std::string::npos) << output;
    EXPECT_EQ(output.find("runtime error:"), std::string::npos) << output;
    soak.check([this](const std::string& key) { return stored(key); });
    if (soak.withServer) {
        EXPECT_FALSE(server.requestsTo("/ad/ios/zephyrgap/ad_floor.php").empty())
            << "the floor's web frame was asked for";
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, LongPlay, ::testing::ValuesIn(soaks), zgtest::RowName());

}  // namespace
