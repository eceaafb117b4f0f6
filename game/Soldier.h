#pragma once

#include <vector>

#include "game/Army.h"

// One of the 27 soldier types, spawned by the tower on its type's timer for
// every type the player owns.
class Soldier final : public Army
{
public:
    // type 0..26; null when the node cannot be initialised.
    static Soldier* create(int type, const std::vector<Floor*>& floors);

    void setup(int type, const std::vector<Floor*>& floors);

    void setSpeed() override;
    void setAttkPower() override;
    void setHP() override;
    void setAttkRange() override;
    void setAttkCooldown() override;

private:
    Soldier() = default;

    [[nodiscard]] std::size_t typeIndex() const;
};
