#pragma once

#include <vector>

#include "game/Army.h"

// The player's unit, sent onto a floor by a tap (and by the fourth summon's
// stream). Some heroes are super heroes, three times as strong.
class Hero final : public Army
{
public:
    // Counts every hero created in Game::_totalSummonHero; null when the node
    // cannot be initialised.
    static Hero* create(const std::vector<Floor*>& floors);

    void setSpeed() override;
    void setAttkPower() override;
    void setHP() override;
    void setAttkRange() override;
    void setAttkCooldown() override;

private:
    Hero() = default;

    void setup(const std::vector<Floor*>& floors);
    [[nodiscard]] float resetFactor() const;
};
