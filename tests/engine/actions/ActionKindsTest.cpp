/*
 * Checks where single actions, easings and instants leave a node, both midway and at the end. A
 * fixture holds a harness with a running scene, and each test adds nodes with known starting
 * values to it, runs an action on a node and steps time by hand. Steps are mostly half the
 * action's length, so the expected midpoints can be worked out from the start values. Nothing
 * moves until the harness is stepped, so a check placed before the first step sees the untouched
 * node.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/actions/BezierBy.h"
#include "engine/actions/EaseBackIn.h"
#include "engine/actions/EaseBackOut.h"
#include "engine/actions/EaseOut.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/PlaceAt.h"
#include "engine/actions/RemoveFromParent.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/TintBy.h"
#include "engine/base/WeakRef.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

using namespace engine;
using engine::testing::Harness;

namespace
{
class ActionKinds : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _scene = Scene::create();
        _h.runScene(_scene);
    }

    // Every value differs from zero and from full, so an action that works from the current state
    // gives a different result from one that assumes a default. The scene owns the node after
    // addChild; the returned pointer is only borrowed. Nodes from earlier loop rounds stay in the
    // scene.
    Node* freshNode()
    {
        Node* node = Node::create();
        node->setPosition(10, 20);
        node->setScale(2.0f);
        node->setOpacity(100);
        node->setColor({100, 200, 50});
        _scene->addChild(node);
        return node;
    }

    Harness _h;
    Scene* _scene = nullptr;
};
} // namespace

TEST_F(ActionKinds, eachKindReachesItsEndStateAndHalfwayValue)
{
    // The action is built by a function so that each one is created just before it runs, not when
    // the table is set up. Both checks get the same node, at 0.5 s and at 1 s, so each action in
    // the table must last one second.
    struct Case
    {
        std::string _name;
        std::function<Action*()> _make;
        std::function<void(const Node*)> _halfway;
        std::function<void(const Node*)> _end;
    };
    const Case cases[] = {
        {"MoveTo",
         [] {
             return MoveTo::create(1.0f, {110, 220});
         },
         [](const Node* n) { EXPECT_EQ(n->position(), Vec2(60, 120)); },
         [](const Node* n) { EXPECT_EQ(n->position(), Vec2(110, 220)); }},
        {"MoveBy",
         [] {
             return MoveBy::create(1.0f, {-10, 40});
         },
         [](const Node* n) { EXPECT_EQ(n->position(), Vec2(5, 40)); },
         [](const Node* n) { EXPECT_EQ(n->position(), Vec2(0, 60)); }},
        {"BezierBy",
         [] {
             return BezierBy::create(1.0f, {{0, 40}, {40, 40}, {40, 0}});
         },
         // (1-t)^3·0 + 3(1-t)^2 t·c1 + 3(1-t)t^2·c2 + t^3·end at t = 1/2
         [](const Node* n) { EXPECT_EQ(n->position(), Vec2(10 + 20, 20 + 30)); },
         [](const Node* n) { EXPECT_EQ(n->position(), Vec2(50, 20)); }},
        {"ScaleTo", [] { return ScaleTo::create(1.0f, 4.0f, 0.0f); },
         [](const Node* n)
         {
             // The axes run apart: x goes 2 to 4 and passes 3, y goes 2 to 0 and passes 1.
             EXPECT_FLOAT_EQ(n->scaleX(), 3.0f);
             EXPECT_FLOAT_EQ(n->scaleY(), 1.0f);
         },
         [](const Node* n)
         {
             EXPECT_FLOAT_EQ(n->scaleX(), 4.0f);
             EXPECT_FLOAT_EQ(n->scaleY(), 0.0f);
         }},
        {"FadeIn", [] { return FadeIn::create(1.0f); },
         // 100 + 155 / 2 = 177.5, rounded
         [](const Node* n) { EXPECT_EQ(n->opacity(), 178); },
         [](const Node* n) { EXPECT_EQ(n->opacity(), 255); }},
        {"FadeOut", [] { return FadeOut::create(1.0f); },
         [](const Node* n) { EXPECT_EQ(n->opacity(), 50); },
         [](const Node* n) { EXPECT_EQ(n->opacity(), 0); }},
        {"TintBy", [] { return TintBy::create(1.0f, 101, -255, 3); },
         // 100 + round(50.5) = 151; 200 - 127.5 → 72; 50 + round(1.5) = 52
         [](const Node* n) {
             EXPECT_EQ(n->color(), (Rgb{151, 72, 52}));
         },
         [](const Node* n) {
             EXPECT_EQ(n->color(), (Rgb{201, 0, 53}));
         }},
        {"TintBy reverse", [] { return TintBy::create(1.0f, 200, -10, 0)->reverse(); },
         [](const Node* n) {
             // Reversing negates the deltas to -200, 10 and 0. Red is 100 - 100 = 0 at half and
             // would be -100 at the end, so it stays at 0; green goes 200, 205, 210.
             EXPECT_EQ(n->color(), (Rgb{0, 205, 50}));
         },
         [](const Node* n) {
             EXPECT_EQ(n->color(), (Rgb{0, 210, 50}));
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c._name);
        Node* node = freshNode();
        node->runAction(c._make());
        _h.step(0.5f);
        c._halfway(node);
        _h.step(0.5f);
        c._end(node);
        // The second half step must both set the end value and drop the finished action from the
        // node, with no further frame needed.
        EXPECT_EQ(node->runningActionCount(), 0);
    }
}

TEST_F(ActionKinds, tintClampsEachComponent)
{
    Node* node = freshNode();
    // 100 + 500 stops at 255 and 200 - 500 stops at 0, with no wrap-around. The zero duration
    // brings the full delta in the first step.
    node->runAction(TintBy::create(0.0f, 500, -500, 0));
    _h.step(0.1f);
    EXPECT_EQ(node->color(), (Rgb{255, 0, 50}));
}

TEST_F(ActionKinds, zeroLengthFadesAndInstantsApplyAtTheirFirstStep)
{
    Node* node = freshNode();
    node->runAction(
        Sequence::create(FadeOut::create(0.0f), Hide::create(), PlaceAt::create({1, 2}), nullptr));
    // runAction itself applies nothing, not even a zero-length fade. One frame later the fade, the
    // hide and the placement have all happened.
    EXPECT_EQ(node->opacity(), 100);
    _h.step(1.0f / 60);
    EXPECT_EQ(node->opacity(), 0);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->position(), Vec2(1, 2));
    node->runAction(Show::create());
    _h.step(1.0f / 60);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(ActionKinds, removeFromParentCleansTheNodeUp)
{
    // The node has a scheduled callback and a running action when it is removed, and neither may
    // keep it alive. The weak reference is needed because the raw pointer dangles once the node is
    // destroyed.
    Node* node = freshNode();
    WeakRef<Node> watch(node);
    int fired = 0;
    node->schedule([&](float) { ++fired; }, "tick", 0.0f);
    node->runAction(RemoveFromParent::create());
    _h.step(1.0f / 60);
    EXPECT_EQ(watch.get(), nullptr);
    EXPECT_EQ(_scene->childCount(), 0);
}

TEST_F(ActionKinds, easingsKeepTheirEndPointsAndShapeTheMiddle)
{
    // The wrapped move goes from x = 0 to x = 100, so the position at half time is the eased
    // progress times 100. EaseOut with rate 2 gives 0.5^(1/2) = 0.7071, so x is 70.71. EaseBackIn
    // first dips below the start, to -8.77, and EaseBackOut overshoots to 108.77.
    struct Case
    {
        std::string _name;
        std::function<Action*(IntervalAction*)> _wrap;
        float _atHalf;
    };
    const Case cases[] = {
        {"EaseOut rate 2", [](IntervalAction* a) { return EaseOut::create(a, 2.0f); },
         100.0f * 0.70710678f},
        {"EaseBackIn", [](IntervalAction* a) { return EaseBackIn::create(a); },
         100.0f * -0.0876975f},
        {"EaseBackOut", [](IntervalAction* a) { return EaseBackOut::create(a); },
         100.0f * 1.0876975f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c._name);
        Node* node = freshNode();
        node->setPosition(0, 0);
        node->runAction(c._wrap(MoveTo::create(1.0f, {100, 0})));
        _h.step(0.5f);
        EXPECT_NEAR(node->positionX(), c._atHalf, 1e-3);
        _h.step(0.5f);
        EXPECT_FLOAT_EQ(node->positionX(), 100.0f);
        EXPECT_EQ(node->runningActionCount(), 0);
    }
}

TEST_F(ActionKinds, easeOverASequenceRunsEveryPart)
{
    Node* node = freshNode();
    node->setPosition(0, 0);
    // The ease feeds warped time to the whole one-second sequence. With rate 3 the progress is
    // t^(1/3), which reaches 0.5 at t = 0.125 s, or 7.5 frames. The change from the first move to
    // the second thus falls inside a frame, and both moves must still cover their full distance.
    node->runAction(EaseOut::create(
        Sequence::create(MoveBy::create(0.5f, {10, 0}), MoveBy::create(0.5f, {0, 10}), nullptr),
        3.0f));
    _h.stepFrames(60, 1.0f / 60);
    EXPECT_NEAR(node->positionX(), 10.0f, 1e-4);
    EXPECT_NEAR(node->positionY(), 10.0f, 1e-4);
}
