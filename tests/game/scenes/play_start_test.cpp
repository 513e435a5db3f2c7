// What the play scene loads when it starts, so that play never waits on a
// picture decode or a glyph drawing: the first minute of busy play (heroes
// summoned, every companion and summon at work, monsters dying and coming
// back, a first purchase, numbers growing longer, a message with a font size
// not shown before) asks for no picture file the scene had not started loading
// and draws no glyph of the game's characters.
#include "tests/game/scenes/SceneFixture.h"

#include "engine/label/TrueTypeFont.h"
#include "game/scenes/GameScene.h"
#include "game/state/GameCharacters.h"
#include "game/state/GameTables.h"
#include "game/ui/PartyContent.h"

USING_NS_CC;

namespace {

class PlayStart : public SceneTest
{
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        skipTutorial();
        data().heroLv = 30;
        for (int job = 0; job < jobCount; ++job)
            data().soldierLv[job] = 1;
        for (int summon = 0; summon < summonCount; ++summon) {
            data().summonLv[summon] = 1;
            data().summonCooldown[summon] = 0;
        }
        data().currTopFloor = 8;
        data().currCoin = HugeNumber(std::string("123456789012"));
        // As the game's launch does.
        text::TrueTypeFont::prepareAhead(gameCharacters());
        enter();
        text::TrueTypeFont::finishPreparing();
        pictureFiles = Director::getInstance()->getTextureCache()->loadedFileCount();
        glyphsDrawn = text::TrueTypeFont::preparedGlyphsDrawnOnDemand();
    }

    /** A minute of play: a tap on the lowest floor every second, a summon every ten, a hero level bought. */
    void playAMinute()
    {
        for (int second = 0; second < 60; ++second) {
            tap(floorPoint(1));
            if (second == 5)
                buyAHeroLevel();
            if (second % 10 == 0)
                useASummon(second / 10 % summonCount);
            seconds(1);
        }
    }

    void buyAHeroLevel()
    {
        tap(worldOf(scene->partyButton));
        frames(30);
        tap(worldOf(scene->partyContent->heroRow().levelUpSprite));
        frames(30);
        tap(worldOf(scene->partyButton));
    }

    /** Calls the summon in, its cut-in and its units with it. */
    void useASummon(int summon)
    {
        data().summonCooldown[summon] = 0;
        scene->onSummonButton(nullptr, summon);
    }

    size_t pictureFiles = 0;
    long glyphsDrawn = 0;
};

TEST_F(PlayStart, AMinuteOfPlayLoadsNoNewPictureAndDrawsNoGlyph)
{
    const HugeNumber coinsBefore = data().currCoin;
    playAMinute();
    EXPECT_NE(data().currCoin.toString(), coinsBefore.toString()) << "coins changed: the header's number was set anew";
    EXPECT_GT(data().heroLv, 30) << "the first purchase happened";
    for (int summon = 0; summon < summonCount; ++summon)
        EXPECT_GT(data().summonCooldown[summon], 0) << "summon " << summon << " was called in";
    EXPECT_EQ(Director::getInstance()->getTextureCache()->loadedFileCount(), pictureFiles)
        << "a picture file was first asked for during play";
    EXPECT_EQ(text::TrueTypeFont::preparedGlyphsDrawnOnDemand(), glyphsDrawn)
        << "a glyph of the game's characters was drawn during play";
}

}  // namespace
