// A setting the program cannot use stops it, from the settings file, the
// environment and the command line alike: an unknown key, or a value its
// setting cannot take. The refusal names the key and where it came from, never
// the value. Other ZEPHYRGAP_ variables (the test scripts' and the game's own)
// are not settings and pass.
#include "platform/desktop/PlatformConfig.h"

#include "tests/support/ProgramRun.h"
#include "tests/support/RowName.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The three places a setting can come from, each with its own origin text in a refusal.
enum class Source { File, Option, Environment };

// One setting tried from one source. `accepted` means no problem is reported. `throughProgram`
// marks the rows that are also run as a real process.
struct SettingCase {
    const char* name;
    Source source;
    const char* key;
    const char* value;
    bool accepted;
    // A few rows run the program itself too.
    bool throughProgram;
    friend void PrintTo(const SettingCase& row, std::ostream* out) { *out << row.name; }
};

// Only passed to `loadFrom` with the text given directly, so this path matters only as the origin
// a refusal must name.
const char kFile[] = "/home/player/.config/zephyrgap/config";

// "ZEPHYRGAP_MOVIE_LOAD_DELAY" for "movie-load-delay"
std::string environmentName(const std::string& key)
{
    // Casting to `unsigned char` before `toupper` keeps non-ASCII bytes from being negative
    // arguments.
    std::string name = "ZEPHYRGAP_" + key;
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return c == '-' ? '_' : static_cast<char>(std::toupper(c)); });
    return name;
}

// Where a refusal says the value came from; the file's line follows a comment line.
std::string originOf(const SettingCase& row, const std::string& file)
{
    switch (row.source) {
    case Source::File: return file + " line 2";
    case Source::Option: return "--set";
    case Source::Environment: return environmentName(row.key);
    }
    // Not reached for the three enum values; it only gives the function a return on every path.
    return "";
}

std::string fileText(const SettingCase& row)
{
    // For example, `payments`/`off` from the file gives "# mine\npayments = off\n". Other sources
    // get an empty file that sets nothing.
    return row.source == Source::File ? std::string("# mine\n") + row.key + " = " + row.value + "\n" : "";
}

// What the refusal says, checked the same way for the parser and the program.
void expectVerdict(const SettingCase& row, const std::string& problem, const std::string& file)
{
    // An accepted row must produce an empty problem string, not just one without the key.
    if (row.accepted) {
        EXPECT_EQ(problem, "");
        return;
    }
    // A refusal must name the key as given, such as "PAYMENTS" in upper case.
    EXPECT_NE(problem.find(row.key), std::string::npos) << problem;
    EXPECT_NE(problem.find(originOf(row, file)), std::string::npos) << problem;
    // A short value ("1") stands in any text; the others must not show.
    if (std::string(row.value).size() >= 3) {
        // For example, "abc" and "maybe" must be absent, while "1", "-1" and "2s" are too short to
        // check.
        EXPECT_EQ(problem.find(row.value), std::string::npos) << problem;
    }
}

class SettingSources : public ::testing::TestWithParam<SettingCase>
{};

TEST_P(SettingSources, AreAcceptedOrRefusedNamingKeyAndOrigin)
{
    const SettingCase& row = GetParam();
    std::map<std::string, std::string> environment;
    // These base options are also fed to `loadFrom`, so they must be options the parser accepts,
    // or every row would fail.
    std::vector<std::string> arguments{"--headless", "--frames", "2"};
    if (row.source == Source::Environment)
        environment[environmentName(row.key)] = row.value;
    // `--set` takes a single `key=value` argument, built here without shell quoting since no shell
    // is involved.
    if (row.source == Source::Option)
        arguments.insert(arguments.end(), {"--set", std::string(row.key) + "=" + row.value});
    PlatformConfig config;
    config.loadFrom(kFile, fileText(row), environment, arguments);
    // The same `kFile` used for loading is the origin expected in a refusal from the file.
    expectVerdict(row, config.problem(), kFile);
}

class SettingSourcesOfTheProgram : public zgtest::ProgramTest, public ::testing::WithParamInterface<SettingCase>
{};

