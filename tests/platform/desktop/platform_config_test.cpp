/*
 * Checks how PlatformConfig merges its sources and answers questions about them. loadFrom takes a
 * file name, the file's text, environment pairs and command-line arguments, and returns the
 * arguments meant for the program rather than for the config. set after loading changes later
 * answers. The getters (serverUrl, flag, isSchemeInstalled, device, deviceModel) then read the
 * merged settings. problem reports a setting that was refused.
 */
#include "platform/desktop/PlatformConfig.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

TEST(PlatformConfig, CommandLineBeatsEnvironmentBeatsFile)
{
    PlatformConfig config;
    // The server is in all three sources, and the command line's cli.example:8080 wins. The
    // language comes from the file (en) and the environment (ja), and ja wins. The profile is tall
    // in the file and tablet on the command line. The version is only in the file. HOME lacks the
    // prefix and is not read.
    const std::vector<std::string> passOn = config.loadFrom(
        "config", "# my settings\nserver = file.example\nlanguage = en\nprofile = tall\nversion = 2.0\n",
        {{"ZEPHYRGAP_SERVER", "env.example"}, {"ZEPHYRGAP_LANGUAGE", "ja"}, {"HOME", "/home/x"}},
        {"--headless", "--frames", "10", "--server", "cli.example:8080", "--set", "a=b", "--profile", "tablet"});
    EXPECT_EQ(config.serverHost(), "cli.example:8080");
    EXPECT_EQ(config.languageOverride(), "ja");
    EXPECT_STREQ(config.device().name, "tablet");
    // --server and --set a=b are taken by the config; --profile is both read and passed on, along
    // with the arguments the config does not own.
    EXPECT_EQ(passOn, (std::vector<std::string>{"--headless", "--frames", "10", "--profile", "tablet"}));
    EXPECT_EQ(config.appVersion(), "2.0");
}

TEST(PlatformConfig, EnvironmentNamesMapToSettingKeys)
{
    PlatformConfig config;
    // A name with the prefix maps to the key bundleIdentifier reads; the bare prefix, with no key
    // after it, is expected to do no harm.
    config.loadFrom("config", "", {{"ZEPHYRGAP_BUNDLE_ID", "org.example.game"}, {"ZEPHYRGAP_", "ignored"}}, {});
    EXPECT_EQ(config.bundleIdentifier(), "org.example.game");
}

TEST(PlatformConfig, GenericSettingsFromTheCommandLine)
{
    PlatformConfig config;
    // There are three forms: --set with its value in the next argument, where blanks around = and
    // after commas are allowed; --set=key=value in one argument; and a final --set with no value,
    // which must not stop loading.
    config.loadFrom("config", "", {},
                    {"--set", "installed-schemes = line, twitter", "--set=movie-loaded=yes", "--set"});
    EXPECT_TRUE(config.isSchemeInstalled("twitter"));
    EXPECT_TRUE(config.isSchemeInstalled("line"));
    // The list is matched item by item: "tw" is only the start of twitter, and an empty name
    // matches no item.
    EXPECT_FALSE(config.isSchemeInstalled("tw"));
    EXPECT_FALSE(config.isSchemeInstalled(""));
    EXPECT_TRUE(config.flag("movie-loaded", false));
}

TEST(PlatformConfig, NoServerMeansNoAddresses)
{
    PlatformConfig config;
    config.loadFrom("config", "", {}, {});
    EXPECT_EQ(config.serverHost(), "");
    // With no server, serverUrl gives an empty string rather than an address with no host; once a
    // server is set, the scheme is http.
    EXPECT_EQ(config.serverUrl("/ad/ios/zephyrgap/ad_floor.php"), "");
    config.set("server", "maker.example");
    EXPECT_EQ(config.serverUrl("/ad/ios/zephyrgap/ad_floor.php"), "http://maker.example/ad/ios/zephyrgap/ad_floor.php");
}

