/*
 * Drives real towers, units and monsters through combat and checks who is struck, what a kill pays
 * and what it sets off. The fixture puts units on floors and steps the battle frame by frame, for
 * tests where walking and the timing of blows matter. Other tests call the tower's battle
 * directly, so that one kill can be checked with no frame passing. Game state such as the top
 * floor is set before the tower is built, while upgrade levels are also changed between kills.
 */
#include "tests/game/BattleFixture.h"

#include <algorithm>
#include <string>

#include "core/AudioManager.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "game/Hero.h"
#include "game/Soldier.h"
#include "game/Treasure.h"

namespace
{
// Campaign 0 running, counting what the battle adds to it.
class CampaignServices final : public GameServices
{
public:
    [[nodiscard]] bool hasEventCampaign() const override
    {
        return true;
    }
    [[nodiscard]] bool isEventCampaignAvailable() const override
    {
        return true;
    }
    // Sums the amounts instead of noting that a call came, so a kill reported twice would show as
    // 2.
    void addEventCampaignProgress(int amount) override
    {
        _progress += amount;
    }

    int _progress = 0;
};

// A count over the effects the audio manager lists at that moment, not since the last call. A test
// that expects silence therefore compares with the earlier count, not with zero.
int killCoinSounds()
{
    const auto& effects = AudioManager::getInstance()->playingEffects();
    return static_cast<int>(std::ranges::count_if(
        effects, [](const auto& effect) { return effect._path == "sounds/NSE-S321-1013.mp3"; }));
}
} // namespace

class TowerCombatTest : public BattleTest
{
protected:
    // A unit the tower drives, placed on a floor like a spawn.
    template <typename Unit> Unit* place(Unit* unit, int floorNumber)
    {
        _tower->addChild(unit, 510);
        // A plain if, so both branches are compiled for either unit type, and both lists must
        // accept a Hero pointer as well as a Soldier pointer.
        if (unit->_isHero)
            _tower->_heroes.push_back(unit);
        else
            _tower->_soldiers.push_back(unit);
        // Without this step the unit would stay on floor 0 and the tower would pass over it,
        // although it is in the list.
        unit->moveToFloor(floorNumber);
        return unit;
    }

    // The hero takes its values from the game, so attack and hit points are written there before
    // setValue runs. A million hit points outlast the counter-blows: two of 430 still leave
    // 999140.
    Hero* strongHero(int floorNumber, long attack)
    {
        _game->_heroAttack = TrillionNumber(attack);
        _game->_heroHP = TrillionNumber(1'000'000L);
        Hero* hero = Hero::create(_tower->_floors);
        hero->_isSuper = false;
        hero->setValue();
        return place(hero, floorNumber);
    }

    // Steps frame by frame until the condition holds; false after the limit.
    template <typename Condition> bool stepUntil(Condition condition, float limitSeconds)
    {
        for (float t = 0.0f; t < limitSeconds; t += FRAME)
        {
            if (condition())
                return true;
            stepSeconds(FRAME);
        }
        // The loop ends on a step, so the state after the last frame still has to be tested.
        return condition();
    }
};

// Contact is judged at the tip of the unit's reach, its x less its attack range. Both ends of the
// stretch count as contact, and half a unit beyond either end does not.
TEST_F(TowerCombatTest, reachTouchesTheFrontAndEndsPastThreeQuarters)
{
    buildTower(0);
    const Monster* first = monster(1);
    Soldier* unit = Soldier::create(0, _tower->_floors);
    _tower->addChild(unit, 510);
    unit->moveToFloor(1);
    unit->walk();
    const float front = towerX(first) - static_cast<float>(first->_bodyOffsetX);
    const float back = towerX(first) - 0.75f * first->contentSize().width;
    struct Case
    {
        float _tip;
        bool _contact;
    };
    const Case cases[] = {{front + 0.5f, false}, {front, true}, {back, true}, {back - 0.5f, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c._tip);
        // Adding the range back puts the tip, not the unit itself, on the x of the case.
        unit->setPositionX(c._tip + unit->_attkRange);
        EXPECT_EQ(_tower->checkCollision(unit, first), c._contact);
    }
    // At the very spot that counted as contact a moment ago, a unit that is not walking makes
    // none.
    unit->_isWalking = false;
    unit->setPositionX(front + unit->_attkRange);
    EXPECT_FALSE(_tower->checkCollision(unit, first));
}

