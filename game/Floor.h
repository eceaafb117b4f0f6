#pragma once

#include <vector>

#include "engine/scene/Layer.h"

namespace engine
{
class Sprite;
}

class Game;
class Monster;
class Treasure;

// One storey of the current tower: its room, number and locked cover, its
// monster and now and then a treasure box. At most one box exists in the game;
// its floor number is saved, so an unopened box returns on that floor number.
class Floor final : public engine::Layer
{
public:
    // A locked floor of Game::_currTower; null when the layer cannot be built.
    static Floor* create(int floorNum);

    void setup(int floorNum);
    void setMonster(int tower);
    void addTreasure();
    // Per frame while unlocked: the monster's step and the fallen count.
    void update(float dt, bool visible);
    // Where units start on this floor (its right end), in tower coordinates.
    [[nodiscard]] engine::Vec2 getArmyBirthPos() const;
    void unlock();
    [[nodiscard]] bool isLocked() const
    {
        return _isLocked;
    }

    int _monsterAlive = 1; // 1 while the monster stands, 0 once it has fallen
    std::vector<Monster*> _monsters;
    bool _hasTreasure = false;
    Treasure* _treasure = nullptr;
    Game* _game = nullptr;
    bool _isLocked = true;
    engine::Sprite* _lockCover = nullptr;
    int _floorNum = 0;
    int _monsterCount = 1;

private:
    Floor() = default;

    using engine::Node::update;
    void buildRoom(int tower, int lastFloor);
    void buildNumber(engine::Vec2 roomPosition);
};
