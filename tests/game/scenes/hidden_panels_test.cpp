// The footer's lists, the item list and the status boards are built when their
// panel first opens, showing the game as it is then, and take the input state
// of the moment they are built.
#include "tests/game/scenes/SceneFixture.h"

#include "engine/label/TrueTypeFont.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "game/scenes/GameScene.h"
#include "game/state/GameCharacters.h"
#include "game/state/GameTables.h"
#include "game/state/ShownTexts.h"
#include "game/support/DataManager.h"
#include "game/ui/CustomLabel.h"
#include "game/ui/InventoryContent.h"
#include "game/ui/PanelText.h"
#include "game/ui/PartyContent.h"
#include "game/ui/ScrollMenu.h"
#include "game/ui/ShopContent.h"
#include "game/ui/StatusNode.h"

#include <chrono>
#include <thread>
#include <utility>
#include <vector>

USING_NS_CC;

namespace {

class HiddenPanels : public SceneTest
{
protected:
    void expectNothingBuilt()
    {
        EXPECT_EQ(scene->partyContent, nullptr);
        EXPECT_EQ(scene->shopContent, nullptr);
        EXPECT_EQ(scene->inventoryContent, nullptr);
        EXPECT_EQ(scene->statusNode->floorLabel, nullptr);
    }

    /** Taps a footer button and lets its panel slide in. */
    void openWith(const Node* button)
    {
        tap(worldOf(button));
        seconds(0.5);
    }

    // Past the tutorial, every item in the list, the font sizes drawn ahead.
    void enterWithEveryItemOwned()
    {
        skipTutorial();
        for (int& level : data().itemLv)
            level = 1;
        // As the game's launch does.
        text::TrueTypeFont::prepareAhead(gameCharacters());
        enter();
    }

    // These tests step without drawing; this one draws the frame as it stands.
    static void drawFrame()
    {
        Director::getInstance()->drawScene(0.0f, true);
        std::vector<uint8_t> pixels;
        int width = 0;
        int height = 0;
        Director::getInstance()->readFramePixels(pixels, width, height);
    }

