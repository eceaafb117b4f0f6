#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

class Tower;

// A headless tower run: the current tower with a player who taps the
// monster of the highest floor reached twice a second, saving and reporting
// floor, coins and unit counts every 10 simulated seconds. Stands in for the main
// scene until that exists, so that the battle can be watched from the host.
class TowerRun final : public engine::Node
{
public:
    struct Report
    {
        int _seconds = 0;
        int _tower = 0;
        int _floor = 0;
        std::string _coins;
        int _heroes = 0;
        int _soldiers = 0;
    };
    using Reporter = std::function<void(const Report&)>;

    // Builds the tower of Game::_currTower as a child; null when it cannot.
    static TowerRun* create(Reporter reporter);

    void update(float dt) override;

    [[nodiscard]] Tower* tower() const
    {
        return _tower;
    }

private:
    TowerRun() = default;

    bool setup(Reporter reporter);
    void tapTopMonster();
    void report();

    Reporter _reporter;
    Tower* _tower = nullptr;
    float _elapsed = 0.0f;
    float _sinceTap = 0.0f;
    float _sinceReport = 0.0f;
};
