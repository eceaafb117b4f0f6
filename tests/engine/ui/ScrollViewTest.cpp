/*
 * Drives a scroll view with simulated touches and checks where its content ends up and which
 * events it sends. The fixture builds a vertical view with overflowing content, and its callback
 * records events in _events while buttons count into _clicks. Touch calls and step calls advance
 * frames, so tests depend on exact frame counts: a finger's speed is its distance per frame, and
 * the frame of the release already moves the content. A test that wants no glide lets one frame
 * pass with the finger still before it lifts.
 */
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/testing/AssetFolder.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"

using engine::Scene;
using engine::Size;
using engine::Vec2;
using engine::testing::AssetFolder;
using engine::testing::Harness;
using engine::ui::Button;
using engine::ui::ScrollDirection;
using engine::ui::ScrollEvent;
using engine::ui::ScrollView;
using engine::ui::Widget;

namespace
{
// A 300 x 400 view at (100, 100) onto 300 x 1000 of content, top shown: the
// inner y runs from -600 (top) to 0 (bottom).
constexpr Vec2 VIEW_ORIGIN{100.0f, 100.0f};
// Only the difference to INNER_SIZE can be scrolled: 400 - 1000 = -600, which is TOP_Y. Change
// these three together.
constexpr Size VIEW_SIZE{300.0f, 400.0f};
constexpr Size INNER_SIZE{300.0f, 1000.0f};
constexpr float TOP_Y = -600.0f;
// The middle of the view in world coordinates, which leaves room to drag either way.
constexpr Vec2 FINGER{250.0f, 300.0f};

class ScrollViewTest : public ::testing::Test
{
protected:
    ScrollViewTest()
    {
        _assets.writePng("row.png", 100, 40, {255, 255, 255, 255});
        _scene = Scene::create();
        _harness.runScene(_scene);
        _view = ScrollView::create();
        _view->setPosition(VIEW_ORIGIN);
        _view->setContentSize(VIEW_SIZE);
        _view->setInnerSize(INNER_SIZE);
        // Records each event in order. Tests that care only about a later phase clear the list
        // first.
        _view->onScrollEvent([this](ScrollView*, ScrollEvent event) { _events.push_back(event); });
        _scene->addChild(_view);
    }

    [[nodiscard]] int count(ScrollEvent event) const
    {
        return static_cast<int>(std::count(_events.begin(), _events.end(), event));
    }
    [[nodiscard]] float innerY() const
    {
        return _view->innerPosition().y;
    }
    // Moves the finger by `step` points upwards, `frames` times.
    void moveUp(Vec2& finger, float step, int frames)
    {
        for (int i = 0; i < frames; ++i)
        {
            finger = finger + Vec2(0.0f, step);
            _harness.touchMove(finger);
        }
    }
    // The position is in inner coordinates. With the top shown, world y is 100 - 600 + y, so a
    // button at 700 has its centre at 200.
    Button* addButton(Vec2 innerPosition)
    {
        Button* button = Button::create("row.png");
        button->setPosition(innerPosition);
        button->onClick([this](Widget*) { ++_clicks; });
        _view->addChild(button);
        return button;
    }

