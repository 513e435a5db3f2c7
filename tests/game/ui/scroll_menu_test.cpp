// The menu on scrolling rows: drags press nothing, touches pass through to the
// scroll view and the listeners behind, and rows out of sight cannot be pressed.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/cocos-ext.h"
#include "engine/cocos2d.h"
#include "game/ui/ScrollMenu.h"
#include "tests/support/HeadlessEngine.h"

namespace {

USING_NS_CC;
using cocos2d::extension::ScrollView;

// One drag step, as an offset from where the touch began rather than from the previous step, so
// {0, 10} followed by {0, 0} ends back on the start point.
struct Move {
    float dx;
    float dy;
};

// A 400 x 300 list at (100, 100) whose row menu holds one 80 x 40 button
// shown at (300, 250); a full-screen listener lies behind everything.
class ScrollMenuTest : public ::testing::Test
{
protected:
    void SetUp() override { build(); }

    // Destroys the old engine before the new one is made and zeroes both counters, so every call
    // starts with no touch state. With the content offset at 0, the view (100, 100), the row (0,
    // 150) and the button (200, 0) add up to screen (300, 250).
    void build()
    {
        engineHolder.reset();
        engineHolder.reset(new zgtest::HeadlessEngine());
        fired = 0;
        behind = 0;
        // The 80 x 40 picture gives the button a touch area from x 260 to 340 and y 230 to 270
        // around its centre, so (150, 250) lies beside it but still inside the view.
        resources.addPicture("row_btn.png", 80, 40, Color4B(200, 0, 0, 255));
        Scene* scene = Scene::create();
        panel = Node::create();
        scene->addChild(panel);
        Layer* list = Layer::create();
        list->setContentSize(Size(400, 900));
        view = ScrollView::create(Size(400, 300), list);
        view->setDirection(ScrollView::Direction::VERTICAL);
        view->setContentSize(Size(400, 900));
        view->setPosition(Vec2(100, 100));
        panel->addChild(view);
        row = Node::create();
        row->setPosition(Vec2(0, 150));
        list->addChild(row);
        button = MenuItemImage::create("row_btn.png", "row_btn.png", [this](Ref*) { ++fired; });
        button->setPosition(Vec2(200, 0));
        menu = ScrollMenu::create(button, nullptr);
        menu->setPosition(Vec2(0, 0));
        row->addChild(menu);

        // Counts each touch that reaches the back layer. The layer sits at z -10, so with
        // scene-graph priority it gets touches after the panel's nodes, and a count of one per
        // case shows that the menu and the scroll view let the touch go on.
        auto listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](Touch*, Event*) {
            ++behind;
            return true;
        };
        Layer* back = Layer::create();
        scene->addChild(back, -10);
        back->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, back);
        engine().runScene(scene);
    }

    zgtest::HeadlessEngine& engine() { return *engineHolder; }

    // Touch at (x, y), the given moves relative to the start, release where the last move ended.
    void drag(float x, float y, const std::vector<Move>& moves)
    {
        engine().touchBegan(x, y);
        // With no moves the release lands on the start point, which makes a plain tap.
        float ex = x, ey = y;
        for (const Move& m : moves) {
            ex = x + m.dx;
            ey = y + m.dy;
            engine().touchMoved(ex, ey);
            engine().step();
        }
        engine().touchEnded(ex, ey);
        engine().step();
    }

public:  // the case table reaches into the scene
    zgtest::TempResources resources;
    std::unique_ptr<zgtest::HeadlessEngine> engineHolder;
    Node* panel = nullptr;
    ScrollView* view = nullptr;
    Node* row = nullptr;
    MenuItemImage* button = nullptr;
    ScrollMenu* menu = nullptr;
    int fired = 0;
    int behind = 0;
};

struct DragCase {
    const char* name;
    std::function<void(ScrollMenuTest&)> arrange;
    Vec2 start;
    std::vector<Move> moves;
    int fired;
    bool scrolled;
};

TEST_F(ScrollMenuTest, DragTable)
{
    const auto none = [](ScrollMenuTest&) {};
    // A drag starts at a distance of 10 from the start: 9.9 still fires and 10 does not. The step
    // {6, 8} is exactly 10 away (36 + 64 = 100), so the out-and-back case becomes a drag on its
    // first move, and coming back does not undo that.
    const DragCase cases[] = {
        {"a tap fires", none, {300, 250}, {}, 1, false},
        {"9.9 units away still fires", none, {300, 250}, {{0, 9.9f}}, 1, false},
        {"10 units away is a drag", none, {300, 250}, {{0, 10}}, 0, false},
        {"out and back is still a drag", none, {300, 250}, {{6, 8}, {0, 12}, {0, 0}}, 0, false},
        {"a long drag from the button scrolls the list", none, {300, 250}, {{0, -15}, {0, -45}}, 0, true},
        {"a start beside the button scrolls the list", none, {150, 250}, {{0, -15}, {0, -45}}, 0, true},
        {"a hidden ancestor stops the button",
         [](ScrollMenuTest& t) { t.row->setVisible(false); },
         {300, 250},
         {},
         0,
         false},
        {"a disabled menu does not fire",
         [](ScrollMenuTest& t) { t.menu->setEnabled(false); },
         {300, 250},
         {},
         0,
         false},
    };
    // SetUp already built one scene, but each case rebuilds so that arrange changes and counts
    // from earlier cases don't carry over.
    for (const DragCase& c : cases) {
        build();
        c.arrange(*this);
        drag(c.start.x, c.start.y, c.moves);
        EXPECT_EQ(fired, c.fired) << c.name;
        // Any change of the vertical content offset counts as scrolling; taps and short drags must
        // leave it at 0.
        EXPECT_EQ(view->getContentOffset().y != 0, c.scrolled) << c.name;
        EXPECT_EQ(behind, 1) << c.name << ": every touch reaches the listener behind";
        // No case may leave the button showing as pressed, drags and disabled menus included.
        EXPECT_FALSE(button->isSelected()) << c.name;
    }
}

TEST_F(ScrollMenuTest, MenuSwitchedOffDuringTheTouchDoesNotFire)
{
    // The press lands and a frame runs before the menu is switched off, so only the release path
    // meets the disabled menu.
    engine().touchBegan(300, 250);
    engine().step();
    menu->setEnabled(false);
    engine().touchEnded(300, 250);
    engine().step();
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(button->isSelected());
}

TEST_F(ScrollMenuTest, RowScrolledOutOfSightCannotBePressed)
{
    // Moving the list up by 200 puts the button at y 450, above the view's top edge at 400.
    view->setContentOffset(Vec2(0, 200));
    engine().step();
    // At (300, 450) the button still exists in scene coordinates but lies outside the view, and
    // the press must not reach it.
    drag(300, 450, {});
    EXPECT_EQ(fired, 0);
    // Scrolled back into sight it works again.
    view->setContentOffset(Vec2(0, 0));
    drag(300, 250, {});
    EXPECT_EQ(fired, 1);
}

TEST_F(ScrollMenuTest, NullFirstItemMakesAnEmptyMenu)
{
    // A null first item gives an empty menu rather than a null result, and the menu still passes
    // opacity on to its children.
    ScrollMenu* empty = ScrollMenu::create(nullptr);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getChildrenCount(), 0);
    EXPECT_TRUE(empty->isCascadeOpacityEnabled());
}

}  // namespace
