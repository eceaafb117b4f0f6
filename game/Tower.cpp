/*
 * Builds one tower and runs its battle frame by frame: it spawns units, opens the next floor once
 * the top one has no living monster, hands the fights to _combat and removes units that are gone.
 * Progress, levels and the stopped, ready and cleared flags live in the shared game object, so
 * setup corrects the progress before it builds floors from it. Within a frame the order counts:
 * spawning and unlocking come first, then the fights, then the floors' visibility, which the units
 * copy while the lists are swept. Touches send heroes to open floors or make a waiting boss fall.
 */
#include "game/Tower.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/AudioManager.h"
#include "core/LocaleManager.h"
#include "core/LocalizedString.h"
#include "engine/actions/Animation.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Create.h"
#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "game/Floor.h"
#include "game/FrameAnimation.h"
#include "game/Game.h"
#include "game/GameKeys.h"
#include "game/Hero.h"
#include "game/MessageBar.h"
#include "game/Monster.h"
#include "game/ShopTable.h"
#include "game/Soldier.h"
#include "game/TowerTable.h"
#include "game/Treasure.h"

namespace
{
constexpr float GROUND_Y = 401.0f;
constexpr float FLOOR_HEIGHT = 196.0f;
constexpr float FLOOR_HALF_WIDTH = 278.0f;
constexpr float WALL_HEIGHT = 140.0f;
constexpr int GROUND_Z = 500;
constexpr int FLOOR_Z = 100;
constexpr int WALL_Z = 300;
constexpr int COIN_Z = 515;
constexpr int ALERT_Z = 1500;
constexpr int ROOF_Z = 500;
constexpr int DEMON_Z = 505;
constexpr int FLAG_Z = 400;
// Units are drawn in front of the ground, the roof and the demon but behind the coins.
constexpr int UNIT_Z = 510;
constexpr engine::Vec2 SAVE_POINT_OFFSET{486.0f, 30.0f};
constexpr engine::Vec2 PRELOAD_POSITION{-300.0f, -300.0f};
constexpr float ALERT_LIFT = 20.0f;
constexpr float DEMON_LIFT = 40.0f;
// Floors this far below the screen still count as in view.
constexpr float WINDOW_BELOW = -196.0f;

constexpr int COIN_FRAMES = 17;
constexpr float COIN_FRAME_SECONDS = 0.05f;

constexpr const char* BOSS_MUSIC = "sounds/NSF-444-24.mp3";
constexpr const char* NEAR_TOP_MUSIC = "sounds/NSC-SC-8918.mp3";
constexpr const char* BOSS_ESCAPE_SOUND = "sounds/S282-15.mp3";
// The threshold is cut to a whole floor: in a tower of 55 floors, 49.5 becomes floor 49.
constexpr float NEAR_TOP_SHARE = 0.9f;

// The SUMMON numbers index the active times and levels of the summons, the ITEM numbers the item
// levels. An item with the same ending as a summon strengthens that summon's effect.
constexpr int SUMMON_SOLDIER_PACE = 0;
constexpr int SUMMON_TOP_SPAWN = 2;
constexpr int SUMMON_HERO_STREAM = 3;
constexpr int ITEM_SOLDIER_PACE = 18;
constexpr int ITEM_TOP_SPAWN = 20;
constexpr int ITEM_HERO_STREAM = 21;
constexpr int ITEM_EXTRA_HEROES = 16;
constexpr int HERO_SHIFT_POINTS = 25;

// Box chance on a tower below the highest reached, in percent.
constexpr int LOWER_TOWER_BOX_CHANCE = 10;

constexpr std::size_t at(int number)
{
    return static_cast<std::size_t>(number);
}

engine::Sprite* placedSprite(const char* frame, engine::Vec2 anchor, engine::Vec2 position)
{
    engine::Sprite* sprite = engine::Sprite::createWithFrameName(frame);
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(position);
    return sprite;
}

// top is the floor just beaten and next the one that opens and may get the box. In tower 0 the
// boxes belong to floors 25, 35 and 45; in the others to 30, 50, 60 and each tenth floor from 90
// on.
bool isBoxFloor(int tower, int top, int next)
{
    if (tower == 0)
        return top == 24 || top == 34 || top == 44;
    return top == 29 || top == 49 || top == 59 || (top >= 89 && next % 10 == 0);
}

} // namespace

