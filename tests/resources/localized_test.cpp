// The localisation files as the game loads them: every key the game looks up
// is present in both languages, and every line either is an entry in the one
// form the game's reader understands or is a line the reader skips.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const char* const kFiles[] = {"Localized_en", "Localized_ja"};

// Every key the game asks for.
const char* const kKeys[] = {"APP_NAME",   "MOREAPP_URL_IOS", "NOTICE_TEXT", "CANCEL_TEXT", "INSTALL_TEXT",
                             "RATE_TITLE", "RATE_MESSAGE",    "RATE_NOW",    "RATE_LATER",  "RATE_NEVER"};

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

bool isValidUtf8(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        const int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        if (extra < 0 || i + extra >= text.size())
            return false;
        for (int k = 1; k <= extra; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        }
        i += extra + 1;
    }
    return true;
}

// The reader skips any line holding a comment marker, and any line without "=".
bool readerSkips(const std::string& line)
{
    return line.find("//") != std::string::npos || line.find("/*") != std::string::npos ||
           line.find("*/") != std::string::npos || line.find('=') == std::string::npos;
}

// The one entry form the reader takes apart correctly: quoted key, one blank,
// "=", one blank, quoted value without quotes inside, ";".
bool isEntry(const std::string& line, std::string* key, std::string* value)
{
    static const std::regex entry(R"re("([A-Z0-9_]+)" = "([^"]*)";)re");
    std::smatch match;
    if (!std::regex_match(line, match, entry))
        return false;
    *key = match[1];
    *value = match[2];
    return true;
}

struct Parsed {
    std::map<std::string, std::string> entries;
    std::vector<std::string> problems;
};

Parsed parse(const std::string& text)
{
    Parsed parsed;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        std::string key, value;
        if (readerSkips(line)) {
            if (line.find('"') != std::string::npos && line.find('=') != std::string::npos) {
                parsed.problems.push_back("line " + std::to_string(number) + " looks like an entry but is skipped");
            }
        } else if (!isEntry(line, &key, &value)) {
            parsed.problems.push_back("line " + std::to_string(number) + " is malformed: " + line);
        } else if (!parsed.entries.emplace(key, value).second) {
            parsed.problems.push_back("line " + std::to_string(number) + " repeats " + key);
        }
    }
    return parsed;
}

class LocalizedFile : public ::testing::TestWithParam<const char*>
{
protected:
    fs::path built() const { return fs::path(ZG_RESOURCE_ROOT) / "hd" / GetParam(); }
    fs::path source() const { return fs::path(ZG_SOURCE_DIR) / "resources" / GetParam(); }
};

TEST_P(LocalizedFile, IsInstalledUnchanged)
{
    ASSERT_TRUE(fs::is_regular_file(built())) << built();
    EXPECT_EQ(readFile(built()), readFile(source()));
}

TEST_P(LocalizedFile, EveryLineKeepsTheFormat)
{
    const std::string text = readFile(built());
    ASSERT_FALSE(text.empty());
    EXPECT_TRUE(isValidUtf8(text));
    EXPECT_EQ(text.find('\r'), std::string::npos) << "lines end with a line feed only";
    EXPECT_EQ(text.back(), '\n');
    const Parsed parsed = parse(text);
    for (const std::string& problem : parsed.problems)
        ADD_FAILURE() << GetParam() << ": " << problem;
}

TEST_P(LocalizedFile, HoldsEveryKeyTheGameUses)
{
    const Parsed parsed = parse(readFile(built()));
    for (const char* key : kKeys) {
        auto it = parsed.entries.find(key);
        ASSERT_NE(it, parsed.entries.end()) << GetParam() << " lacks " << key;
        EXPECT_FALSE(it->second.empty()) << GetParam() << ": " << key;
    }
    // The game puts "http://" in front of the more-apps address itself.
    const std::string moreApps = parsed.entries.at("MOREAPP_URL_IOS");
    EXPECT_EQ(moreApps.find(':'), std::string::npos) << moreApps;
    EXPECT_NE(moreApps.find('.'), std::string::npos) << moreApps << " names no host";
}

INSTANTIATE_TEST_SUITE_P(Languages, LocalizedFile, ::testing::ValuesIn(kFiles),
                         [](const auto& info) { return std::string(info.param); });

TEST(LocalizedFiles, BothLanguagesDefineTheSameKeys)
{
    std::vector<std::vector<std::string>> keySets;
    for (const char* file : kFiles) {
        std::vector<std::string> keys;
        for (const auto& entry : parse(readFile(fs::path(ZG_RESOURCE_ROOT) / "hd" / file)).entries) {
            keys.push_back(entry.first);
        }
        keySets.push_back(keys);
    }
    EXPECT_EQ(keySets[0], keySets[1]);
}

// The format check must reject the lines that the game's reader misreads.
TEST(LocalizedFormat, RejectsLinesTheReaderMisreads)
{
    struct Case {
        const char* line;
        bool accepted;
    };
    const Case cases[] = {
        {R"("APP_NAME" = "Zephyrgap";)", true}, {R"("NOTICE_TEXT" = "";)", true},
        {R"("APP_NAME"= "Zephyrgap";)", false},  // no blank before "=": the key loses its quote
        {R"(APP_NAME = "Zephyrgap";)", false},   // unquoted key
        {R"("APP_NAME" = "Zephyrgap")", false},  // no closing semicolon
    };
    for (const Case& c : cases) {
        std::string key, value;
        EXPECT_EQ(isEntry(c.line, &key, &value), c.accepted) << c.line;
    }
    // An address with its scheme makes the whole entry vanish.
    const Parsed withScheme = parse("\"MOREAPP_URL_IOS\" = \"http://example.org/\";\n");
    EXPECT_EQ(withScheme.entries.count("MOREAPP_URL_IOS"), 0u);
    EXPECT_EQ(withScheme.problems.size(), 1u);
}

}  // namespace
