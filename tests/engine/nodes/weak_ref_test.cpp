// A weak reference to a node: it sees the node while the node stays, and
// nothing once the node is destroyed or has left the tree with cleanup, so a
// delayed call that names another node than its own is dropped with that node.
#include "tests/support/HeadlessEngine.h"

USING_NS_CC;

namespace {

class WeakRefs : public zgtest::EngineTest
{
protected:
    void SetUp() override
    {
        scene = Scene::create();
        engine.runScene(scene);
    }
    /** A child of the scene that something else also holds, so it outlives leaving the tree. */
    Node* heldChild()
    {
        Node* child = Node::create();
        child->retain();
        scene->addChild(child);
        return child;
    }
    Scene* scene = nullptr;
};

TEST_F(WeakRefs, SeeTheNodeWhileItLastsAndNothingOnceItIsDestroyed)
{
    Node* node = new Node();
    const WeakRef<Node> weak(node);
    WeakRef<Node> copy;
    copy = weak;
    EXPECT_EQ(weak.get(), node);
    EXPECT_EQ(copy.get(), node);
    node->release();
    EXPECT_EQ(weak.get(), nullptr);
    EXPECT_EQ(copy.get(), nullptr);
    EXPECT_EQ(WeakRef<Node>().get(), nullptr);
}

TEST_F(WeakRefs, EmptyOnceTheNodeLeavesTheTreeWithCleanupNotWithout)
{
    Node* moved = heldChild();
    const WeakRef<Node> toMoved(moved);
    moved->removeFromParentAndCleanup(false);
    scene->addChild(moved);
    EXPECT_EQ(toMoved.get(), moved) << "moved within the tree, its actions and callbacks go on";

    Node* parent = heldChild();
    Node* leaving = Node::create();
    parent->addChild(leaving);
    const WeakRef<Node> toParent(parent);
    const WeakRef<Node> toLeaving(leaving);
    parent->removeFromParentAndCleanup(true);
    EXPECT_EQ(toParent.get(), nullptr) << "still alive, but its actions have stopped";
    EXPECT_EQ(toLeaving.get(), nullptr) << "its subtree left with it";
    EXPECT_EQ(WeakRef<Node>(parent).get(), parent) << "a reference made afterwards sees it again";
    moved->release();
    parent->release();
}

TEST_F(WeakRefs, ADelayedCallOnOneNodeIsDroppedWhenTheOtherNodeItNamesGoes)
{
    Node* runner = Node::create();
    scene->addChild(runner);
    int hits = 0;
    for (bool removeFirst : {false, true}) {
        Node* unit = Node::create();
        scene->addChild(unit);
        const WeakRef<Node> named(unit);
        runner->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([named, &hits] {
                                               if (Node* node = named.get())
                                                   hits += node->getTag() == Node::INVALID_TAG;
                                           }),
                                           nullptr));
        if (removeFirst)
            unit->removeFromParentAndCleanup(true);  // freed now: nothing else holds it
        engine.stepSeconds(1);
        if (!removeFirst)
            unit->removeFromParent();
    }
    EXPECT_EQ(hits, 1) << "only the call whose unit stayed ran";
}

}  // namespace
