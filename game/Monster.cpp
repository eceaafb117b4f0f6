/*
 * Builds a floor's guardian and runs its life: being hit, dying, reviving and healing. setup()
 * picks the look through setImg() and then derives health, attack and coins from the effective
 * floor, which counts the climb through earlier towers. update() drives the two timers; hurt()
 * starts the death animation, and revive() rolls a new look on the same nodes and plays the way
 * back. _isDead stays true from the fatal hit until reviveCompleted() runs at the end of that
 * animation. _isBoss, _isCampaign and _isCoin decide pictures, sounds and pay.
 */
#include "game/Monster.h"

#include <array>
#include <cstdlib>
#include <string>

#include "core/AudioManager.h"
#include "engine/actions/Animation.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/PlayAnimation.h"
#include "engine/actions/RemoveFromParent.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/TintBy.h"
#include "engine/assets/FrameCache.h"
#include "engine/base/Create.h"
#include "engine/base/Format.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Sprite.h"
#include "game/CoinDrop.h"
#include "game/FrameAnimation.h"
#include "game/Game.h"
#include "game/GameServices.h"
#include "game/ShopTable.h"
#include "game/TowerTable.h"

namespace
{
// Entry i belongs to effective floor i + 1; higher floors are multiplied up from the last entry by
// grownValue().
constexpr int TABLED_FLOORS = 10;
constexpr std::array<long, TABLED_FLOORS> MONSTER_HP{4,   12,  46,  116,  580,
                                                     600, 740, 900, 1200, 2600};
constexpr std::array<long, TABLED_FLOORS> MONSTER_ATTK{2, 3, 8, 28, 86, 110, 130, 159, 197, 430};
static_assert(std::is_sorted(MONSTER_HP.begin(), MONSTER_HP.end()));
static_assert(std::is_sorted(MONSTER_ATTK.begin(), MONSTER_ATTK.end()));

constexpr int PICTURE_COUNT = 40;
constexpr std::array<int, TOWER_COUNT> BOSS_BODY_OFFSET_X{90, 40, 40, 35, 10, 20, 40, 0};
// Towers 0-6 share one row; the last tower's monsters have no offset.
constexpr std::array<int, PICTURE_COUNT> MONSTER_BODY_OFFSET_X{
    90, 55, 45, 105, 70, 70, 60, 80, 80, 65, 65, 85, 70, 75, 95, 90, 85, 65, 80, 75,
    85, 60, 80, 75,  40, 75, 70, 70, 65, 60, 40, 65, 60, 60, 80, 80, 80, 80, 80, 80};
constexpr int LAST_TOWER = TOWER_COUNT - 1;
// Towers from 5 up grow their monsters a little slower per floor.
constexpr std::array<float, TOWER_COUNT> STEP_DISCOUNT{0, 0, 0, 0, 0, 0.01f, 0.02f, 0.03f};
// Floors of each earlier tower that the climb does not count again.
constexpr int FLOORS_REPEATED_PER_TOWER = 5;

constexpr float BOSS_STEP = 4.0f;
constexpr float TENTH_STEP = 2.0f;
constexpr float FIFTH_STEP = 1.4f;
constexpr float PLAIN_STEP = 1.2f;

constexpr int ITEM_MONSTER_HP = 14;
constexpr int ITEM_MONSTER_ATTACK = 7;
constexpr int ITEM_REGEN_SLOWER = 17;
constexpr int ITEM_COIN_MONSTER = 8;
constexpr int ITEM_WEAKER_BLOW = 22;
constexpr int MAGIC_COIN_MONSTER = 4;
constexpr int SUMMON_WEAKER_BLOW = 4;
constexpr int COIN_MONSTER_PAY = 3;
// Coin monsters never stand on the first floors of a tower.
constexpr int COIN_MONSTER_FIRST_FLOOR = 11;
constexpr int CAMPAIGN_KINDS = 10;
constexpr int CAMPAIGN_CHANCE_IN = 100;
constexpr int CAMPAIGN_BODY_OFFSET_X = 80;
constexpr int COIN_BODY_OFFSET_X = 35;
// Towers from 3 up reuse the pictures of the first three at random.
constexpr int PICTURE_TOWERS = 3;

constexpr float REVIVE_SECONDS = 3.0f;
constexpr float REGEN_SECONDS = 3.0f;
constexpr float REGEN_SHARE = 0.1f;
constexpr float HURT_TINT_SECONDS = 0.3f;
constexpr int HURT_TINT = -255;

constexpr int GAUGE_Z = 500;
constexpr int GAUGE_BAR_Z = 505;
constexpr int REVIVE_FLASH_Z = 100;
constexpr float GAUGE_LIFT = 10.0f;
constexpr float CAMPAIGN_GAUGE_LEFT = 120.0f;
constexpr engine::Vec2 CAMPAIGN_ANCHOR{0.87f, 0.0f};
constexpr engine::Vec2 BODY_ANCHOR{1.0f, 0.0f};

constexpr const char* BOSS_DEATH_SOUND = "sounds/S071-0101.mp3";
constexpr const char* COIN_DEATH_SOUND = "sounds/S302-63.mp3";
constexpr const char* CAMPAIGN_COIN_SOUND = "sounds/NSE-S321-0212.mp3";

engine::PictureFrame* frameNamed(const std::string& name)
{
    return engine::FrameCache::instance().frame(name);
}

// The tests run from the rarest step to the plainest, since a multiple of 10 is also a multiple of
// 5 and a tower's floor count may be either. The discount lowers only the fifth and plain steps:
// with 0.02, a plain step multiplies by 1.18 while a tenth step stays at 2.
float stepFactor(int step, int towerFloors, float discount)
{
    if (step == towerFloors)
        return BOSS_STEP;
    if (step % 10 == 0)
        return TENTH_STEP;
    if (step % 5 == 0)
        return FIFTH_STEP - discount;
    return PLAIN_STEP - discount;
}

// Keeps the tower usable as an index into the per-tower tables, so a number past the last tower
// counts as the last one.
int clampedTower(int tower)
{
    return std::clamp(tower, 0, LAST_TOWER);
}
} // namespace

