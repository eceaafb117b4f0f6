/*
 * Checks how a slider turns touches into a percentage, which events it sends and how the ball and
 * the fill show the value. The fixture writes the pictures to a temporary asset folder, and their
 * sizes define the geometry that the tests calculate with. Its callback records each event
 * together with the percent the slider reports at that moment, so _events and _percents run in
 * parallel. Values set by code send no events; only touches do.
 */
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Scene.h"
#include "engine/testing/AssetFolder.h"
#include "engine/testing/Harness.h"

using engine::Size;
using engine::Vec2;
using engine::testing::AssetFolder;
using engine::testing::Harness;
using engine::ui::Slider;
using engine::ui::SliderEvent;

namespace
{
// A 200-point bar centred at (300, 300): world x 200 .. 400.
class SliderTest : public ::testing::Test
{
protected:
    // The pictures are written before the slider is told to use them. Bar and fill are equally
    // long, so a percentage covers the same distance on both.
    SliderTest()
    {
        _assets.writePng("bar.png", 200, 20, {80, 80, 80, 255});
        _assets.writePng("ball.png", 20, 20, {255, 255, 255, 255});
        _assets.writePng("fill.png", 200, 20, {0, 255, 0, 255});
        _harness.runScene(engine::Scene::create());
        _slider = Slider::create();
        _slider->setBarPicture("bar.png");
        _slider->setBallPictures("ball.png", "", "");
        _slider->setFillPicture("fill.png");
        _slider->setPosition({300.0f, 300.0f});
        _slider->onSliderEvent(
            [this](Slider* sender, SliderEvent event)
            {
                _events.push_back(event);
                // Asks the sender during the callback, which shows whether the value was updated
                // before or after the event went out.
                _percents.push_back(sender->percent());
            });
        _harness.director().runningScene()->addChild(_slider);
    }

    Harness _harness;
    AssetFolder _assets;
    Slider* _slider = nullptr;
    std::vector<SliderEvent> _events;
    std::vector<int> _percents;
};

TEST_F(SliderTest, percentFollowsTheTouchWithItsEvents)
{
    EXPECT_EQ(_slider->contentSize(), Size(200.0f, 20.0f));
    // 50 of 200 points is 25 percent. BALL_DOWN already sees 25, so the value is set before either
    // event is sent.
    _harness.touchDown({250.0f, 300.0f});
    // 199.9 of 200 points is 99.95 percent and gives 99: the value is cut off, not rounded.
    _harness.touchMove({399.9f, 305.0f});
    // Once the bar is held, the finger may leave it. Beyond the ends the value stays at 100 or 0,
    // and a move that changes nothing still sends PERCENT_CHANGED.
    _harness.touchMove({450.0f, 300.0f});
    _harness.touchMove({150.0f, 300.0f});
    _harness.touchMove({150.0f, 300.0f});
    _harness.touchUp({150.0f, 300.0f});
    using E = SliderEvent;
    EXPECT_EQ(_events, (std::vector<E>{E::BALL_DOWN, E::PERCENT_CHANGED, E::PERCENT_CHANGED,
                                       E::PERCENT_CHANGED, E::PERCENT_CHANGED, E::PERCENT_CHANGED,
                                       E::BALL_UP}));
    EXPECT_EQ(_percents, (std::vector<int>{25, 25, 99, 100, 0, 0, 0}));

    _events.clear();
    _harness.touchDown({300.0f, 300.0f});
    _harness.touchCancel({300.0f, 300.0f});
    EXPECT_EQ(_events, (std::vector<E>{E::BALL_DOWN, E::PERCENT_CHANGED, E::BALL_CANCEL}));
}

TEST_F(SliderTest, touchesOffTheBarOrWhileDisabledSendNothing)
{
    // 50 points above the centre of a bar that reaches only 10 points up.
    _harness.tap({250.0f, 350.0f});
    _slider->setEnabled(false);
    _harness.tap({250.0f, 300.0f});
    EXPECT_TRUE(_events.empty());
    EXPECT_EQ(_slider->percent(), 0);
}

TEST_F(SliderTest, maxPercentScalesTheTouchAndSetsClampSilently)
{
    _slider->setMaxPercent(1000);
    _harness.touchDown({250.0f, 300.0f});
    // A quarter of the bar is now 250 of 1000.
    EXPECT_EQ(_slider->percent(), 250);
    _harness.touchUp({250.0f, 300.0f});

    _events.clear();
    _slider->setPercent(1200);
    EXPECT_EQ(_slider->percent(), 1000);
    _slider->setPercent(-5);
    EXPECT_EQ(_slider->percent(), 0);
    _slider->setPercent(400);
    // Lowering the maximum below the current 400 pulls the value down with it.
    _slider->setMaxPercent(100);
    EXPECT_EQ(_slider->percent(), 100);
    EXPECT_TRUE(_events.empty());
}

TEST_F(SliderTest, ballAndFillShowThePercent)
{
    _slider->setPercent(30);
    const engine::Node* ball = nullptr;
    // The ball has no accessor used here; it is found by its size, 20 x 20, which bar and fill do
    // not share.
    for (engine::Node* part : _slider->rendererChildren())
        if (part->contentSize() == Size(20.0f, 20.0f))
            ball = part;
    ASSERT_NE(ball, nullptr);
    // 30 percent of 200 points is 60, at half the bar's height.
    EXPECT_EQ(ball->position(), Vec2(60.0f, 10.0f));
    const engine::RenderResult frame = _harness.render();
    bool fillDrawn = false;
    for (const engine::DrawItem& item : frame._drawList)
        if (item._content == "fill.png")
        {
            fillDrawn = true;
            // The fill covers the same 60 points, from the start of the bar to the ball.
            EXPECT_NEAR(item._worldRect.size.width, 60.0f, 0.5f);
        }
    // Without this check the test would pass when no fill is drawn, since the loop would compare
    // nothing.
    EXPECT_TRUE(fillDrawn);
}
} // namespace
