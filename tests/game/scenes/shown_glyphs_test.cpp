// Every text the screens show is among the characters the font draws ahead:
// walking the screens a player meets (the opening, the tutorial's lines, the
// play scene with each panel, a chest's message, the offer, every tower's clear
// story with its result and its post, the map, the rating question and the
// dialog ad in English and Japanese) draws no glyph in the frame that shows it.
// A caption written in code and not kept with the game's texts fails here.
// Fonts and their glyphs live for the whole process, so a case is only as
// strict as the cases run before it in the same process; ctest runs each case
// in a process of its own.
#include "tests/game/scenes/SceneFixture.h"

#include "engine/label/TrueTypeFont.h"
#include "game/scenes/ClearNode.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/MovieAdsDialog.h"
#include "game/scenes/OpeningScene.h"
#include "game/scenes/SelectScene.h"
#include "game/state/Effects.h"
#include "game/state/GameCharacters.h"
#include "game/state/GameTables.h"
#include "game/support/LocalizedString.h"
#include "game/support/ScreenMetrics.h"
#include "game/world/Floor.h"
#include "game/world/Tower.h"
#include "game/world/Treasure.h"
#include "platform/bridge/CommonFunction.h"
#include "platform/desktop/OverlayLayer.h"
#include "platform/desktop/PlatformConfig.h"
#include "platform/desktop/RatingQuestion.h"
#include "platform/share/ComposeSheet.h"
#include "platform/share/GameShare.h"
#include "tests/support/RowName.h"

#include <map>

USING_NS_CC;

namespace {

class ShownGlyphs : public SceneTest
{
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        PlatformConfig::getInstance().clear();
        // As the game's launch does.
        text::TrueTypeFont::prepareAhead(gameCharacters());
        drawnBefore = text::TrueTypeFont::unpreparedGlyphsDrawn();
    }
    void TearDown() override
    {
        PlatformConfig::getInstance().clear();
        SceneTest::TearDown();
    }

    /** Glyphs drawn in a frame since the test began: characters nobody drew ahead. */
    long drawnInTheFrame() const { return text::TrueTypeFont::unpreparedGlyphsDrawn() - drawnBefore; }

    /** A player some way up the tower, with every companion, magic, summon and item bought. */
    void seasonedPlayer()
    {
        skipTutorial();
        data().heroLv = 120;
        for (int& level : data().soldierLv)
            level = 7;
        for (int& level : data().magicLv)
            level = 3;
        data().magicLv[Magic::TowerReset] = 0;
        for (int& level : data().summonLv)
            level = 2;
        for (int& level : data().itemLv)
            level = 4;
        data().currTopFloor = 12;
        data().currCoin = HugeNumber(std::string("98765432109876543210"));
        data().recalculate();
    }

    /** A tap anywhere on the screen, through the engine's touch dispatch. */
    void tapScreen()
    {
        engine->touchBegan(screenCenter.x, 480);
        engine->touchEnded(screenCenter.x, 480);
        frames(1);
    }

    long drawnBefore = 0;
};

TEST_F(ShownGlyphs, OpeningStoryToItsEnd)
{
    data().opFinished = false;
    Scene* root = OpeningScene::createScene();
    Director::getInstance()->runWithScene(root);
    for (int second = 0; second < 180 && !data().opFinished; ++second) {
        tapScreen();
        seconds(1);
    }
    ASSERT_TRUE(data().opFinished) << "the opening ran to its end";
    EXPECT_EQ(drawnInTheFrame(), 0);
}

struct TutorialCase {
    const char* name;
    int savedStep;  // the step the play scene starts after
};

void PrintTo(const TutorialCase& row, std::ostream* out)
{
    *out << row.name;
}

class TutorialGlyphs : public ShownGlyphs, public ::testing::WithParamInterface<TutorialCase>
{};

TEST_P(TutorialGlyphs, LineOfTheStep)
{
    data().tuIndex = GetParam().savedStep;
    enter();
    seconds(0.75);
    ASSERT_TRUE(scene->tutorialCaption->isVisible());
    EXPECT_EQ(drawnInTheFrame(), 0) << scene->tutorialCaption->getString();
}

// A new game starts at the first floor's tap; a restart resumes at the level-up lesson.
INSTANTIATE_TEST_SUITE_P(Steps, TutorialGlyphs,
                         ::testing::Values(TutorialCase{"TapTheFirstFloor", -1}, TutorialCase{"BuyAHeroLevel", 3}),
                         zgtest::RowName());

TEST_F(ShownGlyphs, PlaySceneWithEachPanelAndTheOffer)
{
    seasonedPlayer();
    enter();
    const std::pair<const char*, void (GameScene::*)(Ref*)> panels[] = {
        {"party", &GameScene::onPartyButton},
        {"magic and summons", &GameScene::onMagicButton},
        {"status", &GameScene::onStatusButton},
        {"item list", &GameScene::onMenuButton},
    };
    for (const auto& panel : panels) {
        (scene->*panel.second)(nullptr);
        seconds(1);
        EXPECT_EQ(drawnInTheFrame(), 0) << panel.first;
        (scene->*panel.second)(nullptr);
        seconds(1);
    }
    scene->movieAdsDialog->open();
    frames(2);
    EXPECT_EQ(drawnInTheFrame(), 0) << "the offer";
}

