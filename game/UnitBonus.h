#pragma once

#include <array>

#include "game/ItemTable.h"
#include "game/ShopTable.h"

// The single-precision factors that magics, items, new rounds and the movie
// reward level put on the units' raw values. A snapshot of the levels given.
class UnitBonus final
{
public:
    UnitBonus(const std::array<int, MAGIC_COUNT>& magicLevels,
              const std::array<int, ITEM_COUNT>& itemLevels, int resetCount, int movieAdsHeroLevel);

    // Hit points and attack; the hero's carry the movie reward level too.
    [[nodiscard]] float heroHp() const;
    [[nodiscard]] float soldierHp() const;
    [[nodiscard]] float heroAttack() const;
    [[nodiscard]] float soldierAttack() const;
    // Every new round adds a tenth to hit points and attack.
    [[nodiscard]] float newRound() const;
    // The part of the soldiers' attack the hero adds to his own.
    [[nodiscard]] float soldierShare() const;
    [[nodiscard]] float soldierPriceDiscount() const;
    // Walking speed and spawn pace of every unit.
    [[nodiscard]] float speed() const;
    [[nodiscard]] float spawnPace() const;

private:
    [[nodiscard]] float withMovieLevel(float factor) const;

    float _soldierHp = 1.0f;
    float _soldierAttack = 1.0f;
    float _newRound = 1.0f;
    float _soldierShare = 0.0f;
    float _soldierPriceDiscount = 1.0f;
    float _speed = 1.0f;
    float _spawnPace = 1.0f;
    int _movieAdsHeroLevel = 0;
};
