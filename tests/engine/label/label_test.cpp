// The TrueType label node: sizes straight after a change, letters by
// character, letter colours, alignment, and the digit-strip label.
#include <SDL_image.h>

#include <string>
#include <vector>

#include "engine/cocos2d.h"
#include "game/support/GameFont.h"
#include "tests/support/HeadlessEngine.h"

namespace {

USING_NS_CC;

// Each test starts from a fresh running scene made in SetUp. A label from make() is drawn only
// after the test adds it to that scene, so pixel checks see only the labels a test places on
// purpose.
class LabelTest : public zgtest::EngineTest
{
protected:
    void SetUp() override
    {
        scene = Scene::create();
        engine.runScene(scene);
    }

    Label* make(const std::string& text, float size = 20)
    {
        // EXPECT rather than ASSERT, because a gtest ASSERT cannot sit in a function that returns
        // a value. A failed creation is recorded and null is handed back.
        Label* label = Label::createWithTTF(text, kGameFont, size);
        EXPECT_NE(label, nullptr);
        return label;
    }

    // Counts the pixels of the last frame inside a world rectangle that satisfy a test.
    template <class Test>
    int countPixels(const Rect& area, Test test)
    {
        int n = 0;
        // Samples are taken at pixel centres. For an area from x 10 to 13, the samples fall at
        // 10.5, 11.5 and 12.5, so three pixels are counted per row.
        for (float y = area.getMinY() + 0.5f; y < area.getMaxY(); y += 1.0f)
            for (float x = area.getMinX() + 0.5f; x < area.getMaxX(); x += 1.0f)
                n += test(engine.pixelAt(x, y)) ? 1 : 0;
        return n;
    }

    Rect worldBox(Node* node)
    {
        // Maps the node's local content rectangle through its node-to-world transform. This gives
        // the screen box that the letter's pixels are counted in.
        return RectApplyAffineTransform(Rect(0, 0, node->getContentSize().width, node->getContentSize().height),
                                        node->getNodeToWorldTransform());
    }

    Scene* scene = nullptr;
};

TEST_F(LabelTest, ContentSizeIsRightAtOnceAfterCreateAndSetString)
{
    Label* probe = make("x");
    // The line height comes from a one-letter label and must exceed the 20-point size. Every
    // expected height below is a whole number of these lines.
    const float line = probe->getLineHeight();
    ASSERT_GT(line, 20.0f);
    // The widths come from real labels, so the cases need no hard-coded font metrics. "wide" is
    // just two copies of "narrow".
    const float wide = make("攻击力攻击力")->getContentSize().width;
    const float narrow = make("攻击力")->getContentSize().width;
    ASSERT_GT(wide, narrow);

    struct Case {
        const char* text;
        float width;
        float lines;
    };
    // Width is that of the widest line, and height is the line count times the line height. A
    // blank middle line still counts as a line, and the empty string is one line of zero width.
    const Case cases[] = {
        {"攻击力", narrow, 1},
        {"攻击力攻击力\n攻击力", wide, 2},
        {"攻击力\n攻击力攻击力", wide, 2},
        {"攻击力\n\n攻击力", narrow, 3},
        {"", 0, 1},
    };
    Label* label = make("");
    for (const Case& c : cases) {
        // Each text is checked twice: once on a fresh label, and once by setString on a single
        // reused label. The size must be right straight after setString, with no frame step in
        // between.
        EXPECT_EQ(make(c.text)->getContentSize(), Size(c.width, c.lines * line)) << c.text;
        label->setString(c.text);
        EXPECT_EQ(label->getContentSize(), Size(c.width, c.lines * line)) << "after setString: " << c.text;
    }
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0.5f, 0.5f));
}

TEST_F(LabelTest, GetLetterCountsCharactersAndAnswersNullForBlanksAndPastTheEnd)
{
    // Characters: 攻, space, A, line break, space, b.
    Label* label = make("攻 A\n b");
    struct Case {
        int index;
        bool letter;
    };
    // Indexes count characters, not bytes: 攻 is three UTF-8 bytes but only index 0. The space and
    // the line break give null, and so do -1 and 100, which lie outside the six characters.
    const Case cases[] = {{0, true}, {1, false}, {2, true},   {3, false},  {4, false},
                          {5, true}, {6, false}, {-1, false}, {100, false}};
    for (const Case& c : cases)
        EXPECT_EQ(label->getLetter(c.index) != nullptr, c.letter) << c.index;
    EXPECT_EQ(label->getStringLength(), 6);
    EXPECT_EQ(label->getLetter(0), label->getLetter(0)) << "one sprite per letter";
}

