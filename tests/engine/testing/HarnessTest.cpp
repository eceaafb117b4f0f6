/*
 * Checks the test harness that other engine tests are built on: touch input, frame stepping, node
 * lookup, log capture, its temporary folders and its fixture assets. Where clean-up matters, a
 * harness lives in an inner block so that its destructor has run before the checks that follow.
 * Values needed after that are copied out first. The engine objects it reaches, such as the
 * director and the file access, are checked to start fresh for each new harness.
 */
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Files.h"
#include "engine/assets/FrameCache.h"
#include "engine/assets/Image.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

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
        // Claims the touch; without this the listener would not be given the moves and the end.
        return true;
    };
    listener->onTouchMoved = [&](Touch* touch, Event*)
    { seen.push_back("moved " + std::to_string(static_cast<int>(touch->location().x))); };
    listener->onTouchEnded = [&](Touch*, Event*) { seen.push_back("ended"); };
    // Fixed listeners take a priority and no node, so the touches need nothing in the scene to
    // land on.
    h.director().eventDispatcher().addFixedListener(listener, -1);

    const auto before = h.director().frameCount();
    h.tap({10, 700});
    // A tap takes one frame for the touch down and one for the release.
    EXPECT_EQ(h.director().frameCount(), before + 2);
    h.drag({0, 0}, {30, 0}, 3);
    // Three moves plus the down and the release make five frames. The 30 points are split evenly,
    // so the moves arrive at x 10, 20 and 30.
    EXPECT_EQ(h.director().frameCount(), before + 2 + 5);
    const std::vector<std::string> expected = {"began 700", "ended",    "began 0", "moved 10",
                                               "moved 20",  "moved 30", "ended"};
    EXPECT_EQ(seen, expected);
}

TEST(Harness, stepSecondsRunsWholeFramesCoveringTheTime)
{
    Harness h;
    h.stepSeconds(1.0f);
    // An exact second must give exactly 60 frames, with no extra one from float rounding.
    EXPECT_EQ(h.director().frameCount(), 60u);
    // 0.01 s is only 0.6 of a frame and is rounded up to one whole frame.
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
    // The parent stays at its default position, so the child's local position is also its place in
    // the world.
    EXPECT_EQ(h.worldBox(child), Rect(5, 5, 10, 10));
    EXPECT_TRUE(h.isShown(child));
    // Only the parent is hidden; the child's own flag stays set, so isShown has to look at the
    // ancestors too.
    parent->setVisible(false);
    EXPECT_FALSE(h.isShown(child));
}

TEST(Harness, capturesLogLinesAndOwnsAFreshWritableFolder)
{
    // Outlives the harness, so the path can still be checked once the folder should be gone.
    std::string folder;
    {
        Harness h;
        logTag("probe", "hello %d", 7);
        // A captured line has the form tag, colon, space and formatted message.
        EXPECT_TRUE(h.logContains("probe: hello 7"));
        h.clearLog();
        EXPECT_TRUE(h.log().empty());
        folder = h.writablePath();
        EXPECT_EQ(Files::instance().writablePath(), folder);
        EXPECT_TRUE(std::filesystem::is_directory(folder));
    }
    // The block above has ended, so the harness has been destroyed and must have deleted its
    // folder.
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST(Harness, constructionResetsWhatAnEarlierTestLeftBehind)
{
    {
        Harness first;
        first.runScene(Scene::create());
        // Leaves the director with a stopped loop and suspended touches. The checks below look
        // only at the state after a second harness is built, so they do not tell whether the first
        // one's end or the second one's start cleared it.
        first.director().stopFrameLoop();
        first.director().eventDispatcher().setTouchSuspended(true);
    }
    Harness second;
    EXPECT_EQ(second.director().runningScene(), nullptr);
    EXPECT_TRUE(second.director().isFrameLoopRunning());
    EXPECT_FALSE(second.director().eventDispatcher().isTouchSuspended());
    EXPECT_EQ(second.director().frameCount(), 0u);
}

TEST(Harness, fixturesLoadAsASheetAnAtlasAndAPicture)
{
    using engine::testing::HarnessFixtures;
    std::string folder;
    {
        Harness h;
        h.runScene(Scene::create());
        const HarnessFixtures& fixtures = h.fixtures();
        folder = std::filesystem::path(fixtures.png()).parent_path().string();
        // parent_path gives no trailing slash while writablePath ends in one, so it is added;
        // without it the two would differ even for the same folder.
        EXPECT_NE(folder + "/", h.writablePath());

        ASSERT_TRUE(FrameCache::instance().addSheet(fixtures.sheet()));
        Sprite* first = Sprite::createWithFrameName(HarnessFixtures::FIRST_FRAME);
        Sprite* second = Sprite::createWithFrameName(HarnessFixtures::SECOND_FRAME);
        Label* digits = Label::createAtlas(
            "09", fixtures.digitAtlas(), HarnessFixtures::DIGIT_CELL.width,
            HarnessFixtures::DIGIT_CELL.height, HarnessFixtures::DIGIT_FIRST_CHAR);
        Sprite* picture = Sprite::create(fixtures.png());
        // Placed 40 points apart on one row, so each picture can be sampled at its own position
        // without overlap.
        const std::vector<std::pair<Node*, Vec2>> placed = {
            {first, {20, 20}}, {second, {60, 20}}, {digits, {100, 20}}, {picture, {140, 20}}};
        for (const auto& [node, position] : placed)
        {
            node->setPosition(position);
            h.director().runningScene()->addChild(node);
        }
        EXPECT_EQ(first->contentSize(), HarnessFixtures::FRAME_SIZE);
        // The text "09" has two characters, hence two cells in width and one in height.
        EXPECT_EQ(digits->contentSize(),
                  Size(2 * HarnessFixtures::DIGIT_CELL.width, HarnessFixtures::DIGIT_CELL.height));
        EXPECT_EQ(picture->contentSize(), HarnessFixtures::PNG_SIZE);
        // Loading failures are reported in the log, so this catches a fixture that was replaced by
        // an empty picture.
        EXPECT_FALSE(h.logContains("could not"));

        const Image image = h.render()._image;
        auto pixel = [&image](float x, float y)
        {
            // World y grows upwards but image rows are stored from the top, so y 20 is read from
            // row height - 21. The coordinates are used directly as pixel indices, which takes one
            // pixel per world point for granted.
            const int row = image.height() - 1 - static_cast<int>(y);
            const auto index =
                (static_cast<std::size_t>(row) * image.width() + static_cast<int>(x)) * 4;
            return Rgba(image.rgba()[index], image.rgba()[index + 1], image.rgba()[index + 2],
                        image.rgba()[index + 3]);
        };
        EXPECT_EQ(pixel(20, 20), HarnessFixtures::FIRST_FRAME_COLOR);
        EXPECT_EQ(pixel(60, 20), HarnessFixtures::SECOND_FRAME_COLOR);
        // "0" is the first grey cell, "9" the last.
        EXPECT_EQ(pixel(97, 20).r, HarnessFixtures::DIGIT_GREY_STEP);
        // The two digit cells meet at x 100, so 97 falls in the "0" and 103 in the "9". Cells get
        // one step lighter from digit to digit: the first is one step of grey, the last
        // DIGIT_COUNT steps.
        EXPECT_EQ(pixel(103, 20).r,
                  HarnessFixtures::DIGIT_GREY_STEP * HarnessFixtures::DIGIT_COUNT);
        EXPECT_EQ(pixel(140, 20), HarnessFixtures::PNG_COLOR);
    }
    EXPECT_FALSE(std::filesystem::exists(folder));
}