Tower* Tower::create(int tower, engine::ui::ScrollView* view, MessageBar* bar)
{
    auto* layer = new Tower();
    const bool ready = layer->init() && layer->setup(tower, view, bar);
    return engine::autoreleasedOrNull(layer, ready);
}

bool Tower::setup(int tower, engine::ui::ScrollView* view, MessageBar* bar)
{
    _game = Game::getInstance();
    _scrollView = view;
    _infoBar = bar;
    correctProgress(tower);
    _soldierTimers.fill(0.0f);
    buildFloors();
    // Every part of the battle indexes floors by number.
    if (_floors.size() != static_cast<std::size_t>(_floorCount))
        return false;
    // Entering a tower that is already far advanced only sets the flags and plays nothing here.
    // They keep unlockNextFloor from starting a track for a stage that was reached earlier.
    if (!_bossBgmOn)
    {
        const int top = _game->_currTopFloor;
        const int last = TOTAL_FLOOR[at(std::clamp(_game->_currTower, 0, TOWER_COUNT - 1))];
        if (top == last)
            _bossBgmOn = true;
        else if (top >= static_cast<int>(NEAR_TOP_SHARE * static_cast<float>(last)))
            _nearTopBgmOn = true;
    }
    buildDecor();
    preloadUnits();
    // From here on update may spawn units and open floors, which needs the full floor list and the
    // save-point flag.
    _game->_towerReady = true;
    buildCoinAnimations();
    return true;
}

void Tower::correctProgress(int tower)
{
    _towerIndex = std::clamp(tower, 0, TOWER_COUNT - 1);
    // Only a value that had to be corrected is written back, so valid progress costs no save.
    if (_towerIndex != tower)
    {
        _game->_currTower = _towerIndex;
        _game->store().saveInt(CURR_TOWER_KEY, _towerIndex);
    }
    _floorCount = TOTAL_FLOOR[at(_towerIndex)];
    // A top floor beyond this tower (a save of a taller one) would index past it.
    const int top = std::clamp(_game->_currTopFloor, 1, _floorCount);
    if (top != _game->_currTopFloor)
    {
        _game->_currTopFloor = top;
        _game->store().saveInt(CURR_TOP_FLOOR_KEY, top);
    }
}

void Tower::buildFloors()
{
    const float centreX = Game::SCREEN_CENTER.x;
    addChild(placedSprite("bg_bottom.png", {0.5f, 1.0f}, {centreX, GROUND_Y}), GROUND_Z);
    _coinSprites.resize(at(_floorCount));
    for (int n = 1; n <= _floorCount; ++n)
    {
        // A floor that cannot be made is skipped, which leaves the list short; setup then finds
        // the wrong count and fails.
        Floor* floor = Floor::create(n);
        if (!floor)
            continue;
        // Floor 1 stands at y 401, floor 2 at 597 and floor 3 at 793.
        floor->setPosition(centreX - FLOOR_HALF_WIDTH,
                           GROUND_Y + FLOOR_HEIGHT * static_cast<float>(n - 1));
        addChild(floor, FLOOR_Z + n - 1);
        // With a top floor of 3, floors 1 to 3 start open and the rest stay locked.
        if (n - 1 < _game->_currTopFloor)
            floor->unlock();
        _floors.push_back(floor);
        const float monsterX = floor->_monsters.empty() ? 0.0f : floor->_monsters[0]->positionX();
        for (int j = 0; j < COINS_PER_FLOOR; ++j)
        {
            // Coins are scattered with a random part: the first lies 0 to 24 points along and 10
            // to 39 points up, and each further coin moves both ranges by 5.
            const float x =
                monsterX + 5.0f * static_cast<float>(j) + static_cast<float>(std::rand() % 25);
            const float y = floor->positionY() + 10.0f + 5.0f * static_cast<float>(j) +
                            static_cast<float>(std::rand() % 30);
            engine::Sprite* coin = placedSprite("effect_coin_00.png", {1.0f, 0.0f}, {x, y});
            coin->setVisible(false);
            addChild(coin, COIN_Z);
            _coinSprites[at(n - 1)][at(j)] = coin;
        }
    }
}

