/*
 * Checks the node tree: child order, geometry, hit tests, cascading colours, life cycle hooks, and
 * the fate of timers and actions when nodes leave. Trees that stay off stage are held by a RefPtr
 * to their root, because nodes are created autoreleased; the others hang from a scene that the
 * harness runs. Journals record the order of hooks, and tags stand in for nodes when an order of
 * children is compared. Frames are advanced explicitly, so movement and tick counts are exact
 * numbers.
 */
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/MoveBy.h"
#include "engine/base/RefPtr.h"
#include "engine/base/WeakRef.h"
#include "engine/input/Touch.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

using namespace engine;
using engine::testing::Harness;

namespace
{
// Keeps the order of the list, so comparing tags compares the order of the nodes.
std::vector<int> tagsOf(const RefVector<Node>& nodes)
{
    std::vector<int> tags;
    for (const Node* node : nodes)
        tags.push_back(node->tag());
    return tags;
}

// Uses a tolerance because scaling and rotation leave small rounding errors in float coordinates.
void expectRect(const Rect& actual, const Rect& expected)
{
    EXPECT_NEAR(actual.origin.x, expected.origin.x, 1e-3);
    EXPECT_NEAR(actual.origin.y, expected.origin.y, 1e-3);
    EXPECT_NEAR(actual.size.width, expected.size.width, 1e-3);
    EXPECT_NEAR(actual.size.height, expected.size.height, 1e-3);
}

// Records its hooks into a journal.
class HookNode final : public Node
{
public:
    // Returns an autoreleased node; a test keeps it by adding it to a parent. The journal is not
    // owned and must outlive the node.
    static HookNode* create(std::string name, std::vector<std::string>* journal)
    {
        auto* node = new HookNode();
        node->_name = std::move(name);
        node->_journal = journal;
        node->autorelease();
        return node;
    }
    void onEnter() override
    {
        Node::onEnter();
        _journal->push_back(_name + " enter");
    }
    void onEnterTransitionFinished() override
    {
        Node::onEnterTransitionFinished();
        _journal->push_back(_name + " entered");
    }
    void onExitTransitionStarted() override
    {
        Node::onExitTransitionStarted();
        _journal->push_back(_name + " exiting");
    }
    void onExit() override
    {
        Node::onExit();
        _journal->push_back(_name + " exit");
    }
    void cleanup() override
    {
        Node::cleanup();
        _journal->push_back(_name + " cleanup");
    }

private:
    std::string _name;
    std::vector<std::string>* _journal = nullptr;
};
} // namespace

TEST(Node, childrenSortByZThenInsertionEvenAfterZChanges)
{
    Harness h;
    Node* parent = Node::create();
    for (int tag = 1; tag <= 4; ++tag)
        parent->addChild(Node::create(), tag == 2 ? -1 : 0, tag);
    EXPECT_EQ(tagsOf(parent->children()), (std::vector<int>{2, 1, 3, 4}));

    parent->childByTag(1)->setZOrder(5);
    EXPECT_EQ(tagsOf(parent->children()), (std::vector<int>{2, 3, 4, 1}));
    parent->childByTag(1)->setZOrder(0);
    // Back among its equals, in its original place.
    EXPECT_EQ(tagsOf(parent->children()), (std::vector<int>{2, 1, 3, 4}));
    // With all z values equal, the order of insertion decides alone, and tag 2 returns to second
    // place.
    parent->childByTag(2)->setZOrder(0);
    EXPECT_EQ(tagsOf(parent->children()), (std::vector<int>{1, 2, 3, 4}));
}

