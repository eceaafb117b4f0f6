#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/Files.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Scene.h"

using namespace engine;
using engine::testing::Harness;

TEST(Harness, touchHelpersSpeakWorldPointsAndStepAFrameEach)
{
    Harness h;
    h.runScene(Scene::create());
    std::vector<std::string> seen;
    TouchListener* listener = TouchListener::create();
    listener->onTouchBegan = [&](Touch* touch, Event*)
    {
        seen.push_back("began " + std::to_string(static_cast<int>(touch->location().y)));
        return true;
    };
    listener->onTouchMoved = [&](Touch* touch, Event*)
    { seen.push_back("moved " + std::to_string(static_cast<int>(touch->location().x))); };
    listener->onTouchEnded = [&](Touch*, Event*) { seen.push_back("ended"); };
    h.director().eventDispatcher().addFixedListener(listener, -1);

    const auto before = h.director().frameCount();
    h.tap({10, 700});
    EXPECT_EQ(h.director().frameCount(), before + 2);
    h.drag({0, 0}, {30, 0}, 3);
    EXPECT_EQ(h.director().frameCount(), before + 2 + 5);
    const std::vector<std::string> expected = {"began 700", "ended",    "began 0", "moved 10",
                                               "moved 20",  "moved 30", "ended"};
    EXPECT_EQ(seen, expected);
}

TEST(Harness, stepSecondsRunsWholeFramesCoveringTheTime)
{
    Harness h;
    h.stepSeconds(1.0f);
    EXPECT_EQ(h.director().frameCount(), 60u);
    h.stepSeconds(0.01f);
    EXPECT_EQ(h.director().frameCount(), 61u);
}

TEST(Harness, findsNodesOfTheRunningSceneAndReadsTheirShownState)
{
    Harness h;
    Scene* scene = Scene::create();
    h.runScene(scene);
    Node* parent = Node::create();
    scene->addChild(parent);
    Node* child = Node::create();
    child->setContentSize({10, 10});
    child->setPosition(5, 5);
    parent->addChild(child, 0, 42);
    EXPECT_EQ(h.findByTag(42), child);
    EXPECT_EQ(h.findByTag(7), nullptr);
    EXPECT_EQ(h.worldBox(child), Rect(5, 5, 10, 10));
    EXPECT_TRUE(h.isShown(child));
    parent->setVisible(false);
    EXPECT_FALSE(h.isShown(child));
}

TEST(Harness, capturesLogLinesAndOwnsAFreshWritableFolder)
{
    std::string folder;
    {
        Harness h;
        logTag("probe", "hello %d", 7);
        EXPECT_TRUE(h.logContains("probe: hello 7"));
        h.clearLog();
        EXPECT_TRUE(h.log().empty());
        folder = h.writablePath();
        EXPECT_EQ(Files::instance().writablePath(), folder);
        EXPECT_TRUE(std::filesystem::is_directory(folder));
    }
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST(Harness, constructionResetsWhatAnEarlierTestLeftBehind)
{
    {
        Harness first;
        first.runScene(Scene::create());
        first.director().stopFrameLoop();
        first.director().eventDispatcher().setTouchSuspended(true);
    }
    Harness second;
    EXPECT_EQ(second.director().runningScene(), nullptr);
    EXPECT_TRUE(second.director().isFrameLoopRunning());
    EXPECT_FALSE(second.director().eventDispatcher().isTouchSuspended());
    EXPECT_EQ(second.director().frameCount(), 0u);
}