TEST_F(LabelTest, LettersOfMultiByteTextSitInReadingOrder)
{
    // "攻击力Lv.3" has seven characters, indexes 0 to 6, and all of them are drawn. Each letter must
    // sit right of the one before it, and inside the label's height.
    Label* label = make("攻击力Lv.3", 25);
    float previous = -1.0f;
    for (int i : {0, 1, 2, 3, 4, 5, 6}) {
        Sprite* letter = label->getLetter(i);
        ASSERT_NE(letter, nullptr) << i;
        EXPECT_GT(letter->getPositionX(), previous) << i;
        previous = letter->getPositionX();
        EXPECT_GT(letter->getPositionY(), 0.0f);
        EXPECT_LT(letter->getPositionY(), label->getContentSize().height);
    }
    // Index 5 is the full stop in "Lv.3".
    EXPECT_GT(label->getLetter(0)->getContentSize().width, label->getLetter(5)->getContentSize().width)
        << "a CJK letter is wider than a full stop";
}

TEST_F(LabelTest, LettersHandedOutGoWithTheirLabel)
{
    Label* label = make("HHH");
    // The label is retained so that it outlives the autorelease pool. Releasing it after the step
    // must free it, and with it the label's holds on the letter.
    label->retain();
    Sprite* letter = label->getLetter(1);
    ASSERT_NE(letter, nullptr);
    letter->retain();
    engine.step();  // the autorelease pool lets go of its share
    label->release();
    // Only the test's own hold is left: the label gave up both of its own.
    EXPECT_EQ(letter->getReferenceCount(), 1u);
    letter->release();
}

TEST_F(LabelTest, LetterColourShowsAsGivenAndSurvivesTheLabelsColour)
{
    Label* label = make("HH", 60);
    label->setPosition(Vec2(320, 480));
    label->setColor(Color3B(255, 0, 0));
    scene->addChild(label);
    Sprite* second = label->getLetter(1);
    ASSERT_NE(second, nullptr);
    // The order matters: the label turns red, the second letter turns green, then the label turns
    // blue and gets the same text again. The green must survive both the later label colour and
    // the setString.
    second->setColor(Color3B(0, 255, 0));
    label->setColor(Color3B(0, 0, 255));
    label->setString("HH");  // the same text keeps the letters
    engine.step();

    const Rect first = worldBox(label->getLetter(0));
    const Rect other = worldBox(second);
    auto isBlue = [](const Color4B& c) { return c.b == 255 && c.r == 0 && c.g == 0; };
    auto isGreen = [](const Color4B& c) { return c.g == 255 && c.r == 0 && c.b == 0; };
    auto hasGreen = [](const Color4B& c) { return c.g > 0; };
    auto hasBlue = [](const Color4B& c) { return c.b > 0; };
    // The first letter must show the label's last colour, pure blue, with no trace of the green
    // given to its neighbour.
    EXPECT_GT(countPixels(first, isBlue), 20) << "the first letter follows the label";
    EXPECT_EQ(countPixels(first, hasGreen), 0);
    // Pure green, with no blue at all, means the label's colour is not combined into the letter
    // that has its own colour.
    EXPECT_GT(countPixels(other, isGreen), 20) << "the coloured letter shows its colour exactly";
    EXPECT_EQ(countPixels(other, hasBlue), 0) << "and is not drawn twice";
}

TEST_F(LabelTest, NewTextDropsTheLetterColours)
{
    Label* label = make("ab");
    label->getLetter(0)->setColor(Color3B(0, 255, 0));
    // Different text builds new letters, so index 0 shows plain white again instead of the green
    // set before.
    label->setString("cd");
    EXPECT_EQ(label->getLetter(0)->getDisplayedColor(), Color3B(255, 255, 255));
}

TEST_F(LabelTest, SystemFontSizeLeavesATrueTypeLabelAlone)
{
    Label* label = make("攻击力", 20);
    const Size before = label->getContentSize();
    // A system font size is ignored by a TrueType label. The size stays at 20, so one added "x"
    // widens the label by less than half.
    label->setSystemFontSize(36);
    EXPECT_EQ(label->getContentSize(), before);
    label->setString("攻击力x");
    EXPECT_EQ(label->getTTFFontSize(), 20.0f);
    EXPECT_GT(label->getContentSize().width, before.width);
    EXPECT_LT(label->getContentSize().width, before.width * 1.5f);
}

TEST_F(LabelTest, CentredLinesShareTheirMiddle)
{
    Label* label = Label::createWithTTF("HHHH\nHH", kGameFont, 20, Size::ZERO, TextHAlignment::CENTER);
    Label* left = Label::createWithTTF("HHHH\nHH", kGameFont, 20);
    const float middle = label->getContentSize().width / 2;
    // Letters 0 to 3 make the top line, index 4 is the line break, and 5 and 6 make the bottom
    // line. Averaging the first and last letter x of each line gives that line's middle.
    const float topMiddle = (label->getLetter(0)->getPositionX() + label->getLetter(3)->getPositionX()) / 2;
    const float bottomMiddle = (label->getLetter(5)->getPositionX() + label->getLetter(6)->getPositionX()) / 2;
    EXPECT_NEAR(topMiddle, bottomMiddle, 1.0f);
    EXPECT_NEAR(bottomMiddle, middle, 2.0f);
    EXPECT_LT(left->getLetter(5)->getPositionX(), label->getLetter(5)->getPositionX());
    // Y grows upward, so the top line's letters have the larger y.
    EXPECT_GT(label->getLetter(0)->getPositionY(), label->getLetter(5)->getPositionY());
}