TEST_F(ShownGlyphs, OfflineCoinsDialog)
{
    skipTutorial();
    data().offlineCoin = HugeNumber(std::string("123456789012345"));
    enter();
    seconds(1);
    ASSERT_TRUE(scene->gainDialog->isVisible());
    EXPECT_EQ(drawnInTheFrame(), 0);
}

TEST_F(ShownGlyphs, MessageOfAnOpenedChest)
{
    skipTutorial();
    data().heroLv = 120;
    data().currTopFloor = 3;
    data().treasureFloor = 1;
    data().recalculate();
    enter();
    Floor* room = scene->tower->floors[0];
    ASSERT_TRUE(room->hasTreasure);
    for (int second = 0; second < 30 && !room->treasure->opened; ++second) {
        tap(floorPoint(1));
        seconds(1);
    }
    ASSERT_TRUE(room->treasure->opened) << "a hero walked into the box";
    seconds(1);
    EXPECT_EQ(drawnInTheFrame(), 0);
}

TEST_F(ShownGlyphs, MapOfTheTowers)
{
    data().topTower = 3;
    data().lastTower = 2;
    data().currTower = -1;
    Director::getInstance()->runWithScene(SelectScene::createScene());
    seconds(1);
    EXPECT_EQ(drawnInTheFrame(), 0);
}

class ClearGlyphs : public ShownGlyphs, public ::testing::WithParamInterface<int>
{};

TEST_P(ClearGlyphs, StoryResultAndPost)
{
    const int tower = GetParam();
    skipTutorial();
    data().currTower = tower;
    data().topTower = tower;
    data().currTopFloor = towerFloors[tower];
    PlatformConfig::getInstance().set("twitter-sheet", "on");
    GameShare::create();
    enter();
    data().towerCleared = true;
    frames(1);
    ASSERT_TRUE(scene->clearStarted);
    seconds(7.3);
    ClearNode* clear = scene->clearNode;
    ASSERT_TRUE(clear->busy) << "the first line is up";
    while (clear->lineIndex < clear->lineCount) {
        clear->onTap(nullptr);
        frames(1);
    }
    clear->onTap(nullptr);
    seconds(8.5);
    ASSERT_TRUE(clear->screenshotButton->isVisible()) << "the result is up";
    EXPECT_EQ(drawnInTheFrame(), 0) << "story and result";

    clear->onScreenshotButton(nullptr);
    engine->step();  // the picture is saved in the frame's drawing
    frames(2);
    ASSERT_NE(ComposeSheet::current(), nullptr) << "the post is up for the player to send";
    EXPECT_EQ(drawnInTheFrame(), 0) << ComposeSheet::current()->content().text;
    ComposeSheet::current()->cancel();

    // On to the map; after the last tower, through the ending's final talk.
    clear->onNextButton(nullptr);
    if (tower == towerCount - 1) {
        seconds(1.6);
        ASSERT_TRUE(clear->finalMode);
        for (int line = 0; line < 4; ++line)
            clear->onTap(nullptr);
    }
    seconds(2);
    EXPECT_EQ(Director::getInstance()->getRunningScene()->getName(), "SelectScene");
    EXPECT_EQ(drawnInTheFrame(), 0) << "the final talk and the map";
}

INSTANTIATE_TEST_SUITE_P(Towers, ClearGlyphs, ::testing::Range(0, towerCount),
                         [](const auto& info) { return "tower" + std::to_string(info.param); });

class DialogGlyphs : public ShownGlyphs, public ::testing::WithParamInterface<const char*>
{
protected:
    /** The localised texts of the language's file. */
    std::map<std::string, std::string> strings() const
    {
        std::map<std::string, std::string> found;
        EXPECT_TRUE(loadLocalizedStrings(std::string("Localized_") + GetParam(), found));
        return found;
    }
};

TEST_P(DialogGlyphs, RatingQuestionAndDialogAd)
{
    skipTutorial();
    enter();
    std::map<std::string, std::string> texts = strings();
    showRatingQuestion(ratingTexts([&texts](const char* key) { return texts[key]; }));
    frames(2);
    EXPECT_EQ(drawnInTheFrame(), 0) << "the rating question";
    CommonFunction::getInstance()->showDialogAds(texts["NOTICE_TEXT"].c_str(), texts["NOTICE_TEXT"].c_str(),
                                                 texts["CANCEL_TEXT"].c_str(), texts["INSTALL_TEXT"].c_str(),
                                                 "example.invalid");
    frames(2);
    EXPECT_TRUE(OverlayLayer::getInstance()->isShowingAlert());
    EXPECT_EQ(drawnInTheFrame(), 0) << "the dialog ad";
}

INSTANTIATE_TEST_SUITE_P(Languages, DialogGlyphs, ::testing::Values("en", "ja"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
