/*
 * Carries out the fights of one tower. A pass takes the units in turn: attacks on the monsters of
 * the unit's floor start first, then a box may open, then the unit makes its own step. A blow is
 * not dealt at once but queued as an action on the tower, which later calls battle(); a kill there
 * leads to the coin effects and the payment. Floors, sprites and the message bar stay with the
 * tower and are reached through its reference.
 */
#include "game/TowerCombat.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/AudioManager.h"
#include "core/LocaleManager.h"
#include "core/LocalizedString.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Sprite.h"
#include "game/Army.h"
#include "game/Floor.h"
#include "game/Game.h"
#include "game/GameServices.h"
#include "game/MessageBar.h"
#include "game/Monster.h"
#include "game/Tower.h"
#include "game/Treasure.h"

namespace
{
constexpr float COIN_FADE_SECONDS = 0.5f;
constexpr const char* KILL_COIN_SOUND = "sounds/NSE-S321-1013.mp3";
constexpr int SUMMON_COIN_GAIN = 1;
constexpr int ITEM_COIN_GAIN = 19;
constexpr int MAGIC_COIN_GAIN = 3;
// Reach ends once its tip has passed three quarters of the monster's body.
constexpr float REACH_BODY_SHARE = 0.75f;

constexpr std::size_t at(int number)
{
    return static_cast<std::size_t>(number);
}

// Coins of a kill that fly up, by how far up the tower it fell.
int coinsShown(int percentUp)
{
    // Example: floor 20 of 50 is 40 percent and gives 1 or 2 coins; floor 45 is 90 percent and
    // gives 2 to 4.
    if (percentUp < 26)
        return 1;
    if (percentUp < 51)
        return 1 + std::rand() % 2;
    if (percentUp < 76)
        return 1 + std::rand() % 3;
    if (percentUp < 101)
        return 2 + std::rand() % 3;
    return 0;
}

// The text with its first "%s" replaced: the message comes from a language
// file, so it is never used as a format.
std::string withName(const std::string& message, const std::string& name)
{
    const std::size_t slot = message.find("%s");
    if (slot == std::string::npos)
        return message;
    return message.substr(0, slot) + name + message.substr(slot + 2);
}
} // namespace

TowerCombat::TowerCombat(Tower& tower) : _tower(tower) {}

void TowerCombat::process(const std::vector<Army*>& units, float dt)
{
    for (Army* unit : units)
    {
        // A unit not yet placed or already sent off the tower has no floor.
        Floor* floor = unit->isGone() ? nullptr : _tower.floorAt(unit->_floor);
        // Such a unit is skipped whole, its own update included.
        if (!floor)
            continue;
        fightMonsters(unit, floor);
        openBox(unit, floor);
        unit->update(dt);
    }
}

void TowerCombat::fightMonsters(Army* unit, Floor* floor)
{
    for (Monster* monster : floor->_monsters)
    {
        if (!checkCollision(unit, monster))
        {
            unit->_inContact = false;
            continue;
        }
        unit->_inContact = true;
        if (unit->_cooldownTimer >= 0.0f)
            continue;
        unit->attack();
        // The references keep both objects alive until the blow lands, since the unit may be
        // removed from the tower in between. A plain this is enough because the action runs on the
        // tower that holds this object.
        engine::RefPtr<Army> striker(unit);
        engine::RefPtr<Monster> target(monster);
        _tower.runAction(engine::Sequence::create(
            engine::Delay::create(unit->getAttkDuration() * 0.5f),
            engine::Call::create([this, striker, target] { battle(striker.get(), target.get()); }),
            nullptr));
    }
}

void TowerCombat::openBox(Army* unit, Floor* floor)
{
    if (!floor->_hasTreasure || !floor->_treasure || !checkCollision(unit, floor->_treasure))
        return;
    // The box opens and its item counts even without a bar; only the message is left out.
    const int item = floor->_treasure->open();
    if (!_tower._infoBar)
        return;
    const std::string name = LocaleManager::getInstance()->getString("TEXT_ITEM_NAME", {item}, "");
    _tower._infoBar->show(withName(LocalizedString("TEXT_TRADE_BOX_GET", ""), name));
}

