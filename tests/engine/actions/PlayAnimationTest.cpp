/*
 * Plays frame animations on a sprite and checks which picture is visible after each step of time.
 * The fixture makes a few small frames and a larger original, puts a sprite with the original into
 * a running scene, and turns the frame on show back into an index. Tests build an Animation from a
 * list of indices, wrap it in a PlayAnimation action, run it and step the harness. They also cover
 * what happens to the original frame on finish, on stop and inside an endless repeat.
 */
#include "engine/actions/PlayAnimation.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/actions/RepeatForever.h"
#include "engine/assets/PictureFrame.h"
#include "engine/assets/Texture.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/testing/Harness.h"

using engine::Animation;
using engine::PictureFrame;
using engine::PlayAnimation;
using engine::RefPtr;
using engine::Sprite;

namespace
{
// Frames told apart by their sizes: frame i is (i + 1) × (i + 1) points.
class PlayAnimationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The references keep the frames alive for the whole test, whatever the sprite shows, so
        // that frames can be told apart by address.
        for (int i = 0; i < 3; ++i)
        {
            const auto side = static_cast<float>(i + 1);
            _frames.emplace_back(
                PictureFrame::create(engine::Texture::empty(), engine::Rect(0, 0, side, side)));
        }
        _original = PictureFrame::create(engine::Texture::empty(), engine::Rect(0, 0, 9, 9));
        engine::Scene* scene = engine::Scene::create();
        _sprite = Sprite::createWithFrame(_original.get());
        scene->addChild(_sprite);
        _harness.runScene(scene);
    }
    // The delay is the time for each entry in the list, so one loop lasts the list's length times
    // the delay. Each index must be 0, 1 or 2, as there is no range check.
    Animation* animation(const std::vector<int>& order, float delay, unsigned loops = 1)
    {
        std::vector<PictureFrame*> frames;
        for (int index : order)
            frames.push_back(_frames[static_cast<std::size_t>(index)].get());
        return Animation::createWithFrames(frames, delay, loops);
    }
    // The index of the frame shown, or -1 for the original.
    [[nodiscard]] int shown() const
    {
        for (std::size_t i = 0; i < _frames.size(); ++i)
            if (_sprite->frame() == _frames[i].get())
                return static_cast<int>(i);
        // -2 stands for any other frame, so a wrong picture cannot pass for the original.
        return _sprite->frame() == _original.get() ? -1 : -2;
    }

    engine::testing::Harness _harness;
    std::vector<RefPtr<PictureFrame>> _frames;
    RefPtr<PictureFrame> _original;
    Sprite* _sprite = nullptr;
};
} // namespace

TEST_F(PlayAnimationTest, framesShowAtTheirTimesAndTheLastStays)
{
    // Frame 1 twice in a row: repeated frames are allowed.
    Animation* played = animation({0, 1, 1, 2}, 0.1f);
    EXPECT_FLOAT_EQ(played->duration(), 0.4f);
    _sprite->runAction(PlayAnimation::create(played));
    // Steps of 0.05 s give two looks per 0.1 s frame. A step that lands on a boundary already
    // shows the next frame: 0.1 s shows index 1 and 0.3 s shows index 2. The animation ends at 0.4
    // s and the last two steps find its last frame still there.
    const int expected[] = {0, 1, 1, 1, 1, 2, 2, 2, 2, 2};
    for (int frame = 0; frame < 10; ++frame)
    {
        SCOPED_TRACE(frame);
        _harness.step(0.05f);
        EXPECT_EQ(shown(), expected[frame]);
    }
    EXPECT_EQ(_sprite->runningActionCount(), 0);
    // The sprite takes its size from the frame on show, here index 2 with 3 × 3 points.
    EXPECT_EQ(_sprite->contentSize(), engine::Size(3, 3));
}