Monster* Monster::create(int floor, int index, int tower, bool campaign)
{
    auto* monster = new Monster();
    const bool ready = monster->init();
    if (ready)
        monster->setup(floor, index, tower, campaign);
    return engine::autoreleasedOrNull(monster, ready);
}

int Monster::effectiveFloor(int floor, int tower)
{
    int effective = floor;
    // If towers 0 and 1 had 50 and 60 floors, floor 3 of tower 2 would be 3 + 45 + 55 = 103. In
    // tower 0 the loop does not run and the floor stays as it is.
    for (int k = 0; k < clampedTower(tower); ++k)
        effective += TOTAL_FLOOR[static_cast<std::size_t>(k)] - FLOORS_REPEATED_PER_TOWER;
    return effective;
}

void Monster::setup(int floor, int index, int tower, [[maybe_unused]] bool campaign)
{
    _game = Game::getInstance();
    _tower = clampedTower(tower);
    _floor = floor;
    _isDead = false;
    _isWaiting = false;
    _isBuilt = false;
    _reviveTimer = 0.0f;
    _regenTimer = 0.0f;
    // setImg() needs _game, _tower and _isBuilt set above: _isBuilt false makes it create the
    // nodes, while on a revival it reuses them. Health and attack are worked out only after it,
    // and revive() does not repeat them, so a new look keeps the old _maxHP.
    setImg(floor);
    const int effective = effectiveFloor(floor, _tower);
    setHP(effective, 0);
    setAttkPower(effective, 0);
    setCoinDrop(effective, index);
    _hurtTint = engine::TintBy::create(HURT_TINT_SECONDS, HURT_TINT, HURT_TINT, HURT_TINT);
}

TrillionNumber Monster::grownValue(long firstTen, int effective) const
{
    TrillionNumber value(firstTen);
    const int towerFloors = TOTAL_FLOOR[static_cast<std::size_t>(_tower)];
    const float discount = STEP_DISCOUNT[static_cast<std::size_t>(_tower)];
    // The steps count effective floors, while towerFloors is this tower's own count. With no
    // discount and no boss step on the way, effective floor 15 takes 1.2 four times and 1.4 once,
    // so 2600 hit points grow to about 7548.
    for (int step = TABLED_FLOORS + 1; step <= effective; ++step)
        value *= stepFactor(step, towerFloors, discount);
    return value;
}