void Tower::buildDecor()
{
    const float centreX = Game::SCREEN_CENTER.x;
    // Reading the last floor needs a list that is not empty, so this runs only after setup has
    // checked the count.
    const Floor* last = _floors.back();
    _bossAlert =
        placedSprite("alert_boss_00.png", {0.5f, 1.0f}, {centreX, last->positionY() + ALERT_LIFT});
    _bossAlert->setVisible(false);
    addChild(_bossAlert, ALERT_Z);
    engine::Animation* alert = FrameAnimation::create("alert_boss_%02d.png", 0, 2, 0.8f);
    _bossAlert->runAction(engine::RepeatForever::create(engine::PlayAnimation::create(alert)));
    // The four moves cancel out, so the alert ends each round where it began and does not drift as
    // the sequence repeats.
    _bossAlert->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveBy::create(0.1f, {0.0f, 10.0f}), engine::MoveBy::create(0.1f, {0.0f, -10.0f}),
        engine::MoveBy::create(0.1f, {0.0f, 10.0f}), engine::MoveBy::create(0.1f, {0.0f, -10.0f}),
        engine::Delay::create(1.2f), nullptr)));
    // Two wall pieces per floor reach well past the top floor: for 10 floors, 20 pieces cover 2800
    // points against 1960 points of floors.
    for (int k = 0; k < 2 * _floorCount; ++k)
    {
        const float y = GROUND_Y + WALL_HEIGHT * static_cast<float>(k);
        addChild(placedSprite("bg_left.png", {1.0f, 0.0f}, {centreX - FLOOR_HALF_WIDTH, y}),
                 WALL_Z + k);
        addChild(placedSprite("bg_right.png", {0.0f, 0.0f}, {centreX + FLOOR_HALF_WIDTH, y}),
                 WALL_Z + k);
    }
    engine::Sprite* roof = placedSprite("bg_roof.png", {0.5f, 0.0f}, {centreX, getRoofPosY()});
    addChild(roof, ROOF_Z);
    _demonSprite = placedSprite("demon_00.png", {0.5f, 0.0f},
                                roof->position() + engine::Vec2(0.0f, DEMON_LIFT));
    _demonSprite->setVisible(_game->_clearedTower <= _game->_currTower);
    addChild(_demonSprite, DEMON_Z);
    const Floor* savePoint = floorAt(_game->_birthFloor);
    // A birth floor outside the tower falls back to the lowest floor, so the flag always has a
    // place.
    _savePointFlag = placedSprite(
        "save_point_00.png", {0.5f, 0.0f},
        (savePoint ? savePoint->position() : _floors.front()->position()) + SAVE_POINT_OFFSET);
    addChild(_savePointFlag, FLAG_Z);
    _savePointFlag->runAction(engine::RepeatForever::create(
        engine::PlayAnimation::create(FrameAnimation::create("save_point_%02d.png", 0, 4, 0.2f))));
}

void Tower::preloadUnits()
{
    // Built once off the screen so that the first spawns find their frames
    // and sounds ready; they are never placed.
    if (Hero* hero = Hero::create(_floors))
    {
        hero->setPosition(PRELOAD_POSITION);
        // The preloaded units are children only and never enter _heroes or _soldiers, so the
        // fights, the hero limit and sweep do not see them.
        addChild(hero, 0);
    }
    for (int type = 0; type < SOLDIER_TYPE_COUNT; ++type)
        if (Soldier* soldier = Soldier::create(type, _floors))
        {
            soldier->setPosition(PRELOAD_POSITION);
            addChild(soldier, 0);
        }
}

void Tower::buildCoinAnimations()
{
    engine::Animation* coin =
        FrameAnimation::create("effect_coin_%02d.png", 0, COIN_FRAMES, COIN_FRAME_SECONDS);
    _coinAnims.resize(at(_floorCount));
    // Each coin gets an action of its own over the one shared animation.
    for (auto& row : _coinAnims)
        for (auto& animation : row)
            animation = engine::PlayAnimation::create(coin);
}

void Tower::update(float dt)
{
    // A stopped battle freezes everything below, including the sweep and the floors' visibility.
    if (_game->_battleStopped)
        return;
    // Once the tower is cleared nothing new spawns or opens, but the units still on the field go
    // on being processed and swept.
    if (_game->_towerReady && !_game->_towerCleared)
    {
        if (const Floor* savePoint = floorAt(_game->_birthFloor))
            _savePointFlag->setPosition(savePoint->position() + SAVE_POINT_OFFSET);
        streamHeroes(dt);
        spawnSoldiers(dt);
        unlockNextFloor();
    }
    // The fights run over a copy, so a change to _heroes or _soldiers meanwhile cannot disturb the
    // loop. Heroes act before soldiers.
    _passUnits = _heroes;
    process(_passUnits, dt);
    _passUnits = _soldiers;
    process(_passUnits, dt);
    // This must come before the sweep, which copies each floor's visibility to the units on it.
    showFloors(dt);
    sweep(_heroes);
    sweep(_soldiers);
    const Monster* top = boss();
    if (_game->_towerReady && !_game->_towerCleared && !_game->_battleStopped && top &&
        top->_isWaiting && !top->_isDead)
        _bossAlert->setVisible(true);
}

