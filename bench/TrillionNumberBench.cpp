// The big number beside GMP, the reference for arbitrary-precision integers, on
// values of 1, 10 and 31 digit groups (base 1000), and the big number's own
// display and scaling operations.
#include <benchmark/benchmark.h>
#include <gmp.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/TrillionNumber.h"

namespace
{
constexpr int DIGITS_PER_GROUP = 3;

#if !defined(__OPTIMIZE__)
// Figures of an unoptimised build say nothing about either side: say so in the
// run's context rather than let them pass for real ones.
const bool UNOPTIMISED_NOTED =
    (benchmark::AddCustomContext("warning", "built without optimisation, configure a "
                                            "Release build (-DCMAKE_BUILD_TYPE=Release)"),
     true);
#endif

// A decimal text of `groups` full groups with no zero digit.
std::string decimalText(int groups, int seed)
{
    std::string text;
    for (int i = 0; i < groups * DIGITS_PER_GROUP; ++i)
        text += static_cast<char>('1' + (i * 7 + seed) % 9);
    return text;
}

struct Operands
{
    explicit Operands(int groups) : _largeText(decimalText(groups, 5)), _smallText(_largeText)
    {
        TrillionNumber::init(UnitSeparatorType::English);
        _smallText.back() = '1';
        _large = _largeText;
        _small = _smallText;
        mpz_inits(_gmpLarge, _gmpSmall, _gmpResult, nullptr);
        mpz_set_str(_gmpLarge, _largeText.c_str(), 10);
        mpz_set_str(_gmpSmall, _smallText.c_str(), 10);
    }
    ~Operands()
    {
        mpz_clears(_gmpLarge, _gmpSmall, _gmpResult, nullptr);
    }
    Operands(const Operands&) = delete;
    Operands& operator=(const Operands&) = delete;

    std::string _largeText;
    std::string _smallText;
    TrillionNumber _large;
    TrillionNumber _small;
    mpz_t _gmpLarge;
    mpz_t _gmpSmall;
    mpz_t _gmpResult;
};

// Each shared operation runs on both sides with the same operands: the big
// number as the game uses it (a new value returned), GMP into a kept result.
template <typename Operation> void trillion(benchmark::State& state, Operation operation)
{
    Operands o(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(o._large);
        benchmark::DoNotOptimize(o._small);
        auto result = operation(o._large, o._small);
        benchmark::DoNotOptimize(result);
    }
}

template <typename Operation> void gmp(benchmark::State& state, Operation operation)
{
    Operands o(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(o._gmpLarge);
        auto result = operation(o._gmpResult, o._gmpLarge, o._gmpSmall);
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(o._gmpResult);
    }
}

// Lambdas rather than function pointers, so that neither side pays for an
// indirect call the game does not make.
constexpr auto trillionAdd = [](const TrillionNumber& a, const TrillionNumber& b) { return a + b; };
constexpr auto trillionSubtract = [](const TrillionNumber& a, const TrillionNumber& b)
{ return a - b; };
constexpr auto trillionGreater = [](const TrillionNumber& a, const TrillionNumber& b)
{ return a > b; };

constexpr auto gmpAdd = [](mpz_t result, const mpz_t a, const mpz_t b)
{
    mpz_add(result, a, b);
    return 0;
};
constexpr auto gmpSubtract = [](mpz_t result, const mpz_t a, const mpz_t b)
{
    mpz_sub(result, a, b);
    return 0;
};
constexpr auto gmpCompare = [](mpz_t, const mpz_t a, const mpz_t b) { return mpz_cmp(a, b); };

void trillionParse(benchmark::State& state)
{
    Operands o(static_cast<int>(state.range(0)));
    TrillionNumber value;
    for (auto _ : state)
    {
        value = o._largeText;
        benchmark::DoNotOptimize(value);
    }
}

void gmpParse(benchmark::State& state)
{
    Operands o(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        mpz_set_str(o._gmpResult, o._largeText.c_str(), 10);
        benchmark::DoNotOptimize(o._gmpResult);
    }
}

void trillionToText(benchmark::State& state)
{
    Operands o(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        std::string text = o._large.toNumString();
        benchmark::DoNotOptimize(text);
    }
}

void gmpToText(benchmark::State& state)
{
    Operands o(static_cast<int>(state.range(0)));
    std::vector<char> buffer(mpz_sizeinbase(o._gmpLarge, 10) + 2);
    for (auto _ : state)
    {
        // Both sides end in a std::string, the form the save store takes.
        std::string text = mpz_get_str(buffer.data(), 10, o._gmpLarge);
        benchmark::DoNotOptimize(text);
    }
}

void trillionToUnitString(benchmark::State& state)
{
    Operands o(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        std::string text = o._large.toUnitString(2);
        benchmark::DoNotOptimize(text);
    }
}

void trillionMultiplyByFloat(benchmark::State& state)
{
    Operands o(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(o._large);
        TrillionNumber product = o._large * 1.04f;
        benchmark::DoNotOptimize(product);
    }
}

// The value sizes every operation runs at. On a shared machine the slowest
// repetitions mostly measure the neighbours, so the fastest is reported too.
void sizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(1)->Arg(10)->Arg(31)->ComputeStatistics(
        "min", [](const std::vector<double>& times)
        { return *std::min_element(times.begin(), times.end()); });
}
} // namespace

BENCHMARK_CAPTURE(trillion, add, trillionAdd)->Apply(sizes);
BENCHMARK_CAPTURE(gmp, add, gmpAdd)->Apply(sizes);
BENCHMARK_CAPTURE(trillion, subtract, trillionSubtract)->Apply(sizes);
BENCHMARK_CAPTURE(gmp, subtract, gmpSubtract)->Apply(sizes);
BENCHMARK_CAPTURE(trillion, compare, trillionGreater)->Apply(sizes);
BENCHMARK_CAPTURE(gmp, compare, gmpCompare)->Apply(sizes);
BENCHMARK(trillionParse)->Apply(sizes);
BENCHMARK(gmpParse)->Apply(sizes);
BENCHMARK(trillionToText)->Apply(sizes);
BENCHMARK(gmpToText)->Apply(sizes);
BENCHMARK(trillionToUnitString)->Apply(sizes);
BENCHMARK(trillionMultiplyByFloat)->Apply(sizes);
