/*
 * Checks how a fade replaces the running scene, counted in frames. A replaceScene call takes
 * effect in the next step: that step starts the fade at zero elapsed time, and the following steps
 * use up its duration, so 0.1 s at 60 frames per second ends six steps later. The journaling scene
 * writes frame-stamped hook names into a vector owned by the test, which is then compared with an
 * expected sequence.
 */
#include "engine/scene/FadeTransition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/MoveBy.h"
#include "engine/base/WeakRef.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

using namespace engine;
using engine::testing::Harness;

namespace
{
constexpr float DT = 1.0f / 60.0f;

// Records hooks with the frame they ran in.
class FrameJournalNode final : public Scene
{
public:
    // The node is autoreleased, so a test has to hand it to the director or a parent before the
    // pool lets go of it. The journal is not owned and must outlive the node.
    static FrameJournalNode* create(std::string name, std::vector<std::string>* journal)
    {
        auto* node = new FrameJournalNode();
        node->_name = std::move(name);
        node->_journal = journal;
        node->init();
        node->autorelease();
        return node;
    }
    void onEnter() override
    {
        Scene::onEnter();
        note("enter");
    }
    void onEnterTransitionFinished() override
    {
        Scene::onEnterTransitionFinished();
        note("entered");
    }
    void onExitTransitionStarted() override
    {
        Scene::onExitTransitionStarted();
        note("exiting");
    }
    void onExit() override
    {
        Scene::onExit();
        note("exit");
    }

private:
    // Writes lines such as "2 old exiting": the director's frame count, the name, the hook.
    void note(const char* hook)
    {
        _journal->push_back(std::to_string(Director::instance().frameCount()) + " " + _name + " " +
                            hook);
    }

    std::string _name;
    std::vector<std::string>* _journal = nullptr;
};
} // namespace

TEST(FadeTransition, runsEveryHookAtItsMomentOverTheFadesFrameTime)
{
    // Declared before the harness and so destroyed after it: scenes still alive at teardown have a
    // valid vector to write to.
    std::vector<std::string> journal;
    Harness h;
    h.runScene(FrameJournalNode::create("old", &journal));
    journal.clear();
    WeakRef<Scene> oldScene(h.director().runningScene());
    FrameJournalNode* incoming = FrameJournalNode::create("new", &journal);

    h.director().replaceScene(FadeTransition::create(0.1f, incoming));
    h.step(DT); // frame 2: the fade begins at step e
    EXPECT_EQ(h.director().runningScene(), incoming);
    ASSERT_NE(h.director().transition(), nullptr);
    h.stepFrames(5, DT); // frames 3-7: 5/60 s of the fade
    EXPECT_NE(h.director().transition(), nullptr);
    h.step(DT); // frame 8: 0.1 s reached
    EXPECT_EQ(h.director().transition(), nullptr);
    // The weak reference turns null only when nothing holds the old scene any more, so the
    // finished fade has released it too.
    EXPECT_EQ(oldScene.get(), nullptr);

    const std::vector<std::string> expected = {"2 old exiting", "2 new enter", "8 old exit",
                                               "8 new entered"};
    EXPECT_EQ(journal, expected);
}

TEST(FadeTransition, bothScenesRunDuringTheFadeAndTheOverlayPeaksAtHalfTime)
{
    Harness h;
    Scene* outgoing = Scene::create();
    h.runScene(outgoing);
    Node* leaving = Node::create();
    outgoing->addChild(leaving);
    leaving->runAction(MoveBy::create(1.0f, {60, 0}));
    Scene* incoming = Scene::create();
    Node* arriving = Node::create();
    incoming->addChild(arriving);
    arriving->runAction(MoveBy::create(1.0f, {60, 0}));

    h.director().replaceScene(FadeTransition::create(0.5f, incoming, WHITE));
    h.step(DT);
    FadeTransition* fade = h.director().transition();
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->visibleScene(), outgoing);
    EXPECT_EQ(fade->fadeColor(), WHITE);
    // 0.5 s is 30 frames. After 15 of them the overlay is fully opaque, and the shown scene has
    // changed behind it.
    h.stepFrames(15, DT);
    EXPECT_EQ(fade->overlayOpacity(), 255);
    EXPECT_EQ(fade->visibleScene(), incoming);
    h.stepFrames(7, DT);
    // At 22 of 30 frames the overlay is on its way out: 255 * 8/30 * 2 = 136.
    EXPECT_NEAR(fade->overlayOpacity(), 255 * (1.0f - 22.0f / 30.0f) * 2, 1.0f);
    // Both move one unit per frame. The outgoing scene also moved in the step that began the fade,
    // giving 1 + 22 = 23; the incoming one entered in that step and has moved for the 22 after it.
    EXPECT_NEAR(leaving->positionX(), 23.0f, 1e-3);
    EXPECT_NEAR(arriving->positionX(), 22.0f, 1e-3);
}

