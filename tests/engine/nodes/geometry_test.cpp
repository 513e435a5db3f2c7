// Where nodes stand: anchors, corner-placed layers, bounding boxes, space
// conversions, and the design size each device profile gets.
#include <string>

#include "tests/support/HeadlessEngine.h"

USING_NS_CC;

namespace {

struct BoxCase {
    const char* name;
    Vec2 anchor;
    bool ignoreAnchor;
    Vec2 position;
    Size size;
    float scaleX, scaleY, rotation;
    Rect expected;
};

void PrintTo(const BoxCase& c, std::ostream* os)
{
    *os << c.name;
}

class BoundingBox : public ::testing::TestWithParam<BoxCase>
{
protected:
    zgtest::HeadlessEngine engine;
};

TEST_P(BoundingBox, IsTheContentRectInTheParentsSpace)
{
    const BoxCase& c = GetParam();
    Node* node = Node::create();
    node->setContentSize(c.size);
    node->setAnchorPoint(c.anchor);
    node->ignoreAnchorPointForPosition(c.ignoreAnchor);
    node->setPosition(c.position);
    node->setScale(c.scaleX, c.scaleY);
    node->setRotation(c.rotation);
    node->setVisible(false);  // visibility plays no part
    const Rect box = node->getBoundingBox();
    EXPECT_NEAR(box.origin.x, c.expected.origin.x, 1e-3);
    EXPECT_NEAR(box.origin.y, c.expected.origin.y, 1e-3);
    EXPECT_NEAR(box.size.width, c.expected.size.width, 1e-3);
    EXPECT_NEAR(box.size.height, c.expected.size.height, 1e-3);
}

const BoxCase kBoxes[] = {
    {"CornerAnchor", Vec2(0, 0), false, Vec2(10, 20), Size(100, 50), 1, 1, 0, Rect(10, 20, 100, 50)},
    {"CentreAnchor", Vec2(0.5f, 0.5f), false, Vec2(100, 100), Size(40, 20), 1, 1, 0, Rect(80, 90, 40, 20)},
    {"ScaledAboutAnchor", Vec2(0.5f, 0), false, Vec2(100, 100), Size(40, 20), 2, 3, 0, Rect(60, 100, 80, 60)},
    {"IgnoredAnchorMeansCorner", Vec2(0.5f, 0.5f), true, Vec2(10, 10), Size(40, 20), 1, 1, 0, Rect(10, 10, 40, 20)},
    {"IgnoredAnchorStillScalesAboutIt", Vec2(0.5f, 0.5f), true, Vec2(0, 0), Size(40, 20), 2, 2, 0,
     Rect(-20, -10, 80, 40)},
    // Half a turn about anchor (0.5, 0): the picture hangs below its anchor.
    {"HalfTurnAboutBottomCentre", Vec2(0.5f, 0), false, Vec2(100, 100), Size(40, 20), 1, 1, 180, Rect(80, 80, 40, 20)},
    {"QuarterTurnClockwise", Vec2(0, 0), false, Vec2(0, 0), Size(40, 20), 1, 1, 90, Rect(0, -40, 20, 40)},
    {"StretchedOnePixel", Vec2(0.5f, 0.5f), false, Vec2(320, 50), Size(1, 1), 640, 100, 0, Rect(0, 0, 640, 100)},
};

INSTANTIATE_TEST_SUITE_P(Table, BoundingBox, ::testing::ValuesIn(kBoxes),
                         [](const ::testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

class NodeGeometry : public zgtest::EngineTest
{};

// A picture turned by whole quarter turns lands exactly on the pixel grid:
// a hair off, the renderer drew a turned-over window as two sheared halves.
TEST_F(NodeGeometry, WholeQuarterTurnsAreExact)
{
    const struct {
        float degrees;
        float a, b, c, d;
    } turns[] = {{90, 0, -1, 1, 0}, {180, -1, 0, 0, -1}, {270, 0, 1, -1, 0}, {-90, 0, 1, -1, 0}, {540, -1, 0, 0, -1}};
    Node* node = Node::create();
    for (const auto& turn : turns) {
        node->setRotation(turn.degrees);
        const AffineTransform t = node->getNodeToParentTransform();
        EXPECT_EQ(t.a, turn.a) << turn.degrees;
        EXPECT_EQ(t.b, turn.b) << turn.degrees;
        EXPECT_EQ(t.c, turn.c) << turn.degrees;
        EXPECT_EQ(t.d, turn.d) << turn.degrees;
    }
}

TEST_F(NodeGeometry, DefaultAnchorsAndSizes)
{
    Node* node = Node::create();
    EXPECT_EQ(node->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(node->getContentSize(), Size(0, 0));
    EXPECT_EQ(Sprite::create()->getAnchorPoint(), Vec2(0.5f, 0.5f));
    for (Node* windowSized : {static_cast<Node*>(Layer::create()), static_cast<Node*>(Scene::create())}) {
        EXPECT_TRUE(windowSized->isIgnoreAnchorPointForPosition());
        EXPECT_EQ(windowSized->getAnchorPoint(), Vec2(0.5f, 0.5f));
        EXPECT_EQ(windowSized->getContentSize(), Size(640, 960));
        EXPECT_EQ(windowSized->getBoundingBox().origin, Vec2(0, 0));
    }
}

TEST_F(NodeGeometry, ConversionsGoThroughEveryAncestor)
{
    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    layer->setPosition(100, 50);
    scene->addChild(layer);
    Node* holder = Node::create();
    holder->setPosition(10, 10);
    holder->setScale(2);
    layer->addChild(holder);
    Node* leaf = Node::create();
    leaf->setContentSize(Size(20, 20));
    leaf->setAnchorPoint(Vec2(0.5f, 0.5f));
    leaf->setPosition(5, 5);
    holder->addChild(leaf);

    EXPECT_EQ(leaf->convertToWorldSpace(Vec2(0, 0)), Vec2(100 + 10 + 2 * (5 - 10), 50 + 10 + 2 * (5 - 10)));
    EXPECT_EQ(leaf->convertToWorldSpaceAR(Vec2(0, 0)), Vec2(120, 70));
    const Vec2 world(130, 90);
    const Vec2 local = leaf->convertToNodeSpace(world);
    EXPECT_EQ(leaf->convertToWorldSpace(local), world);
    EXPECT_EQ(leaf->convertToNodeSpaceAR(world), local - Vec2(10, 10));
}

TEST_F(NodeGeometry, TouchConversionUsesTheTouchLocation)
{
    Scene* scene = Scene::create();
    engine.runScene(scene);
    Node* node = Node::create();
    node->setPosition(200, 300);
    scene->addChild(node);
    Vec2 converted;
    auto listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch* touch, Event*) {
        converted = node->convertTouchToNodeSpace(touch);
        EXPECT_EQ(touch->getLocationInView(), Vec2(210, 960 - 330));
        return false;
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    engine.tap(210, 330);
    EXPECT_EQ(converted, Vec2(10, 30));
}

TEST(RectContains, EdgesCountAsInside)
{
    const Rect r(10, 10, 20, 20);
    EXPECT_TRUE(r.containsPoint(Vec2(10, 10)));
    EXPECT_TRUE(r.containsPoint(Vec2(30, 30)));
    EXPECT_FALSE(r.containsPoint(Vec2(30.01f, 20)));
    EXPECT_FALSE(r.containsPoint(Vec2(20, 9.99f)));
}

struct ProfileCase {
    const char* profile;
    ResolutionPolicy policy;
    Size expectedWin;
    float expectedScale;
};

void PrintTo(const ProfileCase& c, std::ostream* os)
{
    *os << c.profile;
}

class DesignResolution : public ::testing::TestWithParam<ProfileCase>
{};

TEST_P(DesignResolution, OneAxisFixedTheOtherFollowsTheAspect)
{
    const ProfileCase& c = GetParam();
    zgtest::HeadlessEngine engine(c.profile, c.policy, 640, 960);
    Director* director = Director::getInstance();
    EXPECT_EQ(director->getWinSize(), c.expectedWin);
    EXPECT_EQ(director->getVisibleSize(), c.expectedWin);
    EXPECT_EQ(director->getVisibleOrigin(), Vec2(0, 0));
    EXPECT_FLOAT_EQ(director->getOpenGLView()->getScaleX(), c.expectedScale);
    EXPECT_FLOAT_EQ(director->getOpenGLView()->getScaleY(), c.expectedScale);
}

const ProfileCase kProfiles[] = {
    {"phone", ResolutionPolicy::FIXED_WIDTH, Size(640, 960), 1.0f},
    {"tall", ResolutionPolicy::FIXED_WIDTH, Size(640, 1136), 1.0f},
    {"tablet", ResolutionPolicy::FIXED_WIDTH, Size(640, 854), 1.2f},
    {"phone", ResolutionPolicy::FIXED_HEIGHT, Size(640, 960), 1.0f},
    {"tall", ResolutionPolicy::FIXED_HEIGHT, Size(541, 960), 1136.0f / 960.0f},
    {"tablet", ResolutionPolicy::FIXED_HEIGHT, Size(720, 960), 1024.0f / 960.0f},
};

INSTANTIATE_TEST_SUITE_P(Profiles, DesignResolution, ::testing::ValuesIn(kProfiles),
                         [](const ::testing::TestParamInfo<ProfileCase>& info) {
                             return std::string(info.param.profile) +
                                    (info.param.policy == ResolutionPolicy::FIXED_WIDTH ? "FixedWidth" : "FixedHeight");
                         });

TEST(DesignResolution, TouchesMapThroughTheDesignScale)
{
    zgtest::HeadlessEngine engine("tablet", ResolutionPolicy::FIXED_WIDTH, 640, 960);
    GLView* view = Director::getInstance()->getOpenGLView();
    view->updateScreenMapping();
    // The 640x854 design area is 1024.8 pixels tall at 1.2 pixels a point, centred on the
    // 1024-pixel frame: it overhangs by 0.4 pixels at the top and the bottom.
    const Vec2 inView = view->windowToView(600, 100);
    EXPECT_FLOAT_EQ(inView.x, 500);
    EXPECT_NEAR(Director::getInstance()->convertToGL(inView).y, 854 - 100.4f / 1.2f, 1e-3);
}

}  // namespace
