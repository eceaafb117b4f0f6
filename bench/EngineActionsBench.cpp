#include <benchmark/benchmark.h>

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace
{
constexpr int NODE_COUNT = 1000;
constexpr float FRAME_SECONDS = 1.0f / 60.0f;

// 1,000 nodes, each looping move, scale, fade, delay and call; one frame per
// iteration, so the figure is the cost of a steady frame.
void stepThousandAnimatedNodes(benchmark::State& state)
{
    engine::testing::Harness harness;
    Scene* scene = Scene::create();
    harness.runScene(scene);
    int calls = 0;
    for (int i = 0; i < NODE_COUNT; ++i)
    {
        Node* node = Node::create();
        node->setContentSize({10, 10});
        scene->addChild(node);
        // Staggered durations keep the nodes in different parts of the loop.
        const float stagger = 0.01f * static_cast<float>(i % 17);
        node->runAction(RepeatForever::create(Sequence::create(
            MoveBy::create(0.2f + stagger, {5, 3}), ScaleTo::create(0.15f, 1.5f),
            FadeOut::create(0.1f), Delay::create(0.05f + stagger), FadeIn::create(0.1f),
            ScaleTo::create(0.1f, 1.0f), Call::create([&calls] { ++calls; }), nullptr)));
    }
    harness.stepFrames(2, FRAME_SECONDS);
    for (auto _ : state)
        harness.step(FRAME_SECONDS);
    benchmark::DoNotOptimize(calls);
    state.counters["nodes"] = NODE_COUNT;
    // Loop ends per frame: shows that the actions really ran.
    state.counters["cycles_per_frame"] =
        static_cast<double>(calls) / static_cast<double>(state.iterations() + 2);
}
} // namespace

// Repetitions report mean, median and spread; the median is the figure.
BENCHMARK(stepThousandAnimatedNodes)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
