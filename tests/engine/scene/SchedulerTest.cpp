/*
 * Steps a headless engine frame by frame and checks when scheduled callbacks run, in what order
 * and with which time step. The fixture runs one scene on a Harness, and the tests hang nodes with
 * timers or per-frame updates on it, then step with chosen frame lengths and compare what the
 * callbacks recorded. Callbacks capture locals of the test by reference, so a timer that could
 * outlive them is taken down before those locals go away.
 */
#include "engine/scene/Scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

using namespace engine;
using engine::testing::Harness;

namespace
{
constexpr float DT = 1.0f / 60.0f;

// Records how often update ran and with which step, and lets a test act from inside the update
// through _onUpdate.
class UpdateCounter final : public Node
{
public:
    static UpdateCounter* create()
    {
        // The pool takes over the creation reference, so a node needed past the next drain has to
        // gain another owner first, such as a parent or a RefPtr.
        auto* node = new UpdateCounter();
        node->autorelease();
        return node;
    }
    void update(float dt) override
    {
        // Counting comes before the callback, so a callback that unschedules or removes this node
        // still leaves its own run counted, and no member is written after it returns.
        ++_updates;
        _lastDt = dt;
        if (_onUpdate)
            _onUpdate();
    }

    int _updates = 0;
    float _lastDt = 0.0f;
    std::function<void()> _onUpdate;
};

class SchedulerFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _scene = Scene::create();
        _h.runScene(_scene);
    }

    // The frames (1-based) on which a node timer fires within the first n frames.
    std::vector<int> firingFrames(float interval, unsigned int repeat, float delay, int frames)
    {
        Node* node = Node::create();
        _scene->addChild(node);
        std::vector<int> fired;
        // Declared outside the loop because the timer callback reads it by reference: it records
        // whichever frame is being stepped when the timer fires.
        int frame = 0;
        node->schedule([&](float) { fired.push_back(frame); }, "timer", interval, repeat, delay);
        for (frame = 1; frame <= frames; ++frame)
            _h.step(DT);
        // The callback refers to fired and frame, which end with this call, so the node must leave
        // the scene before the next case steps the same harness.
        node->removeFromParent();
        return fired;
    }

    Harness _h;
    // Holds no reference of its own; the tests use it only while the harness runs the scene.
    Scene* _scene = nullptr;
};
} // namespace

TEST_F(SchedulerFixture, timersFireAfterDelayOrIntervalAndRepeatNPlusOneTimes)
{
    struct Case
    {
        const char* _name;
        float _interval;
        unsigned int _repeat;
        float _delay;
        std::vector<int> _frames;
    };
    // One frame is 1/60 s, so 0.05 s takes three frames. In the third case the 0.02 s delay is
    // passed in frame 2 (0.033 s), and the next firing is due at 0.07 s, or 4.2 frames, hence
    // frame 5. The repeat value counts the firings after the first, so 0 gives one and 1 gives
    // two.
    const Case cases[] = {
        {"every frame", 0.0f, Scheduler::FOREVER, 0.0f, {1, 2, 3, 4, 5, 6}},
        {"every 0.05 s", 0.05f, Scheduler::FOREVER, 0.0f, {3, 6}},
        {"delay then interval", 0.05f, Scheduler::FOREVER, 0.02f, {2, 5}},
        {"repeat 1 fires twice", 0.0f, 1, 0.0f, {1, 2}},
        {"once after a delay", 0.0f, 0, 0.05f, {3}},
        {"once, no delay: next frame", 0.0f, 0, 0.0f, {1}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c._name);
        EXPECT_EQ(firingFrames(c._interval, c._repeat, c._delay, 6), c._frames);
    }
}

TEST_F(SchedulerFixture, timerGetsTheTimeSinceItsLastFiring)
{
    Node* node = Node::create();
    _scene->addChild(node);
    std::vector<float> received;
    node->schedule([&](float dt) { received.push_back(dt); }, "t", 0.1f, Scheduler::FOREVER, 0.05f);
    // The seven frames of 0.025 s reach 0.175 s. The timer fires at 0.05 s, in the second frame,
    // and at 0.15 s, in the sixth, so it is handed 0.05 and then 0.1 rather than the frame's own
    // 0.025.
    _h.stepFrames(3, 0.025f);
    _h.stepFrames(4, 0.025f);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_NEAR(received[0], 0.05f, 1e-5);
    EXPECT_NEAR(received[1], 0.1f, 1e-5);
}

