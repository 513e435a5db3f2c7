// The share paths' web addresses: put together from the texts as they are and
// escaped once as a whole.
#include "platform/share/ShareAddress.h"

#include "game/state/GameTables.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Turns each "%XY" into the byte with hex value XY and copies every other character, so "A%20b"
// gives "A b". A '%' with fewer than two characters after it is copied as it is. A '+' stays a
// '+'.
std::string unescape(const std::string& escaped)
{
    std::string text;
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        if (escaped[i] == '%' && i + 2 < escaped.size()) {
            text += static_cast<char>(std::stoi(escaped.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            text += escaped[i];
        }
    }
    return text;
}

// The query as a web page reads it: pairs split at "&" and "=", up to a "#".
std::map<std::string, std::string> queryOf(const std::string& address)
{
    // With no '?', find gives npos and npos + 1 wraps to 0, so the whole address is read as the
    // query.
    std::string query = address.substr(address.find('?') + 1);
    query = query.substr(0, query.find('#'));
    std::map<std::string, std::string> pairs;
    std::size_t start = 0;
    // "<=" visits the last pair too: for "text=A&url=x" the pairs are "text=A" (end at 6) and
    // "url=x" (end at 11), after which start becomes 12 and the loop stops.
    while (start <= query.size()) {
        const std::size_t end = std::min(query.find('&', start), query.size());
        const std::string pair = query.substr(start, end - start);
        const std::size_t equals = pair.find('=');
        // Splitting happens before unescaping, as on the page, and a later pair with the same name
        // overwrites an earlier one. A pair without '=' reads as an empty value.
        pairs[unescape(pair.substr(0, equals))] = equals == std::string::npos ? "" : unescape(pair.substr(equals + 1));
        start = end + 1;
    }
    return pairs;
}

std::string clearText(int tower)
{
    // The text holds a newline and non-ASCII characters, which come back through %0A and UTF-8
    // escapes. heroNames is read one place past the tower's index.
    return "通关" + towerNames[tower] + "，成功改名了！\n刚才在" + heroNames[tower + 1] + "战斗的\nZephyrgap";
}

TEST(ShareAddressEscape, EscapesWhatMayNotStandInAnAddressAndKeepsTheRest)
{
    // Each of these characters becomes '%' and two upper-case hex digits. A '%' already in the
    // text becomes %25, so the text is not read as escaped.
    EXPECT_EQ(ShareAddress::escapeWhole("a b\n%\"<>\\^`{|}"), "a%20b%0A%25%22%3C%3E%5C%5E%60%7B%7C%7D");
    // The address's own syntax characters pass through unchanged, which keeps the scheme, path,
    // query and fragment apart.
    EXPECT_EQ(ShareAddress::escapeWhole("https://h/p?a=1&b=2#f[]@!$'()*+,;~-._"),
              "https://h/p?a=1&b=2#f[]@!$'()*+,;~-._");
    EXPECT_EQ(ShareAddress::escapeWhole("通"), "%E9%80%9A") << "UTF-8 bytes, upper-case hex";
}

TEST(ShareAddressEscape, TwitterIntentOfTheFirstTowerIsExact)
{
    EXPECT_EQ(ShareAddress::twitterIntent("A b", "maker.example/r/zephyrgap/i/"),
              "https://twitter.com/intent/tweet?text=A%20b&url=maker.example/r/zephyrgap/i/");
    EXPECT_EQ(ShareAddress::facebookSharer("A b", "m/r"), "https://www.facebook.com/sharer/sharer.php?t=A%20b&u=m/r");
    // The LINE form joins text and link with a space, which the escaping turns into %20.
    EXPECT_EQ(ShareAddress::lineText("A b", "m/r"), "line://msg/text/A%20b%20m/r");
}

struct AddressCase {
    const char* name;
    std::string text;
    std::string link;
    // What the service's page reads as the text and the link.
    std::string readText;
    std::string readLink;
};

class ShareAddresses : public ::testing::TestWithParam<AddressCase>
{};

TEST_P(ShareAddresses, ThePageReadsTheTextAndTheLink)
{
    const AddressCase& c = GetParam();
    // Each built address is read back the way the service's page would read it.
    auto twitter = queryOf(ShareAddress::twitterIntent(c.text, c.link));
    EXPECT_EQ(twitter["text"], c.readText);
    EXPECT_EQ(twitter["url"], c.readLink);
    auto facebook = queryOf(ShareAddress::facebookSharer(c.text, c.link));
    EXPECT_EQ(facebook["t"], c.readText);
    EXPECT_EQ(facebook["u"], c.readLink);
}

const char kLink[] = "maker.example/r/zephyrgap/i/";

// Each row expects the text and link to be read back unchanged unless they hold '&' or '#'. For
// "Tom & Jerry" the address holds "text=Tom%20&%20Jerry", so the page reads "Tom " as the text.
// For "No#1" the fragment starts at '#', so the url pair is never read and the map's default "" is
// expected.
INSTANTIATE_TEST_SUITE_P(Cases, ShareAddresses,
                         ::testing::Values(AddressCase{"Tower0", clearText(0), kLink, clearText(0), kLink},
                                           AddressCase{"Tower1", clearText(1), kLink, clearText(1), kLink},
                                           AddressCase{"Tower2", clearText(2), kLink, clearText(2), kLink},
                                           AddressCase{"Tower3", clearText(3), kLink, clearText(3), kLink},
                                           AddressCase{"Tower4", clearText(4), kLink, clearText(4), kLink},
                                           AddressCase{"LaunchPlaceholder", "Desc", "http://maker.example/", "Desc",
                                                       "http://maker.example/"},
                                           AddressCase{"NoLink", clearText(0), "", clearText(0), ""},
                                           // Only the whole address is escaped, as the phone does, so these
                                           // characters stay query syntax: the text ends early at the page.
                                           AddressCase{"AmpersandEndsTheText", "Tom & Jerry", kLink, "Tom ", kLink},
                                           AddressCase{"EqualsSignStays", "a=b", kLink, "a=b", kLink},
                                           AddressCase{"HashCutsTheRest", "No#1", kLink, "No", ""}),
                         [](const ::testing::TestParamInfo<AddressCase>& info) {
                             // gtest appends the row's name to the test's name, so each row's name
                             // must be distinct and made of letters, digits or underscores.
                             return std::string(info.param.name);
                         });

}  // namespace
