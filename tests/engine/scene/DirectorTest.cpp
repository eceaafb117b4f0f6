/*
 * Fixes the order of work within a Director frame, the rules for switching scenes, and the scaling
 * from which scenes get their size. Harness steps the frames by hand, and the tests compare a
 * journal or a number list with the exact expected sequence. replaceScene() is only a request: the
 * running scene stays in place until the switch inside the next step, and touches are dropped in
 * between. Journals are declared before the Harness so that they outlive it, because scenes still
 * write to them while being destroyed.
 */
#include "engine/scene/Director.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/Call.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/GameThread.h"
#include "engine/base/RefPtr.h"
#include "engine/base/WeakRef.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Scene.h"
#include "engine/scene/View.h"
#include "engine/testing/Harness.h"

using namespace engine;
using engine::testing::Harness;

namespace
{
// Records its hooks into a shared journal, prefixed with its name.
class JournalScene final : public Scene
{
public:
    // The journal is set before init() because the hooks and the destructor use it unchecked. The
    // caller gets an autoreleased scene, which dies when the pool drains unless something has
    // retained it.
    static JournalScene* create(std::string name, std::vector<std::string>* journal)
    {
        auto* scene = new JournalScene();
        scene->_name = std::move(name);
        scene->_journal = journal;
        scene->init();
        scene->autorelease();
        return scene;
    }
    ~JournalScene() override
    {
        _journal->push_back(_name + " dies");
    }
    void onEnter() override
    {
        // The base hook runs first, here and in the other overrides, so a journal entry means that
        // the base work is done.
        Scene::onEnter();
        _journal->push_back(_name + " enter");
    }
    void onEnterTransitionFinished() override
    {
        Scene::onEnterTransitionFinished();
        _journal->push_back(_name + " entered");
    }
    void onExitTransitionStarted() override
    {
        Scene::onExitTransitionStarted();
        _journal->push_back(_name + " exiting");
    }
    void onExit() override
    {
        Scene::onExit();
        _journal->push_back(_name + " exit");
    }
    void update(float) override
    {
        _journal->push_back(_name + " update");
    }

private:
    std::string _name;
    // Not owned; it must outlive the scene, whose destructor still writes to it.
    std::vector<std::string>* _journal = nullptr;
};
} // namespace

TEST(Director, frameRunsQueueActionsUpdatesSceneChangePoolAndHooksInOrder)
{
    std::vector<std::string> journal;
    Harness h;
    JournalScene* first = JournalScene::create("first", &journal);
    h.runScene(first);
    journal.clear();

    first->runAction(Call::create([&] { journal.push_back("action"); }));
    first->scheduleUpdate();
    GameThread::post(
        [&]
        {
            journal.push_back("queued");
            // Requested from the queue step, the switch still waits: first remains the running
            // scene, and its action and update run later in this same frame.
            h.director().replaceScene(JournalScene::create("second", &journal));
            journal.push_back(h.director().runningScene() == first ? "still first" : "switched");
        });
    // Only the autorelease pool holds this node, so the weak reference turns null once the pool
    // drains. The plain "hook" entry thus proves that hooks run after the drain.
    Node* pooled = Node::create();
    WeakRef<Node> pooledWatch(pooled);
    h.director().addFrameEndHook(
        [&] { journal.push_back(pooledWatch.get() ? "hook, pool not drained" : "hook"); });
    h.step();

    // The old scene is destroyed before the new one enters, so the two never overlap as running
    // scenes. The pointer first dangles from here on.
    const std::vector<std::string> expected = {
        "queued",     "still first", "action",       "first update",   "first exiting",
        "first exit", "first dies",  "second enter", "second entered", "hook"};
    EXPECT_EQ(journal, expected);
}

// The second request replaces the first, so b gets no enter or exit calls at all. It outlives a
// because its autorelease reference is dropped only after c has entered.
TEST(Director, lastReplacementOfAFrameWinsAndTheEarlierOneNeverEnters)
{
    std::vector<std::string> journal;
    Harness h;
    h.runScene(JournalScene::create("a", &journal));
    journal.clear();

    h.director().replaceScene(JournalScene::create("b", &journal));
    h.director().replaceScene(JournalScene::create("c", &journal));
    h.step();

    // b never enters; its autorelease reference goes at step f.
    const std::vector<std::string> expected = {"a exiting", "a exit",    "a dies",
                                               "c enter",   "c entered", "b dies"};
    EXPECT_EQ(journal, expected);
}

TEST(Director, firstSceneEntersAtStepEAndRunningSceneIsNullBefore)
{
    std::vector<std::string> journal;
    Harness h;
    EXPECT_EQ(h.director().runningScene(), nullptr);
    JournalScene* scene = JournalScene::create("s", &journal);
    h.director().runFirstScene(scene);
    // Registering the first scene does not make it current; callers that need runningScene() must
    // step once.
    EXPECT_EQ(h.director().runningScene(), nullptr);
    h.step();
    EXPECT_EQ(h.director().runningScene(), scene);
    EXPECT_EQ(journal, (std::vector<std::string>{"s enter", "s entered"}));
}

TEST(Director, stoppedLoopRunsNothingUntilStarted)
{
    Harness h;
    int ran = 0;
    GameThread::post([&] { ++ran; });
    h.director().stopFrameLoop();
    h.stepFrames(3);
    // A stopped loop neither runs the queue nor counts frames, but it keeps the posted work, which
    // runs on the first step after the restart.
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(h.director().frameCount(), 0u);
    h.director().startFrameLoop();
    h.step();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(h.director().frameCount(), 1u);
}

