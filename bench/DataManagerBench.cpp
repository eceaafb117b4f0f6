// One encrypted save and load through the real key-value store on disk: the
// cost the game pays for every changed value (each save flushes).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "core/DataManager.h"
#include "engine/platform/KeyValueStore.h"

namespace
{
const std::string STORE_KEY = "Plum+ridge/Q";

// Members initialise in declaration order: the folder's path, the folder itself, the database file
// inside it, then the DataManager over that file. Moving _created below _keyValues would open the
// file before its folder exists. The process id in the name keeps two benchmark processes apart.
class StoreOnDisk
{
public:
    StoreOnDisk()
        : _folder(std::filesystem::temp_directory_path() /
                  ("data_manager_bench_" + std::to_string(getpid()))),
          _created(std::filesystem::create_directories(_folder)),
          _keyValues((_folder / "keyvalue.sqlite").string()), _store(_keyValues, STORE_KEY)
    {
    }
    ~StoreOnDisk()
    {
        // Closed first, so that the folder is not deleted under an open database file.
        _keyValues.close();
        std::filesystem::remove_all(_folder);
    }
    StoreOnDisk(const StoreOnDisk&) = delete;
    StoreOnDisk& operator=(const StoreOnDisk&) = delete;

    DataManager& store()
    {
        return _store;
    }

private:
    std::filesystem::path _folder;
    bool _created;
    engine::KeyValueStore _keyValues;
    DataManager _store;
};

void saveAndLoadEncryptedInt(benchmark::State& state)
{
    StoreOnDisk disk;
    long level = 1;
    for (auto _ : state)
    {
        // Counts up before saving, so the first value is 2 and no save repeats the one before it.
        disk.store().saveData("HERO_LV_KEY", ++level, true);
        benchmark::DoNotOptimize(disk.store().loadData("HERO_LV_KEY", 1L, true));
    }
}

void saveAndLoadEncryptedBigNumber(benchmark::State& state)
{
    StoreOnDisk disk;
    std::string coins(60, '7');
    int digit = 0;
    for (auto _ : state)
    {
        // Cycles the last of the 60 digits through 0 to 9, so neighbouring saves differ: 59 sevens
        // and a 0, then 59 sevens and a 1.
        coins.back() = static_cast<char>('0' + digit++ % 10);
        disk.store().saveData("COINS_KEY", coins, true);
        benchmark::DoNotOptimize(disk.store().loadData("COINS_KEY", std::string("0"), true));
    }
}
} // namespace

BENCHMARK(saveAndLoadEncryptedInt);
BENCHMARK(saveAndLoadEncryptedBigNumber);
