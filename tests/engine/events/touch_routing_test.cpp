// Who gets a touch: draw order, claims, swallowing, disabled and removed
// listeners, nodes off the stage, and cancels when the window lets go.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/events/TouchInput.h"
#include "tests/support/HeadlessEngine.h"

USING_NS_CC;

namespace {

/** A stage of named nodes whose listeners write "name:phase" into one log. */
class Stage
{
public:
    // Runs a fresh scene, so the nodes the stage hangs under it are on the running tree and their
    // listeners take part in dispatch.
    explicit Stage(zgtest::HeadlessEngine& engine)
    {
        scene = Scene::create();
        engine.runScene(scene);
    }

    // Balances the retain taken in node(). That retain keeps a node alive while it is off the
    // tree, or between being removed and added back.
    ~Stage()
    {
        for (auto& entry : nodes)
            entry.second->release();
    }

    /** A node kept alive by the stage, on or off the tree. */
    Node* node(const std::string& name, Node* parent, int z)
    {
        Node* n = Node::create();
        // The retain lets a case make a node with no parent, or take one off the tree and add it
        // back later, without the node being freed.
        n->retain();
        if (parent != nullptr)
            parent->addChild(n, z);
        nodes[name] = n;
        return n;
    }

    // Registers a listener at scene-graph priority on the node already made under this name, so
    // its turn follows that node's draw order. node() must come first, or nodes[name] inserts a
    // null node. claims decides whether began takes the touch; swallows decides whether listeners
    // asked after a claimer still hear it.
    EventListenerTouchOneByOne* listen(const std::string& name, bool claims, bool swallows)
    {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallows);
        // Logs before running any hook, so a hook that adds or removes listeners acts in the
        // middle of a dispatch. The returned claims value is what makes this listener receive the
        // moved, ended and cancelled phases.
        listener->onTouchBegan = [this, name, claims](Touch*, Event*) {
            log.push_back(name + ":began");
            // The count check guards the call: operator[] on an absent name would insert an empty
            // function, and calling that throws.
            if (onBegan.count(name))
                onBegan[name]();
            return claims;
        };
        listener->onTouchMoved = [this, name](Touch*, Event*) { log.push_back(name + ":moved"); };
        listener->onTouchEnded = [this, name](Touch*, Event*) { log.push_back(name + ":ended"); };
        listener->onTouchCancelled = [this, name](Touch*, Event*) { log.push_back(name + ":cancelled"); };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, nodes[name]);
        listeners[name] = listener;
        return listener;
    }

    Scene* scene;
    std::map<std::string, Node*> nodes;
    std::map<std::string, EventListenerTouchOneByOne*> listeners;
    std::map<std::string, std::function<void()>> onBegan;
    // Every phase of every listener lands in this one log, so a case checks the order across
    // listeners and phases with a single comparison.
    std::vector<std::string> log;
};

// build sets up nodes and listeners before any input. play drives the touches and may change the
// tree between them. expected is the whole log, in order.
struct RoutingCase {
    const char* name;
    std::function<void(Stage&)> build;
    std::function<void(zgtest::HeadlessEngine&, Stage&)> play;
    std::vector<std::string> expected;
};

// Lets gtest print a failing case by its name instead of its raw bytes.
void PrintTo(const RoutingCase& c, std::ostream* os)
{
    *os << c.name;
}

class TouchRouting : public ::testing::TestWithParam<RoutingCase>
{};

TEST_P(TouchRouting, DeliversInOrder)
{
    const RoutingCase& c = GetParam();
    // The engine is declared before the stage, so the stage and its releases are destroyed while
    // the engine still exists.
    zgtest::HeadlessEngine engine;
    Stage stage(engine);
    c.build(stage);
    c.play(engine, stage);
    EXPECT_EQ(stage.log, c.expected);
}

// No listener checks where a touch lands, so any point works and every listener on the running
// tree is asked.
void tapAt(zgtest::HeadlessEngine& engine, Stage&)
{
    engine.tap(100, 100);
}

