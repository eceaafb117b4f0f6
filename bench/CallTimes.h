#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

// Per-call wall times of one benchmark, so the tail shows and not only the
// mean: each call is timed on its own and the median and 99th percentile are
// reported as counters.
class CallTimes final
{
public:
    explicit CallTimes(std::size_t expectedCalls = 4096)
    {
        _seconds.reserve(expectedCalls);
    }

    void add(double seconds)
    {
        _seconds.push_back(seconds);
    }

    // Times one call of work and records it; answers its seconds.
    template <typename Work> double time(Work&& work)
    {
        const auto start = std::chrono::steady_clock::now();
        work();
        const auto end = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(end - start).count();
        add(seconds);
        return seconds;
    }

    // The value at the given share (0..1) of the sorted times; 0 when empty.
    [[nodiscard]] double at(double share)
    {
        if (_seconds.empty())
            return 0.0;
        std::sort(_seconds.begin(), _seconds.end());
        const auto index =
            static_cast<std::size_t>(share * static_cast<double>(_seconds.size() - 1));
        return _seconds[index];
    }

    // Adds "median_us" and "p99_us" (or "_ms" with millis) to the state's counters.
    void report(benchmark::State& state, bool millis = false)
    {
        const double scale = millis ? 1e3 : 1e6;
        const char* median = millis ? "median_ms" : "median_us";
        const char* p99 = millis ? "p99_ms" : "p99_us";
        state.counters[median] = at(0.5) * scale;
        state.counters[p99] = at(0.99) * scale;
    }

private:
    std::vector<double> _seconds;
};

// Runs work once per benchmark iteration, each timed on its own, and reports
// the median and p99 in microseconds.
template <typename Work> void timeEachCall(benchmark::State& state, Work work)
{
    CallTimes times;
    for (auto _ : state)
        times.time(work);
    times.report(state);
}
