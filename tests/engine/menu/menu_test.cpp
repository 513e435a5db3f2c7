// Which touches a menu claims, which item it selects and fires, and what it
// lets through to the listeners behind it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/cocos2d.h"
#include "tests/support/HeadlessEngine.h"

namespace {

USING_NS_CC;

// One scripted input. DisableMenu ignores its coordinates and switches the menu off between two
// touches.
struct Step {
    enum Kind { Began, Moved, Ended, Cancelled, DisableMenu } kind;
    float x;
    float y;
};

// Items "A" at (100, 100) and "B" at (300, 100), 80 x 40 each; "C" lies exactly over "A"
// when a case adds it. Everything outside them falls through to a full-screen listener.
class MenuTouch : public ::testing::Test
{
protected:
    void SetUp() override { build(); }

    // A fresh engine and scene; the table test builds one per case.
    void build()
    {
        // Resetting first destroys the old engine. reset(new ...) alone would build the new engine
        // while the old one still lived.
        engineHolder.reset();
        engineHolder.reset(new zgtest::HeadlessEngine());
        fired.clear();
        behindBegan = 0;
        // The normal picture is red and the selected one green, so a single pixel tells which is
        // drawn.
        resources.addPicture("btn.png", 80, 40, Color4B(200, 0, 0, 255));
        resources.addPicture("btn_on.png", 80, 40, Color4B(0, 200, 0, 255));
        Scene* scene = Scene::create();
        // A node between the scene and the menu lets a case hide an ancestor of the menu.
        holder = Node::create();
        scene->addChild(holder, 1);
        a = makeItem("A", 100, 100);
        b = makeItem("B", 300, 100);
        menu = Menu::create(a, b, nullptr);
        // With the menu at the origin, item positions are screen positions. A menu otherwise
        // starts at the window's centre.
        menu->setPosition(Vec2(0, 0));
        holder->addChild(menu);

        // This listener sits on a layer at z -10, behind the menu, and claims every touch it is
        // offered. behindBegan therefore counts the touches the menu let through.
        auto behind = EventListenerTouchOneByOne::create();
        behind->onTouchBegan = [this](Touch*, Event*) {
            ++behindBegan;
            return true;
        };
        Layer* back = Layer::create();
        scene->addChild(back, -10);
        back->getEventDispatcher()->addEventListenerWithSceneGraphPriority(behind, back);
        engine().runScene(scene);
    }

    zgtest::HeadlessEngine& engine() { return *engineHolder; }

    MenuItemImage* makeItem(const std::string& name, float x, float y)
    {
        // The name is captured by value. Each firing appends it, so "fired" records which items
        // fired and in what order.
        MenuItemImage* item = MenuItemImage::create("btn.png", "btn_on.png", [this, name](Ref*) { fired += name; });
        item->setPosition(Vec2(x, y));
        return item;
    }

    void play(const std::vector<Step>& steps)
    {
        for (const Step& s : steps) {
            switch (s.kind) {
            case Step::Began: engine().touchBegan(s.x, s.y); break;
            case Step::Moved: engine().touchMoved(s.x, s.y); break;
            case Step::Ended: engine().touchEnded(s.x, s.y); break;
            case Step::Cancelled: engine().touchCancelled(s.x, s.y); break;
            case Step::DisableMenu: menu->setEnabled(false); break;
            }
            // A frame is stepped after every input, so each touch is handled before the next one
            // arrives.
            engine().step();
        }
    }

