// What the headless frame shows: placement, drawing order, opacity, colour,
// clipping, render targets and the placeholder for a missing picture.
#include "tests/support/HeadlessEngine.h"

USING_NS_CC;

namespace {

// Each test gets fresh resources and a headless engine already running an empty scene, then adds
// nodes to that scene and steps to draw a frame.
class RenderPixels : public ::testing::Test
{
protected:
    // The pictures are written before any sprite asks for them, so Sprite::create finds real
    // files.
    void SetUp() override
    {
        files.addPicture("white.png", 1, 1, Color4B::WHITE);
        files.addPicture("red.png", 40, 40, Color4B::RED);
        files.addPicture("blue.png", 40, 40, Color4B::BLUE);
        scene = Scene::create();
        engine.runScene(scene);
    }

    // Positions the sprite's anchor point, which is the picture's centre unless a test moves it; z
    // defaults to 0.
    Sprite* add(const char* file, float x, float y, int z = 0)
    {
        Sprite* sprite = Sprite::create(file);
        sprite->setPosition(x, y);
        scene->addChild(sprite, z);
        return sprite;
    }

    zgtest::TempResources files;
    zgtest::HeadlessEngine engine;
    Scene* scene = nullptr;
};

// A 40 x 40 picture centred at (100, 200) covers x 80 to 120 and y 180 to 220. The two red probes
// sit one pixel inside opposite corners, and the black ones sit one pixel past the right and top
// edges.
TEST_F(RenderPixels, SpriteCoversItsBoxAroundTheAnchor)
{
    add("red.png", 100, 200);
    engine.step();
    EXPECT_EQ(engine.pixelAt(81, 181), Color4B::RED);
    EXPECT_EQ(engine.pixelAt(119, 219), Color4B::RED);
    EXPECT_EQ(engine.pixelAt(121, 200), Color4B::BLACK);
    EXPECT_EQ(engine.pixelAt(100, 221), Color4B::BLACK);
}

// Anchored at its corner, the 1 x 1 picture scaled by 640 x 100 covers x 0 to 640 and y 0 to 100,
// so y = 102 is just above it.
TEST_F(RenderPixels, StretchedOnePixelPictureFillsItsScale)
{
    Sprite* bar = add("white.png", 0, 0);
    bar->setAnchorPoint(Vec2(0, 0));
    bar->setScale(640, 100);
    engine.step();
    EXPECT_EQ(engine.pixelAt(1, 1), Color4B::WHITE);
    EXPECT_EQ(engine.pixelAt(638, 98), Color4B::WHITE);
    EXPECT_EQ(engine.pixelAt(320, 102), Color4B::BLACK);
}

TEST_F(RenderPixels, HigherZDrawsOnTopWhateverTheOrderOfArrival)
{
    // Blue (z 2) spans x 80 to 120 and red (z 1) spans x 90 to 130. At x = 105 they overlap and
    // blue wins even though red was added later, while x = 125 is red only.
    add("blue.png", 100, 100, 2);
    add("red.png", 110, 100, 1);
    Sprite* parent = add("white.png", 300, 300);
    parent->setScale(40);
    Sprite* under = Sprite::create("red.png");
    // In the parent's 1 x 1 box, (0.5, 0.5) is its centre. The child, scaled 40 times by its
    // parent, covers the parent entirely, yet the parent's white still shows.
    under->setPosition(0.5f, 0.5f);
    parent->addChild(under, -1);
    engine.step();
    EXPECT_EQ(engine.pixelAt(105, 100), Color4B::BLUE);
    EXPECT_EQ(engine.pixelAt(125, 100), Color4B::RED);
    // The negative-z child draws before (under) its parent.
    EXPECT_EQ(engine.pixelAt(300, 300), Color4B::WHITE);
}

TEST_F(RenderPixels, OpacityAndColourModulateThePicture)
{
    Sprite* faded = add("white.png", 100, 100);
    faded->setScale(20);
    faded->setOpacity(128);
    Sprite* tinted = add("white.png", 200, 100);
    tinted->setScale(20);
    tinted->setColor(Color3B(0, 200, 100));
    engine.step();
    const Color4B f = engine.pixelAt(100, 100);
    // White at opacity 128 over the black clear colour gives about 128 per channel; the tolerance
    // of 2 absorbs blending rounding.
    EXPECT_NEAR(f.r, 128, 2);
    EXPECT_NEAR(f.g, 128, 2);
    // A colour multiplies the white picture's channels, so white tinted with (0, 200, 100) lands
    // as exactly (0, 200, 100).
    EXPECT_EQ(engine.pixelAt(200, 100), Color4B(0, 200, 100, 255));
}

TEST_F(RenderPixels, CascadingOpacityReachesChildrenOnlyWhenOn)
{
    Node* group = Node::create();
    scene->addChild(group);
    Sprite* child = Sprite::create("white.png");
    child->setScale(20);
    child->setPosition(100, 100);
    group->addChild(child);
    // With cascading off, the group's opacity of 0 does not reach the child, which stays white.
    // With cascading on, the child becomes fully transparent and the black background shows.
    group->setOpacity(0);
    engine.step();
    EXPECT_EQ(engine.pixelAt(100, 100), Color4B::WHITE);
    group->setCascadeOpacityEnabled(true);
    engine.step();
    EXPECT_EQ(engine.pixelAt(100, 100), Color4B::BLACK);
}

TEST_F(RenderPixels, InvisibleHidesTheSubtreeButKeepsItsActions)
{
    Sprite* sprite = add("red.png", 100, 100);
    sprite->setVisible(false);
    sprite->runAction(MoveBy::create(0.1f, Vec2(100, 0)));
    // Half a second covers the whole 0.1-second move while the sprite is hidden, so it reaches x =
    // 200 unseen and is drawn there once it is shown.
    engine.stepSeconds(0.5);
    EXPECT_EQ(engine.pixelAt(200, 100), Color4B::BLACK);
    sprite->setVisible(true);
    engine.step();
    EXPECT_EQ(engine.pixelAt(200, 100), Color4B::RED);
}

/** Clips its children to its own box, as a scroll view does. */
class ClipNode : public Node
{
public:
    // Follows the usual create pattern: construct, init, then autorelease so the parent's addChild
    // holds the reference.
    static ClipNode* create()
    {
        auto* node = new ClipNode();
        node->init();
        node->autorelease();
        return node;
    }
    // The node's own box is mapped into world coordinates with its transform concatenated onto the
    // parent's. The clip is pushed before the children are visited and popped after, so it applies
    // only to this subtree.
    void visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t flags) override
    {
        const AffineTransform world = AffineTransformConcat(getNodeToParentTransform(), parentTransform);
        renderer->pushClipRect(RectApplyAffineTransform(Rect(0, 0, _contentSize.width, _contentSize.height), world));
        Node::visit(renderer, parentTransform, flags);
        renderer->popClipRect();
    }
};

