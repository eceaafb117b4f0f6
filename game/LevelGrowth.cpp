/*
 * Computes the raw value of a hero or soldier n levels above the current one. heroValue() reads
 * its table or starts from the level-10 entry, soldierValue() multiplies through its tabled
 * factors, and both hand the levels past the tables to grow(), which applies factor() one level at
 * a time. No state is kept: the caller passes in raw, which has to be the value at the current
 * level.
 */
#include "game/LevelGrowth.h"

#include <algorithm>
#include <string>

namespace
{
TrillionNumber entryValue(int entry)
{
    return TrillionNumber(long{entry});
}

TrillionNumber entryValue(std::string_view entry)
{
    return TrillionNumber(std::string(entry));
}

template <typename Table> TrillionNumber heroEntry(const Table& table, long level)
{
    // Level 0 or below reads the first entry instead of indexing before the table.
    const long clamped = std::clamp(level, 1L, long{HERO_TABLED_LEVELS});
    return entryValue(table[static_cast<std::size_t>(clamped - 1)]);
}

template <typename Table>
TrillionNumber growHero(const Table& table, const GrowthRule& rule, const TrillionNumber& raw,
                        long level, long n)
{
    const long target = level + n;
    if (target <= HERO_TABLED_LEVELS)
        return heroEntry(table, target);
    // From level 8 with n = 5 the start is the level-10 entry and the factors of 11, 12 and 13
    // follow; from level 12 with n = 3, raw is multiplied by those of 13, 14 and 15.
    const TrillionNumber start =
        level < HERO_TABLED_LEVELS ? heroEntry(table, HERO_TABLED_LEVELS) : raw;
    return LevelGrowth::grow(start, rule, std::max(level + 1, long{HERO_TABLED_LEVELS} + 1),
                             target);
}
} // namespace

float LevelGrowth::factor(const GrowthRule& rule, long level)
{
    float rate = rule._earlyRate;
    // With a late numerator of 8 and a hundredth scale of 2, level 1000 gives 0.008, then 0.016,
    // so the factor is 1.016. The hundredth test comes first because a multiple of 100 is also a
    // multiple of 10.
    if (level >= LATE_GROWTH_LEVEL)
        rate = static_cast<float>(rule._lateNumerator / static_cast<double>(level));
    // A float scaled by a small whole number is exact in double, so rounding the
    // double product once equals the single-precision product; only 1.2 differs.
    if (level % 100 == 0)
        rate = static_cast<float>(static_cast<double>(rate) * rule._hundredthScale);
    else if (level % 10 == 0)
        rate = static_cast<float>(static_cast<double>(rate) * rule._tenthScale);
    return 1.0f + rate;
}

TrillionNumber LevelGrowth::grow(TrillionNumber value, const GrowthRule& rule, long first,
                                 long last)
{
    for (long level = first; level <= last; ++level)
        value *= factor(rule, level);
    return value;
}

TrillionNumber LevelGrowth::heroValue(const std::array<int, HERO_TABLED_LEVELS>& table,
                                      const GrowthRule& rule, const TrillionNumber& raw, long level,
                                      long n)
{
    return growHero(table, rule, raw, level, n);
}

TrillionNumber LevelGrowth::heroValue(const std::array<std::string_view, HERO_TABLED_LEVELS>& table,
                                      const GrowthRule& rule, const TrillionNumber& raw, long level,
                                      long n)
{
    return growHero(table, rule, raw, level, n);
}

TrillionNumber LevelGrowth::soldierValue(std::string_view base,
                                         const std::array<float, SOLDIER_TABLED_LEVELS>& factors,
                                         const GrowthRule& rule, const TrillionNumber& raw,
                                         long level, long n)
{
    // At level 0 raw is ignored. From level 8 with n = 5, factors[8] and factors[9] lead to level
    // 10, then the rule covers levels 11 to 13.
    TrillionNumber value = level == 0 ? entryValue(base) : raw;
    const long target = level + n;
    for (long i = level + 1; i <= std::min(target, long{SOLDIER_TABLED_LEVELS}); ++i)
        value *= factors[static_cast<std::size_t>(i - 1)];
    return grow(value, rule, std::max(level + 1, long{SOLDIER_TABLED_LEVELS} + 1), target);
}
