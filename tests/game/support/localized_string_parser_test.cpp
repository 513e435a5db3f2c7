/*
 * Pins the output of parseLocalizedStrings, which reads key = value; lines into a string map. The
 * file has a table of inputs with their exact entries, a check that existing entries win, and a
 * random-input run. Each table row is parsed into an empty map through parse, so rows never share
 * entries.
 */
#include "game/support/LocalizedStringParser.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using Entries = std::map<std::string, std::string>;

Entries parse(const std::string& text)
{
    Entries entries;
    parseLocalizedStrings(text, entries);
    return entries;
}

struct ParserCase {
    const char* name;
    const char* text;
    Entries expected;
};

class LocalizedStringParserTable : public ::testing::TestWithParam<ParserCase>
{};

TEST_P(LocalizedStringParserTable, GivesTheExpectedEntries)
{
    EXPECT_EQ(parse(GetParam().text), GetParam().expected);
}

const ParserCase kParserCases[] = {
    {"plain_entry", "\"APP_NAME\" = \"Zephyrgap\";\n", {{"APP_NAME", "Zephyrgap"}}},
    {"last_line_without_line_feed", "\"A\" = \"1\";", {{"A", "1"}}},
    {"blanks_and_tabs_around", " \t\"A\" = \t \"x y\";\t \n", {{"A", "x y"}}},
    {"no_blank_before_equals_loses_the_quote", "\"KEY\"= \"v\";\n", {{"KEY", "v"}}},
    {"bare_key_without_blank_loses_last_character", "KEY= \"v\";\n", {{"KE", "v"}}},
    {"bare_key_with_blank", "KEY = v;\n", {{"KEY", "v"}}},
    {"double_slash_line_skipped", "\"MOREAPP\" = \"http://example.com\";\n", {}},
    {"block_comment_lines_skipped", "/* header\n\"A\" = \"1\";\n */\n\"B\" = \"*/\";\n", {{"A", "1"}}},
    {"line_without_equals_skipped", "\"A\" \"1\";\njust words\n", {}},
    {"escaped_line_break", "\"T\" = \"one\\ntwo\\n\";\n", {{"T", "one\ntwo\n"}}},
    {"backslash_without_n_kept", "\"T\" = \"a\\tb\\\\\";\n", {{"T", "a\\tb\\\\"}}},
    {"duplicate_key_keeps_first", "\"A\" = \"first\";\n\"A\" = \"second\";\n", {{"A", "first"}}},
    {"several_semicolons_and_quotes_trimmed", "\"A\" = \"\"v\"\";;;\n", {{"A", "v"}}},
    {"equals_in_value_kept", "\"A\" = \"x=y\";\n", {{"A", "x=y"}}},
    {"carriage_return_line_ends", "\"A\" = \"1\";\r\n\"B\" = \"2\";\r\n", {{"A", "1"}, {"B", "2"}}},
    {"utf8_value", "\"NOTICE_TEXT\" = \"お知らせ\";\n", {{"NOTICE_TEXT", "お知らせ"}}},
    {"empty_text", "", {}},
    {"blank_lines_only", "\n\n  \n", {}},
    {"line_opening_with_equals", "= \"v\";\n", {{"", "v"}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, LocalizedStringParserTable, ::testing::ValuesIn(kParserCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LocalizedStringParser, KeepsEntriesAlreadyInTheMap)
{
    // An entry already in the map is left alone, as with the first of two duplicate keys in the
    // table, while new keys are still added.
    Entries entries{{"A", "kept"}};
    parseLocalizedStrings("\"A\" = \"new\";\n\"B\" = \"added\";\n", entries);
    EXPECT_EQ(entries, (Entries{{"A", "kept"}, {"B", "added"}}));
}

// Random bytes, and random mixes of the characters the parser reacts to, must
// never crash it, and every key and value it gives must be free of what it trims.
TEST(LocalizedStringParser, SurvivesRandomInput)
{
    std::mt19937 random(20261213);
    // Holds a quote, equals, a semicolon, blanks, line ends, a backslash and n, comment marks, two
    // letters and three high bytes, each drawn one byte at a time.
    const std::string alphabet = "\"=; \t\n\r\\n/*ab\xe3\x81\x82";
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        const int length = static_cast<int>(random() % 200);
        // Even rounds draw raw bytes and odd rounds draw from the alphabet, so each kind gets 1500
        // rounds of 0 to 199 bytes.
        const bool bytes = round % 2 == 0;
        for (int i = 0; i < length; ++i)
            text += bytes ? static_cast<char>(random() % 256) : alphabet[random() % alphabet.size()];
        Entries entries;
        parseLocalizedStrings(text, entries);
        // Every entry must have no line feed in its key and no backslash-n pair left in its value.
        // No non-empty key or value may start or end with a quote.
        for (const auto& [key, value] : entries) {
            ASSERT_EQ(key.find('\n'), std::string::npos) << "input: " << text;
            ASSERT_EQ(value.find("\\n"), std::string::npos) << "input: " << text;
            if (!key.empty()) {
                ASSERT_NE(key.front(), '"');
                ASSERT_NE(key.back(), '"');
            }
            if (!value.empty()) {
                ASSERT_NE(value.front(), '"');
                ASSERT_NE(value.back(), '"');
            }
        }
    }
}

}  // namespace