TEST_F(TowerCombatTest, aUnitNotYetPlacedTakesNoPartInThePass)
{
    buildTower(0);
    Soldier* unplaced = Soldier::create(0, _tower->_floors);
    _tower->addChild(unplaced, 510);
    _tower->_soldiers.push_back(unplaced);
    EXPECT_EQ(unplaced->_floor, 0);
    unplaced->_cooldownTimer = 5.0f;
    stepSeconds(1.0f);
    // Its own step never ran, so its cooldown never counted down.
    EXPECT_EQ(unplaced->_cooldownTimer, 5.0f);
    EXPECT_EQ(_tower->_soldiers.size(), 1u);
}

TEST_F(TowerCombatTest, heroKillsAFloorMonsterInItsHitsPaysAndClimbs)
{
    _game->_currTopFloor = 10;
    _game->_coins = TrillionNumber(0L);
    buildTower(0);
    Monster* tenth = monster(10);
    ASSERT_EQ(tenth->_maxHP.toNumString(), "2600");
    // 900 a blow (1170 when critical) always needs three blows for 2600.
    Hero* hero = strongHero(10, 900);
    int blows = 0;
    TrillionNumber last = tenth->_hp;
    const bool killed = stepUntil(
        [&]
        {
            if (tenth->_hp < last)
                ++blows;
            // Follows the hit points upward too, so a blow that lands after some healing still
            // shows as a drop.
            last = tenth->_hp;
            return tenth->_isDead;
        },
        10.0f);
    ASSERT_TRUE(killed);
    EXPECT_EQ(blows, 3);
    EXPECT_EQ(_game->_coins.toNumString(), "2520");
    EXPECT_EQ(_game->_roundCoins.toNumString(), "2520");
    EXPECT_EQ(_game->_allRoundsCoins.toNumString(), "2520");
    // Two counter-blows of 430: the killing blow takes none.
    EXPECT_EQ(hero->_hp.toNumString(), "999140");
    EXPECT_TRUE(stepUntil([&] { return !floor(11)->isLocked(); }, 0.1f));
    EXPECT_TRUE(stepUntil([&] { return hero->_floor == 11; }, 3.0f));
}

TEST_F(TowerCombatTest, blowsComeOneSecondApartWhileInContact)
{
    _game->_currTopFloor = 10;
    buildTower(0);
    Monster* tenth = monster(10);
    // With an attack of 1 the monster's 2600 hit points cannot run out here, and single blows can
    // be told apart.
    strongHero(10, 1);
    ASSERT_TRUE(stepUntil([&] { return tenth->_hp < tenth->_maxHP; }, 5.0f));
    // Regeneration is at least 3 s away; two more blows come within 2.1 s.
    const TrillionNumber afterFirst = tenth->_hp;
    stepSeconds(1.0f);
    EXPECT_EQ(tenth->_hp, afterFirst);
    stepSeconds(0.05f);
    EXPECT_EQ(tenth->_hp, afterFirst - 1L);
}

TEST_F(TowerCombatTest, aKillingBlowTakesNoCounterBlow)
{
    _game->_currTopFloor = 10;
    buildTower(0);
    Soldier* soldier = Soldier::create(0, _tower->_floors);
    // One hit point makes the soldier the witness: floor 10 strikes back for 430, so a single
    // counter-blow would kill it.
    soldier->_hp = TrillionNumber(1L);
    soldier->_attkPower = TrillionNumber(1'000'000L);
    place(soldier, 10);
    ASSERT_TRUE(stepUntil([&] { return monster(10)->_isDead; }, 5.0f));
    EXPECT_FALSE(soldier->_isDead);
    EXPECT_EQ(soldier->_hp.toNumString(), "1");
}