TEST_P(SettingSourcesOfTheProgram, StopWithStatusTwoOrRun)
{
    const SettingCase& row = GetParam();
    // A refusal from the real program is expected to name this path as the file origin.
    const std::string file = (folder / "zephyrgap" / "config").string();
    // Written for every row, empty for non-file rows, so the program always finds a file.
    std::ofstream(file) << fileText(row);
    // Single quotes let the shell pass blanks and "=" intact. For example, "maker example" stays
    // one value, and an empty value becomes ''.
    const std::string quoted = std::string("'") + row.value + "'";
    const std::string command =
        (row.source == Source::Environment ? environmentName(row.key) + "=" + quoted + " " : "") + program;
    const std::string option = row.source == Source::Option ? std::string(" --set ") + row.key + "=" + quoted : "";
    int status = 0;
    const std::string said = run(command, "--headless --frames 2" + option, status, true);
    // A signal death would make `WEXITSTATUS` meaningless, so a normal exit is asserted first.
    ASSERT_TRUE(WIFEXITED(status)) << said;
    // Exit status 2 is the refusal; an accepted row must run its two headless frames and exit with
    // 0.
    EXPECT_EQ(WEXITSTATUS(status), row.accepted ? 0 : 2) << said;
    if (!row.accepted)
        expectVerdict(row, said, file);
}

// Rows with `throughProgram` set are run a second time as a process; all rows go through the
// parser alone.
const SettingCase kSettingCases[] = {
    // Misspelt keys.
    {"UnknownKeyOnTheCommandLine", Source::Option, "nosuchkey", "1", false, true},
    {"UnknownKeyInTheFile", Source::File, "nosuchkey", "1", false, true},
    {"KeyInUpperCaseInTheFile", Source::File, "PAYMENTS", "off", false, false},
    // Values the setting cannot take.
    {"PaymentsMaybe", Source::Option, "payments", "maybe", false, true},
    {"PaymentsInUpperCase", Source::Option, "payments", "OFF", false, false},
    {"LoadDelayNotANumber", Source::File, "movie-load-delay", "abc", false, true},
    {"LoadDelayBelowZero", Source::Option, "movie-load-delay", "-1", false, false},
    {"LoadDelayWithAUnit", Source::File, "movie-load-delay", "2s", false, false},
    {"GameCenterBogus", Source::File, "game-center", "bogus", false, false},
    {"OpenUrlsBogus", Source::Option, "open-urls", "bogus", false, false},
    {"NotificationsNahFromTheEnvironment", Source::Environment, "desktop-notifications", "nah", false, true},
    {"SheetSometimes", Source::File, "twitter-sheet", "sometimes", false, false},
    {"SchemeMisspeltInTheFile", Source::File, "server-scheme", "htps", false, false},
    {"SchemeFtpFromTheEnvironment", Source::Environment, "server-scheme", "ftp", false, false},
    {"ProfileWatch", Source::Option, "profile", "watch", false, true},
    {"AdmobErrorAboveItsCodes", Source::File, "admob-error", "1001", false, false},
    {"AdmobErrorAWord", Source::Option, "admob-error", "two", false, false},
    {"NetworksWithAnUnknownCode", Source::File, "movie-networks", "6000,6003", false, false},
    {"LoadFailuresWithoutACount", Source::Option, "movie-load-failures", "6001:", false, false},
    {"PlayFailuresBelowZero", Source::Environment, "movie-play-failures", "6001:-1", false, false},
    {"PlayFailuresOfAnUnknownNetwork", Source::File, "movie-play-failures", "7000:1", false, false},
    {"ServerWithAScheme", Source::Option, "server", "http://127.0.0.1:9", false, true},
    {"ServerWithAPath", Source::File, "server", "maker.example/api", false, false},
    {"ServerWithABlank", Source::Environment, "server", "maker example", false, false},
    // Values the settings take.
    {"PaymentsOff", Source::Option, "payments", "off", true, false},
    {"PaymentsOne", Source::File, "payments", "1", true, false},
    {"LoadDelayFraction", Source::File, "movie-load-delay", "0.5", true, false},
    {"GameCenterFail", Source::File, "game-center", "fail", true, true},
    {"OpenUrlsRecord", Source::Option, "open-urls", "record", true, false},
    {"NotificationsNoFromTheEnvironment", Source::Environment, "desktop-notifications", "no", true, false},
    {"SchemeHttpsInUpperCase", Source::File, "server-scheme", "HTTPS", true, false},
    {"ProfileTablet", Source::Option, "profile", "tablet", true, false},
    {"NoNetworks", Source::File, "movie-networks", "", true, false},
    {"NetworksReordered", Source::Option, "movie-networks", "6004, 6000", true, false},
    {"LoadFailuresOfTwoNetworks", Source::Option, "movie-load-failures", "6001:2,6004:1", true, false},
    {"AdmobErrorTwo", Source::File, "admob-error", "2", true, false},
    {"ServerHostAndPort", Source::Option, "server", "127.0.0.1:8080", true, false},
    {"ServerInBrackets", Source::File, "server", "[::1]:8080", true, false},
    {"NoServer", Source::Environment, "server", "", true, false},
    {"PasswordOfAnyText", Source::Option, "login-password", "any text = at all", true, false},
    // Not settings: the variables of the test scripts and the game are left to their readers.
    {"SoakSecondsOfTheScripts", Source::Environment, "soak-seconds", "abc", true, true},
    {"CrashRoundsOfTheScripts", Source::Environment, "crash-rounds", "many", true, false},
    {"SaveKeyOfTheGame", Source::Environment, "save-key", "anything", true, false},
    {"ResourcesOfTheGame", Source::Environment, "resources", "/nowhere", true, false},
    {"UnknownNameInTheEnvironment", Source::Environment, "nosuchkey", "1", true, false},
};

