/*
 * Checks JsonNode, a parsed JSON value whose member lookups ignore the case of names. Each test
 * parses text with JsonNode::parse and walks getItem chains; a lookup on a text, an array or a
 * missing node gives a Missing node, so a chain needs no checks along the way. Typed getters
 * return the caller's fallback on a node of the wrong kind, and numbers convert to int by
 * truncating and clamping. Text that is not JSON gives a Missing node, and a member taken out
 * keeps working after its parent is gone.
 */
#include "engine/json/JsonNode.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

using cocos2d::JsonNode;

// Holds what the tests need: mixed-case names, a number written as text, a fractional number, two
// names that differ only in case, and an array, a boolean and a null.
const char kReply[] = R"({
  "userid": 123,
  "HouseAd": {"url_scheme": "maker-app://", "Link_Url": "example.com/app", "FREQUENCY": "30"},
  "AD": {"admob": {"PublisherId": "pub-1", "RATIO": 70.9}},
  "Twice": "first", "TWICE": "second",
  "list": [1, 2],
  "flag": true,
  "none": null
})";

TEST(JsonNode, MembersAreFoundWhateverTheCaseOfTheirNames)
{
    const JsonNode reply = JsonNode::parse(kReply);
    ASSERT_TRUE(reply.isObject());
    EXPECT_EQ(reply.getInt("USERID"), 123);
    EXPECT_EQ(reply.getInt("UserId"), 123);
    const JsonNode house = reply.getItem("HOUSEAD");
    EXPECT_EQ(house.getString("URL_SCHEME"), "maker-app://");
    EXPECT_EQ(house.getString("link_url"), "example.com/app");
    EXPECT_EQ(reply.getItem("ad").getItem("ADMOB").getString("publisherid"), "pub-1");
    // Two names that differ only in case: the first one written wins.
    EXPECT_EQ(reply.getString("twice"), "first");
}

TEST(JsonNode, WrongKindsAndAbsentMembersGiveTheFallback)
{
    const JsonNode reply = JsonNode::parse(kReply);
    const JsonNode house = reply.getItem("HouseAd");
    struct Case {
        const char* what;
        JsonNode node;
        JsonNode::Kind kind;
    } cases[] = {
        {"absent member", reply.getItem("HOUSEAD2"), JsonNode::Kind::Missing},
        {"numeric text", house.getItem("FREQUENCY"), JsonNode::Kind::String},
        {"number", reply.getItem("USERID"), JsonNode::Kind::Number},
        {"array", reply.getItem("list"), JsonNode::Kind::Array},
        {"boolean", reply.getItem("flag"), JsonNode::Kind::Boolean},
        {"null", reply.getItem("none"), JsonNode::Kind::Null},
        {"member of a text", house.getItem("FREQUENCY").getItem("x"), JsonNode::Kind::Missing},
        {"member of an array", reply.getItem("list").getItem("0"), JsonNode::Kind::Missing},
        {"member of a missing node", JsonNode().getItem("x"), JsonNode::Kind::Missing},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.node.kind(), c.kind) << c.what;
        // A node of the getter's own kind returns its value, so only the other kinds are checked
        // against the fallback.
        if (c.kind != JsonNode::Kind::String) {
            EXPECT_EQ(c.node.asString("fb"), "fb") << c.what;
        }
        if (c.kind != JsonNode::Kind::Number) {
            EXPECT_EQ(c.node.asInt(-7), -7) << c.what;
            EXPECT_EQ(c.node.asDouble(2.5), 2.5) << c.what;
        }
    }
    // Numeric text stays text: getString gives "30", while asInt on the same node gave the
    // fallback.
    EXPECT_EQ(house.getString("FREQUENCY"), "30");
}

TEST(JsonNode, NumbersGiveTheirIntegerPartWithinTheIntRange)
{
    const struct {
        const char* text;
        int expected;
    } cases[] = {
        {"70", 70},
        {"70.9", 70},
        {"-3.7", -3},
        {"0", 0},
        {"-0.5", 0},
        {"1e3", 1000},
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"3000000000", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-3000000000", INT_MIN},
        {"18446744073709551615", INT_MAX},
        {"1e20", INT_MAX},
        {"-1e20", INT_MIN},
    };
    // Fractions truncate toward zero: 70.9 gives 70, -3.7 gives -3 and -0.5 gives 0. Values past
    // the int range clamp to INT_MAX or INT_MIN, 2147483648 included.
    for (const auto& c : cases) {
        const JsonNode node = JsonNode::parse(std::string("{\"n\":") + c.text + "}");
        EXPECT_EQ(node.getInt("n", 99), c.expected) << c.text;
    }
    // With no fallback given, asDouble gives 0.0 for an array.
    EXPECT_DOUBLE_EQ(JsonNode::parse("[70.9]").asDouble(), 0.0);  // an array is no number
}

TEST(JsonNode, TextThatIsNotJsonGivesAMissingDocument)
{
    const std::string bad[] = {
        "",
        "{",
        "{\"a\":}",
        "{\"a\":1} trailing",
        "{'a':1}",
        "{\"a\":\"\xff\"}",  // invalid UTF-8
        "<html>500</html>",
    };
    for (const auto& text : bad) {
        const JsonNode node = JsonNode::parse(text);
        EXPECT_TRUE(node.isMissing()) << text;
        EXPECT_EQ(node.getString("a", "fb"), "fb") << text;
    }
    // A null pointer with zero length also gives Missing.
    EXPECT_TRUE(JsonNode::parse(nullptr, 0).isMissing());
}

TEST(JsonNode, AMemberOutlivesTheNodeItWasTakenFrom)
{
    JsonNode ad;
    {
        const JsonNode reply = JsonNode::parse(kReply);
        // Copied out while reply is alive; reply is destroyed at the closing brace, before the
        // reads below.
        ad = reply.getItem("AD").getItem("ADMOB");
    }
    EXPECT_EQ(ad.getString("PUBLISHERID"), "pub-1");
    // RATIO is 70.9, truncated to 70.
    EXPECT_EQ(ad.getInt("RATIO"), 70);
}

}  // namespace
