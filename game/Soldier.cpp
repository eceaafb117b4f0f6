/*
 * Sets up one unit from the per-type values, which the setters look up with the type that setup
 * has stored.
 */
#include "game/Soldier.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "game/ArmyTable.h"
#include "game/Game.h"

namespace
{
// Every unit strikes once a second, whatever the type's own cooldown entry.
constexpr float SOLDIER_COOLDOWN_SECONDS = 1.0f;
} // namespace

Soldier* Soldier::create(int type, const std::vector<Floor*>& floors)
{
    auto* soldier = new Soldier();
    const bool ready = soldier->init();
    if (ready)
        soldier->setup(type, floors);
    return engine::autoreleasedOrNull(soldier, ready);
}

void Soldier::setup(int type, const std::vector<Floor*>& floors)
{
    _game = Game::getInstance();
    _isHero = false;
    // Clamping keeps the lookups by type within 0 to 26: a type of 30 becomes 26 and -1 becomes 0.
    // It has to happen before setValue.
    _type = std::clamp(type, 0, SOLDIER_TYPE_COUNT - 1);
    _floors = floors;
    setValue();
}

std::size_t Soldier::typeIndex() const
{
    return static_cast<std::size_t>(_type);
}

void Soldier::setSpeed()
{
    _speed = _valueGame->_soldierSpeeds[typeIndex()];
}

void Soldier::setAttkPower()
{
    _attkPower = _valueGame->_soldierAttack[typeIndex()];
}

void Soldier::setHP()
{
    _hp = _valueGame->_soldierHP[typeIndex()];
    // Giving hit points also marks the unit alive, so the two are always set together here.
    _isDead = false;
}

void Soldier::setAttkRange()
{
    _attkRange = static_cast<float>(SOLDIER_ATTK_RANGE[typeIndex()]);
}

void Soldier::setAttkCooldown()
{
    _attkCooldown = SOLDIER_COOLDOWN_SECONDS;
}
