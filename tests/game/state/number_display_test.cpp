// GameData::setNumberDisplay: which digit groups and unit pictures show, and
// how the row lines up left to right (header, dialog) and right to left (prices).
#include "tests/support/HeadlessEngine.h"

#include "engine/cocos2d.h"
#include "game/state/GameData.h"
#include "game/support/DigitLabel.h"

USING_NS_CC;

namespace {

// SetUp names the unit pictures with this prefix plus a two-digit index and ".png", so
// setNumberDisplay must pick them from the same prefix.
const char* const unitPrefix = "units/u";

// The value is split into four-digit groups from the right. Each row gives the text of the two
// labels and the unit index of each, where -1 means hidden.
struct DisplayCase {
    const char* value;
    const char* digits0;
    int unit0;            // -1: no unit picture
    const char* digits1;  // empty: hidden
    int unit1;
};

// For example, 123456789 is the groups 1, 2345 and 6789. The 1 takes unit 1, the 2345 takes unit
// 0, and 6789 is not shown.
const DisplayCase displayCases[] = {
    {"0", "0", -1, "", -1},           {"5", "5", -1, "", -1},
    {"9999", "9999", -1, "", -1},     {"12345", "1", 0, "2345", -1},
    {"123456789", "1", 1, "2345", 0}, {"100000000", "1", 1, "", -1},  // an empty lower group hides with its unit
    {"500000123", "5", 1, "", -1},                                    // only the top two groups count
};

class NumberDisplay : public ::testing::TestWithParam<DisplayCase>
{
protected:
    // Unit picture n is 10 + 5n wide (10, 15 and 20), so a sprite's width tells which picture it
    // shows; unitWidth mirrors this.
    void SetUp() override
    {
        // Unit pictures of different widths, so a wrong picture shows in the positions.
        for (int unit = 0; unit < 3; ++unit)
            resources.addPicture(StringUtils::format("%s_%02d.png", unitPrefix, unit), 10 + 5 * unit, 8,
                                 Color4B::WHITE);
        resources.addPicture("digits.png", 140, 10, Color4B::WHITE);
        resources.addPicture("sign.png", 7, 8, Color4B::WHITE);
        root = Node::create();
        // root keeps every piece alive for the whole test. Node::create returns an autoreleased
        // node, so root is retained here and released in TearDown.
        root->retain();
        for (int i = 0; i < 2; ++i) {
            // Both labels start as "0000" and both units as picture 00, so every shown piece must
            // be set by the call.
            digits[i] = createDigitLabel("0000", "digits.png", 10, 10);
            units[i] = Sprite::create(StringUtils::format("%s_00.png", unitPrefix));
            root->addChild(digits[i]);
            root->addChild(units[i]);
        }
        anchor = Sprite::create("sign.png");
        root->addChild(anchor);
    }
    void TearDown() override { root->release(); }

    float width(const Node* node) const { return node->getContentSize().width; }
    float unitWidth(int unit) const { return 10.0f + 5.0f * static_cast<float>(unit); }

    zgtest::HeadlessEngine engine;
    zgtest::TempResources resources;
    Node* root = nullptr;
    LabelAtlas* digits[2] = {};
    Sprite* units[2] = {};
    Sprite* anchor = nullptr;
};

TEST_P(NumberDisplay, ShowsTheTopTwoGroupsWithTheirUnits)
{
    const DisplayCase& c = GetParam();
    // The 2 is the count of digit and unit pairs, and true asks for the left-to-right layout.
    GameData::setNumberDisplay(digits, units, unitPrefix, 2, HugeNumber(std::string(c.value)), true, anchor);
    EXPECT_TRUE(digits[0]->isVisible());
    EXPECT_EQ(digits[0]->getString(), c.digits0);
    EXPECT_EQ(units[0]->isVisible(), c.unit0 >= 0);
    if (c.unit0 >= 0) {
        EXPECT_FLOAT_EQ(width(units[0]), unitWidth(c.unit0)) << "the unit picture of the group";
    }
    // An empty expected text means the second label is hidden.
    EXPECT_EQ(digits[1]->isVisible(), *c.digits1 != '\0');
    if (*c.digits1) {
        EXPECT_EQ(digits[1]->getString(), c.digits1);
    }
    EXPECT_EQ(units[1]->isVisible(), c.unit1 >= 0);
    if (c.unit1 >= 0) {
        EXPECT_FLOAT_EQ(width(units[1]), unitWidth(c.unit1));
    }
}

TEST_P(NumberDisplay, LeftToRightEachPieceFollowsTheOneBeforeAndTheAnchorComesLast)
{
    const DisplayCase& c = GetParam();
    // Only the first label is placed here. Each later piece must start where the one before it
    // ends, and hidden pieces stay in that chain too.
    digits[0]->setPosition(Vec2(100, 40));
    GameData::setNumberDisplay(digits, units, unitPrefix, 2, HugeNumber(std::string(c.value)), true, anchor);
    EXPECT_FLOAT_EQ(units[0]->getPositionX(), 100 + width(digits[0]));
    EXPECT_FLOAT_EQ(digits[1]->getPositionX(), units[0]->getPositionX() + width(units[0]));
    EXPECT_FLOAT_EQ(units[1]->getPositionX(), digits[1]->getPositionX() + width(digits[1]));
    // The anchor follows the last visible piece, so a hidden tail leaves no gap before it.
    const Node* last = digits[0];
    for (const Node* node : std::initializer_list<const Node*>{units[0], digits[1], units[1]}) {
        if (node->isVisible())
            last = node;
    }
    EXPECT_FLOAT_EQ(anchor->getPositionX(), last->getPositionX() + width(last));
}

TEST_P(NumberDisplay, RightToLeftTheShownPiecesEndAtTheAnchor)
{
    const DisplayCase& c = GetParam();
    // With right-edge anchor points, a piece's position is its right end.
    for (Node* node : std::initializer_list<Node*>{digits[0], digits[1], units[0], units[1]})
        node->setAnchorPoint(Vec2(1, 0));
    anchor->setPosition(Vec2(500, 40));
    GameData::setNumberDisplay(digits, units, unitPrefix, 2, HugeNumber(std::string(c.value)), false, anchor);
    // Walking left from the anchor, every shown piece stands right against the one after it.
    float edge = 500 - width(anchor);
    // The edge starts at 500 minus the anchor's width of 7, which is 493, and moves left by the
    // width of each shown piece.
    for (const Node* node : std::initializer_list<const Node*>{units[1], digits[1], units[0], digits[0]}) {
        if (!node->isVisible())
            continue;
        EXPECT_FLOAT_EQ(node->getPositionX(), edge);
        edge -= width(node);
    }
}

// Rows are named after their value text, for example value12345.
INSTANTIATE_TEST_SUITE_P(Values, NumberDisplay, ::testing::ValuesIn(displayCases),
                         [](const auto& info) { return std::string("value") + info.param.value; });

}  // namespace
