/*
 * Creates a hero, rolls once whether it is a super hero, and derives its fighting values from the
 * game's hero values. setup() keeps the roll in _isSuper, which setAttkPower() and setHP() read to
 * triple their result, so the roll has to come before the values are set. Speed, range and
 * cooldown do not depend on it.
 */
#include "game/Hero.h"

#include <cstdlib>

#include "core/AudioManager.h"
#include "engine/base/Create.h"
#include "game/Game.h"
#include "game/ItemTable.h"
#include "game/ShopTable.h"

namespace
{
constexpr int MAGIC_SUPER_HERO = 2;
constexpr int ITEM_SUPER_HERO = 2;
constexpr int ITEM_SUPER_HERO_HP = 6;
constexpr float SUPER_HERO_FACTOR = 3.0f;
constexpr float HERO_RANGE = 30.0f;
constexpr float HERO_COOLDOWN_SECONDS = 1.0f;
constexpr const char* HERO_SOUND = "sounds/S321-0916.mp3";
} // namespace

Hero* Hero::create(const std::vector<Floor*>& floors)
{
    auto* hero = new Hero();
    const bool ready = hero->init();
    if (ready)
        hero->setup(floors);
    return engine::autoreleasedOrNull(hero, ready);
}

void Hero::setup(const std::vector<Floor*>& floors)
{
    _game = Game::getInstance();
    _game->_totalSummonHero += 1;
    _isHero = true;
    _floors = floors;
    const int magic = _game->_magicLevels[MAGIC_SUPER_HERO];
    const int item = _game->_itemLevels[ITEM_SUPER_HERO];
    // Level 0 adds nothing. Magic level 3 and item level 2 give 5 + 10 = 15, so rolls 0 to 14 make
    // a super hero.
    const int chance = (magic >= 1 ? magic + 2 : 0) + (item >= 1 ? 5 * item : 0);
    _isSuper = std::rand() % 100 < chance;
    setValue();
    if (_game->_towerReady)
        AudioManager::getInstance()->playSfx(HERO_SOUND, false);
}

float Hero::resetFactor() const
{
    return 1.0f + 0.1f * static_cast<float>(_valueGame->_resetCount);
}

void Hero::setSpeed()
{
    _speed = _valueGame->_heroSpeed;
}

void Hero::setAttkPower()
{
    _attkPower = _valueGame->_heroAttack;
    if (_isSuper)
        _attkPower *= SUPER_HERO_FACTOR;
    // The game's hero attack already holds this factor; a hero applies it again.
    _attkPower *= resetFactor();
}

void Hero::setHP()
{
    _hp = _valueGame->_heroHP;
    if (_isSuper)
    {
        _hp *= SUPER_HERO_FACTOR;
        // This item helps super heroes only: a game value of 100 at item level 2 and reset count 1
        // becomes 100 * 3 * 1.2 * 1.1 = 396.
        const int level = _valueGame->_itemLevels[ITEM_SUPER_HERO_HP];
        if (level != 0)
            _hp *= 1.0f + 0.1f * static_cast<float>(level);
    }
    _hp *= resetFactor();
    _isDead = false;
}

void Hero::setAttkRange()
{
    _attkRange = HERO_RANGE;
}

void Hero::setAttkCooldown()
{
    _attkCooldown = HERO_COOLDOWN_SECONDS;
}