TEST(Node, boundingBoxFollowsAnchorScaleRotationAndCornerPositioning)
{
    Harness h;
    // One row of the table: the settings applied to the node, then the expected box. Corner
    // positioning places the lower left corner at the position, while scale and rotation still
    // turn about the anchor. For the scaled corner case the anchor lies at (120, 210), and the
    // doubled 80 × 40 box around it starts at (80, 190).
    struct Case
    {
        const char* _name;
        Vec2 _anchor;
        bool _corner;
        float _scaleX;
        float _scaleY;
        float _rotation;
        Rect _box;
    };
    // A 40 × 20 node at (100, 200).
    const Case cases[] = {
        {"plain", {0, 0}, false, 1, 1, 0, {100, 200, 40, 20}},
        {"centred", {0.5f, 0.5f}, false, 1, 1, 0, {80, 190, 40, 20}},
        {"centred, scaled", {0.5f, 0.5f}, false, 2, 3, 0, {60, 170, 80, 60}},
        {"top right anchor", {1, 1}, false, 0.5f, 0.5f, 0, {80, 190, 20, 10}},
        {"corner positioned", {0.5f, 0.5f}, true, 1, 1, 0, {100, 200, 40, 20}},
        {"corner positioned, scaled about the anchor",
         {0.5f, 0.5f},
         true,
         2,
         2,
         0,
         {80, 190, 80, 40}},
        {"rotated 90 clockwise about the centre", {0.5f, 0.5f}, false, 1, 1, 90, {90, 180, 20, 40}},
        {"negative scale mirrors", {0, 0}, false, -1, 1, 0, {60, 200, 40, 20}},
    };
    for (const Case& c : cases)
    {
        // Adds the name of the case to a failure message, since all cases share the same check.
        SCOPED_TRACE(c._name);
        RefPtr<Node> node(Node::create());
        node->setContentSize({40, 20});
        node->setPosition(100, 200);
        node->setAnchorPoint(c._anchor);
        node->setCornerPositioned(c._corner);
        node->setScaleX(c._scaleX);
        node->setScaleY(c._scaleY);
        node->setRotation(c._rotation);
        expectRect(node->boundingBox(), c._box);
    }
}

TEST(Node, worldBoxAndConversionsComposeThroughParents)
{
    Harness h;
    Node* parent = Node::create();
    parent->setPosition(100, 100);
    parent->setScale(2.0f);
    Node* child = Node::create();
    child->setContentSize({10, 10});
    child->setAnchorPoint({0.5f, 0.5f});
    child->setPosition(5, 5);
    child->setRotation(30.0f);
    parent->addChild(child);

    // The parent is scaled but not rotated, so transforming the child's box gives the exact world
    // box. Under a rotated parent, the box around a box could come out larger.
    expectRect(parent->nodeToWorldTransform().apply(child->boundingBox()),
               child->worldBoundingBox());
    const Vec2 points[] = {{0, 0}, {10, 10}, {3.5f, -7}};
    for (Vec2 p : points)
    {
        // Goes to world space and back through both the child's rotation and the parent's scale.
        // The points include one outside the node, since conversion is not limited to its box.
        const Vec2 back = child->worldToLocal(child->localToWorld(p));
        EXPECT_NEAR(back.x, p.x, 1e-4);
        EXPECT_NEAR(back.y, p.y, 1e-4);
    }
    // (5, 5) is the child's anchor, which rotation leaves in place: 100 + 2 * 5 = 110 on both
    // axes.
    const Vec2 centre = child->localToWorld({5, 5});
    EXPECT_NEAR(centre.x, 110.0f, 1e-4);
    EXPECT_NEAR(centre.y, 110.0f, 1e-4);

    // A touch at view (110, 960 - 110) is the child's centre.
    Touch touch(0, {110, h.director().winSize().height - 110}, h.director().winSize().height);
    const Vec2 local = child->touchToLocal(&touch);
    EXPECT_NEAR(local.x, 5.0f, 1e-4);
    EXPECT_NEAR(local.y, 5.0f, 1e-4);
}

TEST(Node, zeroScaleOrEmptyNodesTakeNoHits)
{
    Harness h;
    RefPtr<Node> parent(Node::create());
    Node* node = Node::create();
    node->setContentSize({10, 10});
    parent->addChild(node);
    EXPECT_TRUE(node->hitTest({0, 0}));
    // The edges belong to the node: (10, 10) still hits, 10.5 does not.
    EXPECT_TRUE(node->hitTest({10, 10}));
    EXPECT_FALSE(node->hitTest({10.5f, 5}));
    // A scale of zero cannot be inverted to bring a world point into the node, so the result must
    // be a miss even at the origin.
    parent->setScaleY(0.0f);
    EXPECT_FALSE(node->hitTest({0, 0}));
    parent->setScaleY(1.0f);
    node->setContentSize({0, 10});
    // The point lies on the edge of a box without width, so inclusive edges alone would make it a
    // hit.
    EXPECT_FALSE(node->hitTest({0, 5}));
}

namespace
{
class ClippingNode final : public Node
{
public:
    static ClippingNode* create()
    {
        auto* node = new ClippingNode();
        node->autorelease();
        return node;
    }
    bool clipsChildren() const override
    {
        return true;
    }
};
} // namespace

