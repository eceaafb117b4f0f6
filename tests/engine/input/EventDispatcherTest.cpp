/*
 * Checks which listeners hear a touch or key, in what order, and who keeps a touch once it has
 * begun. The fixture runs a scene in a Harness, and recorder listeners write "name phase" lines to
 * a journal that tests compare after simulated input. A listener that returns true from began
 * claims the touch and gets its later phases, and a swallowing claim hides it from listeners
 * further down. Removal, suspension and a scene change end claims without a cancelled call.
 */
#include "engine/input/EventDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/WeakRef.h"
#include "engine/input/Event.h"
#include "engine/input/KeyboardListener.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

using namespace engine;
using engine::testing::Harness;

namespace
{
class Dispatch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _scene = Scene::create();
        // Listeners on nodes are asked only while their node is in the running scene, so the scene
        // has to run before any input.
        _h.runScene(_scene);
    }

    EventDispatcher& dispatcher()
    {
        return _h.director().eventDispatcher();
    }

    // A listener that records each event as "name phase" and claims when told.
    TouchListener* recorder(const std::string& name, bool claims, bool swallows = false)
    {
        // The handlers below keep copies of the name and the claim, since they run after this
        // method has returned, but they reach the journal through the fixture itself.
        TouchListener* listener = TouchListener::create();
        listener->setSwallowTouches(swallows);
        listener->onTouchBegan = [this, name, claims](Touch*, Event*)
        {
            // Recorded before answering, so a listener that refuses the touch still shows that it
            // was asked.
            _journal.push_back(name + " began");
            return claims;
        };
        listener->onTouchMoved = [this, name](Touch*, Event*)
        { _journal.push_back(name + " moved"); };
        listener->onTouchEnded = [this, name](Touch*, Event*)
        { _journal.push_back(name + " ended"); };
        listener->onTouchCancelled = [this, name](Touch*, Event*)
        { _journal.push_back(name + " cancelled"); };
        return listener;
    }

    Node* addNode(Node* parent, int z = 0)
    {
        Node* node = Node::create();
        parent->addChild(node, z);
        return node;
    }

    // Declared before the harness and so destroyed after it, which keeps the journal valid for as
    // long as the harness exists.
    std::vector<std::string> _journal;
    Harness _h;
    Scene* _scene = nullptr;
};
} // namespace

TEST_F(Dispatch, fixedBelowZeroThenSceneGraphTopmostFirstThenFixedAboveZero)
{
    Node* back = addNode(_scene, 0);
    Node* front = addNode(_scene, 1);
    Node* frontChild = addNode(front);
    Node* underParent = addNode(front, -5);
    // The listeners are added in a different order from the expected one, so the result has to
    // come from priorities and drawing order.
    dispatcher().addFixedListener(recorder("late", false), 10);
    dispatcher().addNodeListener(recorder("back", false), back);
    dispatcher().addNodeListener(recorder("front", false), front);
    dispatcher().addNodeListener(recorder("frontChild", false), frontChild);
    dispatcher().addNodeListener(recorder("underParent", false), underParent);
    dispatcher().addFixedListener(recorder("early -1", false), -1);
    dispatcher().addFixedListener(recorder("early -7", false), -7);
    // None of the recorders claims the touch, so its end reaches nobody and the journal holds only
    // began lines.
    _h.tap({5, 5});
    // A parent draws before all its children, whatever their z.
    const std::vector<std::string> expected = {
        "early -7 began", "early -1 began", "frontChild began", "underParent began",
        "front began",    "back began",     "late began"};
    EXPECT_EQ(_journal, expected);
}

TEST_F(Dispatch, severalListenersOnOneNodeAreAskedNewestFirst)
{
    Node* node = addNode(_scene);
    dispatcher().addNodeListener(recorder("old", false), node);
    dispatcher().addNodeListener(recorder("new", false), node);
    // The two share a node and so a place in the drawing order. The order of adding decides, last
    // one first.
    _h.touchDown({1, 1});
    EXPECT_EQ(_journal, (std::vector<std::string>{"new began", "old began"}));
}

TEST_F(Dispatch, claimsGetTheRestOfTheTouchAndSwallowingStopsLaterListeners)
{
    Node* a = addNode(_scene, 3);
    Node* b = addNode(_scene, 2);
    Node* c = addNode(_scene, 1);
    dispatcher().addNodeListener(recorder("a", true), a);
    dispatcher().addNodeListener(recorder("b", false), b);
    // The listeners on a, b and c are asked in that order. The first claims without swallowing,
    // the second refuses, and the third claims and swallows, so "after" is never asked although it
    // would claim too.
    dispatcher().addNodeListener(recorder("c", true, true), c);
    dispatcher().addFixedListener(recorder("after", true), 1);
    _h.drag({0, 0}, {10, 0}, 1);
    const std::vector<std::string> expected = {"a began", "b began", "c began", "a moved",
                                               "c moved", "a ended", "c ended"};
    EXPECT_EQ(_journal, expected);
}