void Monster::setHP(int effectiveFloor, int)
{
    // Floors of 0 or below use the first entry instead of an index before the table.
    if (effectiveFloor <= TABLED_FLOORS)
        _maxHP =
            TrillionNumber(MONSTER_HP[static_cast<std::size_t>(std::max(effectiveFloor, 1) - 1)]);
    else
        _maxHP = grownValue(MONSTER_HP.back(), effectiveFloor);
    // The item divides health by 1 + 0.05 per level: 600 hit points at level 4 become 600 / 1.2 =
    // 500.
    const int itemLevel = _game->_itemLevels[ITEM_MONSTER_HP];
    if (itemLevel >= 1)
        _maxHP *= 1.0f / (1.0f + 0.05f * static_cast<float>(itemLevel));
    _hp = _maxHP;
}

// Holds the blow before any reduction; getFinalDamage() applies items and the running summon at
// each call, so a change in them takes effect without setting this again.
void Monster::setAttkPower(int effectiveFloor, int)
{
    if (effectiveFloor <= TABLED_FLOORS)
        _attkPower =
            TrillionNumber(MONSTER_ATTK[static_cast<std::size_t>(std::max(effectiveFloor, 1) - 1)]);
    else
        _attkPower = grownValue(MONSTER_ATTK.back(), effectiveFloor);
}

void Monster::setCoinDrop(int effectiveFloor, int)
{
    // Stores the plain floor's pay. The coin monster's triple is left to getCoinDrop(), because a
    // revival can turn _isCoin on or off without this being set again.
    _coinDrop = CoinDrop::ofFloor(effectiveFloor);
}

bool Monster::isLastFloor() const
{
    return _floor == TOTAL_FLOOR[static_cast<std::size_t>(_tower)];
}

int Monster::pictureTower() const
{
    return _tower < PICTURE_TOWERS ? _tower : std::rand() % PICTURE_TOWERS;
}

std::string Monster::staticPictureName() const
{
    if (_isCoin)
        return "monster_coin.png";
    return engine::format("monster_%02d_tower%02d.png", _imgIndex, pictureTower());
}

void Monster::setImg(int floor)
{
    // Compares the tower's own floor, not the effective one. The last floor gets its boss before
    // any roll is made, so it can be neither an event nor a coin monster.
    if (floor == TOTAL_FLOOR[static_cast<std::size_t>(_tower)])
    {
        setBossImg();
        return;
    }
    GameServices& services = _game->services();
    // The order of the tests matters: the one-in-a-hundred roll is drawn only when a campaign
    // exists and is available.
    _isCampaign = services.hasEventCampaign() && services.isEventCampaignAvailable() &&
                  std::rand() % CAMPAIGN_CHANCE_IN == 0;
    if (_isCampaign)
    {
        // An event monster pays and sounds as itself, never as the coin monster
        // the previous roll may have made of this floor's guardian.
        _isCoin = false;
        setCampaignImg();
        return;
    }
    const int magic = _game->_magicLevels[MAGIC_COIN_MONSTER];
    const int item = _game->_itemLevels[ITEM_COIN_MONSTER];
    // Magic level 3 and item level 5 give (4 + 1) * 1.5 = 7.5. The roll is a whole number, so 0 to
    // 7 pass, which is 8 in 100. Without either level the chance is 2 in 100.
    const float chance = (magic < 1 ? 2.0f : 4.0f + 0.5f * static_cast<float>(magic - 1)) *
                         (item < 1 ? 1.0f : 1.0f + 0.1f * static_cast<float>(item));
    _isCoin = static_cast<float>(std::rand() % 100) < chance && floor >= COIN_MONSTER_FIRST_FLOOR;
    _imgIndex = std::rand() % PICTURE_COUNT;
    setNormalImg();
}

// Creates no revive sprite or animation, so playReviveAnimation() must not run for a boss;
// update() ensures this by not reviving on the last floor.
void Monster::setBossImg()
{
    _isBoss = true;
    _body = engine::Sprite::createWithFrameName(engine::format("boss_%02d.png", _tower));
    _body->setAnchorPoint(BODY_ANCHOR);
    addChild(_body, 0);
    const engine::Size size = _body->contentSize();
    buildGauge(_body->position() + engine::Vec2(-size.width / 2.0f, GAUGE_LIFT));
    setContentSize(size);
    _bodyOffsetX = BOSS_BODY_OFFSET_X[static_cast<std::size_t>(_tower)];
    _isCampaign = false;
    _isBuilt = true;
}

