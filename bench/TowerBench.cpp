#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "bench/CallTimes.h"
#include "core/AudioManager.h"
#include "core/LocaleManager.h"
#include "engine/assets/Files.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "game/Floor.h"
#include "game/Game.h"
#include "game/Tower.h"

namespace
{
constexpr float FRAME = engine::testing::Harness::FRAME_SECONDS;
constexpr int TOP_FLOOR = 12;

engine::testing::HarnessOptions designSize()
{
    engine::testing::HarnessOptions options;
    options._frame = engine::Size(640.0f, 960.0f);
    options._design = engine::Size(640.0f, 960.0f);
    return options;
}

// Tower 0 on a headless director with every soldier type owned, the floors up
// to TOP_FLOOR open, and the hero limit kept full by taps on the first floor.
class FullTower final
{
public:
    FullTower() : _harness(designSize())
    {
        engine::Files::instance().addSearchPath("artworks");
        Game* game = Game::getInstance();
        std::srand(3);
        for (int type = 0; type < SOLDIER_TYPE_COUNT; ++type)
            game->levelUpSoldier(type, 1);
        game->updateGameValue();
        game->_currTopFloor = TOP_FLOOR;
        // Heroes that outlive the floor monsters' blows keep the limit reached.
        game->_maxHeroes = 30;
        game->_heroHP = TrillionNumber(std::string_view("1000000000000"));
        for (int type = 0; type < SOLDIER_TYPE_COUNT; ++type)
            game->_soldierHP[static_cast<std::size_t>(type)] = game->_heroHP;
        engine::Scene* scene = engine::Scene::create();
        _harness.runScene(scene);
        _tower = Tower::create(0, nullptr, nullptr);
        scene->addChild(_tower, 1);
        // Long enough for every type to spawn and the units to spread out.
        for (int second = 0; second < 20; ++second)
        {
            refill();
            _harness.stepSeconds(1.0f);
        }
    }

    ~FullTower()
    {
        Game::destroyInstance();
        AudioManager::destroyInstance();
        LocaleManager::destroyInstance();
    }

    FullTower(const FullTower&) = delete;
    FullTower& operator=(const FullTower&) = delete;

    void refill()
    {
        const Floor* floor = _tower->_floors.front();
        const engine::Rect box = floor->boundingBox();
        while (static_cast<int>(_tower->_heroes.size()) < Game::getInstance()->_maxHeroes)
            _tower->touchBeganAt(box.origin + engine::Vec2(box.size.width / 2.0f, 50.0f));
    }

    engine::testing::Harness _harness;
    Tower* _tower = nullptr;
};

// One frame of Tower::update with the engine's own frame step left out.
void BM_TowerUpdateFullTower(benchmark::State& state)
{
    FullTower full;
    CallTimes times;
    for (auto _ : state)
    {
        full.refill();
        full._harness.step(FRAME); // actions advance as in play
        state.SetIterationTime(times.time([&] { full._tower->update(FRAME); }));
    }
    state.counters["heroes"] = static_cast<double>(full._tower->_heroes.size());
    state.counters["soldiers"] = static_cast<double>(full._tower->_soldiers.size());
    times.report(state, true);
}
BENCHMARK(BM_TowerUpdateFullTower)
    ->UseManualTime()
    ->Iterations(3000)
    ->Unit(benchmark::kMicrosecond);

// Simulated seconds of a headless tower run (actions and updates) per wall second.
void BM_HeadlessTowerRun(benchmark::State& state)
{
    FullTower full;
    full._tower->scheduleUpdate();
    double simulated = 0.0;
    double wall = 0.0;
    for (auto _ : state)
    {
        full.refill();
        const auto start = std::chrono::steady_clock::now();
        full._harness.stepSeconds(10.0f);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        simulated += 10.0;
    }
    state.counters["simulated_per_wall_second"] = simulated / wall;
}
BENCHMARK(BM_HeadlessTowerRun)->Iterations(12)->Unit(benchmark::kMillisecond);
} // namespace
