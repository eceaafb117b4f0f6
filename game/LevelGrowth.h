#pragma once

#include <array>
#include <string_view>

#include "core/TrillionNumber.h"
#include "game/HeroTable.h"
#include "game/SoldierTable.h"

// How the raw values of the hero and the soldiers grow past the tabled levels:
// each level i multiplies the value by 1 + x_i in single precision, with
// x_i = early rate below level 1000 and float(late / i) from there on, scaled
// at every tenth and every hundredth level.
struct GrowthRule
{
    float _earlyRate;       // x_i below LATE_GROWTH_LEVEL
    double _lateNumerator;  // x_i = float(_lateNumerator / i) from LATE_GROWTH_LEVEL on
    double _tenthScale;     // x_i = float(x_i * scale) at multiples of 10 (not of 100)
    double _hundredthScale; // the same at multiples of 100
};

inline constexpr long LATE_GROWTH_LEVEL = 1000;

// Hit points and attack share the hero's rule.
inline constexpr GrowthRule HERO_VALUE_GROWTH{0.03f, 8.0, 1.2, 2.0};
inline constexpr GrowthRule HERO_PRICE_GROWTH{0.04f, 9.0, 3.0, 7.0};
inline constexpr GrowthRule SOLDIER_HP_GROWTH{0.05f, 7.0, 2.0, 4.0};
inline constexpr GrowthRule SOLDIER_ATTK_GROWTH{0.05f, 6.0, 3.0, 6.0};
inline constexpr GrowthRule SOLDIER_PRICE_GROWTH{0.04f, 8.0, 3.0, 7.0};

class LevelGrowth final
{
public:
    // The factor 1 + x_i that reaching level i applies.
    [[nodiscard]] static float factor(const GrowthRule& rule, long level);

    // value multiplied in turn by the factors of levels first to last; value
    // unchanged when last < first.
    [[nodiscard]] static TrillionNumber grow(TrillionNumber value, const GrowthRule& rule,
                                             long first, long last);

    // The raw hero value of level + n: the table entry up to level 10; above,
    // grown from the level-10 entry, or from raw when level is already past it.
    [[nodiscard]] static TrillionNumber heroValue(const std::array<int, HERO_TABLED_LEVELS>& table,
                                                  const GrowthRule& rule, const TrillionNumber& raw,
                                                  long level, long n);
    [[nodiscard]] static TrillionNumber
    heroValue(const std::array<std::string_view, HERO_TABLED_LEVELS>& table, const GrowthRule& rule,
              const TrillionNumber& raw, long level, long n);

    // The raw soldier value of level + n: level 0 is the base, levels 1 to 10
    // apply the tabled factors, higher levels the rule.
    [[nodiscard]] static TrillionNumber
    soldierValue(std::string_view base, const std::array<float, SOLDIER_TABLED_LEVELS>& factors,
                 const GrowthRule& rule, const TrillionNumber& raw, long level, long n);
};
