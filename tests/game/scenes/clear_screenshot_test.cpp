// The clear screen's screenshot button: the play scene layer drawn into a
// picture that is written in the next frame's drawing, then handed with the
// share text and link to the sharing service for a Twitter post.
#include "tests/game/scenes/SceneFixture.h"

#include "game/scenes/ClearNode.h"
#include "game/scenes/GameScene.h"
#include "game/state/GameTables.h"
#include "game/support/ScreenMetrics.h"
#include "game/world/Tower.h"
#include "platform/desktop/PlatformConfig.h"
#include "tests/support/RecordingBridge.h"

#include <SDL_image.h>

#include <filesystem>
#include <fstream>

USING_NS_CC;

namespace {

std::string shareText(int tower)
{
    return "通关" + towerNames[tower] + "，成功改名了！\n刚才在" + heroNames[tower + 1] + "战斗的\nZephyrgap";
}

class ClearScreenshot : public SceneTest
{
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        PlatformConfig::getInstance().clear();
        skipTutorial();
    }

    void TearDown() override
    {
        PlatformConfig::getInstance().clear();
        SceneTest::TearDown();
    }

    // The clear screen over the play scene of the current tower, as the play scene adds it.
    ClearNode* clearScreen()
    {
        enter();
        ClearNode* node = ClearNode::create(scene->tower, scene->towerScrollView, 500);
        scene->addChild(node, zOrderUI + 1000);
        return node;
    }

    // One frame with its drawing, where the deferred saves run.
    void drawnFrame() { engine->step(); }

    static std::string written(const std::string& name) { return FileUtils::getInstance()->getWritablePath() + name; }

    std::vector<std::string> shares() const { return recorder.bridge.callsNamed({"setShareInfo", "shareTwitter"}); }

    zgtest::ScopedRecordingBridge recorder;
};

// ---- the picture ----

struct Pixel {
    int r, g, b;
    bool operator==(const Pixel& o) const { return r == o.r && g == o.g && b == o.b; }
};

std::ostream& operator<<(std::ostream& out, const Pixel& p)
{
    return out << "(" << p.r << ", " << p.g << ", " << p.b << ")";
}

// The pixel under a design point of a picture as wide and high as the screen.
Pixel pixelOf(SDL_Surface* picture, float x, float y)
{
    const int row = picture->h - 1 - static_cast<int>(y);
    const auto* p = static_cast<const uint8_t*>(picture->pixels) + row * picture->pitch +
                    static_cast<int>(x) * picture->format->BytesPerPixel;
    Uint8 r, g, b;
    SDL_GetRGB(p[0] | p[1] << 8 | p[2] << 16, picture->format, &r, &g, &b);
    return Pixel{r, g, b};
}

TEST_F(ClearScreenshot, PictureIsUprightOpaqueBlackWhereEmptyAndClippedByScrollViews)
{
    clearScreen();
    // A layer of our own as the clear screen's parent: a red quad in the
    // bottom-left corner, and a scroll view whose green content is larger than its window.
    Layer* layer = Layer::create();
    layer->addChild(LayerColor::create(Color4B(255, 0, 0, 255), 40, 40));
    LayerColor* green = LayerColor::create(Color4B(0, 255, 0, 255), 400, 400);
    auto* view = extension::ScrollView::create(Size(100, 100), green);
    view->setPosition(Vec2(300, 300));
    view->setContentOffset(Vec2(-150, -150));
    layer->addChild(view);
    ClearNode* node = ClearNode::create(scene->tower, view, 500);
    layer->addChild(node);

    node->captureScreen("shot.png");
    drawnFrame();

    SDL_Surface* picture = IMG_Load(written("shot.png").c_str());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->w, static_cast<int>(screenTopRight.x));
    EXPECT_EQ(picture->h, static_cast<int>(screenTopRight.y));
    EXPECT_FALSE(picture->format->Amask) << "no alpha";
    const Pixel red{255, 0, 0}, green_{0, 255, 0}, black{0, 0, 0};
    EXPECT_EQ(pixelOf(picture, 5, 5), red) << "bottom-left stays bottom-left: a missing or double flip moves it";
    EXPECT_EQ(pixelOf(picture, 5, screenTopRight.y - 5), black);
    EXPECT_EQ(pixelOf(picture, 350, 350), green_) << "inside the scroll view's window";
    EXPECT_EQ(pixelOf(picture, 250, 350), black) << "content outside the window is clipped";
    EXPECT_EQ(pixelOf(picture, 450, 450), black);
    EXPECT_EQ(pixelOf(picture, 600, 800), black) << "nothing drawn there";
    SDL_FreeSurface(picture);
}

// ---- the button and the share ----

