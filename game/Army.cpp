/*
 * Builds one unit, hero or soldier, from named sheet frames and drives its birth, walk, attacks
 * and death. moveToFloor places it and starts the birth animation or the walk; while _isWalking is
 * set, update moves it left and sends it a floor up at the left end. attack clears that flag, and
 * the last step of the effect sequence calls attkCompleted, which resumes the walk or plays the
 * death. hurt merely marks the unit dead, so the death is shown when a running attack finishes.
 */
#include "game/Army.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "core/AudioManager.h"
#include "engine/actions/Animation.h"
#include "engine/actions/BezierBy.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/PlayAnimation.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/assets/FrameCache.h"
#include "engine/base/Format.h"
#include "engine/scene/Sprite.h"
#include "game/ArmyTable.h"
#include "game/Floor.h"
#include "game/FrameAnimation.h"
#include "game/Game.h"
#include "game/ShopTable.h"
#include "game/TowerTable.h"

namespace
{
// Soldier types count from 0 while their picture names count from 1, so type 10 uses the frames
// that start with 11.
constexpr int AURA_SOLDIER = 10;
constexpr int FAST_WALK_SOLDIER = 24;
constexpr int SLOW_EFFECT_SOLDIER = 22;

constexpr int BODY_Z = 5;
constexpr int EFFECT_Z = 100;
constexpr int AURA_Z = 0;
constexpr engine::Vec2 EFFECT_OFFSET{-70.0f, -50.0f};
constexpr engine::Vec2 FAST_WALK_EFFECT_OFFSET{-60.0f, -68.0f};

constexpr int BIRTH_FRAMES = 6;
constexpr float BIRTH_FRAME_SECONDS = 0.07f;
constexpr int WALK_FRAMES = 3;
constexpr float WALK_FRAME_SECONDS = 0.2f;
constexpr float FAST_WALK_FRAME_SECONDS = 0.1f;
constexpr int HERO_ATTACK_FRAMES = 2;
constexpr float ATTACK_FRAME_SECONDS = 0.2f;
constexpr int HERO_EFFECT_FRAMES = 5;
constexpr float EFFECT_FRAME_SECONDS = 0.05f;
constexpr float SLOW_EFFECT_FRAME_SECONDS = 0.07f;
constexpr float AURA_FRAME_SECONDS = 0.1f;
constexpr float HERO_ATTACK_SECONDS = 0.5f;
constexpr float SOLDIER_ATTACK_SECONDS_PER_EFFECT_FRAME = 0.1f;

constexpr float WALK_POINTS_PER_SECOND = 350.0f;
constexpr float LONGEST_STEP = 100.0f;
constexpr float LEFT_END_FROM_CENTRE = 260.0f;
constexpr float BELOW_SAVE_POINT_BONUS = 2.0f;
// Index into the game's summon times and levels; the next constant indexes its item levels.
constexpr int SUMMON_SPEED = 0;
constexpr int ITEM_SUMMON_SPEED = 18;

constexpr int MAGIC_CRITICAL_CHANCE = 5;
constexpr int MAGIC_CRITICAL_POWER = 6;
constexpr float BASE_CRITICAL_CHANCE = 1.3f;
constexpr float BASE_CRITICAL_POWER = 1.3f;

constexpr const char* HERO_ATTACK_SOUND = "sounds/S282-39.mp3";
constexpr const char* HERO_DEATH_SOUND = "sounds/S321-0710.mp3";

// Soldier types whose attack effect stands elsewhere, some of them sliding.
struct EffectPlace
{
    int _type;
    engine::Vec2 _offset;
    bool _slides;
};
// Offsets from the body's position. A type without a row keeps the place setImg gave its effect.
constexpr std::array<EffectPlace, 7> EFFECT_PLACES{{
    {17, {-70.0f, -50.0f}, true},
    {20, {-120.0f, -70.0f}, true},
    {21, {-260.0f, -60.0f}, false},
    {22, {-210.0f, -55.0f}, false},
    {23, {-10.0f, -50.0f}, false},
    {25, {-260.0f, -40.0f}, false},
    {26, {-260.0f, -40.0f}, false},
}};
constexpr engine::Vec2 EFFECT_SLIDE{-100.0f, 0.0f};
constexpr float EFFECT_SLIDE_SECONDS = 0.5f;

constexpr float DEATH_FADE_DELAY = 0.2f;
constexpr float DEATH_FADE_SECONDS = 0.4f;
constexpr float DEATH_JUMP_SECONDS = 0.5f;
constexpr engine::BezierConfig DEATH_JUMP{{30.0f, 30.0f}, {40.0f, 30.0f}, {70.0f, 0.0f}};

engine::PlayAnimation* framesAction(const std::string& pattern, int first, int count, float delay)
{
    return engine::PlayAnimation::create(FrameAnimation::create(pattern, first, count, delay));
}

// Clamps the type to the soldier tables, so -1 reads the first row and a type past the end reads
// the last.
std::size_t index(int type)
{
    return static_cast<std::size_t>(std::clamp(type, 0, SOLDIER_TYPE_COUNT - 1));
}
} // namespace