// A step runs only the work that was queued when it began draining. A task that posts itself again
// therefore runs once per frame and cannot keep a single frame going forever.
TEST(Director, workQueuedDuringStepBWaitsForTheNextFrame)
{
    Harness h;
    std::vector<int> order;
    GameThread::post(
        [&]
        {
            order.push_back(1);
            GameThread::post([&] { order.push_back(2); });
        });
    h.step();
    EXPECT_EQ(order, (std::vector<int>{1}));
    h.step();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(Director, touchesAreDroppedFromReplaceSceneUntilTheSwitch)
{
    std::vector<std::string> journal;
    Harness h;
    h.runScene(JournalScene::create("a", &journal));
    int began = 0;
    TouchListener* listener = TouchListener::create();
    listener->onTouchBegan = [&](Touch*, Event*)
    {
        ++began;
        return true;
    };
    // A fixed listener is not tied to a scene, so the same one can show both that touches are
    // dropped before the switch and that they arrive after it.
    h.director().eventDispatcher().addFixedListener(listener, -1);

    h.director().replaceScene(JournalScene::create("b", &journal));
    EXPECT_TRUE(h.director().eventDispatcher().isTouchSuspended());
    // The suspension starts at the request itself, before any step, so this touch never reaches
    // the listener.
    h.director().eventDispatcher().dispatchTouch(EventDispatcher::TouchPhase::BEGAN, 0, {1, 1});
    EXPECT_EQ(began, 0);
    h.step();
    EXPECT_FALSE(h.director().eventDispatcher().isTouchSuspended());
    h.touchDown({10, 10});
    EXPECT_EQ(began, 1);
}

TEST(Director, frameEndHooksRunInOrderAndCanBeRemovedFromInside)
{
    Harness h;
    std::vector<int> order;
    int second = 0;
    h.director().addFrameEndHook([&] { order.push_back(1); });
    // The hook needs its own id, which is known only once this call returns. It captures second by
    // reference and reads it when it runs, so second must outlive the hook's use.
    second = h.director().addFrameEndHook(
        [&]
        {
            order.push_back(2);
            h.director().removeFrameEndHook(second);
        });
    h.director().addFrameEndHook([&] { order.push_back(3); });
    h.stepFrames(2);
    // Removing itself while the hooks run must not skip the next one: the first frame gives 1, 2,
    // 3 and the second 1, 3.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 1, 3}));
}

TEST(View, designResolutionPoliciesScaleTheWindow)
{
    Harness h;
    struct Case
    {
        Size _frame;
        ResolutionPolicy _policy;
        float _scale;
        Size _window;
    };
    // The fixed side sets the scale and the other side follows. For a 1536 by 2048 frame with
    // fixed width, the scale is 1536 / 640 = 2.4 and the visible height 2048 / 2.4, about 853.
    // With fixed height, 1920 / 960 = 2 gives a width of 1080 / 2 = 540.
    const Case cases[] = {
        {{640, 960}, ResolutionPolicy::FIXED_WIDTH, 1.0f, {640, 960}},
        {{1080, 1920}, ResolutionPolicy::FIXED_WIDTH, 1080.0f / 640, {640, 1920 / (1080.0f / 640)}},
        {{1536, 2048}, ResolutionPolicy::FIXED_WIDTH, 2.4f, {640, 2048 / 2.4f}},
        {{1080, 1920}, ResolutionPolicy::FIXED_HEIGHT, 2.0f, {540, 960}},
        {{320, 480}, ResolutionPolicy::FIXED_HEIGHT, 0.5f, {640, 960}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c._frame.width);
        RefPtr<View> view(View::create());
        view->setFrameSize(c._frame);
        view->setDesignResolution(640, 960, c._policy);
        EXPECT_FLOAT_EQ(view->scale(), c._scale);
        EXPECT_FLOAT_EQ(view->visibleSize().width, c._window.width);
        EXPECT_FLOAT_EQ(view->visibleSize().height, c._window.height);
        // The design size stays as requested even where the visible size differs from it.
        EXPECT_EQ(view->designSize(), Size(640, 960));
        EXPECT_EQ(view->visibleOrigin(), Vec2());
    }
}

TEST(Director, sceneSizeFollowsTheWindowInPoints)
{
    engine::testing::HarnessOptions options;
    options._frame = {1080, 1920};
    options._design = {640, 960};
    Harness h(options);
    Scene* scene = Scene::create();
    EXPECT_FLOAT_EQ(scene->contentSize().width, 640.0f);
    // The scale is 1080 / 640 = 1.6875, so the height is about 1137.8 points, more than the 960 of
    // the design. The scene has this size as soon as it is created, before it runs.
    EXPECT_FLOAT_EQ(scene->contentSize().height, 1920.0f / (1080.0f / 640.0f));
    EXPECT_EQ(scene->worldBoundingBox().origin, Vec2());
}

TEST(Director, frameIntervalIsTheDefaultStepOfStepFrames)
{
    Harness h;
    EXPECT_FLOAT_EQ(h.director().frameInterval(), 1.0f / 60.0f);
    h.director().setFrameInterval(0.25f);
    h.director().stepFrames(4);
    EXPECT_EQ(h.director().frameCount(), 4u);
    // Elapsed time adds up the step lengths, not the wall clock: 4 * 0.25 = 1. The explicit 0.5
    // below overrides the interval for those two frames and adds another second.
    EXPECT_NEAR(h.director().elapsedTime(), 1.0, 1e-6);
    h.director().stepFrames(2, 0.5f);
    EXPECT_NEAR(h.director().elapsedTime(), 2.0, 1e-6);
}