TEST_F(PlayAnimationTest, restoresTheOriginalFrameWhenFinishedOrStopped)
{
    // Two loops of two frames last 0.4 s. The looks at 0.05, 0.15 and 0.25 s show 0, 1 and 0 again
    // in the second loop, and three more steps reach 0.55 s, past the end. The reference keeps the
    // animation for the second run below.
    const RefPtr<Animation> played = animation({0, 1}, 0.1f, 2);
    played->setRestoreOriginalFrame(true);
    _sprite->runAction(PlayAnimation::create(played.get()));
    _harness.step(0.05f);
    EXPECT_EQ(shown(), 0);
    _harness.step(0.1f);
    EXPECT_EQ(shown(), 1);
    _harness.step(0.1f);
    EXPECT_EQ(shown(), 0);
    _harness.stepFrames(3, 0.1f);
    EXPECT_EQ(shown(), -1);
    EXPECT_EQ(_sprite->contentSize(), engine::Size(9, 9));

    _sprite->runAction(PlayAnimation::create(played.get()));
    _harness.step(0.15f);
    EXPECT_EQ(shown(), 1);
    // Stopping midway puts the original back at once; no step is needed.
    _sprite->stopAllActions();
    EXPECT_EQ(shown(), -1);
}

TEST_F(PlayAnimationTest, withoutRestoreTheLastFrameStays)
{
    // The list ends with index 0, so a result of 0 after 0.5 s means the last entry in play order
    // stayed, not the highest index.
    _sprite->runAction(PlayAnimation::create(animation({2, 0}, 0.1f)));
    _harness.stepFrames(5, 0.1f);
    EXPECT_EQ(shown(), 0);
}

TEST_F(PlayAnimationTest, insideRepeatForeverTheOriginalReturnsOnlyWhenTheRepeatStops)
{
    Animation* played = animation({0, 1, 2}, 0.1f);
    played->setRestoreOriginalFrame(true);
    // The restore setting must not act between cycles. If it did, -1 would show up in the list
    // wherever a cycle ends, at every third step.
    _sprite->runAction(engine::RepeatForever::create(PlayAnimation::create(played)));
    std::vector<int> seen;
    for (int frame = 0; frame < 7; ++frame)
    {
        _harness.step(0.1f);
        seen.push_back(shown());
    }
    // Each cycle restarts at frame 0 within the step that ends the last one.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1, 2, 0, 1}));
    _sprite->stopAllActions();
    EXPECT_EQ(shown(), -1);
}

TEST_F(PlayAnimationTest, aSharedAnimationDrivesSeveralSprites)
{
    Animation* played = animation({0, 1}, 0.1f);
    Sprite* other = Sprite::createWithFrame(_original.get());
    _harness.director().runningScene()->addChild(other);
    PlayAnimation* action = PlayAnimation::create(played);
    _sprite->runAction(action);
    // Each sprite needs an action of its own, because an action carries its progress. The clone
    // plays the same Animation, so both sprites show index 1 at 0.15 s.
    other->runAction(action->clone());
    _harness.step(0.15f);
    EXPECT_EQ(_sprite->frame(), _frames[1].get());
    EXPECT_EQ(other->frame(), _frames[1].get());
    // Without an animation there is no action to run: create returns null.
    EXPECT_EQ(PlayAnimation::create(nullptr), nullptr);
}

TEST_F(PlayAnimationTest, framesFromFilesShowTheWholePictureAndMayRepeat)
{
    using engine::testing::HarnessFixtures;
    Animation* fromFiles = Animation::create();
    fromFiles->addFrameWithFile(_harness.fixtures().png());
    fromFiles->addFrameWithFile(_harness.fixtures().digitAtlas());
    fromFiles->addFrameWithFile(_harness.fixtures().png());
    // The delay is set after the frames were added and still counts for all three, giving 0.3 s.
    fromFiles->setDelayPerUnit(0.1f);
    EXPECT_FLOAT_EQ(fromFiles->duration(), 0.3f);
    _sprite->runAction(PlayAnimation::create(fromFiles));
    std::vector<engine::Size> sizes;
    for (int i = 0; i < 3; ++i)
    {
        // The first look comes at 0.1 s, when the second entry is already showing. The sizes seen
        // are therefore the atlas, then the last picture twice, the second time at the very end.
        _harness.step(0.1f);
        sizes.push_back(_sprite->contentSize());
    }
    // The atlas is a single row of digit cells, so its width is the cell width times the count.
    const engine::Size atlas(HarnessFixtures::DIGIT_CELL.width * HarnessFixtures::DIGIT_COUNT,
                             HarnessFixtures::DIGIT_CELL.height);
    EXPECT_EQ(sizes, (std::vector<engine::Size>{atlas, HarnessFixtures::PNG_SIZE,
                                                HarnessFixtures::PNG_SIZE}));
    EXPECT_TRUE(_sprite->frame()->texture()->hasArt());
}
