// The opening story: the timeline of its talk lines, what a tap does in each
// phase, the shouted line, the caption and bubble never shown together, the
// exit sound heard once the fade has begun, and the opening marked as seen
// only at its very end.
#include "tests/game/scenes/SceneFixture.h"

#include "game/scenes/OpeningScene.h"
#include "game/state/GameTables.h"
#include "game/state/SaveKeys.h"
#include "game/support/DataManager.h"
#include "game/support/ScreenMetrics.h"
#include "game/ui/CustomLabel.h"
#include "tests/support/FrameProbe.h"

#include "engine/SimpleAudioEngine.h"

#include <functional>

USING_NS_CC;

namespace {

class OpeningTest : public SceneTest
{
public:
    using SceneTest::data;

    void SetUp() override
    {
        SceneTest::SetUp();
        data().opFinished = false;
        CocosDenshion::SimpleAudioEngine::getInstance()->setCallObserver(
            [this](const std::string& call) { sounds.push_back(call); });
        Scene* root = OpeningScene::createScene();
        opening = static_cast<OpeningScene*>(root->getChildren().front());
        Director::getInstance()->runWithScene(root);
        frames(1);
    }
    void TearDown() override
    {
        CocosDenshion::SimpleAudioEngine::getInstance()->setCallObserver(nullptr);
        SceneTest::TearDown();
    }

    /** Runs frames until the condition holds; the seconds it took, or -1 past the limit. */
    double runUntil(const std::function<bool()>& condition, double limit = 120)
    {
        const double start = clock;
        while (!condition()) {
            if (clock - start > limit)
                return -1;
            frames(1);
            clock += engine->dt();
        }
        return clock - start;
    }
    /** A tap anywhere, through the engine's touch dispatch. */
    void tapScreen()
    {
        engine->touchBegan(320, 480);
        engine->touchEnded(320, 480);
        frames(1);
        clock += engine->dt();
    }
    bool heroShows(const std::string& file) const { return shows(opening->hero, file); }
    float windowY() const { return opening->godTalkWindow->getPositionY(); }
    float windowHidden() const { return -opening->godTalkWindow->getContentSize().height; }

