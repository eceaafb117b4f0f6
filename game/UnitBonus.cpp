/*
 * Works out each factor once, in the constructor, from the levels passed in; the getters then only
 * hand back stored floats. Magic levels set a base factor through magicFactor, and item levels add
 * to it, mostly through plusItem. The movie reward level alone is kept as a level and applied on
 * each heroHp() or heroAttack() call, so the soldiers' factors stay free of it.
 */
#include "game/UnitBonus.h"

namespace
{
// A magic's bonus starts at its first level: base + first + step x (level - 1),
// summed in double and rounded once.
float magicFactor(int level, double base, double first, double step, float none)
{
    // Without this case level 0 would answer base + first - step instead of none.
    if (level < 1)
        return none;
    return static_cast<float>(base + first + step * (level - 1));
}

// An item adds per level to a factor, in double and rounded once.
float plusItem(float factor, int level, double step)
{
    if (level < 1)
        return factor;
    return static_cast<float>(factor + step * level);
}
} // namespace

UnitBonus::UnitBonus(const std::array<int, MAGIC_COUNT>& magicLevels,
                     const std::array<int, ITEM_COUNT>& itemLevels, int resetCount,
                     int movieAdsHeroLevel)
    : _movieAdsHeroLevel(movieAdsHeroLevel)
{
    // With magic level 3 and item level 2 this is 1.0 + 0.1 + 0.05 x 2 = 1.2, then 1.2 + 0.6 =
    // 1.8.
    _soldierHp = plusItem(magicFactor(magicLevels[MAGIC_HP], 1.0, 0.1, 0.05, 1.0f),
                          itemLevels[ITEM_HP], 0.3);
    _soldierAttack = magicFactor(magicLevels[MAGIC_ATTACK], 1.02, 0.1, 0.5, 1.02f);
    if (itemLevels[ITEM_ATTACK] > 0)
        _soldierAttack += static_cast<float>(itemLevels[ITEM_ATTACK]);
    _newRound = 1.0f + 0.1f * static_cast<float>(resetCount);
    // first is 0 here, so level 1 gives the bare base of 0.02 and level 3 gives 0.04.
    _soldierShare = magicFactor(magicLevels[MAGIC_SOLDIER_SHARE], 0.02, 0.0, 0.01, 0.0f);
    // Dividing keeps the factor above zero however high the level: level 20 halves the price, 1 /
    // (1 + 1).
    _soldierPriceDiscount =
        static_cast<float>(1.0 / (1.0 + 0.05 * itemLevels[ITEM_SOLDIER_DISCOUNT]));
    _speed = plusItem(magicFactor(magicLevels[MAGIC_SPEED], 1.0, 0.1, 0.02, 1.0f),
                      itemLevels[ITEM_SPEED], 0.03);
    _spawnPace = plusItem(magicFactor(magicLevels[MAGIC_SPAWN_PACE], 1.0, 0.03, 0.01, 1.0f),
                          itemLevels[ITEM_SPAWN_PACE], 0.02);
}

float UnitBonus::heroHp() const
{
    return withMovieLevel(_soldierHp);
}

float UnitBonus::soldierHp() const
{
    return _soldierHp;
}

float UnitBonus::heroAttack() const
{
    return withMovieLevel(_soldierAttack);
}

float UnitBonus::soldierAttack() const
{
    return _soldierAttack;
}

float UnitBonus::newRound() const
{
    return _newRound;
}

float UnitBonus::soldierShare() const
{
    return _soldierShare;
}

float UnitBonus::soldierPriceDiscount() const
{
    return _soldierPriceDiscount;
}

float UnitBonus::speed() const
{
    return _speed;
}

float UnitBonus::spawnPace() const
{
    return _spawnPace;
}

float UnitBonus::withMovieLevel(float factor) const
{
    return plusItem(factor, _movieAdsHeroLevel, 0.005);
}