INSTANTIATE_TEST_SUITE_P(Table, SettingSources, ::testing::ValuesIn(kSettingCases), zgtest::RowName());

// A line that lost its "=" before a value holding one (a key in base64) reads
// as a setting named by the whole value: refused without repeating it.
TEST(SettingsFile, ALineWithoutItsEqualsSignDoesNotRepeatItsValue)
{
    PlatformConfig config;
    // The line has no "=", so the key reads as "conversion-key Zm9vYmFyc2VjcmV0==". The refusal
    // must give the line but not the text after the key word.
    config.loadFrom(kFile, "# mine\nconversion-key Zm9vYmFyc2VjcmV0==\n", {}, {});
    EXPECT_NE(config.problem().find(std::string(kFile) + " line 2"), std::string::npos) << config.problem();
    EXPECT_EQ(config.problem().find("Zm9vYmFyc2VjcmV0"), std::string::npos) << config.problem();

    // The same holds for `--set`: "login-password hunter2" is taken as the key, and the refusal
    // must not repeat "hunter2".
    config.loadFrom(kFile, "", {}, {"--set", "login-password hunter2=x"});
    EXPECT_NE(config.problem().find("--set"), std::string::npos) << config.problem();
    EXPECT_EQ(config.problem().find("hunter2"), std::string::npos) << config.problem();
}

TEST(SettingsFile, SavedWithAByteOrderMarkReadsItsFirstKey)
{
    PlatformConfig config;
    // The UTF-8 byte order mark must be skipped, or the first key would read with those bytes in
    // front and be refused.
    config.loadFrom(kFile, "\xEF\xBB\xBFpayments = off\n", {}, {});
    EXPECT_EQ(config.problem(), "");
    // The default `true` would come back if the line had not been read, so `false` proves "off"
    // was applied.
    EXPECT_FALSE(config.flag("payments", true));
}

std::vector<SettingCase> programRows()
{
    // Keeps only the `throughProgram` rows, so just a few cases pay for starting the program.
    std::vector<SettingCase> rows;
    std::copy_if(std::begin(kSettingCases), std::end(kSettingCases), std::back_inserter(rows),
                 [](const SettingCase& row) { return row.throughProgram; });
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Table, SettingSourcesOfTheProgram, ::testing::ValuesIn(programRows()), zgtest::RowName());

}  // namespace
