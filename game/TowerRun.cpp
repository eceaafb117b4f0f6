/*
 * Drives a tower without a view or message bar. Each frame it may tap the top monster, then steps
 * the tower, and at a fixed interval saves and hands a line of figures to the reporter. Timing
 * comes from the dt passed in, and progress is read from the shared Game.
 */
#include "game/TowerRun.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "game/Floor.h"
#include "game/Game.h"
#include "game/Monster.h"
#include "game/Tower.h"

namespace
{
constexpr float TAP_SECONDS = 0.5f;
constexpr float REPORT_SECONDS = 10.0f;
constexpr int TOWER_Z = 1;
} // namespace

TowerRun* TowerRun::create(Reporter reporter)
{
    auto* run = new TowerRun();
    return engine::autoreleasedOrNull(run, run->init() && run->setup(std::move(reporter)));
}

bool TowerRun::setup(Reporter reporter)
{
    _reporter = std::move(reporter);
    Game* game = Game::getInstance();
    _tower = Tower::create(std::max(game->_currTower, 0), nullptr, nullptr);
    // Updates are scheduled only once the tower exists, so update() can use it unchecked.
    if (!_tower)
        return false;
    addChild(_tower, TOWER_Z);
    scheduleUpdate();
    return true;
}

void TowerRun::update(float dt)
{
    // The main loop's order: the player's input, then the battle.
    _sinceTap += dt;
    if (_sinceTap >= TAP_SECONDS)
    {
        // Subtracting keeps the remainder: with steps of 0.3 the taps fall at 0.6 and 1.2 seconds.
        // A frame longer than the interval still makes one tap.
        _sinceTap -= TAP_SECONDS;
        tapTopMonster();
    }
    _tower->update(dt);
    _elapsed += dt;
    _sinceReport += dt;
    if (_sinceReport >= REPORT_SECONDS)
    {
        _sinceReport -= REPORT_SECONDS;
        // The main loop saves the coins at the same pace.
        Game::getInstance()->autoSave();
        report();
    }
}

void TowerRun::tapTopMonster()
{
    const Game* game = Game::getInstance();
    // Floor numbers start at 1 and the list at 0; progress beyond the tower is clamped to its
    // nearest floor.
    const int top = std::clamp(game->_currTopFloor, 1, static_cast<int>(_tower->_floors.size()));
    const Floor* floor = _tower->_floors[static_cast<std::size_t>(top - 1)];
    if (floor->_monsters.empty())
        return;
    const Monster* monster = floor->_monsters.front();
    // Just inside the monster's picture, which stands left of its position.
    const engine::Vec2 point =
        floor->position() + monster->position() + engine::Vec2(-10.0f, 10.0f);
    _tower->touchBeganAt(point);
    // No touch end follows a tap made in code, so the hold is ended here.
    _tower->_isHolding = false;
}

void TowerRun::report()
{
    if (!_reporter)
        return;
    const Game* game = Game::getInstance();
    Report line;
    line._seconds = static_cast<int>(_elapsed + 0.5f);
    line._tower = game->_currTower;
    line._floor = game->_currTopFloor;
    line._coins = game->_coins.toNumString();
    line._heroes = static_cast<int>(_tower->_heroes.size());
    line._soldiers = static_cast<int>(_tower->_soldiers.size());
    _reporter(line);
}