bool TowerCombat::checkCollision(const Army* unit, const Monster* monster) const
{
    if (unit->_isDead || !unit->_isWalking || monster->_isDead || !monster->parent())
        return false;
    // The range is taken off x, so units strike toward smaller x. With the monster at 300, body
    // offset 10 and width 80, reach must lie between 240 and 290; a unit with range 30 can then
    // strike from x 270 to 320.
    const float reach = unit->positionX() - unit->_attkRange;
    const float monsterX = monster->parent()->positionX() + monster->positionX();
    return reach <= monsterX - static_cast<float>(monster->_bodyOffsetX) &&
           reach >= monsterX - REACH_BODY_SHARE * monster->contentSize().width;
}

bool TowerCombat::checkCollision(const Army* unit, const Treasure* box) const
{
    if (unit->_isDead || !unit->_isWalking || box->_isOpened || !box->parent())
        return false;
    // The box's picture extends left from its position, so the unit must stand within one box
    // width to the left of it.
    const float boxX = box->parent()->positionX() + box->positionX();
    const float x = unit->positionX();
    return x >= boxX - box->contentSize().width && x <= boxX;
}

void TowerCombat::battle(Army* unit, Monster* monster)
{
    const Game& game = *_tower._game;
    // Several blows may be under way against one monster. The first that kills it pays, and later
    // ones stop here, so a kill is paid once.
    if (game._battleStopped || monster->_isDead)
        return;
    monster->hurt(unit->getFinalDamage());
    // Must be worked out after monster->hurt(), since that blow may have killed the monster.
    const bool noCounter = monster->_isDead || (monster->_isBoss && monster->_isWaiting);
    unit->hurt(monster->getFinalDamage(), noCounter);
    if (!monster->_isDead)
        return;
    showKillCoins(monster);
    payKill(monster);
    if (monster->isCampaign() && Game::services().hasEventCampaign())
        Game::services().addEventCampaignProgress(1);
}

void TowerCombat::showKillCoins(const Monster* monster)
{
    // A floor count of zero counts as 0 percent, which avoids a division by zero.
    const int percentUp = _tower._floorCount == 0 ? 0 : monster->_floor * 100 / _tower._floorCount;
    const int shown = std::min(coinsShown(percentUp), Tower::COINS_PER_FLOOR);
    const Floor* floor = _tower.floorAt(monster->_floor);
    if (!floor || shown < 1 || !_tower.isFloorInWindow(floor))
        return;
    for (int j = 0; j < shown; ++j)
    {
        engine::Sprite* coin = _tower._coinSprites[at(monster->_floor - 1)][at(j)];
        // A retained animation runs again only once its last run has ended.
        coin->stopAllActions();
        coin->setVisible(true);
        // The fade of the previous run left the sprite transparent.
        coin->setOpacity(255);
        coin->runAction(
            engine::Sequence::create(_tower._coinAnims[at(monster->_floor - 1)][at(j)].get(),
                                     engine::FadeOut::create(COIN_FADE_SECONDS), nullptr));
        AudioManager::getInstance()->playSfx(KILL_COIN_SOUND, false);
    }
}

void TowerCombat::payKill(const Monster* monster)
{
    Game& game = *_tower._game;
    float gain = 1.0f;
    // Example: item level 5 and summon level 3 give 1.5 * 2.2 = 3.3. Magic level 4 then adds 0.16
    // for 3.46; it is added, not multiplied, so without the summon the gain is 1.16.
    if (game._summonActiveTimes[SUMMON_COIN_GAIN] > 0.0f)
        gain = (1.0f + 0.1f * static_cast<float>(game._itemLevels[ITEM_COIN_GAIN])) *
               (2.0f + 0.1f * static_cast<float>(game._summonLevels[SUMMON_COIN_GAIN] - 1));
    const int magic = game._magicLevels[MAGIC_COIN_GAIN];
    if (magic >= 1)
        gain += 0.1f + 0.02f * static_cast<float>(magic - 1);
    const TrillionNumber coins = monster->getCoinDrop() * gain;
    game._coins += coins;
    game._roundCoins += coins;
    game._allRoundsCoins += coins;
    game._towerCoins += coins;
}