TEST_F(RenderPixels, ClippingKeepsDrawingInsideNestedRectangles)
{
    // The outer clip covers x 100 to 200 and y 100 to 200. The inner one, at (50, -50) from the
    // outer, covers x 150 to 250 and y 50 to 150, so their overlap is x 150 to 200 and y 100 to
    // 150.
    ClipNode* outer = ClipNode::create();
    outer->setPosition(100, 100);
    outer->setContentSize(Size(100, 100));
    scene->addChild(outer);
    ClipNode* inner = ClipNode::create();
    inner->setPosition(50, -50);
    inner->setContentSize(Size(100, 100));
    outer->addChild(inner);
    Sprite* big = Sprite::create("white.png");
    // The 1 x 1 white picture scaled by 1000 reaches well past both clips, so only the clipping
    // decides what shows.
    big->setScale(1000);
    inner->addChild(big);
    add("blue.png", 400, 400);
    engine.step();
    EXPECT_EQ(engine.pixelAt(175, 125), Color4B::WHITE);  // inside both
    EXPECT_EQ(engine.pixelAt(125, 125), Color4B::BLACK);  // outer only
    EXPECT_EQ(engine.pixelAt(175, 75), Color4B::BLACK);   // inner only
    EXPECT_EQ(engine.pixelAt(400, 400), Color4B::BLUE);   // clipping ends with the node
}

