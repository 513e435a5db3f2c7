// While the first frame is being made (the run loop holds the work for later),
// a picture is decoded only once something asks for it: the scene handed over
// or the frame that shows it. The others wait until that frame is over, and a
// later frame that shows one of them still draws its pixels.
#include "tests/support/HeadlessEngine.h"

#include "engine/base/FirstFrame.h"

#include <string>

USING_NS_CC;

namespace {

class FirstFramePictures : public zgtest::EngineTest
{
protected:
    // As the run loop does before the launch.
    FirstFramePictures() { FirstFrame::begin(); }
    // A test that fails before its first frame leaves nothing waiting for the next.
    ~FirstFramePictures() override { FirstFrame::end(); }

    Sprite* placed(const std::string& file, float x, float y)
    {
        files.addPicture(file, 40, 40, Color4B::RED);
        Sprite* sprite = Sprite::create(file);
        sprite->setPosition(x, y);
        return sprite;
    }

    zgtest::TempResources files;
};

// The files of the pictures not shown change after their sprites are made: a
// picture decoded before the first frame would show the old pixels.
TEST_F(FirstFramePictures, OnlyThePicturesThatFrameShowsAreDecodedBeforeIt)
{
    Scene* scene = Scene::create();
    Sprite* shown = placed("shown.png", 100, 100);
    Sprite* hidden = placed("hidden.png", 300, 300);
    hidden->setVisible(false);
    Sprite* offScreen = placed("far.png", 100, 5000);
    scene->addChild(shown);
    scene->addChild(hidden);
    scene->addChild(offScreen);
    engine.runScene(scene);

    for (const char* file : {"hidden.png", "far.png"})
        files.addPicture(file, 40, 40, Color4B::BLUE);
    EXPECT_EQ(engine.pixelAt(100, 100), Color4B::RED);

    // Shown by a later frame, at once: drawn, never blank, from the file as it is now.
    hidden->setVisible(true);
    offScreen->setPosition(200, 200);
    engine.step();
    EXPECT_EQ(engine.pixelAt(300, 300), Color4B::BLUE);
    EXPECT_EQ(engine.pixelAt(200, 200), Color4B::BLUE);
    EXPECT_EQ(engine.pixelAt(100, 100), Color4B::RED);
}

}  // namespace
