// Dragging, momentum, bounce, timed offsets and clipping of the scroll view.
#include <cmath>
#include <functional>
#include <vector>

#include "engine/cocos-ext.h"
#include "engine/cocos2d.h"
#include "tests/support/HeadlessEngine.h"

namespace {

USING_NS_CC;
using cocos2d::extension::ScrollView;
using cocos2d::extension::ScrollViewDelegate;

// Counts scroll reports and keeps the offset of the last one, so tests can check both how often
// and where the delegate was told.
class CountingDelegate : public ScrollViewDelegate
{
public:
    void scrollViewDidScroll(ScrollView* view) override
    {
        ++scrolls;
        lastOffset = view->getContentOffset();
    }
    void scrollViewDidZoom(ScrollView*) override {}

    int scrolls = 0;
    Vec2 lastOffset;
};

// A 200 x 300 vertical view at (100, 100) onto a 200 x 900 list, shown from its middle.
class ScrollViewTest : public zgtest::EngineTest
{
protected:
    // The view covers x 100 to 300 and y 100 to 400. With 900 of content in 300 of view, the
    // offset runs from 300 - 900 = -600 up to 0, and -300 shows the middle.
    void SetUp() override
    {
        Scene* scene = Scene::create();
        holder = Node::create();
        scene->addChild(holder);
        content = LayerColor::create(Color4B(255, 0, 0, 255), 200, 900);
        view = ScrollView::create(Size(200, 300), content);
        view->setDirection(ScrollView::Direction::VERTICAL);
        view->setContentSize(Size(200, 900));
        view->setPosition(Vec2(100, 100));
        view->setDelegate(&delegate);
        view->setContentOffset(Vec2(0, -300));
        holder->addChild(view);
        engine.runScene(scene);
        // Reset after the scene runs, so reports caused by the set-up are not counted.
        delegate.scrolls = 0;
    }

    float offsetY() { return view->getContentOffset().y; }