TEST_F(RenderPixels, RenderTargetCapturesANodeUpright)
{
    Renderer* renderer = Director::getInstance()->getRenderer();
    Texture2D* target = new Texture2D();
    ASSERT_TRUE(target->initAsRenderTarget(renderer->getSDLRenderer(), 64, 32));
    Sprite* low = Sprite::create("red.png");
    low->setAnchorPoint(Vec2(0, 0));
    // 40 x 40 scaled by 1.6 x 0.4 becomes 64 x 16, anchored at the target's bottom-left corner.
    low->setScale(64.0f / 40, 0.4f);  // the bottom 16 points
    renderer->beginRenderTarget(target, Size(64, 32));
    renderer->clear(Color4B(0, 0, 0, 0));
    // The sprite is visited directly into the target without being part of any scene.
    low->visit();
    std::vector<uint8_t> pixels;
    int w = 0, h = 0;
    ASSERT_TRUE(renderer->readPixels(pixels, w, h));
    renderer->endRenderTarget();
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 32);
    // Pixels are read as four bytes each, R G B A in that order, top row first, so row 30 is near
    // the target's bottom.
    auto at = [&](int x, int y) {
        return Color4B(pixels[(y * w + x) * 4], pixels[(y * w + x) * 4 + 1], pixels[(y * w + x) * 4 + 2],
                       pixels[(y * w + x) * 4 + 3]);
    };
    EXPECT_EQ(at(10, 30), Color4B::RED);        // bottom rows (read top first)
    EXPECT_EQ(at(10, 2), Color4B(0, 0, 0, 0));  // top rows stay clear
    target->release();
}

/** A 40x40 picture, red on its left half and green on its right, alpha as given. */
Texture2D* halvesPicture(Uint8 alpha)
{
    // The left 20 columns are red and the right 20 are green, both with the given alpha.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Rect left = {0, 0, 20, 40}, right = {20, 0, 20, 40};
    SDL_FillRect(surface, &left, SDL_MapRGBA(surface->format, 255, 0, 0, alpha));
    SDL_FillRect(surface, &right, SDL_MapRGBA(surface->format, 0, 255, 0, alpha));
    Texture2D* texture = new Texture2D();
    texture->initWithSurface(surface);
    texture->autorelease();
    return texture;
}

// Opaque pictures are drawn unblended, mirrored and faded ones blended: every
// way must put the same colours in the same places over what lies beneath.
TEST_F(RenderPixels, OpaquePicturesLandAsBlendedOnesWouldPlainMirroredScaledOrFaded)
{
    // The 40-pixel blue picture scaled by 16 covers x 0 to 640 and y 160 to 800, so it lies under
    // the second row of sprites at y = 300.
    Sprite* ground = add("blue.png", 320, 480);
    ground->setScale(16);
    Texture2D* opaque = halvesPicture(255);
    Texture2D* seeThrough = halvesPicture(128);
    EXPECT_TRUE(opaque->isOpaque());
    EXPECT_FALSE(seeThrough->isOpaque());
    auto place = [&](Texture2D* texture, float x, float y) {
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setPosition(x, y);
        scene->addChild(sprite, 1);
        return sprite;
    };
    // A sprite at x = 100 spans 80 to 120, red to x = 100 and green after it. The probes 10 pixels
    // either side of each centre therefore tell which half landed where.
    place(opaque, 100, 100);
    place(opaque, 200, 100)->setScaleX(-1);
    place(opaque, 300, 100)->setFlippedX(true);
    // Scaled by 1.5 to 60 points, the sprite spans x 470 to 530 and y 70 to 130, so (510, 128) is
    // just inside its top edge.
    place(opaque, 500, 100)->setScale(1.5f);
    place(opaque, 100, 300)->setOpacity(128);
    place(seeThrough, 200, 300);
    engine.step();
    const Color4B red = Color4B::RED, green = Color4B::GREEN;
    EXPECT_EQ(engine.pixelAt(90, 100), red);
    EXPECT_EQ(engine.pixelAt(110, 100), green);
    EXPECT_EQ(engine.pixelAt(190, 100), green);  // mirrored by its scale
    EXPECT_EQ(engine.pixelAt(210, 100), red);
    EXPECT_EQ(engine.pixelAt(290, 100), green);  // flipped
    EXPECT_EQ(engine.pixelAt(310, 100), red);
    EXPECT_EQ(engine.pixelAt(472, 100), red);  // scaled to 60 points
    EXPECT_EQ(engine.pixelAt(528, 100), green);
    EXPECT_EQ(engine.pixelAt(510, 128), green);
    for (const Color4B& faded : {engine.pixelAt(90, 300), engine.pixelAt(190, 300)}) {
        // Red at alpha 128 over blue gives r = 255*128/255, which is 128, and b = 255*127/255,
        // which is 127. The same holds whether the alpha comes from the sprite's opacity or from
        // the pixels themselves.
        EXPECT_NEAR(faded.r, 128, 2);
        EXPECT_NEAR(faded.b, 127, 2);  // the blue beneath shows through
    }
}