    zgtest::TempResources resources;
    std::unique_ptr<zgtest::HeadlessEngine> engineHolder;
    Node* holder = nullptr;
    Menu* menu = nullptr;
    MenuItemImage* a = nullptr;
    MenuItemImage* b = nullptr;
    std::string fired;
    int behindBegan = 0;
};

struct ClaimCase {
    const char* name;
    std::function<void(Menu*, MenuItem*, MenuItem*, Node*)> arrange;
    std::vector<Step> steps;
    const char* fired;
    int behindBegan;  // 0: the menu swallowed the touch
};

TEST_F(MenuTouch, ClaimSwallowSelectFireCancelTable)
{
    const auto none = [](Menu*, MenuItem*, MenuItem*, Node*) {};
    // Item A spans x 60 to 140 and y 80 to 120, so (140, 120) is its corner and (200, 100) lies
    // between A and B. Scaled by 2, A spans 20 to 180 and 60 to 140, which (175, 135) hits.
    const ClaimCase cases[] = {
        {"tap on an item fires it and swallows", none, {{Step::Began, 100, 100}, {Step::Ended, 100, 100}}, "A", 0},
        {"tap on an item's edge counts", none, {{Step::Began, 140, 120}, {Step::Ended, 140, 120}}, "A", 0},
        {"tap beside the items passes through", none, {{Step::Began, 200, 100}, {Step::Ended, 200, 100}}, "", 1},
        {"selection follows the finger to another item",
         none,
         {{Step::Began, 100, 100}, {Step::Moved, 300, 100}, {Step::Ended, 300, 100}},
         "B",
         0},
        {"release beside every item fires nothing",
         none,
         {{Step::Began, 100, 100}, {Step::Moved, 200, 100}, {Step::Ended, 200, 100}},
         "",
         0},
        {"going off and back onto the item still fires",
         none,
         {{Step::Began, 100, 100}, {Step::Moved, 200, 300}, {Step::Moved, 110, 90}, {Step::Ended, 110, 90}},
         "A",
         0},
        {"a cancel only unselects", none, {{Step::Began, 100, 100}, {Step::Cancelled, 100, 100}}, "", 0},
        {"a disabled menu claims nothing",
         [](Menu* m, MenuItem*, MenuItem*, Node*) { m->setEnabled(false); },
         {{Step::Began, 100, 100}, {Step::Ended, 100, 100}},
         "",
         1},
        {"a hidden menu claims nothing",
         [](Menu* m, MenuItem*, MenuItem*, Node*) { m->setVisible(false); },
         {{Step::Began, 100, 100}, {Step::Ended, 100, 100}},
         "",
         1},
        {"a hidden ancestor hides the menu",
         [](Menu*, MenuItem*, MenuItem*, Node* h) { h->setVisible(false); },
         {{Step::Began, 100, 100}, {Step::Ended, 100, 100}},
         "",
         1},
        {"a disabled item is passed over",
         [](Menu*, MenuItem* a, MenuItem*, Node*) { a->setEnabled(false); },
         {{Step::Began, 100, 100}, {Step::Ended, 100, 100}},
         "",
         1},
        {"a hidden item is passed over",
         [](Menu*, MenuItem* a, MenuItem*, Node*) { a->setVisible(false); },
         {{Step::Began, 100, 100}, {Step::Ended, 100, 100}},
         "",
         1},
        {"a scaled-up item is hit in its scaled rectangle",
         [](Menu*, MenuItem* a, MenuItem*, Node*) { a->setScale(2.0f); },
         {{Step::Began, 175, 135}, {Step::Ended, 175, 135}},
         "A",
         0},
        {"a menu switched off during the touch does not fire",
         none,
         {{Step::Began, 100, 100}, {Step::DisableMenu, 0, 0}, {Step::Ended, 100, 100}},
         "",
         0},
    };
    for (const ClaimCase& c : cases) {
        // Every case rebuilds the engine, so no selection, setting or count carries over from the
        // case before.
        build();
        c.arrange(menu, a, b, holder);
        play(c.steps);
        EXPECT_EQ(fired, c.fired) << c.name;
        EXPECT_EQ(behindBegan, c.behindBegan) << c.name;
        // Whatever happened, the touch must end with no item selected and the menu back to
        // waiting.
        EXPECT_FALSE(a->isSelected() || b->isSelected()) << c.name << ": an item stayed selected";
        EXPECT_EQ(menu->getState(), Menu::State::WAITING) << c.name;
    }
}

TEST_F(MenuTouch, LastAddedItemWinsWhereItemsOverlap)
{
    // C covers A exactly. Only C may fire, since "fired" must be "C" and not "AC" or "CA".
    MenuItemImage* c = makeItem("C", 100, 100);
    menu->addChild(c);
    play({{Step::Began, 100, 100}, {Step::Ended, 100, 100}});
    EXPECT_EQ(fired, "C");
}

TEST_F(MenuTouch, PressedItemShowsItsSelectedPictureWhileTracked)
{
    engine().touchBegan(100, 100);
    engine().step();
    EXPECT_TRUE(a->isSelected());
    EXPECT_TRUE(a->getSelectedImage()->isVisible());
    EXPECT_FALSE(a->getNormalImage()->isVisible());
    // Green 200 at A's centre means the selected picture is the one drawn.
    EXPECT_EQ(engine().pixelAt(100, 100).g, 200) << "the selected picture is drawn";

    engine().touchMoved(300, 100);
    engine().step();
    EXPECT_FALSE(a->isSelected());
    EXPECT_TRUE(b->isSelected());
    EXPECT_EQ(engine().pixelAt(100, 100).r, 200) << "the first item is back to normal";

    engine().touchEnded(300, 100);
    engine().step();
    EXPECT_FALSE(b->isSelected());
    EXPECT_TRUE(b->getNormalImage()->isVisible());
}

TEST_F(MenuTouch, ImagesReplacedOnALiveItemTakeOver)
{
    // The wide picture is 160 points wide and centred at x 100, so it spans 20 to 180. Point (170,
    // 100) lies outside A's old span of 60 to 140 but inside the new one.
    resources.addPicture("wide.png", 160, 40, Color4B(0, 0, 200, 255));
    a->setNormalImage(Sprite::create("wide.png"));
    a->setSelectedImage(Sprite::create("wide.png"));
    EXPECT_EQ(a->getContentSize().width, 160.0f);
    engine().step();
    EXPECT_EQ(engine().pixelAt(170, 100).b, 200);
    play({{Step::Began, 170, 100}, {Step::Ended, 170, 100}});
    EXPECT_EQ(fired, "A") << "the new, wider picture is hit";
}

TEST_F(MenuTouch, CallbackMayRemoveTheMenu)
{
    // The callback removes the menu in the middle of touch handling. The touch must still finish
    // with the callback run exactly once.
    a->setCallback([this](Ref*) {
        fired += "A";
        menu->removeFromParentAndCleanup(true);
    });
    play({{Step::Began, 100, 100}, {Step::Ended, 100, 100}});
    EXPECT_EQ(fired, "A");
}

TEST_F(MenuTouch, EmptyMenuAndItemListsEndAtTheFirstNull)
{
    Menu* empty = Menu::create();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getChildrenCount(), 0);
    Menu* two = Menu::create(makeItem("X", 0, 0), makeItem("Y", 0, 0), nullptr);
    EXPECT_EQ(two->getChildrenCount(), 2);
    // Items get z orders 0 and 1 in the order they were listed.
    EXPECT_EQ(two->getChildren()[0]->getLocalZOrder(), 0);
    EXPECT_EQ(two->getChildren()[1]->getLocalZOrder(), 1);
    const Size win = Director::getInstance()->getWinSize();
    EXPECT_EQ(two->getPosition(), Vec2(win.width / 2, win.height / 2));
    // Cascading opacity and colour let a menu's fade and tint reach its items; the next test
    // relies on this.
    EXPECT_TRUE(two->isCascadeOpacityEnabled());
    EXPECT_TRUE(two->isCascadeColorEnabled());
}

TEST_F(MenuTouch, FadingTheMenuReachesItsPictures)
{
    menu->setOpacity(0);
    engine().step();
    const Color4B behind = engine().pixelAt(100, 100);
    // Red 0 where A's red picture would be means opacity 0 reached the item through the menu.
    EXPECT_EQ(behind.r, 0) << "a transparent menu shows what lies behind";
}

}  // namespace
