#pragma once

#include <array>
#include <vector>

#include "engine/actions/PlayAnimation.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "game/SoldierTable.h"
#include "game/TowerCombat.h"

namespace engine
{
class Sprite;
namespace ui
{
class ScrollView;
}
} // namespace engine

class Army;
class Floor;
class Game;
class MessageBar;
class Monster;
class Treasure;

// The battlefield of the current tower: its floors stacked bottom to top with
// walls, roof, demon, save-point flag and boss alert, and every unit on it.
// Each frame it spawns soldiers on their timers (and heroes while the fourth
// summon's stream runs), unlocks the next floor when the top monster falls,
// marks the tower cleared when the boss falls, resolves every fight, shows
// only the floors near the screen and removes units that left or died.
class Tower final : public engine::Layer
{
public:
    static constexpr int COINS_PER_FLOOR = 4;

    // tower 0..7 (corrected into that range and saved); the view gives the
    // visible window (none: the first screen) and the bar shows box finds
    // (none: not shown). Null when the layer cannot be initialised.
    static Tower* create(int tower, engine::ui::ScrollView* view, MessageBar* bar);

    // False when a floor could not be built.
    bool setup(int tower, engine::ui::ScrollView* view, MessageBar* bar);
    void update(float dt) override;

    // A tap in world points: finishes the waiting boss or sends heroes onto
    // the tapped floor. False when the tower takes no further part in it.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event = nullptr) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event = nullptr) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event = nullptr) override;
    // The same taps at a point in tower coordinates.
    bool touchBeganAt(engine::Vec2 point);

    [[nodiscard]] float getRoofPosY() const;
    void bossEscape();
    void showFlag();
    void moveSky();

    // One combat pass over a copy of a unit list.
    void process(const std::vector<Army*>& units, float dt);
    [[nodiscard]] bool checkCollision(const Army* unit, const Monster* monster) const;
    [[nodiscard]] bool checkCollision(const Army* unit, const Treasure* box) const;
    // One exchange of blows, landed halfway through the unit's attack.
    void battle(Army* unit, Monster* monster);

    // The floor of that number, or null outside the tower.
    [[nodiscard]] Floor* floorAt(int number) const;
    // The floor stands on the screen or just below it.
    [[nodiscard]] bool isFloorInWindow(const Floor* floor) const;

    std::vector<Army*> _heroes;
    std::vector<Army*> _soldiers;
    std::vector<Floor*> _floors;
    bool _nearTopBgmOn = false;
    bool _bossBgmOn = false;
    Game* _game = nullptr;
    engine::ui::ScrollView* _scrollView = nullptr;
    MessageBar* _infoBar = nullptr;
    engine::Vec2 _touchPoint;
    float _heroStreamTimer = 0.0f;
    int _floorCount = 0;
    int _towerIndex = 0;
    engine::Sprite* _skySprite = nullptr;
    engine::Sprite* _demonSprite = nullptr;
    std::array<engine::Sprite*, 3> _flagSprites{};
    engine::Sprite* _savePointFlag = nullptr;
    engine::Sprite* _bossAlert = nullptr;
    std::array<float, SOLDIER_TYPE_COUNT> _soldierTimers{};
    bool _isHolding = false;
    // Four coin effects per floor, row = floor number - 1.
    std::vector<std::array<engine::Sprite*, COINS_PER_FLOOR>> _coinSprites;
    std::vector<std::array<engine::RefPtr<engine::PlayAnimation>, COINS_PER_FLOOR>> _coinAnims;

private:
    Tower() = default;

    void correctProgress(int tower);
    void buildFloors();
    void buildDecor();
    void preloadUnits();
    void buildCoinAnimations();
    void streamHeroes(float dt);
    void spawnSoldiers(float dt);
    void spawnSoldier(int type);
    void unlockNextFloor();
    void rollTreasure(int top, int next);
    void showFloors(float dt);
    void sweep(std::vector<Army*>& units);
    void sendHero(int floor, bool shifted);
    [[nodiscard]] Monster* boss() const;

    TowerCombat _combat{*this};
    // Reused by every pass so that the copy allocates nothing per frame.
    std::vector<Army*> _passUnits;
};