    Node* holder = nullptr;
    LayerColor* content = nullptr;
    ScrollView* view = nullptr;
    CountingDelegate delegate;
};

struct DragCase {
    const char* name;
    std::function<void(ScrollView*, Node*)> arrange;
    Vec2 start;
    std::vector<Vec2> moves;
    float expectedOffsetY;  // after the moves, before release
    bool moved;             // isTouchMoved after the moves
};

TEST_F(ScrollViewTest, DragTable)
{
    const auto none = [](ScrollView*, Node*) {};
    // Trace for the follow case: 250 to 264 starts the drag without moving, 284 adds 20 and 274
    // takes back 10, so -300 + 10 = -290. A 13-point step stays below the threshold; 14 crosses
    // it.
    const DragCase cases[] = {
        {"below the threshold nothing moves", none, {200, 250}, {{200, 263}}, -300, false},
        {"the step crossing the threshold only starts the drag", none, {200, 250}, {{200, 264}}, -300, true},
        {"after the threshold the list follows the finger",
         none,
         {200, 250},
         {{200, 264}, {200, 284}, {200, 274}},
         -290,
         true},
        {"a sideways move does not start a vertical drag", none, {200, 250}, {{240, 250}}, -300, false},
        {"a touch starting outside the view is not taken", none, {50, 250}, {{50, 264}, {50, 300}}, -300, false},
        {"the finger outside the view moves nothing",
         none,
         {200, 390},
         {{200, 376}, {200, 420}, {200, 440}},
         -300,
         true},
        {"a hidden view takes no touch",
         [](ScrollView* v, Node*) { v->setVisible(false); },
         {200, 250},
         {{200, 264}, {200, 284}},
         -300,
         false},
        {"only the view's own visibility counts",
         [](ScrollView*, Node* h) { h->setVisible(false); },
         {200, 250},
         {{200, 264}, {200, 284}},
         -280,
         true},
        {"a switched-off view takes no touch",
         [](ScrollView* v, Node*) { v->setTouchEnabled(false); },
         {200, 250},
         {{200, 264}, {200, 284}},
         -300,
         false},
    };
    // All cases share one view, so each case first restores visibility, touch and the middle
    // offset.
    for (const DragCase& c : cases) {
        view->setVisible(true);
        holder->setVisible(true);
        view->setTouchEnabled(true);
        view->setContentOffset(Vec2(0, -300));
        c.arrange(view, holder);
        engine.touchBegan(c.start.x, c.start.y);
        for (const Vec2& m : c.moves)
            engine.touchMoved(m.x, m.y);
        EXPECT_FLOAT_EQ(offsetY(), c.expectedOffsetY) << c.name;
        EXPECT_EQ(view->isTouchMoved(), c.moved) << c.name;
        // Each touch is ended and a frame passes, so no touch or drag carries into the next case.
        engine.touchCancelled(c.moves.back().x, c.moves.back().y);
        engine.step();
    }
}

TEST_F(ScrollViewTest, DragIsNotClampedWhileBounceableAndReportsEveryStep)
{
    engine.touchBegan(200, 150);
    engine.touchMoved(200, 164);
    // Counting starts here, after the step that only starts the drag.
    delegate.scrolls = 0;
    engine.touchMoved(200, 364);  // 200 up: past the top end at offset 0
    EXPECT_FLOAT_EQ(offsetY(), -100);
    engine.touchMoved(200, 394);
    // -300 + 200 = -100, then + 30 = -70. One report per step gives 2.
    EXPECT_FLOAT_EQ(offsetY(), -70);
    EXPECT_EQ(delegate.scrolls, 2);
    engine.touchCancelled(200, 394);
}

TEST_F(ScrollViewTest, ReleaseKeepsGoingWithTheLastStepShrinkingByFivePercent)
{
    // Trace: start at -100. 236 starts the drag and 216 moves it 20 down, to -120. After release,
    // the first frame only arms the timer; each later frame moves by the last step, shrunk by 0.95
    // each time: -20, -19, -18.05.
    view->setContentOffset(Vec2(0, -100));
    engine.touchBegan(200, 250);
    engine.touchMoved(200, 236);  // starts the drag
    engine.touchMoved(200, 216);  // last step: 20 down
    ASSERT_FLOAT_EQ(offsetY(), -120);
    engine.touchEnded(200, 216);
    // A timer starts counting in the first frame after it is set and fires from the second.
    engine.step();
    EXPECT_FLOAT_EQ(offsetY(), -120);
    const float expected[] = {-140.0f, -159.0f, -177.05f};
    for (float e : expected) {
        engine.step();
        EXPECT_NEAR(offsetY(), e, 1e-3);
    }
    // The step shrinks to one point after 59 frames; then the list rests inside its bounds.
    engine.step(80);
    const float rest = offsetY();
    engine.step(10);
    EXPECT_FLOAT_EQ(offsetY(), rest);
    // The steps form a geometric series: 20 × (1 - 0.95^59) / 0.05 ≈ 380.6, so the list rests near
    // -500.6, inside the -600 bound.
    EXPECT_NEAR(rest, -120.0f - 20.0f * (1.0f - std::pow(0.95f, 59.0f)) / 0.05f, 2.0f);
}

TEST_F(ScrollViewTest, PastTheEndItBouncesBackInAFewHundredthsOfASecond)
{
    // Starting at 0, the top end, the moves to 194 and 224 drag 30 and 60 points past it.
    view->setContentOffset(Vec2(0, 0));
    engine.touchBegan(200, 150);
    engine.touchMoved(200, 164);
    engine.touchMoved(200, 194);  // 30 past the end
    engine.touchMoved(200, 224);  // 60 past: at the inset
    engine.touchEnded(200, 224);
    engine.step(2);  // momentum hits the inset and turns into the bounce
    // Momentum carries the list further than 60 past the end before it turns back.
    EXPECT_GT(offsetY(), 60.0f);
    engine.stepSeconds(0.075);
    EXPECT_GT(offsetY(), 0.0f) << "still on the way back";
    engine.stepSeconds(0.15);
    EXPECT_FLOAT_EQ(offsetY(), 0.0f);
}

TEST_F(ScrollViewTest, ContentOffsetIsClampedOnlyWhenNotBounceable)
{
    struct Case {
        bool bounceable;
        float asked;
        float expected;
    };
    const Case cases[] = {
        {true, 100, 100}, {true, -1000, -1000}, {false, 100, 0}, {false, -1000, -600}, {false, -450, -450}};
    for (const Case& c : cases) {
        view->setBounceable(c.bounceable);
        view->setContentOffset(Vec2(0, c.asked));
        EXPECT_FLOAT_EQ(offsetY(), c.expected) << c.bounceable << " " << c.asked;
    }
    EXPECT_EQ(view->minContainerOffset(), Vec2(0, -600));
    EXPECT_EQ(view->maxContainerOffset(), Vec2(0, 0));
}

TEST_F(ScrollViewTest, OffsetInDurationMovesTheContainerAndTellsTheDelegateEveryFrame)
{
    // Animates from -300 to -500 over half a second; halfway, the offset lies strictly between the
    // two.
    view->setContentOffsetInDuration(Vec2(0, -500), 0.5f);
    engine.stepSeconds(0.25);
    EXPECT_LT(offsetY(), -300.0f);
    EXPECT_GT(offsetY(), -500.0f);
    const int midway = delegate.scrolls;
    // At least 14 reports in the first quarter second shows the delegate is told as the move goes,
    // not only at its end.
    EXPECT_GE(midway, 14);
    engine.stepSeconds(0.3);
    EXPECT_FLOAT_EQ(offsetY(), -500.0f);
    EXPECT_EQ(delegate.lastOffset, Vec2(0, -500));
    const int done = delegate.scrolls;
    engine.step(5);
    EXPECT_EQ(delegate.scrolls, done) << "no calls after the move ended";
}

TEST_F(ScrollViewTest, SwitchingTouchOnAgainKeepsTheDragAndOffDropsIt)
{
    engine.touchBegan(200, 250);
    engine.touchMoved(200, 264);
    // Switching on while already on keeps the touch: 264 starts the drag and 284 moves it to -280.
    view->setTouchEnabled(true);
    engine.touchMoved(200, 284);
    EXPECT_FLOAT_EQ(offsetY(), -280.0f);
    EXPECT_TRUE(view->isDragging());

    // Switching off ends the drag and forgets the move, so the rest of this touch does nothing and
    // no momentum follows.
    view->setTouchEnabled(false);
    EXPECT_FALSE(view->isDragging());
    EXPECT_FALSE(view->isTouchMoved());
    engine.touchMoved(200, 304);
    engine.touchEnded(200, 304);
    engine.step(3);
    EXPECT_FLOAT_EQ(offsetY(), -280.0f) << "no drag and no momentum after switching off";
    view->setTouchEnabled(true);
    engine.touchBegan(200, 250);
    engine.touchMoved(200, 264);
    engine.touchMoved(200, 274);
    EXPECT_FLOAT_EQ(offsetY(), -270.0f) << "a new touch drags again";
    engine.touchEnded(200, 274);
}

TEST_F(ScrollViewTest, ScrollViewNeverSwallows)
{
    int behind = 0;
    auto listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&behind](Touch*, Event*) {
        ++behind;
        return true;
    };
    Layer* back = Layer::create();
    // The back layer is drawn behind the view and claims every touch it is asked about. Its count
    // of 1 shows the view let the touch through.
    holder->getParent()->addChild(back, -10);
    back->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, back);
    engine.step();
    engine.tap(200, 250);
    EXPECT_EQ(behind, 1);
}

