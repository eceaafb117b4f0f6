/*
 * Runs a TowerRun for thirty seconds in the battle scene and checks the progress reports it passes
 * to its callback.
 */
#include "tests/game/BattleFixture.h"

#include <vector>

#include "game/TowerRun.h"

using TowerRunTest = BattleTest;

TEST_F(TowerRunTest, tapsClimbTheFirstFloorsAndReportEveryTenSeconds)
{
    std::vector<TowerRun::Report> reports;
    // The callback holds the local vector by reference, so the run must not be stepped after this
    // body ends.
    TowerRun* run =
        TowerRun::create([&](const TowerRun::Report& line) { reports.push_back(line); });
    ASSERT_NE(run, nullptr);
    _scene->addChild(run);
    stepSeconds(30.0f);
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[0]._seconds, 10);
    EXPECT_EQ(reports[2]._seconds, 30);
    EXPECT_GT(reports[2]._floor, 1);
    EXPECT_GT(reports[2]._heroes, 0);
    EXPECT_EQ(reports[2]._soldiers, 0);
    // The kills of floors 1 and 2 at least, and saved.
    EXPECT_GE(_game->_coins, TrillionNumber(72L));
    EXPECT_EQ(reports[2]._coins, _game->_coins.toNumString());
}
