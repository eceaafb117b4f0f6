/*
 * Checks what Widget gives its subclasses: resizing that is put off until needed, the choice
 * between custom and own size, enabled state, touch defaults and cloning. A probe subclass counts
 * calls to the protected hooks, which makes the deferred work visible from outside. The fixture
 * supplies a running scene and a 100 x 50 picture, from which the buttons in the clone tests take
 * their size.
 */
#include "engine/ui/Widget.h"

#include <gtest/gtest.h>

#include "engine/base/Create.h"
#include "engine/scene/Scene.h"
#include "engine/testing/AssetFolder.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using engine::Node;
using engine::Rgb;
using engine::Scene;
using engine::Size;
using engine::Vec2;
using engine::testing::AssetFolder;
using engine::testing::Harness;
using engine::ui::Button;
using engine::ui::Text;
using engine::ui::Widget;
using engine::ui::WidgetState;

namespace
{
// Counts its adaptations and state changes, and copies one property of its own.
class ProbeWidget final : public Widget
{
public:
    static ProbeWidget* create()
    {
        auto* probe = new ProbeWidget();
        return engine::autoreleasedOrNull(probe, probe->init());
    }

    int _fits = 0;
    // Counts entries into the normal and pressed states only; there is no hook for disabled here,
    // so tests read state() for that.
    int _stateChanges = 0;
    int _ownValue = 0;

private:
    void fitRenderers() override
    {
        ++_fits;
    }
    void onStateNormal() override
    {
        ++_stateChanges;
    }
    void onStatePressed() override
    {
        ++_stateChanges;
    }
    // clone() gets its empty copy from here. Returning the probe's own type is what lets the cast
    // in the clone test succeed and copyOwnProperties() find its field.
    Widget* newCloneInstance() const override
    {
        return create();
    }
    void copyOwnProperties(const Widget* source) override
    {
        // A source of another type leaves the value as it was.
        if (const auto* probe = dynamic_cast<const ProbeWidget*>(source))
            _ownValue = probe->_ownValue;
    }
};

class WidgetTest : public ::testing::Test
{
protected:
    WidgetTest()
    {
        _assets.writePng("normal.png", 100, 50, {255, 0, 0, 255});
        _scene = Scene::create();
        _harness.runScene(_scene);
    }