// Soldier type 0 gives "01", which leaves "00" free for the hero.
std::string Army::framePrefix() const
{
    if (_isHero)
        return _isSuper ? "00super" : "00";
    return engine::format("%02d", _type + 1);
}

bool Army::hasAura() const
{
    return (_isHero && _isSuper) || (!_isHero && _type == AURA_SOLDIER);
}

void Army::setValue()
{
    _valueGame = Game::getInstance();
    // setAnimation divides by _speed, so the speed has to be set before it.
    setSpeed();
    setAttkPower();
    setHP();
    setAttkRange();
    setAttkCooldown();
    setImg();
    setAnimation();
    _birthPlayed = false;
    _isWalking = false;
    _inContact = false;
}

void Army::setImg()
{
    const std::string prefix = framePrefix();
    _bodySprite = engine::Sprite::createWithFrameName(prefix + "_attack_00.png");
    if (hasAura())
    {
        const bool hero = _isHero;
        _auraSprite =
            engine::Sprite::createWithFrameName(hero ? "00super_ef_00.png" : "11_ef_01.png");
        _auraSprite->setPosition(_bodySprite->position());
        // The anchor at the bottom centre keeps the feet on the position when frames differ in
        // height; the body and the effect use the same anchor.
        _auraSprite->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
        addChild(_auraSprite, AURA_Z);
        _auraAnim = hero ? framesAction("00super_ef_%02d.png", 0, 2, AURA_FRAME_SECONDS)
                         : framesAction("11_ef_%02d.png", 1, 4, AURA_FRAME_SECONDS);
        _auraSprite->runAction(engine::RepeatForever::create(_auraAnim));
    }
    _effectSprite = engine::Sprite::createWithFrameName(
        _isHero ? std::string("effect_00_00.png")
                : engine::format("effect_%02d_00.png", _type + 1));
    const engine::Vec2 offset =
        !_isHero && _type == FAST_WALK_SOLDIER ? FAST_WALK_EFFECT_OFFSET : EFFECT_OFFSET;
    _effectSprite->setPosition(_bodySprite->position() + offset);
    _bodySprite->setPosition(0.0f, 0.0f);
    _bodySprite->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    addChild(_bodySprite, BODY_Z);
    _effectSprite->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    _effectSprite->setVisible(false);
    addChild(_effectSprite, EFFECT_Z);
}

void Army::setAnimation()
{
    const std::string prefix = framePrefix();
    _birthAnim = framesAction(prefix + "_birth_%02d.png", 1, BIRTH_FRAMES, BIRTH_FRAME_SECONDS);
    // The frame time shrinks as the speed grows, to keep the steps in line with the movement:
    // speed 2 gives 0.2 / 2 = 0.1 s a frame. The speed must not be zero.
    const float walkDelay =
        (1.0f / _speed) *
        (!_isHero && _type == FAST_WALK_SOLDIER ? FAST_WALK_FRAME_SECONDS : WALK_FRAME_SECONDS);
    _walkAnim = framesAction(prefix + (_isHero ? "_left_%02d.png" : "_right_%02d.png"), 0,
                             WALK_FRAMES, walkDelay);
    const int attackFrames = _isHero ? HERO_ATTACK_FRAMES : TOTAL_SOLDIER_ATTK_FRAME[index(_type)];
    _attkAnim = framesAction(prefix + "_attack_%02d.png", 0, attackFrames, ATTACK_FRAME_SECONDS);
    // The second placeholder is added after formatting, so it survives for the frame number: type
    // 10 gives "effect_11_%02d.png".
    const std::string effectPattern = _isHero
                                          ? std::string("effect_00_%02d.png")
                                          : engine::format("effect_%02d_", _type + 1) + "%02d.png";
    const int effectFrames =
        _isHero ? HERO_EFFECT_FRAMES : TOTAL_SOLDIER_ATTK_EFFECT_FRAME[index(_type)];
    const float effectDelay =
        !_isHero && _type == SLOW_EFFECT_SOLDIER ? SLOW_EFFECT_FRAME_SECONDS : EFFECT_FRAME_SECONDS;
    _effectAnim = framesAction(effectPattern, 0, effectFrames, effectDelay);
}