    OpeningScene* opening = nullptr;
    std::vector<std::string> sounds;
    // Seconds since the opening was entered.
    double clock = 0;
};

// Chained actions may each start a frame late.
constexpr double frameSlack = 0.06;

// Each talk line waits 4 s; the first comes 3 s after the entry (2 s walk in,
// 1 s pause). Every chained action starts on the frame after the one before,
// so each step may come a frame late.
TEST_F(OpeningTest, TalkLinesComeEveryFourSecondsInTheirSpeakersPlace)
{
    double previous = 0;
    for (int line = 0; line < 12; ++line) {
        ASSERT_GE(runUntil([&] { return opening->talkIndex == line + 1; }), 0);
        EXPECT_NEAR(clock - previous, line == 0 ? 3 : 4, frameSlack) << "line " << line;
        previous = clock;
        const bool inCaption = openingTalkSpeakers[line] == 2;
        EXPECT_EQ(opening->captionLabel->isVisible(), inCaption) << "line " << line;
        EXPECT_EQ(opening->bubble->isVisible(), !inCaption) << "line " << line;
        EXPECT_EQ(opening->bubbleLabel->isVisible(), !inCaption) << "line " << line;
        const CustomLabel* shown = inCaption ? opening->captionLabel : opening->bubbleLabel;
        EXPECT_EQ(shown->getText(), openingTalkLines[line]) << "line " << line;
    }
    ASSERT_GE(runUntil([&] { return opening->talkDone; }), 0);
    EXPECT_NEAR(clock - previous, 4, frameSlack);
    EXPECT_TRUE(heroShows("Opening/00_jump_00.png"));
}

// Tapped through, the lines switch between caption and bubble with no frame
// in which both stand on the screen.
TEST_F(OpeningTest, CaptionAndBubbleAreNeverShownTogether)
{
    runUntil([&] { return opening->talkIndex == 1; });
    while (!opening->talkDone) {
        EXPECT_FALSE(opening->captionLabel->isVisible() && opening->bubble->isVisible()) << opening->talkIndex;
        EXPECT_FALSE(opening->captionLabel->isVisible() && opening->bubbleLabel->isVisible()) << opening->talkIndex;
        tapScreen();
    }
    EXPECT_FALSE(opening->captionLabel->isVisible());
    EXPECT_FALSE(opening->bubble->isVisible());
}

TEST_F(OpeningTest, TheShoutedLineIsBigWithItsOwnFaceAndMusicAndTheNextGoesBackTo21)
{
    runUntil([&] { return opening->talkIndex == 5; });
    sounds.clear();
    tapScreen();
    EXPECT_EQ(opening->bubbleLabel->getText(), openingTalkLines[5]);
    EXPECT_EQ(opening->bubbleLabel->getFontSize(), 36);
    ASSERT_FALSE(opening->bubbleLabel->getLines().empty());
    EXPECT_FLOAT_EQ(opening->bubbleLabel->getLines()[0]->getSystemFontSize(), 36);
    EXPECT_TRUE(heroShows("Opening/00_front_03.png"));
    EXPECT_EQ(sounds, std::vector<std::string>{"playBackgroundMusic sounds/SC-7450.mp3 loop"});

    tapScreen();
    EXPECT_EQ(opening->bubbleLabel->getText(), openingTalkLines[6]);
    EXPECT_EQ(opening->bubbleLabel->getFontSize(), 21);
    EXPECT_FLOAT_EQ(opening->bubbleLabel->getLines()[0]->getSystemFontSize(), 21);
}

struct TapCase {
    const char* name;
    // When the tap comes.
    std::function<bool(OpeningTest&)> reached;
    // What the tap did (and did not do), looked at right after it and later.
    std::function<void(OpeningTest&)> check;
};

class OpeningTap : public OpeningTest, public ::testing::WithParamInterface<TapCase>
{};

TEST_P(OpeningTap, SkipsOnlyWhileALineIsShown)
{
    ASSERT_GE(runUntil([&] { return GetParam().reached(*this); }), 0) << "never reached";
    tapScreen();
    GetParam().check(*this);
}

const TapCase tapCases[] = {
    {"before_the_first_line", [](OpeningTest& t) { return t.clock >= 1.5; },
     [](OpeningTest& t) {
         EXPECT_EQ(t.opening->talkIndex, 0);
         t.runUntil([&] { return t.opening->talkIndex == 1; });
         EXPECT_NEAR(t.clock, 3, 2 * frameSlack);
     }},
    {"during_the_talk", [](OpeningTest& t) { return t.clock >= 5; },
     [](OpeningTest& t) {
         // Line 1 at once, and the 4-s wait starts again from the tap.
         EXPECT_EQ(t.opening->talkIndex, 2);
         EXPECT_EQ(t.opening->captionLabel->getText(), openingTalkLines[1]);
         t.runUntil([&] { return t.opening->talkIndex == 3; });
         EXPECT_NEAR(t.clock, 9, frameSlack);
     }},
    {"on_the_last_talk_line", [](OpeningTest& t) { return t.opening->talkIndex == 12; },
     [](OpeningTest& t) {
         EXPECT_TRUE(t.opening->talkDone);
         EXPECT_TRUE(t.heroShows("Opening/00_jump_00.png"));
         EXPECT_NEAR(t.runUntil([&] { return t.heroShows("Opening/00_jump_01.png"); }), 0.8, frameSlack);
     }},
    {"during_the_flight", [](OpeningTest& t) { return t.opening->talkDone && t.heroShows("Opening/00_jump_01.png"); },
     [](OpeningTest& t) {
         EXPECT_EQ(t.opening->narrationIndex, 0);
         // The flight goes on and lands 4.3 s after the jump began.
         EXPECT_NEAR(t.runUntil([&] { return t.heroShows("Game/char/00_front_00.png"); }), 4.3 - 1.0 / 60, frameSlack);
     }},
    {"while_the_window_rises",
     [](OpeningTest& t) { return t.windowY() > t.windowHidden() && t.windowY() < t.windowHidden() / 2; },
     [](OpeningTest& t) {
         EXPECT_EQ(t.opening->narrationIndex, 0);
         t.runUntil([&] { return t.opening->narrationIndex == 1; });
         EXPECT_FLOAT_EQ(t.windowY(), 0);
     }},
    {"during_the_narration", [](OpeningTest& t) { return t.opening->narrationIndex == 1; },
     [](OpeningTest& t) {
         EXPECT_EQ(t.opening->narrationIndex, 2);
         EXPECT_EQ(t.opening->narrationLabel->getText(), openingNarrationLines[1]);
     }},
    {"on_the_last_narration_line", [](OpeningTest& t) { return t.opening->narrationIndex == 5; },
     [](OpeningTest& t) {
         // The window leaves at once and the walk follows a second later.
         EXPECT_TRUE(t.opening->narrationDone);
         EXPECT_FALSE(t.opening->narrationLabel->isVisible());
         const float landedY = t.opening->hero->getPositionY();
         EXPECT_NEAR(t.runUntil([&] { return t.opening->hero->getPositionY() < landedY; }), 1, frameSlack);
         EXPECT_FLOAT_EQ(t.windowY(), t.windowHidden());
     }},
    {"during_the_walk",
     [](OpeningTest& t) { return t.opening->narrationDone && t.opening->hero->getPositionX() < screenCenter.x - 60; },
     [](OpeningTest& t) {
         EXPECT_EQ(t.opening->narrationIndex, 5);
         EXPECT_GE(t.runUntil([&] { return t.data().opFinished; }), 0);
     }},
};

INSTANTIATE_TEST_SUITE_P(Phases, OpeningTap, ::testing::ValuesIn(tapCases),
                         [](const auto& info) { return std::string(info.param.name); });

/** Taps through every line and runs to the end of the opening. */
void playThrough(OpeningTest& t)
{
    t.runUntil([&] { return t.opening->talkIndex == 1; });
    while (!t.opening->talkDone)
        t.tapScreen();
    t.runUntil([&] { return t.opening->narrationIndex == 1; });
    while (!t.opening->narrationDone)
        t.tapScreen();
}

TEST_F(OpeningTest, IsMarkedSeenOnlyAtTheVeryEndThenThePlaySceneFollows)
{
    playThrough(*this);
    const double walk = runUntil([&] {
        if (data().opFinished)
            return true;
        EXPECT_FALSE(DataManager::loadData(OP_FINISHED_KEY, false));
        return false;
    });
    EXPECT_GT(walk, 1);
    EXPECT_TRUE(DataManager::loadData(OP_FINISHED_KEY, false));
    // The hero stands at the first tower's door when it ends.
    EXPECT_FLOAT_EQ(opening->hero->getPositionX(), screenCenter.x - 185);
    EXPECT_FLOAT_EQ(opening->hero->getPositionY(), 240);
    frames(40);
    EXPECT_EQ(Director::getInstance()->getRunningScene()->getName(), "GameScene");
}

// The scene change waits for the frame's end, so the fade has begun (and the
// sounds been stopped) when the leaving scene plays its effect; heard at once,
// the effect would have been cut by the stop.
TEST_F(OpeningTest, ExitEffectIsHeardAfterTheSoundsStopAndTheFadeStarts)
{
    playThrough(*this);
    runUntil([&] { return data().opFinished; });
    ASSERT_GE(sounds.size(), 3u);
    const std::vector<std::string> last(sounds.end() - 3, sounds.end());
    EXPECT_EQ(last,
              (std::vector<std::string>{"stopAllEffects", "stopBackgroundMusic", "playEffect sounds/S282-18.mp3"}));
    EXPECT_NE(Director::getInstance()->getRunningScene()->getName(), "OpeningScene") << "the fade has begun";
}

}  // namespace