TEST_F(ClearScreenshot, NothingIsWrittenOrSharedBeforeTheNextFrame)
{
    PlatformConfig::getInstance().set("server", "maker.example");
    data().currTower = 2;
    data().topTower = 3;
    ClearNode* node = clearScreen();
    node->onScreenshotButton(nullptr);
    EXPECT_EQ(node->screenshotCount, 1);
    EXPECT_FALSE(std::filesystem::exists(written("captureScene1.png")));
    EXPECT_TRUE(shares().empty());

    drawnFrame();
    EXPECT_TRUE(std::filesystem::exists(written("captureScene1.png")));
    const std::string expected = "setShareInfo(\"Zephyrgap\", \"" + shareText(2) +
                                 "\", \"maker.example/r/zephyrgap/i/\", \"" + written("captureScene1.png") + "\")";
    EXPECT_EQ(shares(), (std::vector<std::string>{expected, "shareTwitter()"}));
    drawnFrame();
    EXPECT_EQ(shares().size(), 2u) << "once";
}

TEST_F(ClearScreenshot, TwoPressesInOneFrameWriteTwoFilesAndBothShareTheLater)
{
    ClearNode* node = clearScreen();
    node->onScreenshotButton(nullptr);
    node->onScreenshotButton(nullptr);
    drawnFrame();
    EXPECT_TRUE(std::filesystem::exists(written("captureScene1.png")));
    EXPECT_TRUE(std::filesystem::exists(written("captureScene2.png")));
    const auto calls = recorder.bridge.callsNamed({"setShareInfo"});
    ASSERT_EQ(calls.size(), 2u);
    for (const std::string& call : calls)
        EXPECT_NE(call.find(written("captureScene2.png")), std::string::npos) << call;
}

// Pressed as the window closes: the run ends before the frame that would
// write the picture, and the clear screen, which points at the game state,
// goes with the scene rather than outliving the state.
TEST_F(ClearScreenshot, APressWhoseFrameNeverComesLetsTheClearScreenGo)
{
    ClearNode* node = clearScreen();
    const WeakRef<Animation> partOfTheScreen(node->walkAnimation);
    node->onScreenshotButton(nullptr);
    Director::getInstance()->reset();
    EXPECT_EQ(partOfTheScreen.get(), nullptr) << "the clear screen outlived its scene";
    EXPECT_TRUE(shares().empty());
    EXPECT_FALSE(std::filesystem::exists(written("captureScene1.png")));
}

TEST_F(ClearScreenshot, ShareAfterNextNamesTheTowerCleared)
{
    data().currTower = 1;
    data().topTower = 3;
    ClearNode* node = clearScreen();
    node->onScreenshotButton(nullptr);
    node->onNextButton(nullptr);
    ASSERT_EQ(data().currTower, -1);
    drawnFrame();
    const auto calls = recorder.bridge.callsNamed({"setShareInfo"});
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NE(calls.front().find(shareText(1)), std::string::npos) << calls.front();
}

TEST_F(ClearScreenshot, WithoutAServerTheLinkIsEmpty)
{
    clearScreen()->onScreenshotButton(nullptr);
    drawnFrame();
    const auto calls = recorder.bridge.callsNamed({"setShareInfo"});
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls.front(),
              "setShareInfo(\"Zephyrgap\", \"" + shareText(0) + "\", \"\", \"" + written("captureScene1.png") + "\")");
}

struct ExtensionCase {
    const char* name;
    const char* file;
    bool written;
    const char* magic;
};

class ClearScreenshotNames : public ClearScreenshot, public ::testing::WithParamInterface<ExtensionCase>
{};

TEST_P(ClearScreenshotNames, OnlyExactPngAndJpgNamesAreCaptured)
{
    const ExtensionCase& c = GetParam();
    clearScreen()->captureScreen(c.file);
    drawnFrame();
    EXPECT_EQ(std::filesystem::exists(written(c.file)), c.written);
    EXPECT_EQ(recorder.bridge.callsNamed({"shareTwitter"}).size(), c.written ? 1u : 0u);
    if (c.written) {
        std::ifstream in(written(c.file), std::ios::binary);
        std::string head(4, '\0');
        in.read(&head[0], 4);
        EXPECT_EQ(head, std::string(c.magic, 4));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ClearScreenshotNames,
                         ::testing::Values(ExtensionCase{"Png", "shot.png", true, "\x89PNG"},
                                           ExtensionCase{"Jpg", "shot.jpg", true, "\xff\xd8\xff\xe0"},
                                           ExtensionCase{"UpperCasePng", "shot.PNG", false, ""},
                                           ExtensionCase{"Jpeg", "shot.jpeg", false, ""},
                                           ExtensionCase{"NoDot", "shot", false, ""}),
                         [](const ::testing::TestParamInfo<ExtensionCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
