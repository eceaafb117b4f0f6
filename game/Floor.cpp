/*
 * Builds one storey of the current tower out of sprites, a number label and a monster, then steps
 * that monster while the tower runs. create calls setup once init has succeeded, and setup fetches
 * the Game object first because the room, the monster and the treasure all depend on its state.
 * The floor starts covered with its monster hidden; unlock removes the cover and decides whether
 * the monster is shown.
 */
#include "game/Floor.h"

#include "engine/assets/Texture.h"
#include "engine/base/Create.h"
#include "engine/base/Format.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/Game.h"
#include "game/GameKeys.h"
#include "game/Monster.h"
#include "game/TowerTable.h"
#include "game/Treasure.h"

namespace
{
constexpr float ROOM_CENTRE_X = 278.0f;
constexpr float BACKDROP_HEIGHT = 280.0f;
constexpr int COVER_Z = 500;
constexpr int NUMBER_Z = 100;
constexpr engine::Vec2 NUMBER_OFFSET{-275.0f, 132.0f};
constexpr engine::Vec2 NUMBER_SIGN_OFFSET{55.0f, 0.0f};
constexpr float DIGIT_WIDTH = 18.0f;
constexpr float DIGIT_HEIGHT = 26.0f;
// The digit strip starts at ',' (code 44), which makes '0' (code 48) its fifth cell.
constexpr int DIGIT_FIRST_CHAR = ',';
constexpr float MONSTER_SPACING = 70.0f;
constexpr float MONSTER_Y = 30.0f;
constexpr int MONSTER_Z = 512;
constexpr engine::Vec2 BOX_POSITION{108.0f, 30.0f};
constexpr int BOX_Z = 10;
constexpr engine::Vec2 ARMY_BIRTH_OFFSET{488.0f, 35.0f};
// The last tenth of a tower's floors has rooms of its own.
constexpr float NEAR_TOP_SHARE = 0.9f;
} // namespace

Floor* Floor::create(int floorNum)
{
    auto* floor = new Floor();
    const bool ready = floor->init();
    if (ready)
        floor->setup(floorNum);
    return engine::autoreleasedOrNull(floor, ready);
}

void Floor::setup(int floorNum)
{
    _game = Game::getInstance();
    _floorNum = floorNum;
    // Game::_currTower may be -1 when no tower is chosen; the clamp turns that into tower 0 so
    // that the table lookup below stays in range.
    const int tower = std::clamp(_game->_currTower, 0, TOWER_COUNT - 1);
    buildRoom(tower, TOTAL_FLOOR[static_cast<std::size_t>(tower)]);
    setMonster(tower);
    // A saved number of 0 means no box is waiting, and floors counted from 1 never match it.
    if (_floorNum == _game->_treasureFloor)
        addTreasure();
}

void Floor::buildRoom(int tower, int lastFloor)
{
    std::string room = "bg_room_near_boss.png";
    std::string cover = "bg_black.png";
    if (_floorNum == lastFloor)
    {
        engine::Sprite* backdrop = engine::Sprite::create("new/white.png");
        backdrop->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        backdrop->setPosition(0.0f, 0.0f);
        backdrop->setScaleX(Game::SCREEN_SIZE.width);
        backdrop->setScaleY(BACKDROP_HEIGHT);
        addChild(backdrop, 0);
        room = "bg_room_boss.png";
        cover = "bg_boss_black.png";
    }
    else if (_floorNum < static_cast<int>(NEAR_TOP_SHARE * static_cast<float>(lastFloor)))
    {
        // In a tower of 100 floors, floors 1 to 89 get the tower's own room, 90 to 99 the
        // near-boss room and 100 the boss room.
        room = engine::format("bg_room_%02d.png", tower);
    }
    engine::Sprite* roomSprite = engine::Sprite::createWithFrameName(room);
    roomSprite->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    roomSprite->setPosition(ROOM_CENTRE_X, 0.0f);
    addChild(roomSprite, 0);
    _lockCover = engine::Sprite::createWithFrameName(cover);
    _lockCover->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    // The cover hangs from the room's top edge: its anchor is at its own top, and the room's foot
    // plus the room's height gives that edge.
    _lockCover->setPosition(roomSprite->position() +
                            engine::Vec2(0.0f, roomSprite->contentSize().height));
    addChild(_lockCover, COVER_Z);
    setContentSize(roomSprite->contentSize());
    buildNumber(roomSprite->position());
}

void Floor::buildNumber(engine::Vec2 roomPosition)
{
    engine::Label* number = engine::Label::createAtlas(engine::format("%03d", _floorNum),
                                                       "new/JP/Tower/number_tower_f.png",
                                                       DIGIT_WIDTH, DIGIT_HEIGHT, DIGIT_FIRST_CHAR);
    if (number->texture())
        number->texture()->setAliased();
    number->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    number->setPosition(roomPosition + NUMBER_OFFSET);
    addChild(number, NUMBER_Z);
    engine::Sprite* sign = engine::Sprite::createWithFrameName("number_tower_f_f.png");
    sign->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    // The number is padded to three digits (7 becomes 007), which take 3 x 18 = 54 points, so an
    // offset of 55 puts the sign just behind them.
    sign->setPosition(number->position() + NUMBER_SIGN_OFFSET);
    addChild(sign, NUMBER_Z);
}

void Floor::setMonster(int tower)
{
    _monsterCount = 1;
    _monsterAlive = 1;
    for (int i = 0; i < _monsterCount; ++i)
    {
        Monster* monster = Monster::create(_floorNum, i, tower, false);
        if (!monster)
            continue;
        monster->setPosition(ROOM_CENTRE_X + MONSTER_SPACING * static_cast<float>(i), MONSTER_Y);
        // The monster's z of 512 is above the cover's 500, so the cover alone would not hide it;
        // it stays invisible until unlock.
        monster->setVisible(false);
        addChild(monster, MONSTER_Z);
        _monsters.push_back(monster);
    }
}

// Serves both a new box and one restored by setup. Writing the number to Game and to the save
// together keeps the two in step; for a restored box this rewrites the same number.
void Floor::addTreasure()
{
    _hasTreasure = true;
    _treasure = Treasure::create();
    if (_treasure)
    {
        _treasure->setPosition(BOX_POSITION);
        addChild(_treasure, BOX_Z);
    }
    _game->_treasureFloor = _floorNum;
    _game->store().saveInt(TREASURE_FLOOR_KEY, _floorNum);
}

void Floor::update(float dt, bool visible)
{
    for (Monster* monster : _monsters)
    {
        monster->update(dt, visible);
        // Each pass overwrites the value, so it reflects the last monster in the list; setMonster
        // puts at most one there.
        _monsterAlive = monster->_isDead ? 0 : 1;
    }
}

engine::Vec2 Floor::getArmyBirthPos() const
{
    return position() + ARMY_BIRTH_OFFSET;
}

void Floor::unlock()
{
    _isLocked = false;
    // Monsters below the birth floor stay invisible: with a birth floor of 21, floors 1 to 20 open
    // empty.
    for (Monster* monster : _monsters)
        if (_floorNum >= _game->_birthFloor)
            monster->setVisible(true);
    _lockCover->setVisible(false);
}