/** A 5x4 picture whose every pixel has its own colour: red counts columns, green rows. */
Texture2D* numberedPicture(Uint8 alpha)
{
    // Red is 40 + 50x (40 to 240), green is 30 + 60y (30 to 210), and blue is a fixed 90.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 5, 4, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 5; ++x) {
            SDL_Rect texel = {x, y, 1, 1};
            SDL_FillRect(surface, &texel, SDL_MapRGBA(surface->format, 40 + 50 * x, 30 + 60 * y, 90, alpha));
        }
    }
    Texture2D* texture = new Texture2D();
    texture->initWithSurface(surface);
    texture->autorelease();
    return texture;
}

// A picture drawn at its own size on whole pixels is the picture: each of its
// pixels on one frame pixel, in its own colour, and nothing beside it touched.
TEST_F(RenderPixels, APictureAtItsOwnSizeOnWholePixelsLandsPixelForPixel)
{
    const struct {
        const char* name;
        Uint8 alpha;
    } cases[] = {{"opaque", 255}, {"see-through", 128}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The scene is cleared so the see-through case is not drawn over the opaque one.
        scene->removeAllChildren();
        Sprite* sprite = Sprite::createWithTexture(numberedPicture(c.alpha));
        sprite->setAnchorPoint(Vec2(0, 0));
        sprite->setPosition(100, 100);
        scene->addChild(sprite);
        engine.step();
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 5; ++x) {
                // Probes sit at pixel centres. Picture row 0 is its top, while frame y grows
                // upward, so row y lands at height 103.5 - y.
                const Color4B shown = engine.pixelAt(100.5f + x, 103.5f - y);
                const int red = 40 + 50 * x, green = 30 + 60 * y;
                // Over black, the expected value is the colour times alpha/255; for example, x = 4
                // at alpha 128 gives 240*128/255, which is 120.
                EXPECT_NEAR(shown.r, red * c.alpha / 255, 1) << "at " << x << "," << y;
                EXPECT_NEAR(shown.g, green * c.alpha / 255, 1) << "at " << x << "," << y;
            }
        }
        // One pixel past each edge: left, right, below and above the 5 x 4 block that spans x 100
        // to 105 and y 100 to 104.
        for (const Vec2& beside :
             {Vec2(99.5f, 101.5f), Vec2(105.5f, 101.5f), Vec2(102.5f, 99.5f), Vec2(102.5f, 104.5f)})
            EXPECT_EQ(engine.pixelAt(beside.x, beside.y), Color4B::BLACK)
                << "beside at " << beside.x << "," << beside.y;
    }
}

TEST_F(RenderPixels, APictureStopsCountingAsOpaqueWhenAClearPatchIsCopiedIn)
{
    Texture2D* picture = halvesPicture(255);
    SDL_Surface* clear = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(clear, nullptr, SDL_MapRGBA(clear->format, 0, 0, 0, 0));
    // Only a 2 x 2 patch of fully transparent pixels is copied in, yet that alone is enough for
    // the picture to stop counting as opaque.
    picture->updateRegion(clear, SDL_Rect{4, 4, 2, 2});
    SDL_FreeSurface(clear);
    EXPECT_FALSE(picture->isOpaque());
}

