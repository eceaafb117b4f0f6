/*
 * Times the recompute of a game's values and its automatic save, both for a player far into the
 * game. Each benchmark stacks a key-value store, a DataManager over it and a Game over that, lets
 * playFar raise the levels, and hands the call to timeEachCall for the median and 99th percentile.
 * The recompute runs once per unit style; the save works on a database file in a folder.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/CallTimes.h"
#include "core/DataManager.h"
#include "core/TrillionNumber.h"
#include "engine/platform/KeyValueStore.h"
#include "game/Game.h"

namespace
{
// A player deep into the game: every soldier owned, high levels, magics and
// items bought, so the recompute takes its longest paths.
void playFar(Game& game)
{
    game.levelUpHero(1499);
    for (int type = 0; type < SOLDIER_TYPE_COUNT; ++type)
        game.levelUpSoldier(type, 600 - 20 * type);
    for (int i = 0; i < MAGIC_COUNT; ++i)
        game._magicLevels[i] = 30;
    for (int i = 0; i < SUMMON_COUNT; ++i)
    {
        game._summonLevels[i] = 20;
        game._summonCooldowns[i] = 123.4f;
        game._summonActiveTimes[i] = 12.5f;
    }
    for (int i = 0; i < ITEM_COUNT; ++i)
        game._itemLevels[i] = 5;
    game._resetCount = 4;
    game._movieAdsHeroLevel = 10;
    // A 39-digit amount, 13 groups of three, which the other three totals copy.
    game._coins = std::string("123456789012345678901234567890123456789");
    game._allRoundsCoins = game._coins;
    game._roundCoins = game._coins;
    game._towerCoins = game._coins;
}

std::string temporaryFolder()
{
    // mkdtemp replaces the six X's in place, so on success pattern itself holds the new folder's
    // name.
    std::string pattern = (std::filesystem::temp_directory_path() / "game-bench-XXXXXX").string();
    return mkdtemp(pattern.data()) != nullptr ? pattern : std::string(".");
}
} // namespace

static void updateGameValue(benchmark::State& state)
{
    // Set before the Game exists, so its numbers are built under the unit style being measured.
    TrillionNumber::init(static_cast<UnitSeparatorType>(state.range(0)));
    engine::KeyValueStore file(":memory:");
    DataManager store(file, "Plum+ridge/Q");
    Game game(store);
    playFar(game);
    timeEachCall(state, [&game] { game.updateGameValue(); });
    benchmark::DoNotOptimize(game._heroAttack);
}
BENCHMARK(updateGameValue)->Arg(0)->Arg(1)->ArgName("japaneseUnits");

static void autoSave(benchmark::State& state)
{
    const std::string folder = temporaryFolder();
    {
        // The inner block destroys the game, the DataManager and the store, in that order, before
        // the folder is removed.
        engine::KeyValueStore file(folder + "/keyvalue.sqlite");
        DataManager store(file, "Plum+ridge/Q");
        Game game(store);
        playFar(game);
        timeEachCall(state, [&game] { game.autoSave(); });
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(autoSave);
