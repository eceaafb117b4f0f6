/*
 * Checks floors, alone and built into a tower, against the Game they read. Tests set Game's fields
 * first, then create the floor and look at its children, monsters or box. Where a value is also
 * saved, both the running game and the store are compared, since either could drift.
 */
#include "tests/game/BattleFixture.h"

#include <string>

#include "core/DataManager.h"
#include "engine/scene/Sprite.h"
#include "game/GameKeys.h"
#include "game/Treasure.h"

namespace
{
// The picture of the floor's room, the first frame sprite at its centre.
std::string roomPicture(const Floor* floor)
{
    // The room sprite is known by its place alone, so moving it off (278, 0) makes this return an
    // empty name and fail the picture test.
    for (engine::Node* child : floor->children())
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child);
            sprite && sprite->positionX() == 278.0f && sprite->positionY() == 0.0f)
            return sprite->pictureName();
    return {};
}

// The fallback -99 can't be mistaken for a saved 0, which is what opening a box leaves.
int storedInt(const std::string& key)
{
    return DataManager::getInstance()->loadData(key, -99, true);
}
} // namespace

using FloorTest = BattleTest;

TEST_F(FloorTest, roomPicturesFollowTheLastTenth)
{
    constexpr std::pair<int, const char*> cases[] = {
        {1, "bg_room_00.png"},         {44, "bg_room_00.png"},   {45, "bg_room_near_boss.png"},
        {49, "bg_room_near_boss.png"}, {50, "bg_room_boss.png"},
    };
    for (auto [number, picture] : cases)
    {
        SCOPED_TRACE(number);
        EXPECT_EQ(roomPicture(Floor::create(number)), picture);
    }
}

TEST_F(FloorTest, unlockingBelowTheSavePointShowsNoMonster)
{
    _game->_birthFloor = 3;
    Floor* below = Floor::create(2);
    Floor* at = Floor::create(3);
    below->unlock();
    at->unlock();
    EXPECT_FALSE(below->isLocked());
    EXPECT_FALSE(below->_monsters.front()->isVisible());
    EXPECT_TRUE(at->_monsters.front()->isVisible());
    EXPECT_FALSE(at->_lockCover->isVisible());
}

TEST_F(FloorTest, savedBoxReturnsOnItsFloorNumber)
{
    _game->_treasureFloor = 3;
    EXPECT_FALSE(Floor::create(2)->_hasTreasure);
    const Floor* withBox = Floor::create(3);
    ASSERT_TRUE(withBox->_hasTreasure);
    ASSERT_NE(withBox->_treasure, nullptr);
    EXPECT_FALSE(withBox->_treasure->_isOpened);
}

TEST_F(FloorTest, boxSavedInATallerTowerIsNotShownAndStaysSaved)
{
    _game->_treasureFloor = 70;
    _game->store().saveInt(TREASURE_FLOOR_KEY, 70);
    buildTower(0);
    for (const Floor* each : _tower->_floors)
        EXPECT_FALSE(each->_hasTreasure) << each->_floorNum;
    EXPECT_EQ(_game->_treasureFloor, 70);
    EXPECT_EQ(storedInt(TREASURE_FLOOR_KEY), 70);
}

TEST_F(FloorTest, openingABoxRaisesAnItemAndSavesBothValues)
{
    Floor* withBox = Floor::create(4);
    withBox->addTreasure();
    EXPECT_EQ(storedInt(TREASURE_FLOOR_KEY), 4);
    // Seeding twice lets the test replay the draw: a first remainder of 3 to 9 takes a second
    // number for item 1 to 24, while 0 to 2 gives item 0 with no second draw.
    std::srand(11);
    const int expectedItem = std::rand() % 10 > 2 ? std::rand() % 24 + 1 : 0;
    std::srand(11);
    const int item = withBox->_treasure->open();
    EXPECT_EQ(item, expectedItem);
    EXPECT_TRUE(withBox->_treasure->_isOpened);
    EXPECT_EQ(_game->_itemLevels[static_cast<std::size_t>(item)], 1);
    EXPECT_EQ(_game->_treasureFloor, 0);
    EXPECT_EQ(storedInt(TREASURE_FLOOR_KEY), 0);
    EXPECT_EQ(storedInt(DataManager::arrayKey(ITEM_LV_KEY, item)), 1);
}

TEST_F(FloorTest, itemZeroComesThreeTimesInTen)
{
    Treasure* box = Treasure::create();
    int zeros = 0;
    constexpr int OPENINGS = 1500;
    for (int i = 0; i < OPENINGS; ++i)
        zeros += box->open() == 0 ? 1 : 0;
    // The tolerance allows 60 of 1500 openings either way, 390 to 510 zeros, which is more than
    // three standard deviations.
    EXPECT_NEAR(static_cast<float>(zeros) / OPENINGS, 0.3f, 0.04f);
}