namespace {

/** The opening on a device profile, to look at its layout. */
class OpeningLayout : public OpeningTest, public ::testing::WithParamInterface<const char*>
{
protected:
    std::string profile() const override { return GetParam(); }

    static Rect blockOf(const CustomLabel* label)
    {
        const Vec2 at = label->getPosition();
        const float w = label->getBlockWidth(), h = label->getBlockHeight();
        return Rect(at.x - w / 2, at.y - h / 2, w, h);
    }
    static bool inside(const Rect& inner, const Rect& outer)
    {
        return inner.getMinX() >= outer.getMinX() && inner.getMaxX() <= outer.getMaxX() &&
               inner.getMinY() >= outer.getMinY() && inner.getMaxY() <= outer.getMaxY();
    }
};

TEST_P(OpeningLayout, BackgroundsCoverTheScreen)
{
    const Rect screen(0, 0, screenTopRight.x, screenTopRight.y);
    EXPECT_TRUE(inside(screen, opening->firstBackground->getBoundingBox()));
    Node* mapBackground = opening->towerMap->getChildren().front();
    EXPECT_TRUE(inside(screen, mapBackground->getBoundingBox()));
    // The sky the hero flies through sweeps past the whole screen.
    const Rect sweep = opening->secondBackground->getBoundingBox();
    EXPECT_LE(sweep.getMinX(), 0);
    EXPECT_GE(sweep.getMaxX(), screenTopRight.x);
    EXPECT_GE(sweep.size.height, screenTopRight.y);
}

// The world's picture meets the screen's bottom edge on a tall phone: no ink
// outline of its hills or road may run along that edge.
TEST_P(OpeningLayout, NoOutlineRunsAlongTheBottomEdge)
{
    opening->firstBackground->setOpacity(255);
    int width = 0, height = 0;
    const std::vector<uint8_t> rgba = zgtest::drawNow(width, height);
    int inked = 0;
    for (int x = 0; x < width; ++x) {
        const uint8_t* p = &rgba[(static_cast<size_t>(height - 1) * width + x) * 4];
        // The outlines' ink is far darker than the grass and the road.
        if (p[0] + p[1] + p[2] < 220)
            ++inked;
    }
    // The road's two sides cross the edge, a few pixels each.
    EXPECT_LT(inked, width / 20) << "dark pixels in the bottom row of " << width;
}

// Every line the hero says fits in the body of his bubble (above its tail),
// the shouted one at its size too; every narration line fits in the window.
TEST_P(OpeningLayout, TextStaysInsideItsBubbleAndWindow)
{
    const Rect box = opening->bubble->getBoundingBox();
    const float tail = 18;
    const Rect body(box.getMinX() + 8, box.getMinY() + tail + 4, box.size.width - 16, box.size.height - tail - 8);
    for (int line = 0; line < 12; ++line) {
        if (openingTalkSpeakers[line] != 0)
            continue;
        opening->bubbleLabel->setFontSize(line == 5 ? 36 : 21);
        opening->bubbleLabel->setString(openingTalkLines[line], true);
        EXPECT_TRUE(inside(blockOf(opening->bubbleLabel), body)) << "talk line " << line;
    }
    opening->godTalkWindow->setPositionY(0);
    const Rect window = opening->godTalkWindow->getBoundingBox();
    for (int line = 0; line < 5; ++line) {
        opening->narrationLabel->setString(openingNarrationLines[line], true);
        EXPECT_TRUE(inside(blockOf(opening->narrationLabel), window)) << "narration line " << line;
    }
    // Caption lines stay on the screen.
    for (int line = 0; line < 12; ++line) {
        if (openingTalkSpeakers[line] != 2)
            continue;
        opening->captionLabel->setString(openingTalkLines[line], true);
        const float w = opening->captionLabel->getBlockWidth();
        const Vec2 top = opening->captionLabel->getPosition();
        EXPECT_TRUE(inside(Rect(top.x - w / 2, top.y - opening->captionLabel->getBlockHeight(), w,
                                opening->captionLabel->getBlockHeight()),
                           Rect(0, 0, screenTopRight.x, screenTopRight.y)))
            << "caption line " << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Profiles, OpeningLayout, ::testing::Values("phone", "tall", "tablet"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
