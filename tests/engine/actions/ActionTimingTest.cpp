/*
 * Pins down when actions advance, finish and hand over to one another, mostly in frames of a
 * sixtieth of a second. The fixture keeps one node in a running scene; tests either count frames
 * until an action is done or look at positions and call journals after chosen steps. An action
 * started now gets its first step in the next frame, and time left over from one part of a chain
 * flows into the next. Other tests cover step order between nodes, and nodes that leave the scene
 * or are destroyed while actions run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Parallel.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/RefPtr.h"
#include "engine/base/WeakRef.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

using namespace engine;
using engine::testing::Harness;

namespace
{
constexpr float DT = 1.0f / 60.0f;

class ActionTiming : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _scene = Scene::create();
        _h.runScene(_scene);
        _node = Node::create();
        _scene->addChild(_node);
    }

    // Frames stepped until the action reports done, or -1 past the limit.
    int framesUntilDone(Action* action, int limit = 1000)
    {
        // The node may let go of the action in the very step that finishes it, so this reference
        // keeps isDone() callable afterwards. It also lets a caller pass a freshly created action.
        const RefPtr<Action> hold(action);
        _node->runAction(action);
        // Counting starts at 1 because the first step after runAction already advances the action;
        // an action of zero length therefore reports 1.
        for (int frame = 1; frame <= limit; ++frame)
        {
            _h.step(DT);
            if (action->isDone())
                return frame;
        }
        return -1;
    }

    Harness _h;
    Scene* _scene = nullptr;
    Node* _node = nullptr;
};
} // namespace

TEST_F(ActionTiming, completesWithinAMicrosecondOfItsDuration)
{
    struct Case
    {
        float _duration;
        int _frames;
    };
    // 0.3 s is 18 frames of 1/60 s, but the summed floats can land a hair short of it; without the
    // small tolerance the action would need a 19th frame. 0.01 s is shorter than one frame and so
    // ends in the first.
    constexpr Case cases[] = {{0.3f, 18}, {1.0f, 60}, {0.5f, 30}, {0.0f, 1}, {0.01f, 1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c._duration);
        EXPECT_EQ(framesUntilDone(Delay::create(c._duration)), c._frames);
    }
}

TEST_F(ActionTiming, firstStepComesInTheNextFrameAndAdvancesByItsDt)
{
    _node->runAction(MoveBy::create(1.0f, {60, 0}));
    EXPECT_FLOAT_EQ(_node->positionX(), 0.0f);
    // A quarter of the one-second move covers 0.25 × 60 = 15 points; the first step is not spent
    // on merely starting the action.
    _h.step(0.25f);
    EXPECT_FLOAT_EQ(_node->positionX(), 15.0f);
}

TEST_F(ActionTiming, actionRunDuringAFrameFirstStepsNextFrame)
{
    std::vector<std::string> journal;
    // The inner call is started while the node's actions are being stepped. It must not run in
    // that same frame, so the journal holds only "outer" until the second step.
    _node->runAction(Call::create(
        [&]
        {
            journal.push_back("outer");
            _node->runAction(Call::create([&] { journal.push_back("inner"); }));
        }));
    _h.step(DT);
    EXPECT_EQ(journal, (std::vector<std::string>{"outer"}));
    _h.step(DT);
    EXPECT_EQ(journal, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(ActionTiming, delayZeroFiresOnTheNextFrameAndInstantsChainInOneStep)
{
    std::vector<int> fired;
    // The zero delays use up no time, so the chain passes through both of them and all three calls
    // in a single step.
    _node->runAction(
        Sequence::create(Delay::create(0.0f), Call::create([&] { fired.push_back(1); }),
                         Call::create([&] { fired.push_back(2); }), Delay::create(0.0f),
                         Call::create([&] { fired.push_back(3); }), nullptr));
    EXPECT_TRUE(fired.empty());
    _h.step(DT);
    EXPECT_EQ(fired, (std::vector<int>{1, 2, 3}));
}

TEST_F(ActionTiming, sequenceCarriesLeftoverTimeAndLastsTheSumOfItsParts)
{
    _node->runAction(
        Sequence::create(MoveBy::create(0.1f, {10, 0}), MoveBy::create(0.2f, {0, 20}), nullptr));
    // The first move takes 0.1 s of the step and hands on 0.05 s, a quarter of the second move,
    // hence 20 / 4 = 5 points in y.
    _h.step(0.15f);
    // 0.05 s of the second move already ran.
    EXPECT_FLOAT_EQ(_node->positionX(), 10.0f);
    EXPECT_NEAR(_node->positionY(), 5.0f, 1e-4);

    EXPECT_EQ(framesUntilDone(Sequence::create(Delay::create(0.1f), Delay::create(0.2f), nullptr)),
              18);
}

TEST_F(ActionTiming, repeatCyclesUseLeftoverTime)
{
    int calls = 0;
    Action* cycle = Sequence::create(Delay::create(0.1f), Call::create([&] { ++calls; }), nullptr);
    _node->runAction(RepeatForever::create(cycle));
    // 0.25 s holds two whole cycles of 0.1 s and leaves 0.05 s in the third, which the next 0.05 s
    // completes. If each cycle dropped its remainder, the third call would come later.
    _h.step(0.25f);
    EXPECT_EQ(calls, 2);
    _h.step(0.05f);
    EXPECT_EQ(calls, 3);

    EXPECT_EQ(framesUntilDone(Repeat::create(Delay::create(0.1f), 3)), 18);
}

TEST_F(ActionTiming, zeroLengthForeverCycleRunsOncePerStep)
{
    int calls = 0;
    // A cycle without length never uses up the step's time, so an endless repeat has to stop after
    // one cycle per step or the step would not return.
    _node->runAction(RepeatForever::create(Call::create([&] { ++calls; })));
    _h.stepFrames(3, DT);
    EXPECT_EQ(calls, 3);
}

TEST_F(ActionTiming, finiteRepeatOfInstantsRunsEveryCycleInOneStep)
{
    int calls = 0;
    // With a fixed count there is an end to reach, so unlike the endless repeat all four cycles
    // run at once and the action is finished.
    _node->runAction(Repeat::create(Call::create([&] { ++calls; }), 4));
    _h.step(DT);
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(_node->runningActionCount(), 0);
}

TEST_F(ActionTiming, parallelLastsAsLongAsItsLongestPart)
{
    EXPECT_EQ(framesUntilDone(Parallel::create(Delay::create(0.1f), Delay::create(0.3f), nullptr)),
              18);
    _node->setPosition(0, 0);
    _node->runAction(
        Parallel::create(MoveBy::create(0.5f, {10, 0}), ScaleTo::create(1.0f, 3.0f), nullptr));
    // After 30 frames, 0.5 s, the move is complete while the scale is halfway from 1 to 3. The
    // parallel stays active for the scale alone until 60 frames have passed.
    _h.stepFrames(30, DT);
    EXPECT_NEAR(_node->positionX(), 10.0f, 1e-4);
    EXPECT_NEAR(_node->scale(), 2.0f, 1e-4);
    _h.stepFrames(30, DT);
    EXPECT_NEAR(_node->scale(), 3.0f, 1e-4);
    EXPECT_EQ(_node->runningActionCount(), 0);
}

TEST_F(ActionTiming, nodesStepInOrderOfTheirEarliestActionAndActionsInRunOrder)
{
    Node* other = Node::create();
    _scene->addChild(other);
    std::vector<std::string> order;
    // The other node was added to the scene second but gets the first action, so it goes first.
    // Its second action runs before the first node's, although it was started later: all of a
    // node's actions are stepped together.
    other->runAction(Call::create([&] { order.push_back("other 1"); }));
    _node->runAction(Call::create([&] { order.push_back("node 1"); }));
    other->runAction(Call::create([&] { order.push_back("other 2"); }));
    _h.step(DT);
    EXPECT_EQ(order, (std::vector<std::string>{"other 1", "other 2", "node 1"}));
}

TEST_F(ActionTiming, callMayStopItsOwnSequenceAndRemoveItsNode)
{
    int after = 0;
    WeakRef<Node> watch(_node);
    // The callback pulls away the sequence that is calling it and the node that runs it. The step
    // must survive that and not go on to the second call. The fixture's node pointer dangles from
    // then on, so only the weak reference is read.
    _node->runAction(Sequence::create(Call::create(
                                          [&]
                                          {
                                              _node->stopAllActions();
                                              _node->removeFromParent();
                                          }),
                                      Call::create([&] { ++after; }), nullptr));
    _h.stepFrames(2, DT);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(watch.get(), nullptr);
}

TEST_F(ActionTiming, actionsWaitWhileTheNodeIsOffStageAndPausedTimeDoesNotCount)
{
    // The reference keeps the node alive while no parent holds it.
    RefPtr<Node> loose(Node::create());
    loose->runAction(MoveBy::create(1.0f, {60, 0}));
    _h.stepFrames(30, DT);
    EXPECT_FLOAT_EQ(loose->positionX(), 0.0f);

    _scene->addChild(loose);
    _h.stepFrames(30, DT);
    EXPECT_NEAR(loose->positionX(), 30.0f, 1e-3);
    // Passing false keeps the unfinished move on the node. It has run 30 of its 60 frames here,
    // and the 30 frames off stage add nothing, so after it is added back another 30 frames take it
    // to 60 points.
    loose->removeFromParent(false);
    _h.stepFrames(30, DT);
    EXPECT_NEAR(loose->positionX(), 30.0f, 1e-3);
    _scene->addChild(loose);
    _h.stepFrames(30, DT);
    EXPECT_NEAR(loose->positionX(), 60.0f, 1e-3);
    EXPECT_EQ(loose->runningActionCount(), 0);
}

TEST_F(ActionTiming, finishedActionCanRunAgainFromTheBeginning)
{
    // The same object is run twice, so it has to outlive its first run. Inside the sequence it
    // starts over: 0.1 s of delay plus the full 0.1 s of move make 12 frames.
    RefPtr<MoveTo> move(MoveTo::create(0.1f, {10, 0}));
    EXPECT_EQ(framesUntilDone(move), 6);
    _node->setPosition(0, 0);
    _h.step(DT);
    EXPECT_EQ(framesUntilDone(Sequence::create(Delay::create(0.1f), move.get(), nullptr)), 12);
    EXPECT_FLOAT_EQ(_node->positionX(), 10.0f);
}

TEST_F(ActionTiming, cloneCarriesSettingsButNoProgress)
{
    Node* other = Node::create();
    _scene->addChild(other);
    Action* move = MoveBy::create(0.5f, {20, 0});
    _node->runAction(move);
    _h.stepFrames(15, DT);
    // The clone is taken when the original is halfway, at 15 of 30 frames. It still makes the
    // whole 20-point move on the other node, over the 30 frames that follow.
    other->runAction(move->clone());
    _h.stepFrames(30, DT);
    EXPECT_NEAR(_node->positionX(), 20.0f, 1e-4);
    EXPECT_NEAR(other->positionX(), 20.0f, 1e-4);
    EXPECT_EQ(_node->runningActionCount(), 0);
}

TEST_F(ActionTiming, stopAllActionsStopsOnlyTheNodesOwn)
{
    Node* child = Node::create();
    _node->addChild(child);
    _node->runAction(MoveBy::create(1.0f, {10, 0}));
    child->runAction(MoveBy::create(1.0f, {10, 0}));
    _node->stopAllActions();
    _h.stepFrames(60, DT);
    EXPECT_FLOAT_EQ(_node->positionX(), 0.0f);
    EXPECT_NEAR(child->positionX(), 10.0f, 1e-4);
}

TEST_F(ActionTiming, nodeDestroyedByAnEarlierNodesActionIsNotSteppedAgain)
{
    Node* victim = Node::create();
    _scene->addChild(victim);
    int victimSteps = 0;
    // This node's action was started first, so it removes the victim before the victim's turn in
    // the same frame. The victim pointer is dead after that; the counter and the scene's child
    // count show the outcome instead.
    _node->runAction(Call::create([&] { victim->removeFromParent(); }));
    victim->runAction(RepeatForever::create(Call::create([&] { ++victimSteps; })));
    _h.stepFrames(2, DT);
    EXPECT_EQ(victimSteps, 0);
    EXPECT_EQ(_scene->childCount(), 1);
}