TEST_F(LabelTest, MissingFontGivesAnEmptyLabelNotACrash)
{
    // A font that cannot be found still yields a label, with no letters. Adding it to the scene
    // and drawing a frame must not crash.
    Label* label = Label::createWithTTF("abc", "fonts/none.ttf", 20);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getLetter(0), nullptr);
    scene->addChild(label);
    engine.step();
}

// A strip of 4 x 4 cells of 16 x 20 points, each cell one colour of its own.
Color4B cellColour(int cell)
{
    // Red rises by 16 and green falls by 16 per cell, so the cells 0 to 15 all differ. Cell 0 is
    // (0, 255, 100) and cell 15 is (240, 15, 100).
    return Color4B(static_cast<GLubyte>(cell * 16), static_cast<GLubyte>(255 - cell * 16), 100, 255);
}

void writeStrip(const std::string& path)
{
    // The picture is 64 x 80: four columns of 16 and four rows of 20. Cell n sits at column n % 4
    // and row n / 4, so cell 13 starts at x 16, y 60.
    SDL_Surface* strip = SDL_CreateRGBSurfaceWithFormat(0, 64, 80, 32, SDL_PIXELFORMAT_RGBA32);
    for (int cell = 0; cell < 16; ++cell) {
        const Color4B c = cellColour(cell);
        SDL_Rect r{(cell % 4) * 16, (cell / 4) * 20, 16, 20};
        SDL_FillRect(strip, &r, SDL_MapRGBA(strip->format, c.r, c.g, c.b, c.a));
    }
    IMG_SavePNG(strip, path.c_str());
    SDL_FreeSurface(strip);
}

TEST_F(LabelTest, AtlasCharactersShowTheirCellsRowByRow)
{
    zgtest::TempResources resources;
    writeStrip(resources.root() + "/hd/strip.png");
    // The map starts at ',', so a character shows cell (character code - ','). For '9' that is 57
    // - 44 = 13.
    LabelAtlas* digits = LabelAtlas::create("0000", "strip.png", 16, 20, ',');
    ASSERT_NE(digits, nullptr);
    // The anchor is the bottom-left corner, so position (100, 100) is where the first character's
    // cell begins.
    EXPECT_EQ(digits->getAnchorPoint(), Vec2(0, 0));
    digits->setPosition(Vec2(100, 100));
    // Nearest filtering keeps each sampled pixel exactly its cell's colour, with no blend from the
    // cell beside it.
    digits->getTexture()->setAliasTexParameters();
    scene->addChild(digits);
    // ',' is cell 0, '0' cell 4 (second row), '9' cell 13 (fourth row), '/' cell 3.
    digits->setString(",09/");
    EXPECT_EQ(digits->getContentSize(), Size(64, 20)) << "updated at once";
    engine.step();
    const int cells[] = {0, 4, 13, 3};
    for (int i = 0; i < 4; ++i) {
        // x = 100 + 16i + 8 is the middle of the i-th character, and y 110 is the middle of the
        // 20-point row.
        const Color4B shown = engine.pixelAt(100 + 16 * i + 8, 110);
        EXPECT_EQ(shown, cellColour(cells[i])) << "character " << i;
    }
}

TEST_F(LabelTest, AtlasWidthIsLengthTimesCellWidth)
{
    zgtest::TempResources resources;
    writeStrip(resources.root() + "/hd/strip.png");
    LabelAtlas* digits = LabelAtlas::create("000", "strip.png", 16, 20, ',');
    struct Case {
        const char* text;
        float width;
    };
    // Every character takes 16 points, whether or not it has a cell in the strip. "00:00" is five
    // characters, so 80, and 'A' (65 - 44 = 21, past cell 15) still takes 16.
    const Case cases[] = {{"", 0}, {"7", 16}, {"1234", 64}, {"00:00", 80}, {"A", 16}};
    for (const Case& c : cases) {
        digits->setString(c.text);
        EXPECT_EQ(digits->getContentSize(), Size(c.width, 20)) << c.text;
        EXPECT_EQ(digits->getString(), c.text);
    }
    scene->addChild(digits);
    digits->setString(",A,");  // 'A' lies past the strip: its place stays empty
    engine.step();
    // The label was never moved and is anchored at its corner, so character 0 covers x 0 to 16.
    // The 'A' slot at x 16 to 32 shows the black background.
    EXPECT_EQ(engine.pixelAt(8, 10), cellColour(0));
    EXPECT_EQ(engine.pixelAt(24, 10), Color4B(0, 0, 0, 255));
}

}  // namespace
