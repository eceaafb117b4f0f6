#pragma once

#include <vector>

class Army;
class Floor;
class Monster;
class Tower;
class Treasure;

// The fights of a tower: each frame every unit is tested against the monster
// of its floor, attacks start, the blow lands halfway through the attack in
// both directions, walkers open the boxes they pass and kills pay coins.
// Lives inside its tower.
class TowerCombat final
{
public:
    explicit TowerCombat(Tower& tower);

    // One pass over a copy of a unit list, ending in each unit's own step.
    void process(const std::vector<Army*>& units, float dt);
    // The unit can strike the monster now.
    [[nodiscard]] bool checkCollision(const Army* unit, const Monster* monster) const;
    // The unit stands over the unopened box.
    [[nodiscard]] bool checkCollision(const Army* unit, const Treasure* box) const;
    void battle(Army* unit, Monster* monster);
    // The coins of a kill, times the gain of the second summon and magic 3.
    void payKill(const Monster* monster);

private:
    void fightMonsters(Army* unit, Floor* floor);
    void openBox(Army* unit, Floor* floor);
    void showKillCoins(const Monster* monster);

    Tower& _tower;
};