const RoutingCase kRouting[] = {
    // Children below 0 draw before their parent, the rest after; later arrivals draw later.
    {"DrawnLaterAskedFirst",
     [](Stage& s) {
         // Draw order here is under (z -1), layer, first, second (equal z, added in that order),
         // then top (z 5), and the asking runs in reverse. Listeners are added in a shuffled
         // order, so registration order cannot produce the expected log.
         Node* layer = s.node("layer", s.scene, 0);
         s.node("under", layer, -1);
         s.node("first", layer, 0);
         s.node("second", layer, 0);
         s.node("top", layer, 5);
         for (const char* n : {"under", "layer", "first", "top", "second"})
             s.listen(n, false, false);
     },
     tapAt,
     {"top:began", "second:began", "first:began", "layer:began", "under:began"}},
    {"ReorderingChangesPriority",
     [](Stage& s) {
         s.node("a", s.scene, 0);
         s.node("b", s.scene, 0);
         s.listen("a", false, false);
         s.listen("b", false, false);
         // Raised after both listeners exist: a now draws after b, and that change alone must put
         // it first.
         s.nodes["a"]->setLocalZOrder(1);
     },
     tapAt,
     {"a:began", "b:began"}},
    // The order is kept between touches: a change after one touch must still reach the next.
    {"ReorderBetweenTouches",
     [](Stage& s) {
         s.node("a", s.scene, 0);
         s.node("b", s.scene, 0);
         s.listen("a", false, false);
         s.listen("b", false, false);
     },
     [](zgtest::HeadlessEngine& e, Stage& s) {
         tapAt(e, s);
         // On the first tap b, the later arrival, is asked first. After a is raised, the second
         // tap asks a first.
         s.nodes["a"]->setLocalZOrder(1);
         tapAt(e, s);
     },
     {"b:began", "a:began", "a:began", "b:began"}},
    {"MovedToANewParentBetweenTouches",
     [](Stage& s) {
         Node* back = s.node("back", s.scene, 0);
         s.node("front", s.scene, 1);
         s.node("a", back, 0);
         s.listen("a", false, false);
         s.listen("front", false, false);
     },
     [](zgtest::HeadlessEngine& e, Stage& s) {
         tapAt(e, s);
         s.nodes["a"]->removeFromParentAndCleanup(false);
         // Re-parented under front at z 0, a now draws right after front, so it moves from behind
         // front to ahead of it.
         s.nodes["front"]->addChild(s.nodes["a"], 0);
         tapAt(e, s);
     },
     {"front:began", "a:began", "a:began", "front:began"}},
    {"AncestorReorderedBetweenTouches",
     [](Stage& s) {
         Node* back = s.node("back", s.scene, 0);
         s.node("front", s.scene, 1);
         s.node("a", back, 0);
         s.listen("a", false, false);
         s.listen("front", false, false);
     },
     [](zgtest::HeadlessEngine& e, Stage& s) {
         tapAt(e, s);
         // At z 2, back now draws after front at z 1, and its child a moves with it.
         s.nodes["back"]->setLocalZOrder(2);
         tapAt(e, s);
     },
     {"front:began", "a:began", "a:began", "front:began"}},
    {"ChildMovedBelowItsParentBetweenTouches",
     [](Stage& s) {
         Node* parent = s.node("parent", s.scene, 0);
         s.node("child", parent, 0);
         s.listen("parent", false, false);
         s.listen("child", false, false);
     },
     [](zgtest::HeadlessEngine& e, Stage& s) {
         tapAt(e, s);
         // At z -1 the child draws before its parent, so the parent is now asked first.
         s.nodes["child"]->setLocalZOrder(-1);
         tapAt(e, s);
     },
     {"child:began", "parent:began", "parent:began", "child:began"}},
    // Back on the same parent, it arrives again: the last of equal z, drawn on top.
    {"RemovedAndAddedBackBetweenTouches",
     [](Stage& s) {
         s.node("a", s.scene, 0);
         s.node("b", s.scene, 0);
         s.listen("a", false, false);
         s.listen("b", false, false);
     },
     [](zgtest::HeadlessEngine& e, Stage& s) {
         tapAt(e, s);
         // Removing a and adding it back at the same z puts it after b among the scene's z 0
         // children.
         s.nodes["a"]->removeFromParentAndCleanup(false);
         s.scene->addChild(s.nodes["a"], 0);
         tapAt(e, s);
     },
     {"b:began", "a:began", "a:began", "b:began"}},
    // Nodes with no listener joining, leaving and moving in front change nobody's turn.
    {"NodesWithoutListenersComeAndGoBetweenTouches",
     [](Stage& s) {
         Node* layer = s.node("layer", s.scene, 0);
         s.node("a", layer, 0);
         s.node("quiet", layer, 0);
         s.node("b", layer, 0);
         s.listen("a", false, false);
         s.listen("b", false, false);
     },
     [](zgtest::HeadlessEngine& e, Stage& s) {
         tapAt(e, s);
         // Raising quiet, adding joined with no listener, and then taking quiet out all leave b
         // before a on all three taps.
         s.nodes["quiet"]->setLocalZOrder(3);
         s.node("joined", s.nodes["layer"], 1);
         tapAt(e, s);
         // This time with cleanup. The stage's own retain still keeps quiet alive until the
         // destructor.
         s.nodes["quiet"]->removeFromParentAndCleanup(true);
         tapAt(e, s);
     },
     {"b:began", "a:began", "b:began", "a:began", "b:began", "a:began"}},
    {"SwallowedClaimHidesTheTouchFromLaterListeners",
     [](Stage& s) {
         s.node("back", s.scene, 0);
         s.node("front", s.scene, 1);
         s.listen("back", true, false);
         // front claims and swallows, so back, which would also claim, is never asked, and the
         // tap's end reaches front alone.
         s.listen("front", true, true);
     },
     tapAt,
     {"front:began", "front:ended"}},
    {"ClaimWithoutSwallowSharesTheTouch",
     [](Stage& s) {
         s.node("back", s.scene, 0);
         s.node("front", s.scene, 1);
         s.listen("back", true, false);
         s.listen("front", true, false);
     },
     [](zgtest::HeadlessEngine& e, Stage&) {
         // Both claim without swallowing, so each later phase goes to both, in the same
         // front-to-back order as began.
         e.touchBegan(10, 10);
         e.touchMoved(20, 20);
         e.touchEnded(20, 20);
     },
     {"front:began", "back:began", "front:moved", "back:moved", "front:ended", "back:ended"}},
    {"OnlyClaimersHearTheRest",
     [](Stage& s) {
         s.node("back", s.scene, 0);
         s.node("front", s.scene, 1);
         s.listen("back", true, false);
         s.listen("front", false, false);
     },
     [](zgtest::HeadlessEngine& e, Stage&) {
         // front declines the touch, so after began only back, which claimed it, hears moved and
         // cancelled.
         e.touchBegan(10, 10);
         e.touchMoved(20, 20);
         e.touchCancelled(20, 20);
     },
     {"front:began", "back:began", "back:moved", "back:cancelled"}},
    {"DisabledListenerMissesEvenTheEndOfItsClaim",
     [](Stage& s) {
         s.node("a", s.scene, 0);
         s.listen("a", true, false);
     },
     [](zgtest::HeadlessEngine& e, Stage& s) {
         // Trace: a claims the first touch. While disabled it hears neither that touch's move and
         // end nor the next began. Once re-enabled it misses the end of a touch it never began,
         // and it hears the third began.
         e.touchBegan(10, 10);
         s.listeners["a"]->setEnabled(false);
         e.touchMoved(20, 20);
         e.touchEnded(20, 20);
         e.touchBegan(10, 10);
         s.listeners["a"]->setEnabled(true);
         e.touchEnded(10, 10);
         e.touchBegan(10, 10);
     },
     {"a:began", "a:began"}},
    {"RemovalDuringDispatchIsImmediate",
     [](Stage& s) {
         s.node("back", s.scene, 0);
         s.node("front", s.scene, 1);
         s.listen("back", true, false);
         s.listen("front", true, false);
         // Removing back inside front's began takes effect in this same dispatch: back is not
         // asked even though it comes next. s is captured by reference and outlives the dispatch.
         s.onBegan["front"] = [&s]() {
             Director::getInstance()->getEventDispatcher()->removeEventListener(s.listeners["back"]);
         };
     },
     tapAt,
     {"front:began", "front:ended"}},
    {"AdditionDuringDispatchWaitsForTheNextTouch",
     [](Stage& s) {
         s.node("front", s.scene, 1);
         s.node("late", s.scene, 0);
         s.listen("front", false, false);
         // The count check adds late only once. Added during the first tap, late is first asked on
         // the second tap, after front (z 1 against late's z 0).
         s.onBegan["front"] = [&s]() {
             if (!s.listeners.count("late"))
                 s.listen("late", false, false);
         };
     },
     [](zgtest::HeadlessEngine& e, Stage& s) {
         tapAt(e, s);
         tapAt(e, s);
     },
     {"front:began", "front:began", "late:began"}},
    {"NodesOffTheStageAreDeaf",
     [](Stage& s) {
         // Made with no parent: its listener is registered, but the node is not on the running
         // tree.
         s.node("off", nullptr, 0);
         s.listen("off", true, false);
     },
     [](zgtest::HeadlessEngine& e, Stage& s) {
         // The first and third taps, made while off the tree, log nothing; only the tap while the
         // node is on the scene is heard.
         tapAt(e, s);
         s.scene->addChild(s.nodes["off"]);
         tapAt(e, s);
         s.nodes["off"]->removeFromParentAndCleanup(false);
         tapAt(e, s);
     },
     {"off:began", "off:ended"}},
    {"FocusLossCancelsTheHeldTouch",
     [](Stage& s) {
         s.node("a", s.scene, 0);
         s.node("b", s.scene, 0);
         s.listen("a", true, false);
         s.listen("b", false, false);
     },
     [](zgtest::HeadlessEngine& e, Stage&) {
         e.touchBegan(10, 10);
         // Cancelling the shared input ends the held touch for a, its only claimer, and the later
         // end is not delivered. b, added later, is asked first and declines.
         TouchInput::shared().cancel();
         e.touchEnded(10, 10);
     },
     {"b:began", "a:began", "a:cancelled"}},
    {"SwitchedOffDispatcherDeliversNothing",
     [](Stage& s) {
         s.node("a", s.scene, 0);
         s.listen("a", true, false);
         // With the dispatcher switched off, even the claiming listener hears nothing, so the log
         // stays empty.
         Director::getInstance()->getEventDispatcher()->setEnabled(false);
     },
     tapAt,
     {}},
};

