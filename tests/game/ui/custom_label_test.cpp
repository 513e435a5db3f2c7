// The multi-line label: how texts split into lines, where the lines stand,
// which letters the brackets highlight, and that an unchanged text costs nothing.
#include <set>
#include <string>
#include <vector>

#include "engine/cocos2d.h"
#include "game/support/GameFont.h"
#include "game/ui/CustomLabel.h"
#include "tests/support/HeadlessEngine.h"

namespace {

USING_NS_CC;

// White text, so in the highlight checks only letters in kHighlight count as highlighted.
const Color3B kText(255, 255, 255);
const Color3B kHighlight(157, 255, 0);

class CustomLabelTest : public zgtest::EngineTest
{
protected:
    void SetUp() override
    {
        scene = Scene::create();
        engine.runScene(scene);
        // Heights are measured from a plain engine Label of the same font and size, so every
        // height check follows the font rather than a fixed number.
        lineHeight = Label::createWithTTF("x", kGameFont, 20)->getLineHeight();
    }

    Scene* scene = nullptr;
    float lineHeight = 0;
};

TEST_F(CustomLabelTest, SplitTable)
{
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    // A single trailing newline adds no line, but two newlines in a row leave an empty line
    // between them. A lone newline gives one empty line, and a carriage return stays part of its
    // line's text.
    const Case cases[] = {
        {"", {}},
        {"abc", {"abc"}},
        {"abc\n", {"abc"}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\r\nb", {"a\r", "b"}},
        {"\n", {""}},
        {"攻击\n力", {"攻击", "力"}},
    };
    for (const Case& c : cases) {
        // The fourth argument is the spacing between lines; GeometryTable shows that it is added
        // once per gap between lines.
        CustomLabel* label = CustomLabel::create(c.text, kGameFont, 20, 5);
        ASSERT_EQ(label->getLines().size(), c.lines.size()) << c.text;
        for (size_t i = 0; i < c.lines.size(); ++i) {
            EXPECT_EQ(label->getLines()[i]->getString(), c.lines[i]) << c.text;
            EXPECT_EQ(label->getLines()[i]->getParent(), label);
            // Every line is a direct child of the label at local z-order 10.
            EXPECT_EQ(label->getLines()[i]->getLocalZOrder(), 10);
        }
        // An empty text makes no lines and a block of zero width and height.
        if (c.lines.empty()) {
            EXPECT_EQ(label->getBlockWidth(), 0);
            EXPECT_EQ(label->getBlockHeight(), 0);
        }
    }
}

TEST_F(CustomLabelTest, BlankLineKeepsTheFontsLineHeight)
{
    CustomLabel* label = CustomLabel::create("a\n\nb", kGameFont, 20, 0);
    // With zero spacing, three lines of which the middle one is empty still take three full line
    // heights.
    EXPECT_FLOAT_EQ(label->getBlockHeight(), 3 * lineHeight);
    EXPECT_FLOAT_EQ(label->getLines()[1]->getContentSize().height, lineHeight);
}

TEST_F(CustomLabelTest, GeometryTable)
{
    // Three lines of different widths; the widest is the middle one.
    const std::string text = "ab\nabcdef\nabc";
    struct Case {
        Vec2 anchor;
        int alignment;
        float spacing;
    };
    // Each case pairs an anchor, an alignment and a spacing, including a negative spacing.
    // Alignment 0, 1 and 2 are checked below as left, centred and right within the block.
    const Case cases[] = {
        {{0.5f, 0.5f}, 0, 15}, {{0, 0}, 0, 5},     {{1, 1}, 2, -6},
        {{0, 0.5f}, 1, 25},    {{0.5f, 1}, 1, 12}, {{0.25f, 0.75f}, 2, 0},
    };
    for (const Case& c : cases) {
        CustomLabel* label = CustomLabel::create(text, kGameFont, 20, c.spacing);
        label->setTextAnchor(c.anchor, true);
        label->setAlignment(c.alignment, true);
        const std::vector<Label*>& lines = label->getLines();
        ASSERT_EQ(lines.size(), 3u);
        const float w = lines[1]->getContentSize().width;
        // For spacing 15, h is 3 × lineHeight + 30. With anchor y 0.5, the block's bottom lies at
        // -h / 2 from the label's position, and its left edge at -w / 2.
        const float h = 3 * lineHeight + 2 * c.spacing;
        EXPECT_FLOAT_EQ(label->getBlockWidth(), w);
        EXPECT_FLOAT_EQ(label->getBlockHeight(), h);
        const float bottom = -c.anchor.y * h;
        const float left = -c.anchor.x * w;
        for (int i = 0; i < 3; ++i) {
            Label* line = lines[static_cast<size_t>(i)];
            // The line's bottom edge, stacked up from the block's bottom.
            EXPECT_FLOAT_EQ(line->getPositionY(), bottom + (2 - i) * (lineHeight + c.spacing)) << i;
            // The left edge is worked out from position, anchor and width, so the check holds
            // whatever anchor x the label gives its lines.
            const float lineLeft = line->getPositionX() - line->getAnchorPoint().x * line->getContentSize().width;
            // For left alignment every line starts at the block's left. Centred alignment adds
            // half the width difference and right alignment adds all of it. For example, with
            // anchor x 0.25 a right-aligned "ab" starts at -w / 4 + w - width("ab").
            const float expectedLeft = c.alignment == 0   ? left
                                       : c.alignment == 1 ? left + (w - line->getContentSize().width) / 2
                                                          : left + w - line->getContentSize().width;
            EXPECT_NEAR(lineLeft, expectedLeft, 1e-3) << "alignment " << c.alignment << " line " << i;
            EXPECT_FLOAT_EQ(line->getAnchorPoint().y, 0);
        }
    }
}

TEST_F(CustomLabelTest, UnknownAlignmentLeavesLinesCentredOnTheNode)
{
    CustomLabel* label = CustomLabel::create("", kGameFont, 20, 4);
    // Seven matches none of the alignments handled above.
    label->setAlignment(7, true);
    label->setString("ab\nabcdef", true);  // lines made now keep the anchor they are made with
    // Lines made under that alignment stay anchored at (0.5, 0) and at x 0, so each is centred on
    // the label's origin whatever its width.
    for (Label* line : label->getLines()) {
        EXPECT_EQ(line->getAnchorPoint(), Vec2(0.5f, 0));
        EXPECT_FLOAT_EQ(line->getPositionX(), 0);
    }
}

// The indexes of the shown characters of a line that carry the highlight colour.
std::set<int> highlighted(Label* line)
{
    std::set<int> found;
    // The index runs over shown characters, with brackets already removed. A character with no
    // letter sprite never counts, which is why the space in "a[b c]d" is absent from its expected
    // set.
    for (int i = 0; i < line->getStringLength(); ++i) {
        Sprite* letter = line->getLetter(i);
        if (letter && letter->getDisplayedColor() == kHighlight)
            found.insert(i);
    }
    return found;
}

TEST_F(CustomLabelTest, HighlightTable)
{
    struct Case {
        const char* text;
        std::vector<std::string> shown;
        std::vector<std::set<int>> coloured;
    };
    // Brackets vanish from the shown text and the letters between them carry the highlight. A lone
    // "]" stays as text, and a "[" still open at a line's end highlights to the end of that line
    // only. In "[[a]" the second "[" is shown and highlighted, indexes count characters rather
    // than bytes, and "[]" leaves one empty line.
    const Case cases[] = {
        {"勇者   [Lv.3]", {"勇者   Lv.3"}, {{5, 6, 7, 8}}},
        {"ab]c", {"ab]c"}, {{}}},
        {"x[yz\nw]v", {"xyz", "w]v"}, {{1, 2}, {}}},
        {"[a][b]c", {"abc"}, {{0, 1}}},
        {"[[a]", {"[a"}, {{0, 1}}},
        {"发现宝箱了！\n获得了[魔法书]！", {"发现宝箱了！", "获得了魔法书！"}, {{}, {3, 4, 5}}},
        {"a[b c]d", {"ab cd"}, {{1, 3}}},
        {"[]", {""}, {{}}},
    };
    for (const Case& c : cases) {
        // Both colours are given before setString, so the lines it makes start with them.
        CustomLabel* label = CustomLabel::create("", kGameFont, 20, 5);
        label->setTextColor(kText);
        label->setHighlightColor(kHighlight, true);
        label->setString(c.text, true);
        ASSERT_EQ(label->getLines().size(), c.shown.size()) << c.text;
        for (size_t i = 0; i < c.shown.size(); ++i) {
            EXPECT_EQ(label->getLines()[i]->getString(), c.shown[i]) << c.text;
            EXPECT_EQ(highlighted(label->getLines()[i]), c.coloured[i]) << c.text << " line " << i;
        }
    }
}

TEST_F(CustomLabelTest, HighlightShowsInItsOwnColourAndSurvivesTheTextColour)
{
    CustomLabel* label = CustomLabel::create("", kGameFont, 40, 5);
    label->setTextAnchor(Vec2(0, 0), true);
    label->setHighlightColor(Color3B(0, 191, 255), true);
    label->setString("HH[HH]", true);
    // The text colour is set last, after the highlight and the text, to check that it neither
    // tints nor replaces the highlighted letters.
    label->setTextColor(Color3B(157, 255, 0));
    label->setPosition(Vec2(100, 100));
    scene->addChild(label);
    // One step draws the scene, so pixelAt reads rendered pixels.
    engine.step();
    Label* line = label->getLines()[0];
    int exact = 0;
    int mixed = 0;
    // Letter 3 of the shown "HHHH" lies inside the brackets; its box in world coordinates is the
    // area sampled.
    const Rect box = RectApplyAffineTransform(Rect(Vec2::ZERO, line->getLetter(3)->getContentSize()),
                                              line->getLetter(3)->getNodeToWorldTransform());
    // Sampling at pixel centres, hence the half-pixel start.
    for (float y = box.getMinY() + 0.5f; y < box.getMaxY(); ++y)
        for (float x = box.getMinX() + 0.5f; x < box.getMaxX(); ++x) {
            const Color4B p = engine.pixelAt(x, y);
            exact += (p.r == 0 && p.g == 191 && p.b == 255) ? 1 : 0;
            // The highlight has red 0 while the text colour has red 157. Any red in the box
            // therefore means the text colour reached these pixels, even at antialiased edges.
            mixed += (p.r > 0) ? 1 : 0;
        }
    EXPECT_GT(exact, 20) << "the highlight shows exactly as given";
    EXPECT_EQ(mixed, 0) << "not multiplied by, nor mixed with, the text colour";
}

TEST_F(CustomLabelTest, SameTextMakesNoNewLinesAndNoLayout)
{
    CustomLabel* label = CustomLabel::create("a\nb", kGameFont, 20, 5);
    const std::vector<Label*> before = label->getLines();
    // The line is moved by hand so that a layout pass would show up as a reset position.
    label->getLines()[0]->setPosition(Vec2(77, 77));
    label->setString("a\nb", true);
    EXPECT_EQ(label->getLines(), before);
    EXPECT_EQ(label->getLines()[0]->getPosition(), Vec2(77, 77)) << "no layout ran";
    label->setString("a\nc", true);
    // A changed text gives new Label objects, seen here on the second line.
    EXPECT_NE(label->getLines()[1], before[1]);
}

TEST_F(CustomLabelTest, FontSizeIsTruncatedAndUsedByTheNextNewText)
{
    CustomLabel* label = CustomLabel::create("first", kGameFont, 21, 5);
    // 36.9 is truncated to 36 and kept only for lines made by a later setString with new text.
    label->setFontSize(36.9f);
    EXPECT_EQ(label->getFontSize(), 36);
    EXPECT_EQ(label->getLines()[0]->getTTFFontSize(), 21) << "existing lines keep their size";
    label->setString("second", true);
    EXPECT_EQ(label->getLines()[0]->getTTFFontSize(), 36);
}

TEST_F(CustomLabelTest, TextColourReachesExistingAndLaterLines)
{
    CustomLabel* label = CustomLabel::create("a", kGameFont, 20, 5);
    // The colour is applied to the current lines and kept for lines made by later texts.
    label->setTextColor(Color3B(255, 127, 0));
    EXPECT_EQ(label->getLines()[0]->getColor(), Color3B(255, 127, 0));
    label->setString("b\nc", true);
    for (Label* line : label->getLines())
        EXPECT_EQ(line->getColor(), Color3B(255, 127, 0));
}

}  // namespace
