// The command line, the replay-script format, the language from the locale,
// and a script played through the headless engine.
#include <string>
#include <vector>

#include "engine/platform/EventScript.h"
#include "engine/platform/LaunchOptions.h"
#include "tests/support/HeadlessEngine.h"

USING_NS_CC;

namespace {

// Row: a script's text and a piece of text its error message must hold, mostly the line at fault.
struct BadScriptCase {
    const char* name;
    const char* text;
    const char* mentions;
};

void PrintTo(const BadScriptCase& c, std::ostream* os)
{
    *os << c.name;
}

class BadScript : public ::testing::TestWithParam<BadScriptCase>
{};

TEST_P(BadScript, StopsWithAMessageNamingTheLine)
{
    const BadScriptCase& c = GetParam();
    std::vector<ScriptEvent> events;
    std::string error;
    EXPECT_FALSE(parseEventScript(c.text, events, error));
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
}

// Lines are counted with comments and blank ones included: in MissingCoordinate the bad line is
// the third, and in TimeGoesBack 1.5 follows 2 across a comment line and is still refused.
const BadScriptCase kBadScripts[] = {
    {"UnknownEvent", "0 tap 1 2\n1 jump 3 4\n", "line 2"},
    {"MissingCoordinate", "# comment\n\n0.5 began 10\n", "line 3"},
    {"TimeNotANumber", "soon tap 1 2\n", "line 1"},
    {"NegativeTime", "-1 tap 1 2\n", "line 1"},
    {"CoordinateNotANumber", "0 moved 1 y\n", "line 1"},
    // Past a float's range a point would turn infinite on its way to the touch.
    {"CoordinateBeyondAFloat", "0 tap 1 2\n1 ended 110.5 2.7e63\n", "line 2"},
    {"ExtraWords", "0 background now\n", "line 1"},
    {"ClockWithoutPlus", "0 clock 60\n", "line 1"},
    {"ScreenshotWithoutFile", "0 screenshot\n", "line 1"},
    {"TimeAlone", "2\n", "line 1"},
    {"TimeGoesBack", "0 tap 1 2\n2 background\n# later\n1.5 foreground\n", "line 4"},
    {"WaitForAnUnknownCondition", "0 tap 1 2\n1 wait-until pigs-fly\n", "no condition named 'pigs-fly'"},
    {"WaitWithoutACondition", "1 wait-until\n", "line 1"},
    {"WaitLimitNotANumber", "1 wait-until test-flag soon\n", "line 1"},
    {"WaitLimitNegative", "1 wait-until test-flag -2\n", "line 1"},
};

// The condition the scripts below wait for; the tests raise and lower it.
bool testFlag = false;
// The comma expression runs addScriptCondition during static initialization, before any test
// parses a script naming "test-flag"; the bool exists only to hold that call.
const bool kTestFlagAdded = (addScriptCondition("test-flag", [] { return testFlag; }), true);

INSTANTIATE_TEST_SUITE_P(Table, BadScript, ::testing::ValuesIn(kBadScripts),
                         [](const ::testing::TestParamInfo<BadScriptCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(EventScript, ParsesEveryKindInFileOrder)
{
    std::vector<ScriptEvent> events;
    std::string error;
    // The screenshot line has spaces and a trailing comment after the file name, which the parser
    // must drop to give "a.png".
    ASSERT_TRUE(parseEventScript("0 began 1 2\n0 moved 3 4\n0 ended 3 4\n0 cancelled 5 6\n"
                                 "0.5 tap 10 20\n"
                                 "1 clock +3600\n"
                                 "1 background\n"
                                 "1.5 foreground\n"
                                 "2 screenshot a.png   # last\n",
                                 events, error))
        << error;
    // Nine events, one per line, kept in the order they appear even where several share time 0.
    ASSERT_EQ(events.size(), 9u);
    EXPECT_EQ(events[0].kind, ScriptEvent::Kind::BEGAN);
    EXPECT_EQ(events[3].kind, ScriptEvent::Kind::CANCELLED);
    EXPECT_EQ(events[3].point, Vec2(5, 6));
    EXPECT_EQ(events[4].kind, ScriptEvent::Kind::TAP);
    EXPECT_EQ(events[5].kind, ScriptEvent::Kind::CLOCK);
    // "+3600" becomes 3600 seconds.
    EXPECT_EQ(events[5].seconds, 3600);
    EXPECT_EQ(events[6].kind, ScriptEvent::Kind::BACKGROUND);
    EXPECT_EQ(events[7].kind, ScriptEvent::Kind::FOREGROUND);
    EXPECT_EQ(events[8].kind, ScriptEvent::Kind::SCREENSHOT);
    EXPECT_EQ(events[8].file, "a.png");
    // line is counted from 1: the screenshot is the ninth line.
    EXPECT_EQ(events[8].line, 9);
}

TEST(EventScript, PlaysTouchesAndClockOnTheirFrames)
{
    zgtest::HeadlessEngine engine;
    Scene* scene = Scene::create();
    engine.runScene(scene);
    std::vector<std::string> log;
    unsigned int frameOfBegin = 0;
    auto listener = EventListenerTouchOneByOne::create();
    // Returning true claims the touch, so the same listener also gets its end.
    listener->onTouchBegan = [&](Touch* t, Event*) {
        frameOfBegin = Director::getInstance()->getTotalFrames();
        log.push_back("began " + std::to_string(int(t->getLocation().x)) + "," +
                      std::to_string(int(t->getLocation().y)));
        return true;
    };
    listener->onTouchEnded = [&](Touch*, Event*) { log.push_back("ended"); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
    const unsigned int start = Director::getInstance()->getTotalFrames();
    const std::time_t before = WallClock::now();
    engine.playScript("0.5 tap 100 200\n1 clock +86400\n");
    EXPECT_EQ(frameOfBegin - start, 30u);  // 0.5 s at 1/60 s a frame
    const std::vector<std::string> expected = {"began 100,200", "ended"};
    EXPECT_EQ(log, expected);
    // The clock event moves WallClock a day ahead; the upper bound allows up to a minute of real
    // time for the run itself.
    EXPECT_GE(WallClock::now() - before, 86400);
    EXPECT_LT(WallClock::now() - before, 86400 + 60);
}

// A wait holds the events after it until its condition holds, and they then
// come as much later as it lasted; one that runs out lets the script go on.
struct WaitCase {
    const char* name;
    int flagRaisedAtFrame;  // -1: never
    unsigned int tapFrame;  // the frame the tap after the wait lands on
};

void PrintTo(const WaitCase& c, std::ostream* os)
{
    *os << c.name;
}

class ScriptWait : public ::testing::TestWithParam<WaitCase>
{};

TEST_P(ScriptWait, HoldsTheEventsAfterIt)
{
    const WaitCase& c = GetParam();
    zgtest::HeadlessEngine engine;
    Scene* scene = Scene::create();
    engine.runScene(scene);
    const unsigned int start = Director::getInstance()->getTotalFrames();
    // testFlag is a global shared by every row, so each row starts with it lowered.
    testFlag = false;
    // An interval of 0 runs the callback every frame; it raises the flag once the frames counted
    // since start reach the row's value and never lowers it.
    scene->schedule(
        [&](float) {
            if (c.flagRaisedAtFrame >= 0 &&
                Director::getInstance()->getTotalFrames() - start >= unsigned(c.flagRaisedAtFrame))
                testFlag = true;
        },
        0.0f, "raise");
    unsigned int frameOfTap = 0;
    auto listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*) {
        frameOfTap = Director::getInstance()->getTotalFrames() - start;
        return true;
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
    // The wait starts at 0.5 s with a limit of 1 s; the tap is 0.25 s later on the script's clock,
    // pushed back by however long the wait held.
    engine.playScript("0.5 wait-until test-flag 1\n0.75 tap 10 10\n");
    EXPECT_EQ(frameOfTap, c.tapFrame);
    // Lowered again so a later test does not find it raised.
    testFlag = false;
}

const WaitCase kWaits[] = {
    // Already holding at 0.5 s: the tap comes at 0.75 s, frame 45.
    {"HoldingAlready", 0, 45},
    // Raised in the frame counted 60, seen before the next: the wait, begun at frame 30, lasts 31 frames.
    {"RaisedLater", 60, 45 + 31},
    // Never raised: the wait gives up after 1 s, 60 frames.
    {"RunsOut", -1, 45 + 60},
};

INSTANTIATE_TEST_SUITE_P(Table, ScriptWait, ::testing::ValuesIn(kWaits),
                         [](const ::testing::TestParamInfo<WaitCase>& info) { return std::string(info.param.name); });

// Row: the arguments after the program name, whether parsing succeeds, and on success the expected
// headless flag, frame count and profile name.
struct OptionCase {
    const char* name;
    std::vector<const char*> args;
    bool ok;
    bool headless;
    long frames;
    const char* profile;
};

void PrintTo(const OptionCase& c, std::ostream* os)
{
    *os << c.name;
}

class CommandLine : public ::testing::TestWithParam<OptionCase>
{};

TEST_P(CommandLine, ParsesOrRefuses)
{
    const OptionCase& c = GetParam();
    // The program name comes first, as in the argv that main receives.
    std::vector<const char*> argv = {"zephyrgap"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    LaunchOptions options;
    std::string error;
    EXPECT_EQ(parseLaunchOptions(static_cast<int>(argv.size()), argv.data(), options, error), c.ok) << error;
    // On refusal only a non-empty message is checked; the option fields are not compared.
    if (!c.ok) {
        EXPECT_FALSE(error.empty());
        return;
    }
    EXPECT_EQ(options.headless, c.headless);
    EXPECT_EQ(options.frames, c.frames);
    EXPECT_EQ(options.profile.name, c.profile);
}

// --seconds leaves frames at 0 and --headless needs a positive length; 60000000000000 frames is
// accepted while the long's maximum is refused, so the limit lies between the two.
const OptionCase kOptions[] = {
    {"Nothing", {}, true, false, 0, "phone"},
    {"HeadlessFrames", {"--headless", "--frames", "60", "--screenshot", "x.png"}, true, true, 60, "phone"},
    {"HeadlessSeconds", {"--headless", "--seconds", "2.5", "--script", "s.txt"}, true, true, 0, "phone"},
    {"HeadlessWithoutLength", {"--headless", "--script", "s.txt"}, false, false, 0, ""},
    {"HeadlessOfNoLength", {"--headless", "--frames", "0"}, false, false, 0, ""},
    {"TallProfile", {"--profile", "tall"}, true, false, 0, "tall"},
    {"UnknownProfile", {"--profile", "watch"}, false, false, 0, ""},
    {"FramesNotANumber", {"--headless", "--frames", "ten"}, false, false, 0, ""},
    {"NegativeSeconds", {"--headless", "--seconds", "-2"}, false, false, 0, ""},
    /** Steps beyond a long's range would turn the run's length negative: it would end at once. */
    {"SecondsBeyondAnyRun", {"--headless", "--seconds", "1e30"}, false, false, 0, ""},
    {"FramesBeyondAnyRun", {"--headless", "--frames", "9223372036854775807"}, false, false, 0, ""},
    {"LongestRun", {"--headless", "--frames", "60000000000000"}, true, true, 60000000000000, "phone"},
    {"MissingValue", {"--script"}, false, false, 0, ""},
    {"UnknownArgument", {"--fullscreen"}, false, false, 0, ""},
    {"WindowSize", {"--headless", "--frames", "1", "--window-size", "900x600"}, true, true, 1, "phone"},
    {"WindowSizeWithoutHeight", {"--window-size", "900"}, false, false, 0, ""},
    {"WindowSizeOfNothing", {"--window-size", "0x600"}, false, false, 0, ""},
    {"WindowSizeNotNumbers", {"--window-size", "wide x tall"}, false, false, 0, ""},
    // A window runs until it is closed; a replay script and a size are its own.
    {"FramesInAWindow", {"--frames", "10"}, false, false, 0, ""},
    {"SecondsInAWindow", {"--seconds", "1"}, false, false, 0, ""},
    {"ScreenshotInAWindow", {"--screenshot", "x.png"}, false, false, 0, ""},
    {"ScriptAndSizeInAWindow", {"--script", "s.txt", "--window-size", "900x600"}, true, false, 0, "phone"},
};

INSTANTIATE_TEST_SUITE_P(Table, CommandLine, ::testing::ValuesIn(kOptions),
                         [](const ::testing::TestParamInfo<OptionCase>& info) { return std::string(info.param.name); });

TEST(CommandLine, WindowSizeIsWidthByHeightInPixels)
{
    const char* argv[] = {"zephyrgap", "--window-size", "900x600"};
    LaunchOptions options;
    std::string error;
    // 3 is the argument count: the program name, the option and its value.
    ASSERT_TRUE(parseLaunchOptions(3, argv, options, error)) << error;
    EXPECT_EQ(options.windowWidth, 900);
    EXPECT_EQ(options.windowHeight, 600);
    EXPECT_EQ(options.profile.name, "phone");
}

TEST(CommandLine, HelpIsAskedForByEitherNameAfterOtherOptions)
{
    // Both spellings set helpWanted and succeed even after a --headless given no length, which
    // alone would be refused.
    for (const char* asking : {"--help", "-h"}) {
        const char* argv[] = {"zephyrgap", "--headless", asking};
        LaunchOptions options;
        std::string error;
        ASSERT_TRUE(parseLaunchOptions(3, argv, options, error)) << asking << ": " << error;
        EXPECT_TRUE(options.helpWanted) << asking;
    }
}

TEST(Profiles, SizesOfTheThreeDevices)
{
    DeviceProfile p;
    ASSERT_TRUE(DeviceProfile::byName("phone", p));
    // Width times 10000 plus height compares both sides at once; it stays unambiguous while
    // heights are below 10000.
    EXPECT_EQ(p.width * 10000 + p.height, 640 * 10000 + 960);
    ASSERT_TRUE(DeviceProfile::byName("tall", p));
    EXPECT_EQ(p.width * 10000 + p.height, 640 * 10000 + 1136);
    ASSERT_TRUE(DeviceProfile::byName("tablet", p));
    EXPECT_EQ(p.width * 10000 + p.height, 768 * 10000 + 1024);
}

TEST(Language, FromTheLocaleName)
{
    // Only the language part before '_', '.' or '@' counts: "jam_JM" is not "ja" and falls to
    // English, as do "C", "POSIX" and the empty name, and both Chinese regions give CHINESE.
    const std::pair<const char*, LanguageType> cases[] = {
        {"ja_JP.UTF-8", LanguageType::JAPANESE},
        {"zh_CN.UTF-8", LanguageType::CHINESE},
        {"zh_TW", LanguageType::CHINESE},
        {"en_US.UTF-8", LanguageType::ENGLISH},
        {"C", LanguageType::ENGLISH},
        {"POSIX", LanguageType::ENGLISH},
        {"ja", LanguageType::JAPANESE},
        {"jam_JM", LanguageType::ENGLISH},
        {"", LanguageType::ENGLISH},
        {"fr_FR@euro", LanguageType::FRENCH},
    };
    for (const auto& c : cases)
        EXPECT_EQ(languageFromLocale(c.first), c.second) << c.first;
}

}  // namespace