// Names each test after its case. The name must therefore be valid as a test name, like the
// CamelCase names above.
INSTANTIATE_TEST_SUITE_P(Table, TouchRouting, ::testing::ValuesIn(kRouting),
                         [](const ::testing::TestParamInfo<RoutingCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(TouchLocations, StartPreviousAndDeltaFollowTheFinger)
{
    zgtest::HeadlessEngine engine;
    Scene* scene = Scene::create();
    engine.runScene(scene);
    std::vector<Vec2> seen;
    auto listener = EventListenerTouchOneByOne::create();
    // Claiming on began is what lets moved arrive.
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    listener->onTouchMoved = [&](Touch* t, Event*) {
        seen = {t->getLocation(), t->getPreviousLocation(), t->getStartLocation(), t->getDelta(),
                t->getStartLocationInView()};
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
    engine.touchBegan(10, 20);
    engine.touchMoved(15, 30);
    engine.touchMoved(40, 70);
    // Trace: location is the last point, previous the point before it, and start the first point.
    // Delta is (40 - 15, 70 - 30) = (25, 40). The view start counts y from the top, which gives
    // 940 for a start y of 20.
    const std::vector<Vec2> expected = {Vec2(40, 70), Vec2(15, 30), Vec2(10, 20), Vec2(25, 40), Vec2(10, 940)};
    EXPECT_EQ(seen, expected);
    // Ends the held touch so the engine is not left with a finger down.
    engine.touchEnded(40, 70);
}

TEST(KeyboardRouting, KeypadLayerHearsKeyReleases)
{
    zgtest::HeadlessEngine engine;
    struct BackLayer : Layer {
        int released = 0;
        void onKeyReleased(EventKeyboard::KeyCode key, Event*) override
        {
            if (key == EventKeyboard::KeyCode::KEY_ESCAPE)
                ++released;
        }
    };
    Scene* scene = Scene::create();
    // Built by hand so the local subclass can be used; after autorelease, the scene's addChild
    // keeps the layer alive.
    auto* layer = new BackLayer();
    layer->init();
    layer->autorelease();
    // Keypad enabling is what routes keyboard events to onKeyReleased. The press does not count
    // and the release does, so the total is 1.
    layer->setKeypadEnabled(true);
    scene->addChild(layer);
    engine.runScene(scene);
    EventKeyboard press(EventKeyboard::KeyCode::KEY_ESCAPE, true);
    EventKeyboard release(EventKeyboard::KeyCode::KEY_ESCAPE, false);
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&press);
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&release);
    EXPECT_EQ(layer->released, 1);
}

}  // namespace

