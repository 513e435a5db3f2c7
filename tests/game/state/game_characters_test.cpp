// The characters the font draws ahead cover every quoted text of the game's
// and the platform's sources: a caption or message written in code with a
// character no table, localisation file or list of shown texts holds would
// have its glyphs drawn in the frame that first shows it. Log lines are not
// shown to the player and are left out.
#include "engine/cocos2d.h"
#include "engine/label/Utf8.h"
#include "game/state/GameCharacters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Quoted {
    std::string text;
    int line;
};

/** The end of a quoted text or character starting at `open`, escapes skipped. */
size_t closingQuote(const std::string& source, size_t open)
{
    const char quote = source[open];
    size_t at = open + 1;
    while (at < source.size() && source[at] != quote && source[at] != '\n')
        at += source[at] == '\\' ? 2 : 1;
    return std::min(at, source.size());
}

/** The string literals of a C++ source outside its comments (no raw strings here). */
std::vector<Quoted> quotedTexts(const std::string& source)
{
    std::vector<Quoted> found;
    int line = 1;
    for (size_t at = 0; at < source.size(); ++at) {
        const char c = source[at];
        if (c == '\n') {
            ++line;
        } else if (source.compare(at, 2, "//") == 0) {
            at = source.find('\n', at) - 1;
        } else if (source.compare(at, 2, "/*") == 0) {
            const size_t end = source.find("*/", at + 2);
            if (end == std::string::npos)
                break;
            line += static_cast<int>(std::count(source.begin() + at, source.begin() + end, '\n'));
            at = end + 1;
        } else if (c == '"' || c == '\'') {
            const size_t end = closingQuote(source, at);
            if (c == '"')
                found.push_back({source.substr(at + 1, end - at - 1), line});
            at = end;
        }
    }
    return found;
}

std::vector<std::string> lines(const std::string& source)
{
    std::vector<std::string> result;
    std::istringstream in(source);
    for (std::string line; std::getline(in, line);)
        result.push_back(line);
    return result;
}

/** A line that writes to a log rather than to the screen. */
bool isLogLine(const std::string& line)
{
    return line.find("log(") != std::string::npos || line.find("Log(") != std::string::npos;
}

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

TEST(GameCharacters, CoverEveryQuotedTextOfTheGameAndPlatformSources)
{
    cocos2d::FileUtils::getInstance()->setSearchPaths({"hd"});
    const std::u32string ahead = gameCharacters();
    std::string missing;
    int files = 0;
    for (const char* folder : {"game", "platform"}) {
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(ZG_SOURCE_DIR) / folder)) {
            const std::string extension = entry.path().extension().string();
            if (extension != ".cpp" && extension != ".h")
                continue;
            ++files;
            const std::string source = readFile(entry.path());
            const std::vector<std::string> sourceLines = lines(source);
            for (const Quoted& quoted : quotedTexts(source)) {
                if (isLogLine(sourceLines[quoted.line - 1]))
                    continue;
                for (char32_t c : cocos2d::text::decodeUtf8(quoted.text)) {
                    if (!std::binary_search(ahead.begin(), ahead.end(), c))
                        missing += entry.path().filename().string() + ":" + std::to_string(quoted.line) + " " +
                                   cocos2d::text::encodeUtf8(c) + "\n";
                }
            }
        }
    }
    EXPECT_GT(files, 100) << "the sources were found";
    EXPECT_EQ(missing, "") << "characters of quoted texts that are not drawn ahead";
}

TEST(GameCharacters, TheSourceReaderFindsQuotedTextsOutsideComments)
{
    const std::vector<Quoted> found = quotedTexts("a(\"层\"); // \"注\"\n/* \"x\"\n */ b('\"', \"\\\"秒\");\n");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].text, "层");
    EXPECT_EQ(found[0].line, 1);
    EXPECT_EQ(found[1].text, "\\\"秒");
    EXPECT_EQ(found[1].line, 3);
}

}  // namespace