// The view and its renderer made anew, as a window system may ask: pictures
// already drawn must make their textures again.
void replaceTheRenderer()
{
    GLView* fresh = GLView::createHeadless(640, 960, 0, 0);
    // An ASSERT inside a void helper ends only this helper on failure, and the calling test goes
    // on to its next step.
    ASSERT_NE(fresh, nullptr) << SDL_GetError();
    Director::getInstance()->setOpenGLView(fresh);
    // The new view gets the same 640 x 960 design size with a fixed width, so coordinates in the
    // checks keep their meaning.
    fresh->setDesignResolutionSize(640, 960, ResolutionPolicy::FIXED_WIDTH);
}

TEST_F(RenderPixels, DrawnPicturesShowTheSameOnANewRenderer)
{
    Sprite* file = add("red.png", 100, 100);
    Sprite* patched = add("blue.png", 300, 300);
    engine.step();
    ASSERT_EQ(engine.pixelAt(100, 100), Color4B::RED);
    // A change made after the first draw exists in no file.
    SDL_Surface* green = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(green, nullptr, SDL_MapRGBA(green->format, 0, 255, 0, 255));
    // Surface rows start at the top, so rows 0 to 19 are the upper half. On the sprite at (300,
    // 300), which spans y 280 to 320, that half is y 300 to 320.
    patched->getTexture()->updateRegion(green, SDL_Rect{0, 0, 40, 20});
    SDL_FreeSurface(green);
    engine.step();
    ASSERT_EQ(engine.pixelAt(300, 290), Color4B::BLUE);

    replaceTheRenderer();
    engine.step();
    // A picture loaded from a file must come back red, and one changed after its first draw must
    // keep both its changed and its untouched halves.
    EXPECT_EQ(engine.pixelAt(file->getPositionX(), file->getPositionY()), Color4B::RED);
    EXPECT_EQ(engine.pixelAt(300, 310), Color4B::GREEN) << "the changed half";
    EXPECT_EQ(engine.pixelAt(300, 290), Color4B::BLUE) << "the half left as it was";
}

TEST_F(RenderPixels, MissingPictureShowsAPlaceholder)
{
    Sprite* sprite = add("no/such/picture.png", 100, 100);
    ASSERT_NE(sprite, nullptr);
    EXPECT_GT(sprite->getContentSize().width, 0);
    engine.step();
    // One point inside the bounding box's top-left corner must not be the black clear colour.
    const Color4B shown =
        engine.pixelAt(sprite->getBoundingBox().getMinX() + 1, sprite->getBoundingBox().getMaxY() - 1);
    EXPECT_NE(shown, Color4B::BLACK);
}

TEST_F(RenderPixels, TexturesAreLoadedOnceAndSetTextureFollowsThePicture)
{
    TextureCache* cache = Director::getInstance()->getTextureCache();
    EXPECT_EQ(cache->addImage("red.png"), cache->addImage("red.png"));
    Sprite* sprite = add("white.png", 100, 100);
    // Changing the texture by file name resizes the sprite and its texture rectangle from the 1 x
    // 1 picture to the red picture's 40 x 40.
    sprite->setTexture("red.png");
    EXPECT_EQ(sprite->getContentSize(), Size(40, 40));
    EXPECT_EQ(sprite->getTextureRect().size, Size(40, 40));
}

TEST_F(RenderPixels, APictureClaimingAHugeSizeIsRefusedBeforeDecoding)
{
    // A PNG signature and header for 30000 x 30000 pixels, and nothing after it.
    const std::string header("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x75\x30\0\0\x75\x30\x08\x06\0\0\0", 29);
    files.addFile("huge.png", header);
    testing::internal::CaptureStderr();
    Texture2D* texture = Director::getInstance()->getTextureCache()->addImage("huge.png");
    const std::string log = testing::internal::GetCapturedStderr();
    // The refusal comes back as the cache's own placeholder texture rather than null, and the log
    // line names the claimed size.
    EXPECT_EQ(texture, Director::getInstance()->getTextureCache()->getPlaceholder());
    EXPECT_NE(log.find("claims 30000x30000"), std::string::npos) << log;
}

}  // namespace