    void closePanel()
    {
        tap(worldOf(scene->closeButton));
        seconds(0.5);
    }
};

TEST_F(HiddenPanels, AFreshPlaySceneHasBuiltNoneOfThem)
{
    skipTutorial();
    enter();
    seconds(1);
    expectNothingBuilt();
}

// The party list used to bring the army's stats up to its levels as the scene
// was built; the scene still does, with the list left for later.
TEST_F(HiddenPanels, TheSceneBringsTheArmysStatsUpToTheirLevelsWithoutTheList)
{
    skipTutorial();
    data().heroLv = 60;
    data().soldierLv[2] = 9;
    data().heroHP = 1;
    data().heroAttack = 1;
    data().soldierHP[2] = 1;
    enter();
    EXPECT_EQ(scene->partyContent, nullptr);
    EXPECT_EQ(data().heroHP, data().calcHeroHP(60));
    EXPECT_EQ(data().heroAttack, data().calcHeroAttack(60));
    EXPECT_EQ(data().soldierHP[2], data().calcSoldierHP(2, 9));
}

TEST_F(HiddenPanels, EachFirstOpenShowsWhatChangedBeforeIt)
{
    skipTutorial();
    data().currTopFloor = 7;
    enter();
    seconds(0.5);
    expectNothingBuilt();

    // Play goes on with the panels closed: coins come in, levels are bought, a chest opens.
    data().currCoin = HugeNumber(std::string("123456789012"));
    ASSERT_TRUE(data().buyHeroLevel());
    ASSERT_TRUE(data().buySoldierLevel(0));
    ASSERT_TRUE(data().buySoldierLevel(0));
    ASSERT_TRUE(data().buyMagicLevel(0));
    data().itemLv[3] = 2;
    frames(2);

    openWith(scene->partyButton);
    ASSERT_NE(scene->partyContent, nullptr);
    const PartyContent& party = *scene->partyContent;
    EXPECT_EQ(party.heroRow().nameLabel->getText(), rowNameText(heroNames[data().topTower], data().heroLv));
    EXPECT_EQ(party.heroStats().hp->getString(), data().heroHP.toStringWithUnits(2));
    EXPECT_TRUE(party.heroRow().levelUpSprite->isVisible()) << "the coins cover the next level";
    EXPECT_EQ(party.jobRow(0).nameLabel->getText(), rowNameText(soldierNames[0], 2));
    EXPECT_TRUE(shows(party.jobRow(0).icon, "UI/shop/job_01.png")) << "the recruited job's own picture";
    EXPECT_TRUE(party.jobRow(1).rowNode->isVisible()) << "the next job to recruit is listed";
    EXPECT_FALSE(party.jobRow(2).rowNode->isVisible());
    closePanel();

    openWith(scene->magicButton);
    ASSERT_NE(scene->shopContent, nullptr);
    const ShopContent::Row& magic = scene->shopContent->magicRow(0);
    EXPECT_EQ(magic.nameLabel->getText(), rowNameText(magicNames[0], 1));
    ASSERT_TRUE(data().magicPrice[0] < HugeNumber(10000L)) << "one digit group";
    EXPECT_EQ(magic.priceDigits[0]->getString(), data().magicPrice[0].toString());
    closePanel();

    tap(worldOf(scene->menuButton));
    ASSERT_NE(scene->inventoryContent, nullptr);
    EXPECT_EQ(scene->inventoryContent->getShownCount(), 1);
    EXPECT_TRUE(scene->inventoryContent->getRowNode(3)->isVisible());
    EXPECT_EQ(scene->inventoryContent->getNameLabel(3)->getText(), rowNameText(itemNames[3], 2));
    scene->onItemListClose(nullptr);
    frames(1);

    tap(worldOf(scene->statusButton));
    ASSERT_NE(scene->statusNode->floorLabel, nullptr);
    EXPECT_TRUE(scene->statusNode->isVisible());
    EXPECT_EQ(scene->statusNode->floorLabel->getString(), StringUtils::format(floorCountFormat, 7));
}

// What the panels show was started with the scene, on the engine's threads:
// no picture file is first asked for and no glyph drawn when they first open.
TEST_F(HiddenPanels, FirstOpensFindTheirPicturesAndGlyphsStarted)
{
    enterWithEveryItemOwned();
    text::TrueTypeFont::finishPreparing();
    const size_t pictureFiles = Director::getInstance()->getTextureCache()->loadedFileCount();
    const long glyphsDrawn = text::TrueTypeFont::preparedGlyphsDrawnOnDemand();
    openWith(scene->partyButton);
    closePanel();
    openWith(scene->magicButton);
    closePanel();
    tap(worldOf(scene->menuButton));
    scene->onItemListClose(nullptr);
    tap(worldOf(scene->statusButton));
    ASSERT_NE(scene->partyContent, nullptr);
    ASSERT_NE(scene->shopContent, nullptr);
    ASSERT_NE(scene->inventoryContent, nullptr);
    ASSERT_TRUE(scene->statusNode->isVisible());
    EXPECT_EQ(Director::getInstance()->getTextureCache()->loadedFileCount(), pictureFiles)
        << "the pictures were asked for with the scene's";
    EXPECT_EQ(text::TrueTypeFont::preparedGlyphsDrawnOnDemand(), glyphsDrawn)
        << "the panels' font sizes were drawn ahead with the scene's";
}

// Between frames the engine makes the textures the scene said it would want
// soon, its panels' pictures and glyph pages among them: the frame that first
// shows a panel makes none of them itself.
TEST_F(HiddenPanels, FirstOpensDrawWithTexturesMadeBetweenFrames)
{
    enterWithEveryItemOwned();
    drawFrame();
    text::TrueTypeFont::finishPreparing();
    Director* director = Director::getInstance();
    SDL_Renderer* renderer = director->getRenderer()->getSDLRenderer();
    // The scene's pictures wanted soon are decoding on the engine's threads meanwhile.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (Texture2D::texturesStillWanted(renderer) > 0 && std::chrono::steady_clock::now() < deadline) {
        director->useIdleTime(std::chrono::steady_clock::now() + std::chrono::milliseconds(100));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(Texture2D::texturesStillWanted(renderer), 0);

    const std::pair<const char*, const Node*> buttons[] = {{"party", scene->partyButton},
                                                           {"magic", scene->magicButton},
                                                           {"items", scene->menuButton},
                                                           {"status", scene->statusButton}};
    for (const auto& button : buttons) {
        const long texturesBefore = Texture2D::texturesMade();
        tap(worldOf(button.second));
        drawFrame();
        EXPECT_EQ(Texture2D::texturesMade(), texturesBefore) << button.first;
        if (scene->inventoryContent != nullptr && scene->inventoryContent->isVisible())
            scene->onItemListClose(nullptr);
        else
            closePanel();
    }
}

// The tutorial opens the party panel for the first time and buys the hero's
// second level through the list it has just built, whose buttons stay off
// until the tutorial gives input back.
TEST_F(HiddenPanels, TutorialBuysTheHeroLevelInTheListItHasJustBuilt)
{
    DataManager::saveData("TU_INDEX_KEY", 3);
    data().load();
    enter();
    seconds(4.5);
    ASSERT_EQ(data().tuIndex, 5);
    EXPECT_EQ(scene->partyContent, nullptr);

    tap(worldOf(scene->partyButton));
    ASSERT_NE(scene->partyContent, nullptr);
    const PanelRow& hero = scene->partyContent->heroRow();
    EXPECT_FALSE(hero.menu->isEnabled()) << "the list's buttons follow the input switched off";
    EXPECT_FALSE(scene->partyScrollView->isTouchEnabled());
    seconds(1);
    ASSERT_EQ(data().tuIndex, 7);

    data().currCoin = data().heroLvUpCost;
    frames(1);
    ASSERT_TRUE(hero.levelUpSprite->isVisible());
    tap(worldOf(hero.levelUpSprite));
    EXPECT_EQ(data().heroLv, 2);
    EXPECT_EQ(hero.nameLabel->getText(), rowNameText(heroNames[data().topTower], 2));
    EXPECT_GE(data().tuIndex, 8);

    seconds(0.5);
    tap(worldOf(scene->closeButton));
    EXPECT_EQ(data().tuIndex, 10);
    EXPECT_TRUE(hero.menu->isEnabled()) << "and take taps once the tutorial is over";
}

}  // namespace