namespace {

TEST(TouchListenerLifetime, RemovedAndAddedAgainInOneDispatchHearsOnce)
{
    zgtest::HeadlessEngine engine;
    Scene* scene = Scene::create();
    engine.runScene(scene);
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    int heard = 0;
    auto* again = EventListenerTouchOneByOne::create();
    again->onTouchBegan = [&](Touch*, Event*) {
        ++heard;
        return false;
    };
    auto* switcher = EventListenerTouchOneByOne::create();
    // Runs during dispatch: removes again and at once adds it back, on the scene.
    switcher->onTouchBegan = [&](Touch*, Event*) {
        dispatcher->removeEventListener(again);
        dispatcher->addEventListenerWithSceneGraphPriority(again, scene);
        return false;
    };
    Node* front = Node::create();
    scene->addChild(front);
    // switcher sits on front, a child of the scene drawn after it, so switcher is asked before
    // again.
    dispatcher->addEventListenerWithSceneGraphPriority(switcher, front);
    dispatcher->addEventListenerWithSceneGraphPriority(again, scene);
    engine.tap(10, 10);
    engine.tap(10, 10);
    // One hearing per tap: removing and re-adding again within one dispatch neither drops it nor
    // makes it hear twice.
    EXPECT_EQ(heard, 2);
}

}  // namespace