TEST(FadeTransition, nodeAddedDuringTheFadeEntersButFinishesEnteringAtTheEnd)
{
    std::vector<std::string> journal;
    Harness h;
    h.runScene(Scene::create());
    Scene* incoming = Scene::create();
    h.director().replaceScene(FadeTransition::create(0.1f, incoming));
    h.step(DT);
    // runningScene() is already the incoming scene during the fade, so the late node enters at
    // once, in frame 2, but gets its second hook in frame 8 together with the end of the fade.
    h.director().runningScene()->addChild(FrameJournalNode::create("late", &journal));
    h.stepFrames(6, DT);
    EXPECT_EQ(journal, (std::vector<std::string>{"2 late enter", "8 late entered"}));
}

TEST(FadeTransition, touchesStaySuspendedUntilTheFadeEnds)
{
    Harness h;
    h.runScene(Scene::create());
    int began = 0;
    TouchListener* listener = TouchListener::create();
    listener->onTouchBegan = [&](Touch*, Event*)
    {
        ++began;
        return false;
    };
    h.director().eventDispatcher().addFixedListener(listener, -1);
    h.director().replaceScene(FadeTransition::create(0.1f, Scene::create()));
    h.step(DT);
    h.tap({1, 1});
    EXPECT_EQ(began, 0);
    // Four steps are fewer than the six that 0.1 s needs, so the tap above has to supply the rest
    // of the time.
    h.stepFrames(4, DT);
    EXPECT_EQ(h.director().transition(), nullptr);
    h.tap({1, 1});
    EXPECT_EQ(began, 1);
}

TEST(FadeTransition, replacementDuringAFadeCompletesItFirst)
{
    std::vector<std::string> journal;
    Harness h;
    h.runScene(FrameJournalNode::create("a", &journal));
    h.director().replaceScene(
        FadeTransition::create(1.0f, FrameJournalNode::create("b", &journal)));
    h.step(DT);
    // Frame 3 first finishes the running fade, with a's exit and b's "entered", and then takes b
    // through its own exit before c enters. The hooks stay paired although the 1 s fade had barely
    // begun.
    h.director().replaceScene(FrameJournalNode::create("c", &journal));
    h.step(DT);
    EXPECT_EQ(h.director().transition(), nullptr);
    const std::vector<std::string> expected = {
        "1 a enter",   "1 a entered", "2 a exiting", "2 b enter", "3 a exit",
        "3 b entered", "3 b exiting", "3 b exit",    "3 c enter", "3 c entered"};
    EXPECT_EQ(journal, expected);
}

TEST(FadeTransition, zeroLengthFadeEndsAtTheNextStep)
{
    Harness h;
    h.runScene(Scene::create());
    Scene* incoming = Scene::create();
    h.director().replaceScene(FadeTransition::create(0.0f, incoming));
    // Starting and ending take separate steps, so even a fade without duration is present for one
    // step.
    h.step(DT);
    EXPECT_NE(h.director().transition(), nullptr);
    h.step(DT);
    EXPECT_EQ(h.director().transition(), nullptr);
    EXPECT_EQ(h.director().runningScene(), incoming);
    EXPECT_EQ(FadeTransition::create(1.0f, nullptr), nullptr);
}

TEST(FadeTransition, fadeRequestedDuringAFadeKeepsTouchesSuspended)
{
    Harness h;
    h.runScene(Scene::create());
    h.director().replaceScene(FadeTransition::create(1.0f, Scene::create()));
    h.step(DT);
    h.director().replaceScene(FadeTransition::create(1.0f, Scene::create()));
    // This step ends the first fade and starts the second. Ending the first must not leave touches
    // enabled while the second is running.
    h.step(DT);
    ASSERT_NE(h.director().transition(), nullptr);
    EXPECT_TRUE(h.director().eventDispatcher().isTouchSuspended());
    h.stepSeconds(1.0f);
    EXPECT_FALSE(h.director().eventDispatcher().isTouchSuspended());
}
