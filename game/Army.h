#pragma once

#include <string>
#include <vector>

#include "core/TrillionNumber.h"
#include "engine/actions/PlayAnimation.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine
{
class PlayAnimation;
class Sprite;
} // namespace engine

class Floor;
class Game;

// A walking unit of the tower battle: placed at the right end of a floor, it
// walks left, stops to fight the floor's monster within its reach, climbs at
// the left end and dies with a short jump. Leaving the tower and dying both
// end at scale 0, after which the tower removes it. Hero and Soldier supply
// the values; the tower drives the fights and calls update every frame.
class Army : public engine::Node
{
public:
    // The five values, called in this order by setValue.
    virtual void setSpeed() {}
    virtual void setAttkPower() {}
    virtual void setHP() {}
    virtual void setAttkRange() {}
    virtual void setAttkCooldown() {}

    void setValue();
    // A floor above the tower's last sends the unit off the tower; below 1
    // counts as floor 1.
    void moveToFloor(int floor);
    void moveToNextFloor();
    void walk();
    void playBirthAnimation();
    void update(float dt) override;
    void attack();
    void playAttkAnimation();
    void attkCompleted();
    void playAttkSound();
    // Seconds of an attack; the blow lands after half of it.
    [[nodiscard]] float getAttkDuration() const;
    [[nodiscard]] TrillionNumber getFinalDamage() const;
    void hurt(const TrillionNumber& damage, bool ignore);
    // The unit has gone (left the tower or finished dying) and awaits removal.
    [[nodiscard]] bool isGone() const
    {
        return scaleX() == 0.0f;
    }

    bool _isHero = false;
    bool _isSuper = false;
    int _type = 0;
    bool _isDead = false;
    int _floor = 0;
    bool _birthPlayed = false;
    bool _isWalking = false;
    bool _inContact = false;
    TrillionNumber _attkPower;
    TrillionNumber _hp;
    float _attkRange = 0.0f;
    float _speed = 1.0f;
    float _attkCooldown = 1.0f;
    float _cooldownTimer = 0.0f;
    std::vector<Floor*> _floors;
    Game* _game = nullptr;
    Game* _valueGame = nullptr;
    engine::Sprite* _bodySprite = nullptr;
    engine::Sprite* _auraSprite = nullptr;
    engine::Sprite* _effectSprite = nullptr;
    engine::RefPtr<engine::PlayAnimation> _birthAnim;
    engine::RefPtr<engine::PlayAnimation> _walkAnim;
    engine::RefPtr<engine::PlayAnimation> _attkAnim;
    engine::RefPtr<engine::PlayAnimation> _effectAnim;
    engine::PlayAnimation* _auraAnim = nullptr;

protected:
    Army() = default;

private:
    void setImg();
    void setAnimation();
    void leaveTower();
    void playDeath();
    [[nodiscard]] bool hasAura() const;
    // "00", "00super" or the soldier's two-digit number.
    [[nodiscard]] std::string framePrefix() const;
};