TEST(Node, hitsInsideAClippingAncestorMustAlsoLieInItsBox)
{
    Harness h;
    RefPtr<Node> root(Node::create());
    ClippingNode* clip = ClippingNode::create();
    clip->setContentSize({50, 50});
    root->addChild(clip);
    // A plain node stands between the clipping node and the content, so the search has to go past
    // the direct parent. The holder has no size set here and does not limit the hit.
    Node* holder = Node::create();
    clip->addChild(holder);
    Node* content = Node::create();
    content->setContentSize({100, 100});
    holder->addChild(content);
    EXPECT_TRUE(content->hitTest({25, 25}));
    // Inside the content's 100 × 100 but outside the clipping node's 50 × 50.
    EXPECT_FALSE(content->hitTest({75, 75}));
}

TEST(Node, opacityAndColourCascadeOnlyFromCascadingParents)
{
    Harness h;
    RefPtr<Node> grand(Node::create());
    Node* parent = Node::create();
    Node* child = Node::create();
    grand->addChild(parent);
    parent->addChild(child);
    grand->setOpacity(128);
    parent->setOpacity(128);
    child->setOpacity(255);
    grand->setColor({255, 0, 128});
    parent->setColor({128, 255, 255});

    // No parent cascades yet, so the child shows its own values.
    EXPECT_EQ(child->effectiveOpacity(), 255);
    EXPECT_EQ(child->effectiveColor(), WHITE);

    // The parent passes its values on, but the grandparent does not. The child gets 128 from the
    // parent alone.
    parent->setOpacityCascades(true);
    parent->setColorCascades(true);
    EXPECT_EQ(child->effectiveOpacity(), 128);
    EXPECT_EQ(child->effectiveColor(), (Rgb{128, 255, 255}));

    grand->setOpacityCascades(true);
    grand->setColorCascades(true);
    // Both levels multiply now: 128 * 128 / 255 is about 64. The colours multiply by channel,
    // (255, 0, 128) with (128, 255, 255), giving (128, 0, 128).
    EXPECT_EQ(parent->effectiveOpacity(), 64);
    EXPECT_EQ(child->effectiveOpacity(), 64);
    EXPECT_EQ(child->effectiveColor(), (Rgb{128, 0, 128}));
}

TEST(Node, subtreeEntersWhenAddedToTheRunningSceneAndLeavesInOrder)
{
    std::vector<std::string> journal;
    Harness h;
    Scene* scene = Scene::create();
    h.runScene(scene);

    HookNode* parent = HookNode::create("parent", &journal);
    parent->addChild(HookNode::create("child", &journal));
    // Adding a child to a parent that is off stage runs no hooks.
    EXPECT_TRUE(journal.empty());
    scene->addChild(parent);
    // Each hook records after calling the base, so the child's entry shows first.
    EXPECT_EQ(journal, (std::vector<std::string>{"child enter", "parent enter", "child entered",
                                                 "parent entered"}));
    EXPECT_TRUE(parent->isOnStage());

    journal.clear();
    // The whole subtree goes through one phase before the next begins, and cleanup comes last,
    // after both nodes have left the stage.
    scene->removeChild(parent, true);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"child exiting", "parent exiting", "child exit",
                                        "parent exit", "child cleanup", "parent cleanup"}));
}

TEST(Node, removalWithoutCleanupKeepsActionsAndTimersPausedUntilReadded)
{
    Harness h;
    Scene* scene = Scene::create();
    h.runScene(scene);
    // Held here because the node has no parent between its removal and its return.
    RefPtr<Node> node(Node::create());
    Node* child = Node::create();
    node->addChild(child);
    scene->addChild(node);
    int ticks = 0;
    // An interval of 0 ticks once per frame, so ten frames give ten ticks. The action moves 60
    // units in 1 s, one unit per frame.
    child->schedule([&](float) { ++ticks; }, "tick", 0.0f);
    child->runAction(MoveBy::create(1.0f, {60, 0}));
    h.stepFrames(10);
    EXPECT_EQ(ticks, 10);

    // Without cleanup the timer and the action are kept but stand still, on the child as well as
    // on the removed node itself.
    node->removeFromParent(false);
    h.stepFrames(10);
    EXPECT_EQ(ticks, 10);
    EXPECT_NEAR(child->positionX(), 10.0f, 1e-3);

    scene->addChild(node);
    // Both continue from where they stopped: ten more frames bring 20 ticks and position 20, with
    // nothing made up for the frames off stage.
    h.stepFrames(10);
    EXPECT_EQ(ticks, 20);
    EXPECT_NEAR(child->positionX(), 20.0f, 1e-3);
}

