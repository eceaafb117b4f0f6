/*
 * Checks that a running scene with looping actions, updates and timers makes no heap allocation
 * per frame. The global operator new is replaced by one that counts, and the test compares the
 * count before and after a run of frames. A warm-up comes first, so that allocations made once at
 * the start are not counted.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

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

namespace
{
// Atomic because any thread may allocate, and constant-initialized, so it is ready even for
// allocations made by static constructors.
std::atomic<long> allocations{0};
} // namespace

// Counts every allocation of this test binary. The address sanitizer keeps
// its own allocator and reports mixing with this one, so there the count stays
// at 0 and the test is skipped.
#ifndef __SANITIZE_ADDRESS__
void* operator new(std::size_t size)
{
    ++allocations;
    // Asks for at least one byte, as malloc may return null for zero, which would be taken for a
    // failure here.
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

// Must match the malloc above. The sized form below does the same, since the compiler may call
// either one.
void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
#endif

using namespace engine;

namespace
{
class Ticking final : public Node
{
public:
    static Ticking* create()
    {
        auto* node = new Ticking();
        node->autorelease();
        return node;
    }
    void update(float dt) override
    {
        _time += dt;
    }

    float _time = 0.0f;
};
} // namespace

TEST(SteadyFrame, loopingActionsUpdatesAndTimersAllocateNothing)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "allocation counting needs the plain allocator";
#endif
    engine::testing::Harness h;
    Scene* scene = Scene::create();
    h.runScene(scene);
    int calls = 0;
    int ticks = 0;
    for (int i = 0; i < 20; ++i)
    {
        Ticking* node = Ticking::create();
        scene->addChild(node);
        node->scheduleUpdate();
        node->schedule([&ticks](float) { ++ticks; }, "tick", 0.05f);
        // One round lasts 0.1 + 0.05 + 0.05 + 0 + 0.05 = 0.25 s. The zero delay and the call take
        // no time, so the loop also covers steps that finish at once.
        node->runAction(RepeatForever::create(
            Sequence::create(MoveBy::create(0.1f, {1, 0}), ScaleTo::create(0.05f, 2.0f),
                             FadeOut::create(0.05f), Delay::create(0.0f), FadeIn::create(0.05f),
                             Call::create([&calls] { ++calls; }), nullptr)));
    }
    h.director().addFrameEndHook([] {});
    // Warm-up frames, left out of the measurement.
    h.stepFrames(10);

    const long before = allocations.load();
    h.stepFrames(120);
    EXPECT_EQ(allocations.load() - before, 0);
    // Guards against passing because nothing ran. At 60 frames a second the 130 frames last about
    // 2.17 s, enough for more than seven rounds and more than twenty ticks on each of the 20
    // nodes.
    EXPECT_GT(calls, 20 * 7);
    EXPECT_GT(ticks, 20 * 20);
}