void Tower::streamHeroes(float dt)
{
    // The timer runs down even while no finger is held, so a new hold can send a hero at once.
    if (_heroStreamTimer > 0.0f)
        _heroStreamTimer -= dt;
    if (_game->_summonActiveTimes[SUMMON_HERO_STREAM] <= 0.0f || !_isHolding ||
        _heroStreamTimer > 0.0f || static_cast<int>(_heroes.size()) >= _game->_maxHeroes)
        return;
    for (const Floor* floor : _floors)
    {
        if (floor->isLocked() || !floor->boundingBox().containsPoint(_touchPoint))
            continue;
        sendHero(floor->_floorNum, false);
        const float level = static_cast<float>(_game->_summonLevels[SUMMON_HERO_STREAM]);
        const float item = static_cast<float>(_game->_itemLevels[ITEM_HERO_STREAM]);
        // At summon level 1 without the item, a hero comes every 1 / 10 = 0.1 s; at level 11 with
        // item level 10 it is 1 / (20 * 1.5), about 0.033 s.
        _heroStreamTimer = 1.0f / ((level + 9.0f) * (1.0f + 0.05f * item));
    }
}

void Tower::spawnSoldiers(float dt)
{
    for (int type = 0; type < SOLDIER_TYPE_COUNT; ++type)
    {
        // Level 0 means not owned, and the timer of such a type stands still.
        if (_game->_soldierLevels[at(type)] <= 0)
            continue;
        _soldierTimers[at(type)] += dt;
        float interval = _game->_soldierIntervals[at(type)];
        if (_game->_summonActiveTimes[SUMMON_SOLDIER_PACE] > 0.0f)
        {
            const float level = static_cast<float>(_game->_summonLevels[SUMMON_SOLDIER_PACE]);
            const float item = static_cast<float>(_game->_itemLevels[ITEM_SOLDIER_PACE]);
            // At summon level 1 without the item the divisor is 1.5; at level 6 with item level 10
            // it is 1.0 * 1.5 + 1 = 2.5, which turns 10 s into 4 s.
            interval *= 1.0f / ((0.5f + 0.1f * (level - 1.0f)) * (1.0f + 0.05f * item) + 1.0f);
        }
        // However strong the bonuses, the interval keeps a lower limit that rises with the type: 1
        // s for type 0, 6.2 s for type 26.
        interval = std::max(interval, 1.0f + 0.2f * static_cast<float>(type));
        if (_soldierTimers[at(type)] >= interval)
            spawnSoldier(type);
    }
}

void Tower::spawnSoldier(int type)
{
    Soldier* soldier = Soldier::create(type, _floors);
    if (!soldier)
        return;
    addChild(soldier, UNIT_Z);
    _soldiers.push_back(soldier);
    // The timer restarts only after a successful spawn, so a failed creation is tried again on the
    // next frame.
    _soldierTimers[at(type)] = 0.0f;
    int floor = _game->_birthFloor;
    if (_game->_summonActiveTimes[SUMMON_TOP_SPAWN] > 0.0f)
    {
        const float level = static_cast<float>(_game->_summonLevels[SUMMON_TOP_SPAWN]);
        const float item = static_cast<float>(_game->_itemLevels[ITEM_TOP_SPAWN]);
        // Each spawn is rolled separately: at summon level 1 without the item, 40 in 100 soldiers
        // start on the top floor, and from level 21 on all of them do.
        if (std::rand() % 100 < static_cast<int>((3.0f * level + 37.0f) * (1.0f + 0.05f * item)))
            floor = _game->_currTopFloor;
    }
    soldier->moveToFloor(floor);
}