TEST_F(TowerCombatTest, aWaitingBossStrikesNoMoreButUnitsKeepStriking)
{
    _game->_currTopFloor = 50;
    buildTower(0);
    Monster* boss = monster(50);
    Hero* hero = strongHero(50, 1'000'000'000L);
    ASSERT_TRUE(stepUntil([&] { return boss->_isWaiting; }, 5.0f));
    EXPECT_EQ(boss->_hp.toNumString(), "1");
    // Taken only once the boss waits, since blows exchanged before that may have cost the hero hit
    // points.
    const TrillionNumber hp = hero->_hp;
    const float x = hero->positionX();
    stepSeconds(3.0f);
    EXPECT_EQ(hero->_hp, hp);
    // The hero must also stay where it is: a waiting boss still bars the way.
    EXPECT_EQ(hero->positionX(), x);
    EXPECT_FALSE(boss->_isDead);
    EXPECT_TRUE(boss->_isWaiting);
}

TEST_F(TowerCombatTest, aStoppedBattleLandsNoScheduledBlow)
{
    _game->_currTopFloor = 10;
    buildTower(0);
    Monster* tenth = monster(10);
    Hero* hero = strongHero(10, 100);
    // Stops at the moment the hero stands in contact with its birth animation over. The full hit
    // points checked at the end show that no blow had landed before the stop either.
    ASSERT_TRUE(stepUntil(
        [&] { return !hero->_isWalking && hero->_birthPlayed && hero->_inContact; }, 5.0f));
    _game->_battleStopped = true;
    stepSeconds(1.0f);
    EXPECT_EQ(tenth->_hp, tenth->_maxHP);
}

TEST_F(TowerCombatTest, killCoinsFlyOnScreenAndPayInFullOffScreen)
{
    _game->_currTopFloor = 13;
    auto* view = engine::ui::ScrollView::create();
    _scene->addChild(view);
    // Scrolled so that floor 13 (y 2753) stands on the screen.
    view->innerContainer()->setPositionY(-2600.0f);
    _tower = Tower::create(0, view, &_bar);
    _scene->addChild(_tower);
    // Floor 13 of 50 is 26 percent up: one or two coins.
    _tower->battle(strongHero(13, 1'000'000'000L), monster(13));
    // Coin sprites are kept by floor, counted from zero, so index 12 is floor 13.
    const auto& coins = _tower->_coinSprites[12];
    const int shown = static_cast<int>(
        std::ranges::count_if(coins, [](const engine::Sprite* coin) { return coin->isVisible(); }));
    EXPECT_GE(shown, 1);
    EXPECT_LE(shown, 2);
    EXPECT_EQ(killCoinSounds(), shown);

    // Without a view the first screen shows floors 1 to 3 only.
    Tower* other = Tower::create(0, nullptr, &_bar);
    _scene->addChild(other);
    const TrillionNumber before = _game->_coins;
    Monster* far = other->_floors[12]->_monsters.front();
    // The hero belongs to the first tower and is only lent to this battle, which needs no unit of
    // its own.
    other->battle(strongHero(13, 1'000'000'000L), far);
    EXPECT_TRUE(far->_isDead);
    EXPECT_EQ(_game->_coins, before + far->getCoinDrop());
    EXPECT_TRUE(std::ranges::none_of(other->_coinSprites[12],
                                     [](const engine::Sprite* coin) { return coin->isVisible(); }));
    // Still the first tower's count, so the kill off screen made no coin sound.
    EXPECT_EQ(killCoinSounds(), shown);
}

TEST_F(TowerCombatTest, theSecondSummonItemNineteenAndMagicThreeRaiseTheGain)
{
    struct Case
    {
        float _summonTime;
        int _summonLevel;
        int _item;
        int _magic;
        const char* _coins; // of the 360 that floor 5 drops
    };
    // Against the plain 360, the running summon doubles the gain, and at level 3 it gives 2.2
    // times. Item level 5 on top of the summon makes it 3 times. Magic levels 1 and 6 alone give
    // 1.1 and 1.2 times. The first row shows that a summon level without time left adds nothing.
    constexpr Case cases[] = {
        {0.0f, 1, 0, 0, "360"},   {10.0f, 1, 0, 0, "720"}, {10.0f, 3, 0, 0, "792"},
        {10.0f, 1, 5, 0, "1080"}, {0.0f, 1, 0, 1, "396"},  {0.0f, 1, 0, 6, "432"},
    };
    _game->_currTopFloor = 5;
    buildTower(0);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c._coins);
        _game->_coins = TrillionNumber(0L);
        _game->_summonActiveTimes[1] = c._summonTime;
        _game->_summonLevels[1] = c._summonLevel;
        _game->_itemLevels[19] = c._item;
        _game->_magicLevels[3] = c._magic;
        Monster* fifth = monster(5);
        // The same monster is killed in every case, so it has to be stood up again. The coin flag
        // is cleared as well, because a coin monster would pay three times.
        fifth->_isDead = false;
        fifth->_isCoin = false;
        _tower->battle(strongHero(5, 1'000'000L), fifth);
        EXPECT_EQ(_game->_coins.toNumString(), c._coins);
    }
}

TEST_F(TowerCombatTest, theFirstUnitOverABoxOpensItAndTheBarTellsIt)
{
    buildTower(0);
    floor(1)->addTreasure();
    Treasure* box = floor(1)->_treasure;
    Soldier* first = place(Soldier::create(0, _tower->_floors), 1);
    Soldier* second = place(Soldier::create(1, _tower->_floors), 1);
    first->walk();
    second->walk();
    const float boxX = towerX(box);
    // Both units are past the box in the same frame, so the single message and the single raised
    // level below prove that it opens only once.
    first->setPositionX(boxX - 1.0f);
    second->setPositionX(boxX - 2.0f);
    stepSeconds(FRAME);
    EXPECT_TRUE(box->_isOpened);
    ASSERT_EQ(_bar._messages.size(), 1u);
    EXPECT_FALSE(_bar._messages[0].empty());
    EXPECT_EQ(_bar._messages[0].find("%s"), std::string::npos);
    EXPECT_EQ(_game->_treasureFloor, 0);
    // Which item the box gives is left open; only the sum over all levels is checked.
    int raised = 0;
    for (int level : _game->_itemLevels)
        raised += level;
    EXPECT_EQ(raised, 1);
}

TEST_F(TowerCombatTest, killCoinsKeepTheirValueInBothUnitSystems)
{
    std::string paid[2];
    for (int lang : {0, 10})
    {
        SCOPED_TRACE(lang);
        _game->setLangFonts(lang);
        // Set after the language, so that each round counts its coins from a zero made under its
        // own unit system.
        _game->_coins = TrillionNumber(0L);
        _game->_currTopFloor = 40;
        buildTower(0);
        Monster* fortieth = monster(40);
        _tower->battle(strongHero(40, 1'000'000'000L), fortieth);
        ASSERT_TRUE(fortieth->_isDead);
        paid[lang == 0 ? 0 : 1] = _game->_coins.toNumString();
        _tower->removeFromParent(true);
    }
    // 2520 grown by 8 percent a floor for 30 floors: past one group of either base.
    EXPECT_GT(paid[0].size(), 4u);
    EXPECT_EQ(paid[0], paid[1]);
}

TEST_F(TowerCombatTest, anEventMonsterKillCountsForTheCampaign)
{
    CampaignServices campaign;
    Game::setServices(&campaign);
    _game->_currTopFloor = 5;
    buildTower(0);
    Monster* fifth = monster(5);
    // Set by hand, so the test does not hang on the roll that draws event monsters.
    fifth->_isCampaign = true;
    _tower->battle(strongHero(5, 1'000'000L), fifth);
    EXPECT_EQ(campaign._progress, 1);
    Monster* fourth = monster(4);
    fourth->_isCampaign = false;
    _tower->battle(strongHero(4, 1'000'000L), fourth);
    EXPECT_EQ(campaign._progress, 1);
    // The services object lives on this test's stack, so the game must let go of it before the
    // test returns. The checks above are EXPECTs, which do not leave early when they fail, so this
    // line is still reached.
    Game::setServices(nullptr);
}
