/*
 * Measures rendering one fixed node tree into an image. buildScene writes two pictures to an asset
 * folder and fills a root node with sprites of them and with text labels; the benchmark then
 * renders that same tree once per iteration, so building it stays outside the timing. The log is
 * silenced from before the tree is built until after the last render.
 */
#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/testing/AssetFolder.h"

namespace
{
constexpr engine::Size FRAME{640, 960};
constexpr int SPRITES = 500;
constexpr int LABELS = 50;

// A typical busy screen: small opaque and translucent pictures, some tinted
// or rotated, and short labels, spread over a 640 x 960 frame.
engine::Node* buildScene(engine::testing::AssetFolder& assets)
{
    assets.writePng("tile.png", 48, 48, {200, 120, 40, 255});
    assets.writePng("glow.png", 64, 64, {255, 255, 255, 128});
    // A fixed seed repeats the same positions on each run, so figures of one build compare like
    // with like.
    std::srand(7);
    engine::Node* root = engine::Node::create();
    for (int i = 0; i < SPRITES; ++i)
    {
        engine::Sprite* sprite = engine::Sprite::create(i % 4 == 0 ? "glow.png" : "tile.png");
        sprite->setPosition(static_cast<float>(std::rand() % 640),
                            static_cast<float>(std::rand() % 960));
        if (i % 5 == 0)
            sprite->setColor(engine::ORANGE);
        // The angle is the index modulo 90: sprite 84 gets 84, sprite 91 gets 1, and sprite 0
        // stays upright.
        if (i % 7 == 0)
            sprite->setRotation(static_cast<float>(i % 90));
        root->addChild(sprite);
    }
    for (int i = 0; i < LABELS; ++i)
    {
        engine::Label* label =
            engine::Label::createSystem("Floor " + std::to_string(i * 37), "", 24);
        label->setPosition(static_cast<float>(std::rand() % 640),
                           static_cast<float>(std::rand() % 960));
        if (i % 3 == 0)
            label->enableOutline({0, 0, 0, 255}, 2);
        root->addChild(label);
    }
    return root;
}
} // namespace

static void renderSpritesAndLabels(benchmark::State& state)
{
    engine::setLogSink([](std::string_view, std::string_view) {});
    engine::testing::AssetFolder assets;
    // The RefPtr holds its own reference to the root, so the tree survives the drain of the
    // autorelease pool on the next line.
    const engine::RefPtr<engine::Node> root = buildScene(assets);
    engine::AutoreleasePool::instance().drain();
    engine::Renderer renderer;
    for (auto _ : state)
    {
        engine::RenderResult result = renderer.renderTree(*root, FRAME, FRAME);
        benchmark::DoNotOptimize(result._image.rgba().data());
    }
    engine::setLogSink({});
}
BENCHMARK(renderSpritesAndLabels)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