TEST_F(SchedulerFixture, longFrameFiresATimerOnceAndKeepsItsRate)
{
    Node* node = Node::create();
    _scene->addChild(node);
    int fired = 0;
    node->schedule([&](float) { ++fired; }, "t", 0.1f);
    _h.step(0.35f);
    EXPECT_EQ(fired, 1);
    // The long frame carries at most one period over: the next frame catches
    // up once, and from then on the timer fires every other 0.05 s frame.
    _h.step(0.05f);
    EXPECT_EQ(fired, 2);
    // Six frames make 0.3 s, which is three periods of 0.1 s, so the count rises from 2 to 5.
    _h.stepFrames(6, 0.05f);
    EXPECT_EQ(fired, 5);
}

TEST_F(SchedulerFixture, reusingAKeyReplacesTheTimer)
{
    Node* node = Node::create();
    _scene->addChild(node);
    std::vector<int> fired;
    node->schedule([&](float) { fired.push_back(1); }, "k", 0.0f);
    node->schedule([&](float) { fired.push_back(2); }, "k", 0.0f);
    _h.stepFrames(2, DT);
    // The first callback is replaced before any frame runs, so no 1 appears.
    EXPECT_EQ(fired, (std::vector<int>{2, 2}));
    node->unschedule("k");
    _h.step(DT);
    EXPECT_EQ(fired.size(), 2u);
}

TEST_F(SchedulerFixture, updatesRunInSchedulingOrderWithEngineEntriesFirst)
{
    std::vector<std::string> order;
    UpdateCounter* a = UpdateCounter::create();
    UpdateCounter* b = UpdateCounter::create();
    _scene->addChild(a);
    _scene->addChild(b);
    a->_onUpdate = [&] { order.push_back("a"); };
    b->_onUpdate = [&] { order.push_back("b"); };
    // The order of these calls differs from the order of addChild on purpose: b joins the scene
    // after a but is scheduled first, so the result shows that scheduling order decides. Timers
    // and updates share that one order.
    b->scheduleUpdate();
    a->schedule([&](float) { order.push_back("timer"); }, "t", 0.0f);
    a->scheduleUpdate();
    // A second request must not add a second entry; otherwise "a" would appear twice in one frame.
    a->scheduleUpdate();
    int owner = 0;
    // Scheduled last yet expected first. The address of owner serves as the key for removing the
    // entry again.
    _h.director().scheduler().scheduleEngineUpdate(&owner,
                                                   [&](float) { order.push_back("audio"); });
    _h.step(DT);
    EXPECT_EQ(order, (std::vector<std::string>{"audio", "b", "timer", "a"}));
    // The harness belongs to the fixture and outlives order and owner, so the entry has to go
    // before the test body ends.
    _h.director().scheduler().unscheduleEngine(&owner);
}

TEST_F(SchedulerFixture, unschedulingInsideAnUpdateSkipsLaterEntriesAndNewOnesWaitAFrame)
{
    UpdateCounter* first = UpdateCounter::create();
    UpdateCounter* second = UpdateCounter::create();
    UpdateCounter* late = UpdateCounter::create();
    _scene->addChild(first);
    _scene->addChild(second);
    _scene->addChild(late);
    first->_onUpdate = [&]
    {
        first->unscheduleUpdate();
        second->unscheduleUpdate();
        late->scheduleUpdate();
    };
    first->scheduleUpdate();
    second->scheduleUpdate();
    _h.step(DT);
    EXPECT_EQ(first->_updates, 1);
    EXPECT_EQ(second->_updates, 0);
    EXPECT_EQ(late->_updates, 0);
    // A step unlike DT shows that the value in _lastDt comes from this second frame.
    _h.step(0.5f);
    EXPECT_EQ(first->_updates, 1);
    EXPECT_EQ(late->_updates, 1);
    EXPECT_FLOAT_EQ(late->_lastDt, 0.5f);
}

TEST_F(SchedulerFixture, timerOfANonNodeOwnerIsNeverPaused)
{
    int owner = 0;
    int fired = 0;
    _h.director().scheduler().schedule([&](float) { ++fired; }, &owner, "t", 0.0f);
    // The node is never added to the scene, so its timer stays paused; a single firing would add
    // 100 and spoil the count. The RefPtr keeps the node alive while frames are stepped.
    RefPtr<Node> detached(Node::create());
    detached->schedule([&](float) { fired += 100; }, "t", 0.0f);
    _h.stepFrames(3, DT);
    EXPECT_EQ(fired, 3);
    _h.director().scheduler().unscheduleAll(&owner);
    _h.step(DT);
    EXPECT_EQ(fired, 3);
}

TEST_F(SchedulerFixture, updateMayReleaseItsOwnNode)
{
    UpdateCounter* node = UpdateCounter::create();
    _scene->addChild(node);
    node->_onUpdate = [&] { node->removeFromParent(); };
    node->scheduleUpdate();
    // The first frame removes the node from within its own update; the second runs the scheduler
    // once more after that removal.
    _h.stepFrames(2, DT);
    EXPECT_EQ(_scene->childCount(), 0);
}
