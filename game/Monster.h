#pragma once

#include "core/TrillionNumber.h"
#include "engine/actions/PlayAnimation.h"
#include "engine/actions/TintBy.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine
{
class PlayAnimation;
class ProgressBar;
class Sprite;
class TintBy;
} // namespace engine

class Game;

// The guardian of one floor. Its values come from its effective floor, a count
// that runs on across the towers. A normal monster falls and revives 3 s
// later with a new picture; a coin monster pays three times the coins; the
// boss of the last floor never falls in combat but waits at 1 hit point for
// the player's tap. The floor owns it; the tower resolves its fights.
class Monster final : public engine::Node
{
public:
    // floor counts from 1 within tower 0..7; index is the place on the floor.
    // Null when the node cannot be initialised.
    static Monster* create(int floor, int index, int tower, bool campaign);

    void setup(int floor, int index, int tower, bool campaign);
    void setImg(int floor);
    void setHP(int effectiveFloor, int unused);
    void setAttkPower(int effectiveFloor, int unused);
    void setCoinDrop(int effectiveFloor, int index);

    void hurt(const TrillionNumber& damage);
    void playDieAnimation();
    void playDieSound();
    void playCampaignCoin();
    [[nodiscard]] TrillionNumber getCoinDrop() const;
    // The counter-blow a unit takes from this monster.
    [[nodiscard]] TrillionNumber getFinalDamage() const;

    // Per frame, from the floor; visible tells whether the floor is on screen.
    using engine::Node::update;
    void update(float dt, bool visible);
    void revive();
    void playReviveAnimation();
    void reviveCompleted();
    [[nodiscard]] bool isCampaign() const
    {
        return _isCampaign;
    }

    // The floor number with the floors of the towers below added (each less 5).
    [[nodiscard]] static int effectiveFloor(int floor, int tower);

    bool _isCoin = false;
    bool _isBoss = false;
    bool _isDead = false;
    bool _isWaiting = false;
    engine::Sprite* _body = nullptr;
    TrillionNumber _attkPower;
    int _bodyOffsetX = 0; // points from the node's x to the front edge units reach
    int _floor = 0;
    Game* _game = nullptr;
    bool _isBuilt = false;
    int _imgIndex = 0;
    TrillionNumber _maxHP;
    TrillionNumber _hp;
    TrillionNumber _coinDrop;
    engine::Sprite* _reviveSprite = nullptr;
    engine::RefPtr<engine::PlayAnimation> _reviveAnim;
    engine::Sprite* _hpGaugeFrame = nullptr;
    engine::ProgressBar* _hpGauge = nullptr;
    engine::RefPtr<engine::TintBy> _hurtTint;
    float _reviveTimer = 0.0f;
    float _regenTimer = 0.0f;
    int _tower = 0;
    bool _isCampaign = false;

private:
    Monster() = default;

    [[nodiscard]] TrillionNumber grownValue(long firstTen, int effective) const;
    void setBossImg();
    void setCampaignImg();
    void setNormalImg();
    void buildGauge(engine::Vec2 framePosition);
    void buildRevive();
    [[nodiscard]] std::string staticPictureName() const;
    [[nodiscard]] int pictureTower() const;
    [[nodiscard]] bool isLastFloor() const;
};