struct ClipCase {
    Vec2 point;
    bool red;
};

// Inside the view's rectangle, 100..300 by 100..400, the red content shows; to the left, right,
// above and below it, nothing shows.
const ClipCase kClipCases[] = {
    {{150, 250}, true},  {{290, 390}, true},  {{110, 110}, true}, {{50, 250}, false},
    {{350, 250}, false}, {{200, 450}, false}, {{200, 90}, false},
};

TEST_F(ScrollViewTest, DrawingIsClippedToTheView)
{
    // Content wider and taller than the view, reaching outside it on every side.
    content->setContentSize(Size(600, 900));
    // Placed at (-200, -300) with a size of 600 × 900, the content reaches past the view on all
    // four sides. Only clipping keeps the pixels outside the view black.
    content->setPosition(Vec2(-200, -300));
    engine.step();
    for (const ClipCase& c : kClipCases)
        EXPECT_EQ(engine.pixelAt(c.point.x, c.point.y).r, c.red ? 255 : 0) << c.point.x << "," << c.point.y;
}

TEST_F(ScrollViewTest, DrawingIntoARenderTextureIsClippedTheSameWay)
{
    content->setContentSize(Size(600, 900));
    content->setPosition(Vec2(-200, -300));
    // A 640 × 960 target; the holder is drawn into it directly rather than to the screen.
    RenderTexture* target = RenderTexture::create(640, 960, Texture2D::PixelFormat::RGBA8888);
    ASSERT_NE(target, nullptr);
    target->beginWithClear(0, 0, 0, 0);
    holder->visit();
    target->end();
    Image* image = target->newImage(true);
    ASSERT_NE(image, nullptr);
    for (const ClipCase& c : kClipCases) {
        // The image's rows run top down, so y is flipped: (150, 250) lands in row 709. Each
        // RGBA8888 pixel is 4 bytes, and p[0] is its red value.
        const int row = 960 - 1 - static_cast<int>(c.point.y);
        const unsigned char* p = image->getData() + (row * 640 + static_cast<int>(c.point.x)) * 4;
        EXPECT_EQ(p[0], c.red ? 255 : 0) << c.point.x << "," << c.point.y;
    }
    // Released here, since the test holds the image newImage returned.
    image->release();
}

}  // namespace