struct SchemeCase {
    const char* name;
    // Null means the row leaves server-scheme at its default.
    const char* setting;  // nullptr: not set
    const char* url;      // the login's address; empty when the settings are refused
    friend void PrintTo(const SchemeCase& row, std::ostream* out) { *out << row.name; }
};

class ServerSchemes : public ::testing::TestWithParam<SchemeCase>
{};

TEST_P(ServerSchemes, HttpOrHttpsInAnyCaseAndNothingElse)
{
    PlatformConfig config;
    // The server comes from the file text, so only the scheme changes from row to row.
    config.loadFrom("config", "server = maker.example\n", {}, {});
    if (GetParam().setting)
        config.set("server-scheme", GetParam().setting);
    const std::string url = GetParam().url;
    EXPECT_EQ(config.serverUrl("/login"), url);
    EXPECT_EQ(config.problem(), url.empty() ? "the setting server-scheme takes http or https" : "");
}

INSTANTIATE_TEST_SUITE_P(Settings, ServerSchemes,
                         ::testing::Values(SchemeCase{"NotSet", nullptr, "http://maker.example/login"},
                                           SchemeCase{"Http", "http", "http://maker.example/login"},
                                           SchemeCase{"HttpUpperCase", "HTTP", "http://maker.example/login"},
                                           SchemeCase{"Https", "https", "https://maker.example/login"},
                                           SchemeCase{"HttpsUpperCase", "HTTPS", "https://maker.example/login"},
                                           SchemeCase{"HttpsMixedCase", "hTtPs", "https://maker.example/login"},
                                           SchemeCase{"MissingLetter", "htps", ""},
                                           SchemeCase{"WithColonAndSlashes", "https://", ""},
                                           SchemeCase{"OtherScheme", "ftp", ""},
                                           SchemeCase{"TrailingBlank", "https ", ""}, SchemeCase{"Empty", "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// name is what is passed to --profile, profile is the device name expected back, and modelPrefix
// is how deviceModel must begin; the unknown row expects the phone.
struct ProfileCase {
    const char* name;
    const char* profile;
    bool tablet;
    const char* modelPrefix;
};

class DeviceProfiles : public ::testing::TestWithParam<ProfileCase>
{};

TEST_P(DeviceProfiles, ScreenModelAndTabletGoTogether)
{
    PlatformConfig config;
    config.loadFrom("config", "", {}, {"--profile", GetParam().name});
    const DeviceFacts& facts = config.device();
    EXPECT_STREQ(facts.name, GetParam().profile);
    EXPECT_EQ(facts.isTablet, GetParam().tablet);
    // rfind with a start of 0 only matches at position 0, so this checks that the model starts
    // with the prefix.
    EXPECT_EQ(config.deviceModel().rfind(GetParam().modelPrefix, 0), 0u);
}

INSTANTIATE_TEST_SUITE_P(Profiles, DeviceProfiles,
                         ::testing::Values(ProfileCase{"phone", "phone", false, "iPhone"},
                                           ProfileCase{"tall", "tall", false, "iPhone"},
                                           ProfileCase{"tablet", "tablet", true, "iPad"},
                                           ProfileCase{"unknown", "phone", false, "iPhone"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlatformConfig, FlagsAcceptTheUsualSpellingsAndFallBackOnNonsense)
{
    PlatformConfig config;
    // "off" reads as false and "1" as true. "TRUE-ish" is no known spelling, so flag returns
    // whichever fallback it is given, and so does a missing key.
    config.loadFrom("config", "a = off\nb = TRUE-ish\nc = 1\n", {}, {});
    EXPECT_FALSE(config.flag("a", true));
    EXPECT_TRUE(config.flag("b", true));
    EXPECT_FALSE(config.flag("b", false));
    EXPECT_TRUE(config.flag("c", false));
    EXPECT_TRUE(config.flag("missing", true));
}

}  // namespace