void Tower::unlockNextFloor()
{
    const int top = _game->_currTopFloor;
    const Floor* topFloor = floorAt(top);
    if (!topFloor || topFloor->_monsterAlive >= 1)
        return;
    // Beating the last floor opens nothing; it sets the cleared flag, which also makes the tower
    // refuse new touches.
    if (top >= _floorCount)
    {
        _game->_towerCleared = true;
        _bossAlert->setVisible(false);
        return;
    }
    const int next = top + 1;
    // next is at most _floorCount here and setup made sure that many floors exist, so floorAt
    // cannot return null.
    floorAt(next)->unlock();
    if (!_bossBgmOn)
    {
        // The last floor is tested first because it also passes the near-top test. Each flag lets
        // its track start only once, and after the boss music neither starts again.
        if (next == _floorCount)
        {
            AudioManager::getInstance()->playBgm(BOSS_MUSIC, true);
            _bossBgmOn = true;
        }
        else if (next >= static_cast<int>(NEAR_TOP_SHARE * static_cast<float>(_floorCount)) &&
                 !_nearTopBgmOn)
        {
            AudioManager::getInstance()->playBgm(NEAR_TOP_MUSIC, true);
            _nearTopBgmOn = true;
        }
    }
    _game->_currTopFloor = next;
    _game->store().saveInt(CURR_TOP_FLOOR_KEY, next);
    // This record only ever rises, and playing a tower below the highest one of all rounds leaves
    // it alone.
    if (_towerIndex >= _game->_allRoundsTopTower && next > _game->_allRoundsTopTowerFloor)
    {
        _game->_allRoundsTopTowerFloor = next;
        _game->store().saveInt(ALL_RD_TOP_TOWER_FLOOR_KEY, next);
    }
    rollTreasure(top, next);
}

void Tower::rollTreasure(int top, int next)
{
    if (!isBoxFloor(_towerIndex, top, next))
        return;
    // The box is certain in the highest tower reached, comes about one time in ten in a lower
    // tower, and never in a tower above _topTower.
    const bool place =
        _towerIndex == _game->_topTower ||
        (_towerIndex < _game->_topTower && std::rand() % 100 < LOWER_TOWER_BOX_CHANCE);
    if (place)
        floorAt(next)->addTreasure();
}

bool Tower::isFloorInWindow(const Floor* floor) const
{
    // The floors move with the scroll container, so its offset is added: at -1000, floor 6 (y
    // 1381) lies at 381 and is in view, while floor 1 (y 401) lies at -599 and is not.
    const float y0 = _scrollView ? _scrollView->innerContainer()->positionY() : 0.0f;
    const float y = y0 + floor->positionY();
    return WINDOW_BELOW < y && y < Game::SCREEN_SIZE.height;
}

void Tower::showFloors(float dt)
{
    for (Floor* floor : _floors)
    {
        const bool visible = isFloorInWindow(floor);
        floor->setVisible(visible);
        // Open floors are updated even off the screen, with visible false, so their state keeps
        // moving; locked ones get no update.
        if (!floor->isLocked())
            floor->update(dt, visible);
    }
}

void Tower::sweep(std::vector<Army*>& units)
{
    // Going from the back means an erase only shifts units already handled. The test comes before
    // the decrement, so the unsigned index stops cleanly at 0 and an empty list is never entered.
    for (std::size_t i = units.size(); i-- > 0;)
    {
        Army* unit = units[i];
        if (!_game->_towerCleared)
            if (const Floor* floor = floorAt(unit->_floor))
                unit->setVisible(floor->isVisible());
        if (!unit->isGone())
            continue;
        // The pointer leaves the list before the node leaves its parent, because the removal may
        // free the unit.
        units.erase(units.begin() + static_cast<std::ptrdiff_t>(i));
        unit->removeFromParent(true);
    }
}

Floor* Tower::floorAt(int number) const
{
    // Floors are numbered from 1 while the list starts at 0; a number outside the tower gives
    // null, which callers use as their range check.
    if (number < 1 || number > static_cast<int>(_floors.size()))
        return nullptr;
    return _floors[at(number - 1)];
}

Monster* Tower::boss() const
{
    const Floor* last = floorAt(_floorCount);
    return last && !last->_monsters.empty() ? last->_monsters[0] : nullptr;
}

bool Tower::onTouchBegan(engine::Touch* touch, engine::Event*)
{
    if (_game->_towerCleared)
        return false;
    return touchBeganAt(touchToLocal(touch));
}

void Tower::onTouchMoved(engine::Touch* touch, engine::Event*)
{
    // Storing the point lets a held finger steer the hero stream from floor to floor.
    _touchPoint = touchToLocal(touch);
}

void Tower::onTouchEnded(engine::Touch* touch, engine::Event*)
{
    _isHolding = false;
    _touchPoint = touchToLocal(touch);
}