    Harness _harness;
    AssetFolder _assets;
    Scene* _scene = nullptr;
    ScrollView* _view = nullptr;
    std::vector<ScrollEvent> _events;
    int _clicks = 0;
};

TEST_F(ScrollViewTest, innerContainerCoversTheViewAndKeepsItsTop)
{
    EXPECT_FLOAT_EQ(innerY(), TOP_Y);
    // A taller content keeps its top edge in place: 400 - 1200 = -800.
    _view->setInnerSize({300.0f, 1200.0f});
    EXPECT_FLOAT_EQ(innerY(), -800.0f);
    // The inner container never gets smaller than the view, and with nothing left to scroll its y
    // is 0.
    _view->setInnerSize({10.0f, 10.0f});
    EXPECT_EQ(_view->innerSize(), VIEW_SIZE);
    EXPECT_FLOAT_EQ(innerY(), 0.0f);

    // Setting the position directly is not limited to the scroll range, and neither this nor a
    // jump sends events.
    _view->setInnerPosition({0.0f, 250.0f});
    EXPECT_EQ(_view->innerPosition(), Vec2(0.0f, 250.0f));
    _view->jumpToTop();
    EXPECT_TRUE(_events.empty());
}

TEST_F(ScrollViewTest, childrenLiveInTheInnerContainer)
{
    Button* button = addButton({150.0f, 950.0f});
    // A child added to the view gets the inner container as its parent, while the view's own child
    // calls still count, list and remove it.
    EXPECT_EQ(button->parent(), _view->innerContainer());
    ASSERT_EQ(_view->childCount(), 1);
    EXPECT_EQ(_view->children().at(0), button);
    _view->removeChild(button);
    EXPECT_EQ(_view->innerContainer()->childCount(), 0);
}

TEST_F(ScrollViewTest, dragScrollsPastTheThresholdAndReportsEachMove)
{
    Vec2 finger = FINGER;
    _harness.touchDown(finger);
    // Five points stay below the drag threshold, so nothing moves yet.
    moveUp(finger, 5.0f, 1);
    EXPECT_FLOAT_EQ(innerY(), TOP_Y);
    EXPECT_EQ(count(ScrollEvent::SCROLLING), 0);
    moveUp(finger, 5.0f, 1);
    moveUp(finger, 10.0f, 3);
    // The move that crosses the threshold counts with its own 5 points; the first 5 are not made
    // up for. Then 3 x 10 follow, giving 35 points and 4 events.
    EXPECT_FLOAT_EQ(innerY(), TOP_Y + 35.0f);
    EXPECT_EQ(count(ScrollEvent::SCROLLING), 4);
    // A vertical view ignores the sideways part of a drag.
    _harness.touchMove(finger + Vec2(30.0f, 0.0f));
    EXPECT_FLOAT_EQ(_view->innerPosition().x, 0.0f);
}

TEST_F(ScrollViewTest, releaseGlidesAndDecaysOverHalfASecond)
{
    Vec2 finger = FINGER;
    _harness.touchDown(finger);
    moveUp(finger, 10.0f, 5);
    // Read before the release, because touchUp already performs the first glide step.
    const float released = innerY();
    _harness.touchUp(finger);
    _events.clear();
    // The up frame and these 28 make 29 of the 30 frames in half a second, so the glide must still
    // be running.
    _harness.stepFrames(28);
    EXPECT_EQ(count(ScrollEvent::AUTOSCROLL_ENDED), 0);
    _harness.stepFrames(1);
    // 10 points a frame is 600 points/s; decaying linearly over 0.5 s it
    // covers 600 * 0.5 / 2. The up frame itself is the first glide step.
    EXPECT_NEAR(innerY() - released, 150.0f, 0.01f);
    EXPECT_EQ(count(ScrollEvent::AUTOSCROLL_ENDED), 1);
    EXPECT_EQ(count(ScrollEvent::SCROLLING), 29);
    const float rest = innerY();
    _harness.stepFrames(10);
    EXPECT_FLOAT_EQ(innerY(), rest);
}

TEST_F(ScrollViewTest, fingerHeldStillBeforeReleaseDoesNotGlide)
{
    Vec2 finger = FINGER;
    _harness.touchDown(finger);
    moveUp(finger, 10.0f, 3);
    // One frame without movement brings the finger's speed to zero before it lifts.
    _harness.step();
    const float released = innerY();
    _harness.touchUp(finger);
    _harness.stepFrames(40);
    EXPECT_FLOAT_EQ(innerY(), released);
}

TEST_F(ScrollViewTest, withoutBounceStopsAtTheLimits)
{
    Vec2 finger = FINGER;
    _harness.touchDown(finger);
    moveUp(finger, -10.0f, 5);
    EXPECT_FLOAT_EQ(innerY(), TOP_Y);
    // Pulling down at the top limit moves nothing, and an event is sent only when the content
    // really moves.
    EXPECT_EQ(count(ScrollEvent::SCROLLING), 0);
    _harness.touchUp(finger);
    _harness.stepFrames(40);
    EXPECT_FLOAT_EQ(innerY(), TOP_Y);
}

TEST_F(ScrollViewTest, bouncesBackAtHalfSpeedOverAThirdOfASecond)
{
    _view->setBounce(true);
    Vec2 finger = FINGER;
    _harness.touchDown(finger);
    moveUp(finger, -10.0f, 5);
    // From the top limit, 50 points of pull move the content 25.
    EXPECT_FLOAT_EQ(innerY(), TOP_Y - 25.0f);
    // Holds still for a frame, so that the release starts the bounce at once instead of a glide.
    _harness.step();
    _harness.touchUp(finger);
    EXPECT_EQ(count(ScrollEvent::BOUNCE_TOP), 1);
    // The up frame, these 16 and one more make 18 frames, 0.3 s at 60 frames a second. The content
    // must arrive on the last one and not before.
    _harness.stepFrames(16);
    EXPECT_LT(innerY(), TOP_Y);
    EXPECT_EQ(count(ScrollEvent::AUTOSCROLL_ENDED), 0);
    _harness.stepFrames(1);
    EXPECT_FLOAT_EQ(innerY(), TOP_Y);
    EXPECT_EQ(count(ScrollEvent::AUTOSCROLL_ENDED), 1);
}

TEST_F(ScrollViewTest, glidePastALimitBouncesBackOnce)
{
    _view->setBounce(true);
    // Starts 50 points from the bottom limit, so the drag ends exactly on it and the whole glide
    // lies beyond the range.
    _view->setInnerPosition({0.0f, -50.0f});
    Vec2 finger = FINGER;
    _harness.touchDown(finger);
    moveUp(finger, 10.0f, 5);
    EXPECT_FLOAT_EQ(innerY(), 0.0f);
    _harness.touchUp(finger);
    // The glide of 150 points runs past the bottom limit at half speed.
    _harness.stepFrames(29);
    EXPECT_NEAR(innerY(), 75.0f, 0.01f);
    EXPECT_EQ(count(ScrollEvent::BOUNCE_BOTTOM), 1);
    // The glide and the bounce after it count as one autoscroll, so the end is reported once, when
    // the bounce is over.
    EXPECT_EQ(count(ScrollEvent::AUTOSCROLL_ENDED), 0);
    _harness.stepFrames(17);
    EXPECT_GT(innerY(), 0.0f);
    _harness.stepFrames(1);
    EXPECT_FLOAT_EQ(innerY(), 0.0f);
    EXPECT_EQ(count(ScrollEvent::AUTOSCROLL_ENDED), 1);
    // The content meets the bottom limit in the drag and again after the bounce, but it is
    // reported a single time.
    EXPECT_EQ(count(ScrollEvent::TO_BOTTOM), 1);
}

TEST_F(ScrollViewTest, bounceBringsAnUnclampedPositionBack)
{
    _view->setBounce(true);
    // Places the content 100 points past the bottom limit, which only the unclamped setter can do.
    _view->setInnerPosition({0.0f, 100.0f});
    Vec2 finger = FINGER;
    _harness.touchDown(finger);
    // Back towards the range at full speed.
    moveUp(finger, -10.0f, 2);
    // Half speed applies only when moving away from the range. Here 2 x 10 points count in full:
    // 100 - 20 = 80.
    EXPECT_FLOAT_EQ(innerY(), 80.0f);
    _harness.step();
    _harness.touchUp(finger);
    _harness.stepSeconds(ScrollView::BOUNCE_SECONDS);
    EXPECT_FLOAT_EQ(innerY(), 0.0f);
    EXPECT_EQ(count(ScrollEvent::BOUNCE_BOTTOM), 1);
}

TEST_F(ScrollViewTest, dragOverAButtonCancelsItsPress)
{
    Button* button = addButton({150.0f, 700.0f});
    // Five points above the button's lower edge, so the next two moves stay on the button and only
    // the drag can end the press.
    Vec2 finger = button->worldBoundingBox().origin + Vec2(50.0f, 5.0f);
    _harness.touchDown(finger);
    EXPECT_TRUE(button->isPressed());
    moveUp(finger, 5.0f, 1);
    EXPECT_TRUE(button->isPressed());
    EXPECT_FLOAT_EQ(innerY(), TOP_Y);
    moveUp(finger, 5.0f, 1);
    // Crossing the threshold hands the touch from the button to the view: the press ends in the
    // same move that first scrolls.
    EXPECT_FALSE(button->isPressed());
    EXPECT_FLOAT_EQ(innerY(), TOP_Y + 5.0f);
    // Back over the button the press stays cancelled.
    _harness.touchMove(button->worldBoundingBox().origin + Vec2(50.0f, 20.0f));
    EXPECT_FALSE(button->isPressed());
    _harness.touchUp(finger);
    EXPECT_EQ(_clicks, 0);

    // Outlasts any glide or bounce from the drag, so that the tap meets content at rest.
    _harness.stepSeconds(1.0f);
    const float rest = innerY();
    // The box is read again because the button has moved along with the content.
    _harness.tap(button->worldBoundingBox().origin + Vec2(50.0f, 20.0f));
    EXPECT_EQ(_clicks, 1);
    EXPECT_FLOAT_EQ(innerY(), rest);
}

TEST_F(ScrollViewTest, buttonWithoutForwardingDoesNotScroll)
{
    Button* button = addButton({150.0f, 900.0f});
    button->setForwardsToScrollView(false);
    Vec2 finger = button->worldBoundingBox().origin + Vec2(50.0f, 5.0f);
    _harness.touchDown(finger);
    // The finger goes from world y 385 to 405, still on the button at 380 to 420, so the press
    // holds while the view receives nothing.
    moveUp(finger, 10.0f, 2);
    EXPECT_FLOAT_EQ(innerY(), TOP_Y);
    EXPECT_TRUE(button->isPressed());
    _harness.touchUp(finger);
}

TEST_F(ScrollViewTest, disabledViewTakesNoTouches)
{
    Button* button = addButton({150.0f, 900.0f});
    _view->setEnabled(false);
    Vec2 finger = FINGER;
    // One drag on empty content and one starting on the button: a disabled view must not scroll
    // through either route.
    _harness.drag(finger, finger + Vec2(0.0f, 100.0f), 5);
    finger = button->worldBoundingBox().origin + Vec2(50.0f, 5.0f);
    _harness.drag(finger, finger + Vec2(0.0f, 100.0f), 5);
    _harness.stepFrames(40);
    EXPECT_FLOAT_EQ(innerY(), TOP_Y);
    EXPECT_TRUE(_events.empty());
}

TEST_F(ScrollViewTest, clipsHitsToTheView)
{
    Button* hidden = addButton({150.0f, 100.0f});
    // World y is 100 - 600 + 100 = -400, far below the view. The assertion makes sure the button
    // really is outside before the tap.
    const Vec2 centre{hidden->worldBoundingBox().midX(), hidden->worldBoundingBox().midY()};
    ASSERT_LT(centre.y, VIEW_ORIGIN.y);
    _harness.tap(centre);
    EXPECT_EQ(_clicks, 0);
    EXPECT_FALSE(hidden->isPressed());
}

TEST_F(ScrollViewTest, touchesOutsideTheViewAreNotClaimed)
{
    // The height matches the view, but x 50 is left of its edge at 100.
    _harness.drag({50.0f, 300.0f}, {50.0f, 400.0f}, 5);
    EXPECT_FLOAT_EQ(innerY(), TOP_Y);
}

TEST_F(ScrollViewTest, timedScrollToTopEasesAndReports)
{
    _view->setInnerPosition({0.0f, 0.0f});
    _view->scrollToTop(0.5f);
    // Half a second is 30 frames; the scroll must still be on its way after 29 and land exactly on
    // the limit with the next.
    _harness.stepFrames(29);
    EXPECT_GT(innerY(), TOP_Y);
    EXPECT_EQ(count(ScrollEvent::SCROLLING), 29);
    _harness.stepFrames(1);
    EXPECT_FLOAT_EQ(innerY(), TOP_Y);
    EXPECT_EQ(count(ScrollEvent::TO_TOP), 1);
    EXPECT_EQ(count(ScrollEvent::AUTOSCROLL_ENDED), 1);

    _view->setInnerPosition({0.0f, 0.0f});
    _view->scrollToTop(0.5f);
    _harness.stepFrames(5);
    _view->stopScrolling();
    const float stopped = innerY();
    _harness.stepFrames(40);
    EXPECT_FLOAT_EQ(innerY(), stopped);
    // Still the one from the first scroll: stopping by hand does not report an end.
    EXPECT_EQ(count(ScrollEvent::AUTOSCROLL_ENDED), 1);

    _events.clear();
    // A duration of zero jumps there at once and sends no events, just like the jump calls.
    _view->scrollToTop(0.0f);
    EXPECT_FLOAT_EQ(innerY(), TOP_Y);
    EXPECT_TRUE(_events.empty());
}

TEST_F(ScrollViewTest, horizontalJumpAndDrag)
{
    _view->setDirection(ScrollDirection::HORIZONTAL);
    _view->setInnerSize({1000.0f, 400.0f});
    _view->jumpToHorizontalPercent(50.0f);
    // The range is 300 - 1000 = -700 to 0, and half of it is -350.
    EXPECT_FLOAT_EQ(_view->innerPosition().x, -350.0f);
    _harness.touchDown(FINGER);
    _harness.touchMove(FINGER + Vec2(-10.0f, 10.0f));
    _harness.touchMove(FINGER + Vec2(-30.0f, 20.0f));
    // The first move is already long enough to scroll, so all 30 points to the left count, while
    // the upward part is dropped.
    EXPECT_EQ(_view->innerPosition(), Vec2(-380.0f, 0.0f));
    _harness.touchUp(FINGER + Vec2(-30.0f, 20.0f));
}

TEST_F(ScrollViewTest, cloneKeepsTheSettingsAndTheContent)
{
    _view->setBounce(true);
    _view->setDirection(ScrollDirection::BOTH);
    _view->setTag(7);
    addButton({150.0f, 900.0f});
    auto* copy = static_cast<ScrollView*>(_view->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->description(), "ScrollView");
    EXPECT_TRUE(copy->isBounceEnabled());
    EXPECT_EQ(copy->direction(), ScrollDirection::BOTH);
    EXPECT_EQ(copy->contentSize(), VIEW_SIZE);
    EXPECT_EQ(copy->innerSize(), INNER_SIZE);
    EXPECT_EQ(copy->innerPosition(), _view->innerPosition());
    EXPECT_EQ(copy->tag(), 7);
    ASSERT_EQ(copy->childCount(), 1);
    // The copied button must hang in the copy's own inner container, not in that of the source.
    EXPECT_EQ(copy->children().at(0)->parent(), copy->innerContainer());
}
} // namespace

