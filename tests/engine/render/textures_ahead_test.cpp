// Between frames the engine makes the textures of pictures said to be wanted
// soon, so that the frame first drawing them need not; pictures nobody said
// are wanted keep no texture until they show.
#include "tests/support/HeadlessEngine.h"

#include "engine/base/BackgroundWork.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

#include <chrono>
#include <string>

USING_NS_CC;

namespace {

using Clock = std::chrono::steady_clock;

class TexturesAhead : public zgtest::EngineTest
{
protected:
    TexturesAhead()
    {
        files.addPicture("red.png", 40, 40, Color4B::RED);
        scene = Scene::create();
        engine.runScene(scene);
    }

    static TextureCache* pictures() { return Director::getInstance()->getTextureCache(); }
    static SDL_Renderer* renderer() { return Director::getInstance()->getRenderer()->getSDLRenderer(); }
    static void useIdleTime() { Director::getInstance()->useIdleTime(Clock::now() + std::chrono::seconds(5)); }
    void drawAFrame() { engine.pixelAt(1, 1); }

    zgtest::TempResources files;
    Scene* scene = nullptr;
};

struct LoadCase {
    const char* name;
    bool wantedSoon;
};

void PrintTo(const LoadCase& load, std::ostream* out)
{
    *out << load.name;
}

class PictureLoadedAs : public TexturesAhead, public ::testing::WithParamInterface<LoadCase>
{};

TEST_P(PictureLoadedAs, HasItsTextureMadeBetweenFramesOnlyWhenWantedSoon)
{
    drawAFrame();
    // Pictures that earlier tests in the same process left wanted get theirs first.
    useIdleTime();
    Texture2D* picture = nullptr;
    if (GetParam().wantedSoon) {
        pictures()->prepareImage("red.png");
        picture = pictures()->getTextureForKey("red.png");
    } else {
        picture = pictures()->addImage("red.png");
    }
    ASSERT_NE(picture->getSurface(), nullptr) << "decoded before the time between frames";
    const long before = Texture2D::texturesMade();
    useIdleTime();
    EXPECT_EQ(Texture2D::texturesMade() - before, GetParam().wantedSoon ? 1 : 0);
    EXPECT_EQ(Texture2D::texturesStillWanted(renderer()), 0);

    // The frame that first draws it then makes none, if it was made ahead.
    auto* sprite = Sprite::createWithTexture(picture);
    sprite->setPosition(100, 100);
    scene->addChild(sprite);
    engine.step();
    EXPECT_EQ(engine.pixelAt(100, 100), Color4B::RED);
    EXPECT_EQ(Texture2D::texturesMade() - before, 1);
}

const LoadCase kLoads[] = {
    {"WantedSoon", true},
    {"OnlyLoaded", false},
};

INSTANTIATE_TEST_SUITE_P(Table, PictureLoadedAs, ::testing::ValuesIn(kLoads),
                         [](const ::testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

// The first frame has the machine to itself, a deadline already past makes
// nothing, and a picture still waiting for its decoding is not waited for.
TEST_F(TexturesAhead, NothingIsMadeBeforeTheFirstFramePastTheDeadlineOrBeforeDecoding)
{
    files.addPicture("blue.png", 40, 40, Color4B::BLUE);
    // Pictures that earlier tests in the same process left wanted, made along with these.
    const int leftOver = Texture2D::texturesStillWanted(renderer());
    pictures()->prepareImage("red.png");
    const long before = Texture2D::texturesMade();
    useIdleTime();
    EXPECT_EQ(Texture2D::texturesMade(), before) << "before the first frame";

    drawAFrame();
    ASSERT_NE(pictures()->getTextureForKey("red.png")->getSurface(), nullptr);
    // Pictures wanted soon are decoded after those wanted now: held, this one waits.
    BackgroundWork::shared().holdLaterJobs();
    pictures()->prepareImage("blue.png");
    Director::getInstance()->useIdleTime(Clock::now() - std::chrono::milliseconds(1));
    EXPECT_EQ(Texture2D::texturesMade(), before) << "past the deadline";
    EXPECT_EQ(Texture2D::texturesStillWanted(renderer()), leftOver + 2);
    useIdleTime();
    EXPECT_EQ(Texture2D::texturesMade(), before + leftOver + 1) << "the decoded one only";
    EXPECT_EQ(Texture2D::texturesStillWanted(renderer()), 1);

    BackgroundWork::shared().releaseLaterJobs();
    EXPECT_NE(pictures()->getTextureForKey("blue.png")->getSurface(), nullptr);
    useIdleTime();
    EXPECT_EQ(Texture2D::texturesMade(), before + leftOver + 2);
    EXPECT_EQ(Texture2D::texturesStillWanted(renderer()), 0);
}

}  // namespace
