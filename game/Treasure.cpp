/*
 * Builds a treasure box and opens it for a random reward. open() changes the shared Game and
 * writes the cleared treasure floor and the new item level to its store, while the box plays its
 * animation and hides. It does not test whether the box is already open, so callers must check
 * _isOpened first.
 */
#include "game/Treasure.h"

#include <cstdlib>

#include "core/AudioManager.h"
#include "core/DataManager.h"
#include "engine/actions/Hide.h"
#include "engine/actions/PlayAnimation.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Create.h"
#include "engine/scene/Sprite.h"
#include "game/FrameAnimation.h"
#include "game/Game.h"
#include "game/GameKeys.h"
#include "game/GameStore.h"

namespace
{
constexpr int OPEN_FRAMES = 7;
constexpr float OPEN_FRAME_SECONDS = 0.1f;
constexpr const char* OPEN_SOUND = "sounds/S391-046.mp3";
// Seven draws in ten pick among items 1..24; the rest give item 0.
constexpr int DRAW_OUT_OF = 10;
constexpr int ITEM_ZERO_DRAWS_UP_TO = 2;
constexpr int OTHER_ITEMS = 24;
} // namespace

Treasure* Treasure::create()
{
    auto* box = new Treasure();
    const bool ready = box->init();
    if (ready)
        box->setup();
    return engine::autoreleasedOrNull(box, ready);
}

void Treasure::setup()
{
    _game = Game::getInstance();
    _isOpened = false;
    _boxSprite = engine::Sprite::createWithFrameName("box_00.png");
    // Puts the position at the lower right corner. The collision test relies on this and on the
    // content size set below.
    _boxSprite->setAnchorPoint(engine::Vec2(1.0f, 0.0f));
    addChild(_boxSprite, 0);
    setContentSize(_boxSprite->contentSize());
    // Held by a RefPtr because it runs only later, when the box opens.
    _openAnim = engine::PlayAnimation::create(
        FrameAnimation::create("box_%02d.png", 0, OPEN_FRAMES, OPEN_FRAME_SECONDS));
}

int Treasure::open()
{
    AudioManager::getInstance()->playSfx(OPEN_SOUND, false);
    GameStore& store = _game->store();
    _game->_treasureFloor = 0;
    store.saveInt(TREASURE_FLOOR_KEY, 0);
    _isOpened = true;
    _boxSprite->runAction(
        engine::Sequence::create(_openAnim.get(), engine::Hide::create(), nullptr));
    // Draws 0 to 2 give item 0; 3 to 9 lead to a second draw for 1 to 24, about 2.9 percent each.
    const int item =
        std::rand() % DRAW_OUT_OF > ITEM_ZERO_DRAWS_UP_TO ? std::rand() % OTHER_ITEMS + 1 : 0;
    _game->_itemLevels[static_cast<std::size_t>(item)] += 1;
    store.saveInt(DataManager::arrayKey(ITEM_LV_KEY, item),
                  _game->_itemLevels[static_cast<std::size_t>(item)]);
    _game->updateGameValue();
    return item;
}