TEST_F(ScrollViewTest, scrollBarDrawsOverTheContentAlongTheRightEdge)
{
    // A row across the whole view under the bar's track.
    Button* row = addButton({150.0f, 880.0f});
    row->setScaleX(3.0f);
    row->setScaleY(4.0f);
    // Collects the world boxes of shapes drawn by the view itself, which leaves out the pictures
    // of its children.
    auto barOf = [this](const engine::RenderResult& result)
    {
        std::vector<engine::Rect> bars;
        for (const engine::DrawItem& item : result._drawList)
            if (item._node == _view && item._kind == engine::DrawKind::SHAPE)
                bars.push_back(item._worldRect);
        return bars;
    };
    const engine::RenderResult top = _harness.render();
    // Track 400 - 2 x 20 long, bar 360 x 400 / 1000 long, at the top of the track.
    ASSERT_EQ(barOf(top), (std::vector<engine::Rect>{engine::Rect(378, 336, 4, 144)}));
    // The view is the parent of the content, yet its bar has to come last to lie on top.
    EXPECT_EQ(top._drawList.back()._node, _view);
    // Red byte of the point (380, 400), which both the bar and the row cover. Image rows count
    // from the top of a 640 x 960 picture with four bytes per pixel, hence 960 - 400.
    const std::size_t pixel = (static_cast<std::size_t>(960 - 400) * 640 + 380) * 4;
    EXPECT_LT(top._image.rgba()[pixel], 250) << "the bar shows over the white row";

    // At the bottom limit the bar rests on the lower end of the track, 100 + 20 = 120.
    _view->setInnerPosition({0.0f, 0.0f});
    EXPECT_EQ(barOf(_harness.render()),
              (std::vector<engine::Rect>{engine::Rect(378, 120, 4, 144)}));
    _view->scrollBar().setEnabled(false);
    EXPECT_TRUE(barOf(_harness.render()).empty());
    _view->scrollBar().setEnabled(true);
    // The vertical bar must also vanish when the view no longer scrolls vertically.
    _view->setDirection(ScrollDirection::HORIZONTAL);
    EXPECT_TRUE(barOf(_harness.render()).empty());
}