// Floors count from 1, and a lower number is raised to 1. A floor above the tower's total, or
// above the floors actually built, takes the unit out of the tower instead.
void Army::moveToFloor(int floor)
{
    const int tower = std::clamp(_game->_currTower, 0, TOWER_COUNT - 1);
    const int target = std::max(floor, 1);
    if (target > TOTAL_FLOOR[static_cast<std::size_t>(tower)] ||
        target > static_cast<int>(_floors.size()))
    {
        leaveTower();
        return;
    }
    _floor = target;
    setPosition(_floors[static_cast<std::size_t>(target - 1)]->getArmyBirthPos());
    // The birth animation plays on the first placement only and ends by calling walk; later floors
    // start walking at once.
    if (_birthPlayed)
        walk();
    else
        playBirthAnimation();
    _birthPlayed = true;
}

void Army::moveToNextFloor()
{
    moveToFloor(_floor + 1);
}

// Hides the unit and shrinks it to nothing, but neither detaches the node nor marks it dead.
void Army::leaveTower()
{
    _bodySprite->setVisible(false);
    setVisible(false);
    setScale(0.0f);
}

void Army::walk()
{
    // A unit that has died has let its animations go and walks no more.
    if (!_walkAnim)
        return;
    _isWalking = true;
    // Ends the previous loop or attack animation first; otherwise two animations would set the
    // body's frame at the same time.
    _bodySprite->stopAllActions();
    _bodySprite->runAction(engine::RepeatForever::create(_walkAnim.get()));
}

void Army::playBirthAnimation()
{
    if (!_birthAnim)
        return;
    _bodySprite->runAction(engine::Sequence::create(
        _birthAnim.get(), engine::Call::create([this] { walk(); }), nullptr));
}

void Army::update(float dt)
{
    // Counted down before the early return, so the cooldown also runs while the unit stands in
    // contact or attacks. A walking unit has it reset to zero below.
    _cooldownTimer -= dt;
    if (_isDead || !_isWalking || _inContact)
        return;
    _cooldownTimer = 0.0f;
    float factor = 1.0f;
    // With item level 4 and summon level 3 the factor is (1 + 0.2) * (1.3 + 0.06) = 1.632. The
    // hero gets no summon bonus.
    if (_game->_summonActiveTimes[SUMMON_SPEED] > 0.0f && !_isHero)
        factor = (1.0f + 0.05f * static_cast<float>(_game->_itemLevels[ITEM_SUMMON_SPEED])) *
                 (1.3f + 0.03f * static_cast<float>(_game->_summonLevels[SUMMON_SPEED] - 1));
    // Added to the factor, not multiplied: 1.632 becomes 3.632, and a plain 1 becomes 3.
    if (_floor < _game->_birthFloor)
        factor += BELOW_SAVE_POINT_BONUS;
    // The cap keeps a long frame from throwing the unit across the floor: at speed 1 and factor 1,
    // a frame of 1/60 s moves it about 5.8 points, and one of a full second moves it 100 instead
    // of 350.
    const float step = std::min(factor * _speed * WALK_POINTS_PER_SECOND * dt, LONGEST_STEP);
    setPositionX(positionX() - step);
    if (positionX() >= Game::SCREEN_CENTER.x - LEFT_END_FROM_CENTRE)
        return;
    // Cleared before the change of floor; walk sets it again when the unit starts on the next one.
    _isWalking = false;
    if (!_game->_towerCleared && _floor < _game->_currTopFloor)
        moveToFloor(_floor + 1);
    else
        leaveTower();
}

void Army::attack()
{
    _isWalking = false;
    _cooldownTimer = _attkCooldown;
    playAttkAnimation();
}

