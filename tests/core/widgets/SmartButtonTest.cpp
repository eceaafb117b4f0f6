/*
 * Checks when a button counts as selected and what a press does to its children. The fixture
 * places a 160 × 60 button with a caption as its child, and the tests move one simulated finger
 * between INSIDE and OUTSIDE. Selection and zoom are checked separately because disabling a held
 * button treats them differently: the caption's scale goes back at once, while the selected state
 * remains until the button is enabled again.
 */
#include "core/widgets/SmartButton.h"

#include <gtest/gtest.h>

#include "engine/actions/ScaleTo.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/testing/AssetFolder.h"
#include "engine/testing/Harness.h"
#include "tests/core/widgets/WidgetRender.h"

using engine::Vec2;

namespace
{
constexpr Vec2 CENTRE{320.0f, 480.0f};
// 20 points right of and 10 above CENTRE, well within the 80 × 30 half size of the button picture.
constexpr Vec2 INSIDE{340.0f, 490.0f};
constexpr Vec2 OUTSIDE{600.0f, 900.0f};
constexpr const char* FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class SmartButtonTest : public ::testing::Test
{
protected:
    SmartButtonTest()
    {
        _assets.writePng("btn_off.png", 160, 60, {40, 90, 200, 255});
        _assets.writePng("btn_on.png", 160, 60, {90, 160, 255, 255});
        _scene = engine::Scene::create();
        _harness.runScene(_scene);
        _button = SmartButton::create("btn_off.png", "btn_on.png", "", engine::TextureKind::LOCAL);
        _button->setPosition(CENTRE);
        _scene->addChild(_button);
        _caption = engine::Label::createTrueType("Lv. UP", FONT, 24);
        _caption->setPosition(80, 30);
        _button->addChild(_caption);
    }

    engine::testing::Harness _harness;
    engine::testing::AssetFolder _assets;
    engine::Scene* _scene = nullptr;
    SmartButton* _button = nullptr;
    engine::Label* _caption = nullptr;
};
} // namespace

TEST_F(SmartButtonTest, isSelectedWhileTheFingerStaysDown)
{
    ASSERT_NE(_button, nullptr);
    EXPECT_FALSE(_button->isSelected());
    _harness.touchDown(INSIDE);
    // The selected state must not lapse with time, so it is checked after each of 60 frames; the
    // assertion stops at the first frame that fails and names it.
    for (int frame = 0; frame < 60; ++frame)
    {
        _harness.step();
        ASSERT_TRUE(_button->isSelected()) << "frame " << frame;
    }
    _harness.touchUp(INSIDE);
    EXPECT_FALSE(_button->isSelected());
}

TEST_F(SmartButtonTest, leavingTheButtonOrReleasingOutsideClearsIt)
{
    _harness.touchDown(INSIDE);
    _harness.touchMove(OUTSIDE);
    EXPECT_FALSE(_button->isSelected());
    // Sliding back in selects the button again under the same touch, so leaving it does not end
    // the touch.
    _harness.touchMove(INSIDE);
    EXPECT_TRUE(_button->isSelected());
    _harness.touchMove(OUTSIDE);
    _harness.touchUp(OUTSIDE);
    EXPECT_FALSE(_button->isSelected());
}

TEST_F(SmartButtonTest, staysSelectedWhileHiddenAndShownAgain)
{
    _harness.touchDown(INSIDE);
    // No touch event comes while the button is hidden. The small move after it is shown again
    // proves that the touch is still followed.
    _button->setVisible(false);
    _harness.stepFrames(5);
    EXPECT_TRUE(_button->isSelected());
    _button->setVisible(true);
    _harness.touchMove(INSIDE + Vec2(2.0f, 0.0f));
    EXPECT_TRUE(_button->isSelected());
    _harness.touchUp(INSIDE);
    EXPECT_FALSE(_button->isSelected());
}

TEST_F(SmartButtonTest, disablingAHeldButtonKeepsItSelectedUntilEnabledAgain)
{
    _harness.touchDown(INSIDE);
    _button->setEnabled(false);
    EXPECT_TRUE(_button->isSelected());
    // While disabled, the held button ignores the move outside that would otherwise clear it.
    // Enabling it clears the state without any further touch event.
    _harness.touchMove(OUTSIDE);
    EXPECT_TRUE(_button->isSelected());
    _button->setEnabled(true);
    EXPECT_FALSE(_button->isSelected());
}

TEST_F(SmartButtonTest, childrenTakeThePressZoomAndDropTheirAnimations)
{
    _button->setPressZoom(0.25f);
    _caption->runAction(engine::ScaleTo::create(2.0f, 3.0f));
    _harness.stepFrames(10);
    // Makes sure the animation is really under way, or the press would have nothing to stop.
    ASSERT_GT(_caption->scale(), 1.0f);

    _harness.touchDown(INSIDE);
    // The zoom is added to the normal scale, 1 + 0.25 = 1.25, and does not build on the size the
    // animation had reached. Ten more frames then show that no stopped action goes on changing it.
    EXPECT_FLOAT_EQ(_caption->scale(), 1.25f);
    EXPECT_EQ(_caption->runningActionCount(), 0);
    _harness.stepFrames(10);
    EXPECT_FLOAT_EQ(_caption->scale(), 1.25f);

    // An animation started during the press is dropped on release as well, and the scale goes to
    // exactly 1 from wherever it was.
    _caption->runAction(engine::ScaleTo::create(2.0f, 0.2f));
    _harness.step();
    _harness.touchUp(INSIDE);
    EXPECT_FLOAT_EQ(_caption->scale(), 1.0f);
    EXPECT_EQ(_caption->runningActionCount(), 0);

    _harness.touchDown(INSIDE);
    _button->setEnabled(false);
    EXPECT_FLOAT_EQ(_caption->scale(), 1.0f);
}

TEST_F(SmartButtonTest, rendersPressedForALook)
{
    _harness.touchDown(INSIDE);
    writeWidgetRender(_harness, "SmartButton");
}