void Monster::setCampaignImg()
{
    _imgIndex = std::rand() % CAMPAIGN_KINDS;
    _bodyOffsetX = CAMPAIGN_BODY_OFFSET_X;
    // On a revival the body, gauge and revive sprite already exist. Only the anchor changes here;
    // playReviveAnimation() and then reviveCompleted() supply the pictures for the new _imgIndex.
    if (_isBuilt)
    {
        _body->setAnchorPoint(CAMPAIGN_ANCHOR);
        return;
    }
    // This first picture is the same for each kind. The idle loop that reviveCompleted() starts
    // below shows the kind rolled into _imgIndex.
    _body = engine::Sprite::createWithFrameName("monster/event_monster_00_00.png");
    _body->setAnchorPoint(CAMPAIGN_ANCHOR);
    addChild(_body, 0);
    buildRevive();
    buildGauge(_body->position() + engine::Vec2(-CAMPAIGN_GAUGE_LEFT, GAUGE_LIFT));
    setContentSize(_body->contentSize());
    reviveCompleted();
    _isDead = false;
    _isBuilt = true;
}

void Monster::setNormalImg()
{
    const std::string picture = staticPictureName();
    // Nodes are created once and reused on each revival, otherwise every new look would add
    // another body and gauge. The gauge position and content size stay those of the first build.
    if (_isBuilt)
    {
        _body->setAnchorPoint(BODY_ANCHOR);
        _body->setFrame(picture);
    }
    else
    {
        _body = engine::Sprite::createWithFrameName(picture);
        _body->setAnchorPoint(BODY_ANCHOR);
        addChild(_body, 0);
        buildRevive();
        const engine::Size size = _body->contentSize();
        buildGauge(_body->position() + engine::Vec2(-size.width / 2.0f, GAUGE_LIFT));
        setContentSize(size);
        _isBuilt = true;
    }
    // A coin monster is tested first because its _imgIndex is still rolled but says nothing about
    // its picture. For the others _imgIndex lies in 0 to 39, as setImg() draws it modulo
    // PICTURE_COUNT.
    _bodyOffsetX = _isCoin ? COIN_BODY_OFFSET_X
                           : (_tower == LAST_TOWER
                                  ? 0
                                  : MONSTER_BODY_OFFSET_X[static_cast<std::size_t>(_imgIndex)]);
}

void Monster::buildRevive()
{
    _reviveSprite = engine::Sprite::createWithFrameName("monster_revive_00.png");
    _reviveSprite->setAnchorPoint(BODY_ANCHOR);
    _reviveSprite->setVisible(false);
    addChild(_reviveSprite, REVIVE_FLASH_Z);
    _reviveAnim = engine::PlayAnimation::create(
        FrameAnimation::create("monster_revive_%02d.png", 0, 7, 0.1f));
}

// Frame and bar are children of the monster, not of _body, so a hit shakes the body without them,
// and the death and revival fades have to be run on each of them separately.
void Monster::buildGauge(engine::Vec2 framePosition)
{
    _hpGaugeFrame = engine::Sprite::createWithFrameName("gauge_monster_hp.png");
    _hpGaugeFrame->setPosition(framePosition);
    addChild(_hpGaugeFrame, GAUGE_Z);
    _hpGauge =
        engine::ProgressBar::create(engine::Sprite::createWithFrameName("gauge_monster_red.png"));
    _hpGauge->setBarOrigin(engine::Vec2(0.0f, 0.5f));
    _hpGauge->setBarAxes(engine::Vec2(1.0f, 0.0f));
    _hpGauge->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    _hpGauge->setPosition(framePosition);
    _hpGauge->setPercentage(100.0f);
    addChild(_hpGauge, GAUGE_BAR_Z);
}