TEST(Node, cleanupStopsTheWholeSubtreesActionsUpdatesAndTimers)
{
    Harness h;
    Scene* scene = Scene::create();
    h.runScene(scene);
    RefPtr<Node> node(Node::create());
    Node* child = Node::create();
    node->addChild(child);
    scene->addChild(node);
    int ticks = 0;
    child->schedule([&](float) { ++ticks; }, "tick", 0.0f);
    child->scheduleUpdate();
    child->runAction(MoveBy::create(1.0f, {60, 0}));
    node->removeFromParent(true);
    // Adding the node again would resume anything that was merely paused, so the zero counts after
    // ten frames show that the work was dropped, not suspended.
    scene->addChild(node);
    h.stepFrames(10);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(child->runningActionCount(), 0);
    EXPECT_FALSE(child->isScheduled("tick"));
}

TEST(Node, destroyedNodeLeavesNoTimerOrActionBehind)
{
    Harness h;
    Scene* scene = Scene::create();
    h.runScene(scene);
    int ticks = 0;
    Node* node = Node::create();
    scene->addChild(node);
    node->schedule([&](float) { ++ticks; }, "tick", 0.0f);
    node->runAction(MoveBy::create(1.0f, {1, 0}));
    // The weak reference does not keep the node alive. The scene holds it until the removal below.
    WeakRef<Node> watch(node);
    // Cleanup is declined here, so the destruction of the node itself has to take its timer and
    // action away.
    scene->removeChild(node, false);
    h.stepFrames(2);
    EXPECT_EQ(watch.get(), nullptr);
    EXPECT_EQ(ticks, 0);
}

TEST(Node, aChildCopyCanBeIteratedWhileTheTreeChanges)
{
    Harness h;
    RefPtr<Node> parent(Node::create());
    for (int tag = 0; tag < 4; ++tag)
        parent->addChild(Node::create(), 0, tag);
    // The copy holds references of its own. Each removal shrinks the parent's list, not the one
    // being iterated, and the removed nodes stay valid until the copy goes.
    const RefVector<Node> copy = parent->children();
    for (Node* child : copy)
        child->removeFromParent();
    EXPECT_EQ(parent->childCount(), 0);
    EXPECT_EQ(copy.size(), 4u);
    EXPECT_EQ(copy.back()->parent(), nullptr);
}

TEST(Node, visibleInTreeReadsEveryAncestorsOwnFlag)
{
    Harness h;
    RefPtr<Node> grand(Node::create());
    Node* parent = Node::create();
    Node* child = Node::create();
    grand->addChild(parent);
    parent->addChild(child);
    EXPECT_TRUE(child->isVisibleInTree());
    grand->setVisible(false);
    // Hiding an ancestor leaves the child's own flag alone; only the query over the whole tree
    // sees it.
    EXPECT_TRUE(child->isVisible());
    EXPECT_FALSE(child->isVisibleInTree());
    EXPECT_FALSE(h.isShown(child));
}

namespace
{
// Exposes the protected renderer-child calls, as a widget would use them.
class PartsNode final : public Node
{
public:
    static PartsNode* create()
    {
        auto* node = new PartsNode();
        node->autorelease();
        return node;
    }
    using Node::addRendererChild;
    using Node::removeRendererChild;
};
} // namespace

TEST(Node, rendererChildrenSortApartAndEnterExitAndCleanUpWithTheirNode)
{
    std::vector<std::string> journal;
    Harness h;
    Scene* scene = Scene::create();
    h.runScene(scene);
    PartsNode* widget = PartsNode::create();
    widget->addChild(Node::create(), 0, 1);
    HookNode* back = HookNode::create("back", &journal);
    HookNode* front = HookNode::create("front", &journal);
    // Front is added first but has the higher z, so the order 10, 20 below comes from sorting.
    widget->addRendererChild(front, 2, 20);
    widget->addRendererChild(back, -1, 10);
    EXPECT_EQ(tagsOf(widget->children()), (std::vector<int>{1}));
    EXPECT_EQ(tagsOf(widget->rendererChildren()), (std::vector<int>{10, 20}));
    EXPECT_EQ(front->parent(), widget);
    // Renderer children have this node as their parent but are kept in a list of their own and
    // left out of the child count.
    EXPECT_EQ(widget->childCount(), 1);

    scene->addChild(widget);
    EXPECT_TRUE(front->isOnStage());
    // Removing itself works for a renderer child too: it is found in the separate list and taken
    // out.
    front->removeFromParent();
    EXPECT_EQ(tagsOf(widget->rendererChildren()), (std::vector<int>{10}));
    journal.clear();
    // Called without a cleanup argument, the removal still cleans up. Front has already gone, so
    // its name does not appear.
    scene->removeChild(widget);
    EXPECT_EQ(journal, (std::vector<std::string>{"back exiting", "back exit", "back cleanup"}));
}
