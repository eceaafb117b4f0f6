/*
 * Checks a layer's box and when its key and touch hooks are called. A small subclass records what
 * reaches the hooks, and the harness sends keys and taps while the layer is off stage, on stage,
 * enabled or disabled.
 */
#include "engine/scene/Layer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

using namespace engine;
using engine::testing::Harness;

namespace
{
class BackLayer final : public Layer
{
public:
    static BackLayer* create()
    {
        auto* layer = new BackLayer();
        layer->init();
        layer->autorelease();
        return layer;
    }
    void onKeyReleased(KeyCode code, Event*) override
    {
        _released.push_back(code);
    }
    bool onTouchBegan(Touch* touch, Event*) override
    {
        _touches.push_back(touch->location());
        // Claims the touch, so that its end is delivered to this layer as well.
        return true;
    }
    void onTouchEnded(Touch* touch, Event*) override
    {
        _touches.push_back(touch->location());
    }

    std::vector<KeyCode> _released;
    std::vector<Vec2> _touches;
};
} // namespace

TEST(Layer, coversTheWindowFromItsPosition)
{
    Harness h;
    Layer* layer = Layer::create();
    layer->setPosition(10, 20);
    const Size window = h.director().winSize();
    const Rect box = layer->boundingBox();
    // The position is the lower left corner of the box; the anchor does not shift it.
    EXPECT_EQ(box.origin, Vec2(10, 20));
    EXPECT_EQ(box.size, window);
}

TEST(Layer, keysReachTheHookOnlyWhileEnabledAndOnStage)
{
    Harness h;
    Scene* scene = Scene::create();
    h.runScene(scene);
    // The reference keeps the layer alive while it has no parent yet.
    RefPtr<BackLayer> layer(BackLayer::create());
    h.key(KeyCode::BACK);
    layer->setKeysEnabled(true);
    h.key(KeyCode::BACK);
    scene->addChild(layer);
    h.key(KeyCode::BACK);
    layer->setKeysEnabled(false);
    h.key(KeyCode::BACK);
    // Four keys are sent: disabled off stage, enabled off stage, enabled on stage, disabled on
    // stage. The third is the one that arrives.
    EXPECT_EQ(layer->_released, (std::vector<KeyCode>{KeyCode::BACK}));
}

TEST(Layer, takesTouchesOnlyThroughAListenerBoundToItsHooks)
{
    Harness h;
    Scene* scene = Scene::create();
    h.runScene(scene);
    BackLayer* layer = BackLayer::create();
    scene->addChild(layer);
    h.tap({3, 4});
    EXPECT_TRUE(layer->_touches.empty());
    h.director().eventDispatcher().addNodeListener(TouchListener::createFor(layer), layer);
    h.tap({3, 4});
    // One tap gives two entries, its beginning and its end. The earlier tap left none, because
    // being on stage does not bind the touch hooks.
    EXPECT_EQ(layer->_touches, (std::vector<Vec2>{{3, 4}, {3, 4}}));
}