void Monster::hurt(const TrillionNumber& damage)
{
    // Stops a shake still running from an earlier hit so that two moves do not pull at the body
    // together. The last move ends at the origin, where the body rests.
    _body->stopAllActions();
    _body->runAction(engine::Sequence::create(
        engine::MoveTo::create(0.03f, {6.0f, 0.0f}), engine::MoveTo::create(0.06f, {-6.0f, 0.0f}),
        engine::MoveTo::create(0.03f, {0.0f, 0.0f}), nullptr));
    _hp -= damage;
    if (_hp > 0)
        return;
    // A boss does not die here: it is held at 1 hit point with _isWaiting set, and neither _isDead
    // nor the death animation is started.
    if (_isBoss)
    {
        _hp = 1;
        _isWaiting = true;
        return;
    }
    _isDead = true;
    playDieAnimation();
}

void Monster::playDieAnimation()
{
    // hurt() has just started a shake; stopping it could leave the body off centre, so the
    // position is put back before the body darkens and fades.
    _body->stopAllActions();
    _body->setPosition(0.0f, 0.0f);
    _body->runAction(engine::Sequence::create(engine::Delay::create(0.4f), _hurtTint.get(),
                                              engine::FadeOut::create(0.5f), nullptr));
    for (engine::Node* gauge :
         {static_cast<engine::Node*>(_hpGaugeFrame), static_cast<engine::Node*>(_hpGauge)})
        gauge->runAction(engine::Sequence::create(engine::Delay::create(0.4f),
                                                  engine::FadeOut::create(0.5f), nullptr));
    // Runs on the monster itself rather than on _body, so stopping the body's actions does not
    // cancel the sound.
    runAction(engine::Sequence::create(engine::Delay::create(0.3f),
                                       engine::Call::create([this] { playDieSound(); }), nullptr));
}

void Monster::playDieSound()
{
    if (_isCoin)
        AudioManager::getInstance()->playSfx(COIN_DEATH_SOUND, false);
    else if (_isBoss)
        AudioManager::getInstance()->playSfx(BOSS_DEATH_SOUND, false);
    if (_isCampaign)
        playCampaignCoin();
}

void Monster::playCampaignCoin()
{
    AudioManager::getInstance()->playSfx(CAMPAIGN_COIN_SOUND, false);
    engine::Sprite* coin = engine::Sprite::createWithFrameName("effect/event_coin_00.png");
    coin->setPosition(-150.0f, 80.0f);
    // The coin is a child of the monster and removes itself when its animation ends, so repeated
    // deaths do not pile up sprites.
    addChild(coin, REVIVE_FLASH_Z);
    coin->runAction(engine::Sequence::create(engine::PlayAnimation::create(FrameAnimation::create(
                                                 "effect/event_coin_%02d.png", 0, 12, 0.05f)),
                                             engine::RemoveFromParent::create(), nullptr));
}

TrillionNumber Monster::getCoinDrop() const
{
    return _isCoin ? _coinDrop * static_cast<float>(COIN_MONSTER_PAY) : _coinDrop;
}

TrillionNumber Monster::getFinalDamage() const
{
    // While the summon runs, its item at level 2 and the summon at level 3 give 1.1 * 1.3 = 1.43;
    // the attack item at level 4 then adds 0.2, making 1.63, so an attack of 163 strikes for about
    // 100. Without the summon, its item has no effect and only the attack item counts.
    float divisor = 1.0f;
    if (_game->_summonActiveTimes[SUMMON_WEAKER_BLOW] > 0.0f)
        divisor = (1.0f + 0.05f * static_cast<float>(_game->_itemLevels[ITEM_WEAKER_BLOW])) *
                  (1.2f + 0.05f * static_cast<float>(_game->_summonLevels[SUMMON_WEAKER_BLOW] - 1));
    const int item = _game->_itemLevels[ITEM_MONSTER_ATTACK];
    if (item >= 1)
        divisor += 0.05f * static_cast<float>(item);
    return _attkPower * (1.0f / divisor);
}

