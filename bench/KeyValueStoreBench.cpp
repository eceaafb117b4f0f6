/*
 * Times writes to a key-value store on disk and shows what flushing adds. One benchmark times a
 * single set with its flush; the other two share fullSave, which times a run of 120 sets and
 * flushes either once at the end or after each set. Each benchmark opens its own TemporaryStore,
 * and timeEachCall adds the median and 99th percentile per call.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench/CallTimes.h"
#include "engine/platform/KeyValueStore.h"

namespace
{
namespace fs = std::filesystem;

// An enciphered save value as the save store writes it: ~100 Base64 characters.
const std::string ENCRYPTED_VALUE =
    "q0Jx3mVt9Lw2RkP8bYc1ZsH4nDf7GaE6uTi5oXy0WjKlMvB3NzQr8pSd2FhC9eAg1IbU4OwJ5nLm6xVk7Yt==";
constexpr int FULL_SAVE_SETS = 120;

// The optional delays opening the database until the constructor body has made the folder, and
// lets the destructor destroy the store before deleting the folder.
class TemporaryStore
{
public:
    TemporaryStore()
        : _folder(fs::temp_directory_path() / ("kvs-bench-" + std::to_string(::getpid())))
    {
        // Clears what an earlier process with the same id may have left, so the store starts
        // empty.
        fs::remove_all(_folder);
        fs::create_directories(_folder);
        _store.emplace((_folder / "keyvalue.sqlite").string());
    }
    ~TemporaryStore()
    {
        _store.reset();
        fs::remove_all(_folder);
    }
    engine::KeyValueStore& store()
    {
        return *_store;
    }

private:
    fs::path _folder;
    std::optional<engine::KeyValueStore> _store;
};

void encryptedSetAndFlush(benchmark::State& state)
{
    TemporaryStore temporary;
    engine::KeyValueStore& store = temporary.store();
    int i = 0;
    timeEachCall(state,
                 [&]
                 {
                     // The keys wrap after KEY_119: call 121 sets KEY_0 again, so from then on
                     // sets replace entries instead of adding them.
                     store.setString("KEY_" + std::to_string(i++ % FULL_SAVE_SETS),
                                     ENCRYPTED_VALUE);
                     store.flush();
                 });
}

enum class Flush
{
    AT_END,
    AFTER_EACH_SET,
};

// A full game save: every value set in a row.
void fullSave(benchmark::State& state, Flush flush)
{
    TemporaryStore temporary;
    engine::KeyValueStore& store = temporary.store();
    timeEachCall(state,
                 [&]
                 {
                     for (int i = 0; i < FULL_SAVE_SETS; ++i)
                     {
                         store.setString("KEY_" + std::to_string(i), ENCRYPTED_VALUE);
                         if (flush == Flush::AFTER_EACH_SET)
                             store.flush();
                     }
                     if (flush == Flush::AT_END)
                         store.flush();
                 });
}

void fullSaveSets(benchmark::State& state)
{
    fullSave(state, Flush::AT_END);
}

// The save store flushes after every set; this is a full save as it really runs.
void fullSaveSetsEachFlushed(benchmark::State& state)
{
    fullSave(state, Flush::AFTER_EACH_SET);
}
} // namespace

BENCHMARK(encryptedSetAndFlush)->Unit(benchmark::kMicrosecond);
BENCHMARK(fullSaveSets)->Unit(benchmark::kMicrosecond);
// The unit changes the library's own time columns; the counters from timeEachCall stay in
// microseconds.
BENCHMARK(fullSaveSetsEachFlushed)->Unit(benchmark::kMillisecond);