void Army::playAttkAnimation()
{
    // playDeath releases the animations, so a unit whose death has played cannot start another
    // attack.
    if (!_attkAnim || !_effectAnim)
        return;
    _bodySprite->stopAllActions();
    _bodySprite->runAction(_attkAnim.get());
    const float frameDelay = ATTACK_FRAME_SECONDS;
    if (!_isHero)
    {
        const auto* place = std::ranges::find(EFFECT_PLACES, _type, &EffectPlace::_type);
        if (place != EFFECT_PLACES.end())
        {
            // Set anew for each attack, because a slide leaves the effect 100 points to the left
            // of where it began.
            _effectSprite->setPosition(_bodySprite->position() + place->_offset);
            if (place->_slides)
                _effectSprite->runAction(engine::Sequence::create(
                    engine::Delay::create(frameDelay),
                    engine::MoveBy::create(EFFECT_SLIDE_SECONDS, EFFECT_SLIDE), nullptr));
        }
    }
    // The effect sprite times the whole attack: it waits one body frame, plays its frames, hides
    // and then reports completion. Since this runs on the effect and not on the body, stopping the
    // body's actions does not cancel the report.
    _effectSprite->runAction(engine::Sequence::create(
        engine::Delay::create(frameDelay), engine::Show::create(), _effectAnim.get(),
        engine::Hide::create(), engine::Call::create([this] { attkCompleted(); }), nullptr));
    // Runs on the unit itself, so the stopAllActions in playDeath drops a sound that is still
    // waiting.
    runAction(engine::Sequence::create(engine::Delay::create(frameDelay),
                                       engine::Call::create([this] { playAttkSound(); }), nullptr));
}

void Army::attkCompleted()
{
    if (!_isDead)
    {
        walk();
        return;
    }
    playDeath();
}

void Army::playDeath()
{
    if (_auraSprite)
    {
        _auraSprite->stopAllActions();
        _auraSprite->setVisible(false);
    }
    // Everything still running on the unit and its body must stop before the death actions start,
    // or the walk loop would replace the dead frame.
    stopAllActions();
    _bodySprite->stopAllActions();
    const std::string prefix = framePrefix();
    _bodySprite->setFrame(_isHero && _isSuper ? std::string("00super_dead_00.png")
                                              : prefix + "_dead.png");
    _bodySprite->runAction(engine::Sequence::create(engine::Delay::create(DEATH_FADE_DELAY),
                                                    engine::FadeOut::create(DEATH_FADE_SECONDS),
                                                    nullptr));
    // The curve ends 70 points to the right at the starting height, a throw back against the
    // walking direction. After those 0.5 s the instant scale to zero removes the unit from sight.
    runAction(engine::Sequence::create(engine::BezierBy::create(DEATH_JUMP_SECONDS, DEATH_JUMP),
                                       engine::ScaleTo::create(0.0f, 0.0f), nullptr));
    if (_isHero)
        AudioManager::getInstance()->playSfx(HERO_DEATH_SOUND, false);
    // walk, playBirthAnimation and playAttkAnimation test these pointers, so clearing them keeps a
    // late callback from reviving the unit.
    _birthAnim.reset();
    _walkAnim.reset();
    _attkAnim.reset();
    _effectAnim.reset();
}

void Army::playAttkSound()
{
    // A unit that has left the tower is invisible and stays silent.
    if (!isVisible())
        return;
    const std::string sound =
        _isHero ? std::string(HERO_ATTACK_SOUND) : std::string(EFF_SOLDIER_ATTK[index(_type)]);
    AudioManager::getInstance()->playSfx(sound, false);
}

// For soldiers this grows with the effect's frame count: 8 frames give 0.8 s.
float Army::getAttkDuration() const
{
    if (_isHero)
        return HERO_ATTACK_SECONDS;
    return static_cast<float>(TOTAL_SOLDIER_ATTK_EFFECT_FRAME[index(_type)]) *
           SOLDIER_ATTACK_SECONDS_PER_EFFECT_FRAME;
}

TrillionNumber Army::getFinalDamage() const
{
    const int chanceLevel = _game->_magicLevels[MAGIC_CRITICAL_CHANCE];
    const int powerLevel = _game->_magicLevels[MAGIC_CRITICAL_POWER];
    // Level 0 gives 1.3 and level 5 gives 5 + 2 + 1.3 = 8.3. The roll is a whole number from 0 to
    // 99 and is critical when below the chance, so 8.3 covers the rolls 0 to 8.
    const float chance = chanceLevel < 1
                             ? BASE_CRITICAL_CHANCE
                             : static_cast<float>(chanceLevel) + 2.0f + BASE_CRITICAL_CHANCE;
    if (static_cast<float>(std::rand() % 100) >= chance)
        return _attkPower;
    // Level 1 multiplies by 1.35, and each further level adds 0.02, so level 6 gives 1.45.
    const float multiplier =
        powerLevel < 1 ? BASE_CRITICAL_POWER
                       : BASE_CRITICAL_POWER + 0.05f + 0.02f * static_cast<float>(powerLevel - 1);
    return _attkPower * multiplier;
}

// Sets the dead flag without starting the death animation; update stops moving the unit from then
// on. The hit points may fall below zero and are not clamped.
void Army::hurt(const TrillionNumber& damage, bool ignore)
{
    if (ignore)
        return;
    _hp -= damage;
    if (_hp <= 0)
        _isDead = true;
}