bool Tower::touchBeganAt(engine::Vec2 point)
{
    if (_game->_towerCleared)
        return false;
    _touchPoint = point;
    const Floor* last = floorAt(_floorCount);
    Monster* waiting = boss();
    // Only a boss that waits and has not fallen yet falls and pays.
    if (last && waiting && last->boundingBox().containsPoint(point) && waiting->_isWaiting &&
        !waiting->_isDead)
    {
        // The flag is set before the payment, so a second tap fails the test above and the boss
        // pays once.
        waiting->_isDead = true;
        waiting->playDieAnimation();
        _combat.payKill(waiting);
        return false;
    }
    for (const Floor* floor : _floors)
    {
        const int n = floor->_floorNum;
        // A tap sends heroes only to open floors from the birth floor up to the current top floor.
        if (n < _game->_birthFloor || n > _game->_currTopFloor || floor->isLocked() ||
            !floor->boundingBox().containsPoint(point))
            continue;
        const int heroes = 1 + _game->_itemLevels[ITEM_EXTRA_HEROES];
        // The limit is tested anew for each hero because sendHero lengthens the list: item level 2
        // asks for 3 heroes, but with 9 of 10 places taken only one is sent.
        for (int i = 0; i < heroes && static_cast<int>(_heroes.size()) < _game->_maxHeroes; ++i)
            sendHero(n, true);
    }
    // The hold counts even when the tap hit no floor, since the finger may still slide onto one.
    _isHolding = true;
    return true;
}

void Tower::sendHero(int floor, bool shifted)
{
    Hero* hero = Hero::create(_floors);
    if (!hero)
        return;
    hero->moveToFloor(floor);
    if (shifted)
    {
        // The shift of 0 to 24 points to either side spreads heroes sent by the same tap. It is
        // added to the hero's x after moveToFloor.
        const float shift = static_cast<float>(std::rand() % HERO_SHIFT_POINTS);
        hero->setPositionX(hero->positionX() + (std::rand() % 2 == 0 ? shift : -shift));
    }
    // The depth uses the count before this hero is added: the first is drawn at 510 and the next
    // at 509, behind it.
    addChild(hero, UNIT_Z - static_cast<int>(_heroes.size()));
    _heroes.push_back(hero);
}

float Tower::getRoofPosY() const
{
    const Floor* last = _floors.empty() ? nullptr : _floors.back();
    // The roof sits on the upper edge of the last floor, or on the ground line when there are no
    // floors.
    return last ? last->positionY() + last->contentSize().height : GROUND_Y;
}

void Tower::bossEscape()
{
    AudioManager::getInstance()->playSfx(BOSS_ESCAPE_SOUND, false);
    // The slide and the jump animation run side by side; the slide ends after 2 s, the animation
    // repeats without end.
    _demonSprite->runAction(
        engine::MoveTo::create(2.0f, engine::Vec2(-100.0f, _demonSprite->positionY())));
    _demonSprite->runAction(engine::RepeatForever::create(
        engine::PlayAnimation::create(FrameAnimation::create("demon_jump_%02d.png", 0, 2, 0.2f))));
}

void Tower::showFlag()
{
    // Each flag overshoots nothing but dips by 10 points and recovers, ending 225 points higher;
    // empty slots are skipped.
    for (engine::Sprite* flag : _flagSprites)
        if (flag)
            flag->runAction(engine::Sequence::create(engine::MoveBy::create(0.6f, {0.0f, 225.0f}),
                                                     engine::MoveBy::create(0.1f, {0.0f, -10.0f}),
                                                     engine::MoveBy::create(0.1f, {0.0f, 10.0f}),
                                                     nullptr));
}

void Tower::moveSky()
{
    if (!_skySprite)
        return;
    const float drop = _game->isTallScreenSize() ? 300.0f : 350.0f;
    _skySprite->runAction(engine::MoveBy::create(1.0f, {0.0f, -drop}));
}

void Tower::process(const std::vector<Army*>& units, float dt)
{
    // The rules of the fight live in _combat; this call and the ones below only pass their
    // arguments on.
    _combat.process(units, dt);
}

bool Tower::checkCollision(const Army* unit, const Monster* monster) const
{
    return _combat.checkCollision(unit, monster);
}

bool Tower::checkCollision(const Army* unit, const Treasure* box) const
{
    return _combat.checkCollision(unit, box);
}

void Tower::battle(Army* unit, Monster* monster)
{
    _combat.battle(unit, monster);
}