TEST_F(Dispatch, claimSurvivesItsNodeBeingHiddenButNotTheListenerBeingRemoved)
{
    Node* node = addNode(_scene);
    TouchListener* listener = recorder("l", true);
    dispatcher().addNodeListener(listener, node);
    _h.touchDown({1, 1});
    // Visibility does not affect a claim already made, so the move still arrives. Removing the
    // listener does end the claim, and the journal shows neither an ended nor a cancelled line.
    node->setVisible(false);
    _h.touchMove({2, 2});
    dispatcher().removeListener(listener);
    _h.touchUp({2, 2});
    EXPECT_EQ(_journal, (std::vector<std::string>{"l began", "l moved"}));
}

TEST_F(Dispatch, disabledListenersAndOffStageNodesGetNothing)
{
    Node* node = addNode(_scene);
    // This reference keeps the node alive through the first tap, while it has no parent.
    RefPtr<Node> detached(Node::create());
    TouchListener* disabled = recorder("disabled", true);
    disabled->setEnabled(false);
    dispatcher().addNodeListener(disabled, node);
    dispatcher().addNodeListener(recorder("detached", true), detached);
    _h.tap({1, 1});
    EXPECT_TRUE(_journal.empty());
    // Joining the scene is enough. The listener added earlier starts to work without being added
    // again.
    _scene->addChild(detached);
    _h.tap({1, 1});
    EXPECT_EQ(_journal, (std::vector<std::string>{"detached began", "detached ended"}));
}

TEST_F(Dispatch, listenerRemovedDuringDispatchHearsNothingAndOneAddedJoinsNextEvent)
{
    Node* top = addNode(_scene, 1);
    Node* bottom = addNode(_scene, 0);
    TouchListener* victim = recorder("victim", true);
    TouchListener* remover = recorder("remover", false);
    // Replaces the recorder's own began handler. It captures locals by reference, which is fine
    // because they outlive the touch below.
    remover->onTouchBegan = [&](Touch*, Event*)
    {
        _journal.push_back("remover began");
        // The victim sits on a lower node, so it is still waiting for its turn in this same
        // dispatch and must be skipped.
        dispatcher().removeListener(victim);
        // Added to the node now being served. Had the newcomer joined this event, a "newcomer
        // began" line would follow.
        dispatcher().addNodeListener(recorder("newcomer", false), top);
        return false;
    };
    dispatcher().addNodeListener(remover, top);
    dispatcher().addNodeListener(victim, bottom);
    _h.touchDown({1, 1});
    EXPECT_EQ(_journal, (std::vector<std::string>{"remover began"}));
}

TEST_F(Dispatch, handlerMayRemoveItsOwnNode)
{
    Node* node = addNode(_scene);
    // A weak reference, so that watching the node does not keep it alive.
    WeakRef<Node> watch(node);
    TouchListener* listener = TouchListener::create();
    listener->onTouchBegan = [node](Touch*, Event* event)
    {
        EXPECT_EQ(event->currentTarget(), node);
        // The node leaves the scene while its own listener is running, so the dispatcher has to
        // get through the rest of this call, and the end of the tap, without relying on the node.
        node->removeFromParent();
        return true;
    };
    dispatcher().addNodeListener(listener, node);
    _h.tap({1, 1});
    // Nothing may hold on to the node after the tap, neither the dispatcher nor the claim made by
    // returning true.
    EXPECT_EQ(watch.get(), nullptr);
}

TEST_F(Dispatch, touchLocationsConvertFromViewToWorld)
{
    std::vector<Vec2> seen;
    TouchListener* listener = TouchListener::create();
    listener->onTouchBegan = [&](Touch* touch, Event*)
    {
        seen.push_back(touch->location());
        seen.push_back(touch->locationInView());
        return true;
    };
    listener->onTouchMoved = [&](Touch* touch, Event*)
    {
        seen.push_back(touch->delta());
        seen.push_back(touch->startLocation());
    };
    dispatcher().addFixedListener(listener, -1);
    // World coordinates count y from the bottom and view coordinates from the top, so y = 900
    // appears in the view as height - 900.
    _h.touchDown({100, 900});
    // From (100, 900) to (110, 880) the delta is (10, -20), while the start location stays where
    // the touch began.
    _h.touchMove({110, 880});
    const float height = _h.director().winSize().height;
    const std::vector<Vec2> expected = {{100, 900}, {100, height - 900}, {10, -20}, {100, 900}};
    EXPECT_EQ(seen, expected);
}