    Harness _harness;
    AssetFolder _assets;
    Scene* _scene = nullptr;
};

TEST_F(WidgetTest, sizeChangesAdaptOnceBeforeTheNextHitTestOrOnFitNow)
{
    ProbeWidget* probe = ProbeWidget::create();
    // Resizing only marks the widget, so two changes in a row cost one adaptation. The first
    // fitNow() does it and the second finds nothing pending.
    probe->setContentSize({40.0f, 40.0f});
    probe->setContentSize({50.0f, 50.0f});
    EXPECT_EQ(probe->_fits, 0);
    probe->fitNow();
    probe->fitNow();
    EXPECT_EQ(probe->_fits, 1);

    probe->setContentSize({60.0f, 60.0f});
    // Called for its side effect: a hit test needs the current size, so it adapts first. The
    // result does not matter here.
    static_cast<void>(probe->containsTouchPoint({0.0f, 0.0f}));
    EXPECT_EQ(probe->_fits, 2);

    _scene->addChild(probe);
    probe->setContentSize({70.0f, 70.0f});
    // Rendering a frame also brings the pending size up to date, without an explicit call.
    static_cast<void>(_harness.render());
    EXPECT_EQ(probe->_fits, 3);
}

TEST_F(WidgetTest, contentSizeIsCustomUnlessIgnored)
{
    ProbeWidget* probe = ProbeWidget::create();
    probe->setContentSize({30.0f, 20.0f});
    EXPECT_EQ(probe->contentSize(), Size(30.0f, 20.0f));
    // Now the widget reports its own size, which is zero as the probe draws nothing. The custom
    // size is kept aside and can still be changed: 70 x 10 set meanwhile shows up once ignoring is
    // switched off.
    probe->setIgnoreContentSize(true);
    EXPECT_EQ(probe->contentSize(), Size());
    EXPECT_EQ(probe->customSize(), Size(30.0f, 20.0f));
    probe->setContentSize({70.0f, 10.0f});
    EXPECT_EQ(probe->contentSize(), Size());
    probe->setIgnoreContentSize(false);
    EXPECT_EQ(probe->contentSize(), Size(70.0f, 10.0f));
}

TEST_F(WidgetTest, visibilityNeverChangesTheState)
{
    ProbeWidget* probe = ProbeWidget::create();
    probe->setVisible(false);
    probe->setVisible(true);
    // Hiding and showing must not enter the normal state again, or a widget would replay its state
    // change each time it reappears.
    EXPECT_EQ(probe->_stateChanges, 0);
    probe->setEnabled(false);
    EXPECT_EQ(probe->state(), WidgetState::DISABLED);
    probe->setEnabled(true);
    EXPECT_EQ(probe->state(), WidgetState::NORMAL);
}

TEST_F(WidgetTest, touchIsOffForPlainWidgetsAndOnForButtons)
{
    EXPECT_FALSE(Widget::create()->isTouchEnabled());
    EXPECT_FALSE(Text::create()->isTouchEnabled());
    EXPECT_TRUE(Button::create()->isTouchEnabled());
    Widget* widget = Widget::create();
    EXPECT_TRUE(widget->isSwallowingTouches());
    EXPECT_TRUE(widget->forwardsToScrollView());
    EXPECT_EQ(widget->description(), "Widget");
}

TEST_F(WidgetTest, cloneCopiesTheBasePropertiesAndWidgetChildren)
{
    // The values differ from one another where a mix-up is possible, such as scale 2 and 3 or
    // anchor 0.25 and 0.75, so a swapped pair fails as surely as a forgotten one.
    ProbeWidget* source = ProbeWidget::create();
    source->setVisible(false);
    source->setPosition({12.0f, 34.0f});
    source->setAnchorPoint({0.25f, 0.75f});
    source->setContentSize({80.0f, 60.0f});
    source->setScaleX(2.0f);
    source->setScaleY(3.0f);
    source->setRotation(45.0f);
    source->setColor(Rgb{10, 20, 30});
    source->setOpacity(128);
    source->setTag(42);
    source->setEnabled(false);
    source->setTouchEnabled(true);
    source->setSwallowTouches(false);
    source->_ownValue = 5;
    Button* child = Button::create("normal.png");
    child->setTag(3);
    source->addChild(child, 4);
    // A plain node is not a widget and is left out of the copy, which is why one child is expected
    // below, not two.
    source->addChild(Node::create());

    auto* copy = dynamic_cast<ProbeWidget*>(source->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->isVisible());
    EXPECT_EQ(copy->position(), Vec2(12.0f, 34.0f));
    EXPECT_EQ(copy->anchorPoint(), Vec2(0.25f, 0.75f));
    EXPECT_EQ(copy->contentSize(), Size(80.0f, 60.0f));
    EXPECT_EQ(copy->scaleX(), 2.0f);
    EXPECT_EQ(copy->scaleY(), 3.0f);
    EXPECT_EQ(copy->rotation(), 45.0f);
    EXPECT_EQ(copy->color(), (Rgb{10, 20, 30}));
    EXPECT_EQ(copy->opacity(), 128);
    EXPECT_EQ(copy->tag(), 42);
    EXPECT_FALSE(copy->isEnabled());
    EXPECT_EQ(copy->state(), WidgetState::DISABLED);
    EXPECT_TRUE(copy->isTouchEnabled());
    EXPECT_FALSE(copy->isSwallowingTouches());
    EXPECT_EQ(copy->_ownValue, 5);

    ASSERT_EQ(copy->childCount(), 1);
    auto* childCopy = dynamic_cast<Button*>(copy->children().at(0));
    ASSERT_NE(childCopy, nullptr);
    // The child must be a new object, not the source's child shared between two parents. Its tag
    // and z-order come along, and its size comes from the picture.
    EXPECT_NE(childCopy, child);
    EXPECT_EQ(childCopy->tag(), 3);
    EXPECT_EQ(childCopy->zOrder(), 4);
    EXPECT_EQ(childCopy->contentSize(), Size(100.0f, 50.0f));
}

TEST_F(WidgetTest, clonedButtonKeepsPicturesAndZoom)
{
    Button* source = Button::create("normal.png", "normal.png");
    source->setPressZoom(0.3f);
    // Switching the zoom off must not lose its amount: the copy has to carry both the 0.3 and the
    // switch.
    source->setPressZoomEnabled(false);
    auto* copy = dynamic_cast<Button*>(source->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->description(), "Button");
    EXPECT_FLOAT_EQ(copy->pressZoom(), 0.3f);
    EXPECT_FALSE(copy->isPressZoomEnabled());
    EXPECT_TRUE(copy->isIgnoringContentSize());
    EXPECT_EQ(copy->contentSize(), Size(100.0f, 50.0f));
}
} // namespace