void Monster::update(float dt, bool visible)
{
    // Monsters below the birth floor, or in a cleared tower, are struck for their full health and
    // get no further: the return skips the revive timer, so the dead stay dead. The _isDead test
    // keeps the death animation from restarting on each update.
    if (_floor < _game->_birthFloor || _game->_towerCleared)
    {
        if (!_isDead)
            hurt(_maxHP);
        return;
    }
    // Only the gauge depends on visible; a monster out of view still revives and heals.
    if (visible)
        _hpGauge->setPercentage(_hp / _maxHP * 100.0f);
    if (_isDead)
    {
        _reviveTimer += dt;
        // revive() leaves _isDead true until its animation ends, so this branch keeps running
        // meanwhile. It does not revive a second time because revive() sets the timer back to 0
        // and the animation is far shorter than three seconds.
        if (_reviveTimer > REVIVE_SECONDS && !isLastFloor())
            revive();
        return;
    }
    // The regeneration timer stands still at full health. Filling up by healing or reviving leaves
    // it at 0, so the first wait is counted from the hit that breaks full health, and later hits
    // do not restart it.
    if (_hp >= _maxHP)
        return;
    _regenTimer += dt;
    // Each item level lengthens the wait by 5 percent: level 2 gives 3 * 1.1 = 3.3 seconds.
    const float regenSeconds =
        REGEN_SECONDS * (1.0f + 0.05f * static_cast<float>(_game->_itemLevels[ITEM_REGEN_SLOWER]));
    if (_regenTimer <= regenSeconds)
        return;
    TrillionNumber heal = _maxHP * REGEN_SHARE;
    // A monster so weak that a tenth of its health comes out as 0 still regains 1 point each time.
    if (heal == 0)
        heal = 1;
    _hp += heal;
    if (_hp > _maxHP)
        _hp = _maxHP;
    _regenTimer = 0.0f;
}

void Monster::revive()
{
    _reviveTimer = 0.0f;
    _regenTimer = 0.0f;
    _hp = _maxHP;
    // The new look has to be rolled before the animation is built, since playReviveAnimation()
    // chooses its frames by _isCampaign, _isCoin and _imgIndex.
    setImg(_floor);
    playReviveAnimation();
}

void Monster::playReviveAnimation()
{
    _reviveSprite->runAction(engine::Sequence::create(engine::Show::create(), _reviveAnim.get(),
                                                      engine::Hide::create(), nullptr));
    // The doubled percent sign survives the first formatting: with _imgIndex 3 the name becomes
    // "monster/event_monster_03_%02d.png", and FrameAnimation fills in the frame number.
    engine::Animation* frames =
        _isCampaign ? FrameAnimation::create(
                          engine::format("monster/event_monster_%02d_%%02d.png", _imgIndex).c_str(),
                          0, 2, 0.1f)
                    : nullptr;
    if (!_isCampaign && _isCoin)
        frames = FrameAnimation::create("monster_coin_%02d.png", 0, 2, 0.1f);
    if (!_isCampaign && !_isCoin)
    {
        std::vector<engine::PictureFrame*> list;
        for (int i = 0; i < 2; ++i)
            list.push_back(frameNamed(
                engine::format("monster_%02d_%02d_tower%02d.png", _imgIndex, i, pictureTower())));
        frames = engine::Animation::createWithFrames(list, 0.1f);
    }
    frames->setRestoreOriginalFrame(true);
    // Sets the new still picture before the animation starts, so the frame restored at its end
    // belongs to this look and not to the monster that died.
    if (!_isCampaign)
        _body->setFrame(staticPictureName());
    // Undoes the death in turn: the reversed tint gives back the colour that playDieAnimation()
    // took away, the fade of length 0 makes the body opaque at once, and then the frames play.
    // reviveCompleted() comes last, so the monster counts as dead until it is fully back.
    _body->runAction(engine::Sequence::create(
        engine::Delay::create(0.2f), _hurtTint->reverse(), engine::FadeIn::create(0.0f),
        engine::PlayAnimation::create(frames), engine::Call::create([this] { reviveCompleted(); }),
        nullptr));
    for (engine::Node* gauge :
         {static_cast<engine::Node*>(_hpGaugeFrame), static_cast<engine::Node*>(_hpGauge)})
        gauge->runAction(engine::Sequence::create(engine::Delay::create(0.4f),
                                                  engine::FadeIn::create(0.5f), nullptr));
}

// Ends a revival and also starts a newly built event monster, which setCampaignImg() sends through
// here for its idle loop. Other monsters return early and stand on their still picture.
void Monster::reviveCompleted()
{
    _isDead = false;
    if (!_isCampaign)
        return;
    _body->stopAllActions();
    _body->runAction(
        engine::RepeatForever::create(engine::PlayAnimation::create(FrameAnimation::create(
            engine::format("monster/event_monster_%02d_idle%%02d.png", _imgIndex).c_str(), 0, 8,
            0.05f))));
}
