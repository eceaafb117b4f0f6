#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/platform/KeyValueStore.h"

namespace
{
namespace fs = std::filesystem;

// An enciphered save value as the save store writes it: ~100 Base64 characters.
const std::string ENCRYPTED_VALUE =
    "q0Jx3mVt9Lw2RkP8bYc1ZsH4nDf7GaE6uTi5oXy0WjKlMvB3NzQr8pSd2FhC9eAg1IbU4OwJ5nLm6xVk7Yt==";
constexpr int FULL_SAVE_SETS = 120;

class TemporaryStore
{
public:
    TemporaryStore()
        : _folder(fs::temp_directory_path() / ("kvs-bench-" + std::to_string(::getpid())))
    {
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

// Each iteration is timed on its own so that the tail shows, not only the mean.
template <typename Work> void runTimed(benchmark::State& state, Work work)
{
    std::vector<double> micros;
    micros.reserve(4096);
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        work();
        const auto end = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::sort(micros.begin(), micros.end());
    const auto at = [&micros](double fraction)
    { return micros[static_cast<std::size_t>(fraction * static_cast<double>(micros.size() - 1))]; };
    state.counters["median_us"] = at(0.5);
    state.counters["p99_us"] = at(0.99);
}

void encryptedSetAndFlush(benchmark::State& state)
{
    TemporaryStore temporary;
    engine::KeyValueStore& store = temporary.store();
    int i = 0;
    runTimed(state,
             [&]
             {
                 store.setString("KEY_" + std::to_string(i++ % FULL_SAVE_SETS), ENCRYPTED_VALUE);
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
    runTimed(state,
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
BENCHMARK(fullSaveSetsEachFlushed)->Unit(benchmark::kMillisecond);