TEST_F(Dispatch, suspensionForgetsClaimsSilently)
{
    dispatcher().addFixedListener(recorder("l", true), -1);
    _h.touchDown({1, 1});
    dispatcher().setTouchSuspended(true);
    // Lifting the suspension does not bring the claim back, so the release below reaches nobody.
    dispatcher().setTouchSuspended(false);
    _h.touchUp({1, 1});
    EXPECT_EQ(_journal, (std::vector<std::string>{"l began"}));
}

TEST_F(Dispatch, everyKeyboardListenerGetsEveryKeyEvenDuringSuspension)
{
    std::vector<std::string> keys;
    Layer* layer = Layer::create();
    _scene->addChild(layer);
    KeyboardListener* fixed = KeyboardListener::create();
    fixed->onKeyPressed = [&](KeyCode, Event*) { keys.push_back("fixed pressed"); };
    fixed->onKeyReleased = [&](KeyCode code, Event*)
    { keys.push_back(code == KeyCode::BACK ? "fixed back" : "fixed other"); };
    dispatcher().addFixedListener(fixed, 5);
    // Only the release handler is set here, so the key press has to pass over this listener.
    KeyboardListener* onNode = KeyboardListener::create();
    onNode->onKeyReleased = [&](KeyCode, Event*) { keys.push_back("node"); };
    dispatcher().addNodeListener(onNode, layer);
    // Suspension applies to touches only, so the key below must still be delivered.
    dispatcher().setTouchSuspended(true);
    _h.key(KeyCode::BACK);
    // The order is the same as for touches: the node's listener comes before the fixed one with
    // priority 5. Keys cannot be claimed, so both hear the release.
    EXPECT_EQ(keys, (std::vector<std::string>{"fixed pressed", "node", "fixed back"}));
}

TEST_F(Dispatch, listenerHoldingATouchIsNotAskedAboutASecondOne)
{
    dispatcher().addFixedListener(recorder("one", true, true), -1);
    dispatcher().addFixedListener(recorder("other", true), 1);
    _h.touchDown({1, 1}, 0);
    _h.touchDown({5, 5}, 1);
    // The touches end in the opposite order to their start. Each end goes only to the listener
    // that claimed that touch.
    _h.touchUp({5, 5}, 1);
    _h.touchUp({1, 1}, 0);
    // The first touch is swallowed by "one"; the second skips it, as it holds one.
    const std::vector<std::string> expected = {"one began", "other began", "other ended",
                                               "one ended"};
    EXPECT_EQ(_journal, expected);
}

TEST_F(Dispatch, destroyedNodesListenersAreGoneAndItsClaimEndsSilently)
{
    Node* node = addNode(_scene);
    dispatcher().addNodeListener(recorder("gone", true), node);
    // This one refuses touches, so it shows each new touch with a single began line and never an
    // ended one.
    dispatcher().addFixedListener(recorder("fixed", false), 1);
    _h.touchDown({1, 1});
    node->removeFromParent();
    // Lets a frame pass after the removal, so the touch ends when the node is already gone.
    _h.step();
    _h.touchUp({1, 1});
    _h.tap({1, 1});
    // The first two lines come from the first touch. The release adds nothing, and the tap reaches
    // only the fixed listener.
    EXPECT_EQ(_journal, (std::vector<std::string>{"gone began", "fixed began", "fixed began"}));
}

TEST_F(Dispatch, sceneChangeInsideAHandlerDropsTheRestOfTheTouch)
{
    TouchListener* changer = recorder("changer", false);
    changer->onTouchBegan = [&](Touch*, Event*)
    {
        _journal.push_back("changer began");
        // After this the old touch is over for everyone: "later" is not asked although nothing
        // swallowed the touch, and returning true does not bring the changer an ended call.
        _h.director().replaceScene(Scene::create());
        return true;
    };
    dispatcher().addFixedListener(changer, -1);
    dispatcher().addFixedListener(recorder("later", true), 1);
    _h.touchDown({1, 1});
    _h.touchUp({1, 1});
    EXPECT_EQ(_journal, (std::vector<std::string>{"changer began"}));
}

TEST_F(Dispatch, removingANodesListenersMidTouchEndsItsClaimSilently)
{
    Node* node = addNode(_scene);
    dispatcher().addNodeListener(recorder("first", true), node);
    dispatcher().addNodeListener(recorder("second", false), node);
    // A lower node with its own listener, to show that the removal below is limited to the given
    // node.
    Node* other = addNode(_scene, -1);
    dispatcher().addNodeListener(recorder("other", false), other);
    _h.touchDown({1, 1});
    // Takes away both listeners of the node in one call, including "first", which holds the touch
    // at this moment.
    dispatcher().removeNodeListeners(node);
    _h.touchMove({2, 2});
    _h.touchUp({2, 2});
    _h.tap({1, 1});
    // Neither the moved nor the ended reaches the removed claim; the later tap
    // reaches only the other node.
    EXPECT_EQ(_journal, (std::vector<std::string>{"second began", "first began", "other began",
                                                  "other began"}));
}
