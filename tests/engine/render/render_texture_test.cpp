// Drawing into a render texture, reading it back, and the save that runs in
// the next frame's drawing.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/cocos2d.h"
#include "tests/support/HeadlessEngine.h"

namespace {

// Every test in this file gets a fixture that points XDG_DATA_HOME at a temporary folder for the
// test's length and a retained two-square node to draw into render textures.
USING_NS_CC;

class RenderTextureTest : public zgtest::EngineTest
{
protected:
    void SetUp() override
    {
        // The folder is named after the process id, so test processes running at the same time
        // each get their own folder, and TearDown can remove it whole.
        folder = std::filesystem::temp_directory_path() / ("zg-rt-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        // An environment variable that is set but empty is treated like an unset one, so TearDown
        // unsets it rather than setting it back to the empty value.
        previousXdg = getenv("XDG_DATA_HOME") ? getenv("XDG_DATA_HOME") : "";
        setenv("XDG_DATA_HOME", folder.c_str(), 1);
        scene = Scene::create();
        engine.runScene(scene);
        // A 40 x 40 texture with a red 10 x 10 square at (5, 5) and a blue one at (25, 25).
        red = LayerColor::create(Color4B(255, 0, 0, 255), 10, 10);
        red->setPosition(Vec2(5, 5));
        blue = LayerColor::create(Color4B(0, 0, 255, 255), 10, 10);
        blue->setPosition(Vec2(25, 25));
        picture = Node::create();
        picture->addChild(red);
        picture->addChild(blue);
        // The picture is never added to the scene, so this retain is what keeps the autoreleased
        // node alive between frames until TearDown releases it.
        picture->retain();
    }

    void TearDown() override
    {
        picture->release();
        if (previousXdg.empty())
            unsetenv("XDG_DATA_HOME");
        else
            setenv("XDG_DATA_HOME", previousXdg.c_str(), 1);
        std::filesystem::remove_all(folder);
    }

    // The 40 x 40 target is cleared to transparent black before the picture is visited between
    // begin and end, so pixels outside the two squares keep alpha 0.
    RenderTexture* draw()
    {
        RenderTexture* target = RenderTexture::create(40, 40, Texture2D::PixelFormat::RGBA8888);
        EXPECT_NE(target, nullptr);
        target->beginWithClear(0, 0, 0, 0);
        picture->visit();
        target->end();
        return target;
    }

    // If the file is missing or shorter than n bytes, the failed read gives an empty string, so a
    // comparison with a magic number fails instead of matching zero padding.
    static std::string header(const std::string& path, size_t n)
    {
        std::ifstream in(path, std::ios::binary);
        std::string bytes(n, '\0');
        in.read(&bytes[0], static_cast<std::streamsize>(n));
        return in ? bytes : std::string();
    }

    std::filesystem::path folder;
    std::string previousXdg;
    Scene* scene = nullptr;
    LayerColor* red = nullptr;
    LayerColor* blue = nullptr;
    Node* picture = nullptr;
};

// The image holds 4 bytes per pixel in rows of getWidth() pixels, so (10, 30) in a 40-wide image
// starts at byte (30 * 40 + 10) * 4 = 4840.
const unsigned char* pixel(Image* image, int column, int row)
{
    return image->getData() + (row * image->getWidth() + column) * 4;
}

TEST_F(RenderTextureTest, NewImageHasUprightRowsWhenFlipped)
{
    RenderTexture* target = draw();
    struct Case {
        bool flipped;
        int redRow;
        int blueRow;
    };
    // Upright: the red square (low y) lies in the bottom rows, the blue one in the top rows.
    const Case cases[] = {{true, 30, 10}, {false, 9, 29}};
    for (const Case& c : cases) {
        // Flipped, the red square's y range 5..15 becomes rows 25..35 and blue's 25..35 becomes
        // rows 5..15, which is why rows 30 and 10 are used; unflipped, the rows equal y, which is
        // why rows 9 and 29 are used.
        Image* image = target->newImage(c.flipped);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->getWidth(), 40);
        EXPECT_EQ(image->getHeight(), 40);
        EXPECT_EQ(pixel(image, 10, c.redRow)[0], 255) << c.flipped;
        EXPECT_EQ(pixel(image, 30, c.blueRow)[2], 255) << c.flipped;
        EXPECT_EQ(pixel(image, 0, 0)[3], 0) << "cleared to transparent";
        image->release();
    }
}

TEST_F(RenderTextureTest, SaveRunsOnceInTheNextFrameAndWritesThePicture)
{
    int calls = 0;
    std::string savedPath;
    RenderTexture* savedTexture = nullptr;
    RenderTexture* target = draw();
    target->saveToFile("capture1.png", Image::Format::PNG, [&](RenderTexture* t, const std::string& path) {
        ++calls;
        savedPath = path;
        savedTexture = t;
        EXPECT_EQ(header(path, 8), std::string("\x89PNG\r\n\x1a\n", 8)) << "written before the callback";
    });
    EXPECT_EQ(calls, 0) << "nothing happens before the next frame";
    engine.step();
    EXPECT_EQ(calls, 1);
    // Three more frames give the save every chance to run again, so the count staying at 1 shows
    // it is dropped once it has run.
    engine.step(3);
    EXPECT_EQ(calls, 1) << "once per save";
    EXPECT_EQ(savedTexture, target) << "the texture lived until its save ran";
    // The relative file name is resolved against the writable path, not the working directory.
    EXPECT_EQ(savedPath, FileUtils::getInstance()->getWritablePath() + "capture1.png");
}

TEST_F(RenderTextureTest, ASaveWhoseFrameNeverComesLetsItsTextureAndCallbackGo)
{
    RenderTexture* target = draw();
    const WeakRef<RenderTexture> texture(target);
    Node* callbackHolds = Node::create();
    const RefPtr<Node> held(callbackHolds);
    int calls = 0;
    // The lambda holds its own RefPtr to the node, so a reference count of 1 after the reset shows
    // the dropped callback has let go of it, leaving only held.
    target->saveToFile("never.png", Image::Format::PNG,
                       [&calls, keep = RefPtr<Node>(callbackHolds)](RenderTexture*, const std::string&) { ++calls; });
    // The program ends before the next frame is drawn.
    Director::getInstance()->reset();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(texture.get(), nullptr) << "the texture outlived the save dropped unrun";
    EXPECT_EQ(callbackHolds->getReferenceCount(), 1u) << "what the callback held outlived it";
}

TEST_F(RenderTextureTest, FileTypeFollowsTheNameAndPngHasNoAlpha)
{
    struct Case {
        const char* name;
        std::string magic;
    };
    const Case cases[] = {
        {"a.png", std::string("\x89PNG", 4)},      {"b.PNG", std::string("\x89PNG", 4)},
        {"c.jpg", std::string("\xFF\xD8\xFF", 3)}, {"d.png.bak", std::string("\x89PNG", 4)},
        {"e", std::string("\xFF\xD8\xFF", 3)},
    };
    RenderTexture* target = draw();
    // One image is saved under every name in the table, so only the file name decides each file's
    // format.
    Image* image = target->newImage(true);
    ASSERT_NE(image, nullptr);
    for (const Case& c : cases) {
        const std::string path = (folder / c.name).string();
        // The second argument asks for RGB output, which the colour-type check after the loop
        // confirms for the PNG.
        EXPECT_TRUE(image->saveToFile(path, true)) << c.name;
        EXPECT_EQ(header(path, c.magic.size()), c.magic) << c.name;
    }
    // Byte 25 of a PNG is its colour type: 2 is RGB without alpha.
    EXPECT_EQ(header((folder / "a.png").string(), 26)[25], 2);
    image->release();
}

TEST_F(RenderTextureTest, TwoSavesBeforeTheFrameBothRunAndTheLastCallbackServesBoth)
{
    int first = 0;
    int second = 0;
    RenderTexture* target = draw();
    target->saveToFile("one.png", Image::Format::PNG, [&](RenderTexture*, const std::string&) { ++first; });
    target->saveToFile("two.png", Image::Format::PNG, [&](RenderTexture*, const std::string&) { ++second; });
    // A single frame runs both pending saves, and both of them call the second callback, so second
    // reaches 2 while first stays 0.
    engine.step();
    EXPECT_EQ(first, 0) << "the later callback replaced the earlier one";
    EXPECT_EQ(second, 2);
    EXPECT_TRUE(std::filesystem::exists(FileUtils::getInstance()->getWritablePath() + "one.png"));
    EXPECT_TRUE(std::filesystem::exists(FileUtils::getInstance()->getWritablePath() + "two.png"));
}

}  // namespace
