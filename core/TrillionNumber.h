#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/TrillionGroups.h"
#include "core/TrillionUnitNames.h"
#include "core/UnitSeparatorType.h"

// The one numeric type of the economy: a non-negative integer of 32 digit
// groups, group 0 the lowest, each group in the base of the process-wide unit
// system (1000 or 10000). A fixed block of integers, copied by value and never
// allocated. It never goes below 0 (a negative long counts as 0, a negative
// difference is 0) and drops what overflows the top group.
//
// Changing the unit system converts nothing: a caller that switches it takes
// the decimal text (toNumString) of each live value first, switches, then
// assigns the texts back.
class TrillionNumber final
{
public:
    static constexpr int GROUP_COUNT = TRILLION_GROUP_COUNT;

    // Both set the process-wide unit system; init at start-up, setUnitType on a
    // language change.
    static void init(UnitSeparatorType type);
    static void setUnitType(UnitSeparatorType type);
    [[nodiscard]] static UnitSeparatorType getUnitType();
    // The digit-group base of the current unit system.
    [[nodiscard]] static std::int32_t base();

    TrillionNumber() : _groups{}, _used(0), _ceiling(TRILLION_NUMBER_SEPERATOR[0]) {}
    TrillionNumber(const TrillionNumber& other) = default;
    explicit TrillionNumber(long value);
    explicit TrillionNumber(std::string_view decimalText);

    TrillionNumber& operator=(const TrillionNumber& other) = default;
    TrillionNumber& operator=(long value);
    // Lenient decimal text: each chunk of 3 (or 4) bytes from the end is read as
    // atol reads it; bytes in front of the 32nd chunk are ignored.
    TrillionNumber& operator=(std::string_view decimalText);

    [[nodiscard]] TrillionNumber operator+(const TrillionNumber& other) const;
    [[nodiscard]] TrillionNumber operator+(long other) const;
    [[nodiscard]] TrillionNumber operator-(const TrillionNumber& other) const;
    [[nodiscard]] TrillionNumber operator-(long other) const;
    TrillionNumber operator+=(const TrillionNumber& other);
    TrillionNumber operator+=(long other);
    TrillionNumber operator-=(const TrillionNumber& other);
    TrillionNumber operator-=(long other);

    // Scaling by a single-precision factor, truncating.
    [[nodiscard]] TrillionNumber operator*(float factor) const;
    TrillionNumber operator*=(float factor);

    // The ratio over a window of the 3 (English) or 2 (Japanese) highest groups
    // of the larger operand; 0 when either side sums to 0 in that window.
    [[nodiscard]] float operator/(const TrillionNumber& other) const;

    [[nodiscard]] bool operator>(const TrillionNumber& other) const;
    [[nodiscard]] bool operator>=(const TrillionNumber& other) const;
    [[nodiscard]] bool operator<(const TrillionNumber& other) const;
    [[nodiscard]] bool operator<=(const TrillionNumber& other) const;
    [[nodiscard]] bool operator==(const TrillionNumber& other) const;
    [[nodiscard]] bool operator!=(const TrillionNumber& other) const;
    [[nodiscard]] bool operator>(long other) const;
    [[nodiscard]] bool operator>=(long other) const;
    [[nodiscard]] bool operator<(long other) const;
    [[nodiscard]] bool operator<=(long other) const;
    [[nodiscard]] bool operator==(long other) const;
    [[nodiscard]] bool operator!=(long other) const;

    // Index of the highest group above 0; 0 for zero.
    [[nodiscard]] int getMaxUnitNameIndex() const;
    // The group at index 0..31; 0 for an index outside.
    [[nodiscard]] int getUnitValue(int index) const;
    // The unit name of group index 0..31 in the current system; "" outside.
    [[nodiscard]] std::string getUnitName(int index) const;

    // Short display text: the highest `count` non-zero groups, each followed by
    // its unit name ("1M234K"); a count below 1 acts as 1; "0" for zero.
    [[nodiscard]] std::string toUnitString(int count) const;
    // Full decimal text without leading zeros, the stored form; the same text
    // whichever base produced it.
    [[nodiscard]] std::string toNumString() const;

private:
    using Groups = TrillionGroups::Groups;

    // A value about to be written whole, its members left unset.
    struct Unwritten
    {
    };
    explicit TrillionNumber(Unwritten) {}

    // Counts the groups in use and finds their ceiling after the groups below
    // `limit` were written (those above are 0).
    void recount(int limit);
    // Both operands' groups lie within the current base: the block-parallel
    // forms apply.
    [[nodiscard]] bool withinBase(const TrillionNumber& other) const;
    [[nodiscard]] int compare(const TrillionNumber& other) const;
    void assignSum(const TrillionNumber& a, const TrillionNumber& b);
    void assignDifference(const TrillionNumber& a, const TrillionNumber& b);
    // Any group content, group by group.
    void assignPlainSum(const TrillionNumber& a, const TrillionNumber& b);
    void assignPlainDifference(const TrillionNumber& a, const TrillionNumber& b);

    static UnitSeparatorType _unitSeparatorType;
    // The base of _unitSeparatorType, kept beside it for the arithmetic.
    static std::int32_t _base;

    // On a cache line of its own start: the widest forms read and write the
    // groups as two whole lines.
    alignas(64) Groups _groups;
    // Groups in use: the highest non-zero group + 1, 0 for zero. Arithmetic
    // touches only these (and one more for a carry).
    std::int32_t _used;
    // Every group lies in [0, _ceiling): 1000, 10000, or 0 when a group may be
    // negative or past 9999 (a signed text chunk, a negative factor). Where the
    // ceiling is 0 or above the current base (a value kept across a switch from
    // base 10000), the plain group-by-group forms run.
    std::int32_t _ceiling;
};

// Sums, differences and comparisons are inline, so that the game's call goes
// straight to the group arithmetic: they run many times a frame.
inline bool TrillionNumber::withinBase(const TrillionNumber& other) const
{
    // A ceiling of 0 wraps to the largest unsigned value and fails the test.
    const auto ceiling = std::max(static_cast<std::uint32_t>(_ceiling) - 1u,
                                  static_cast<std::uint32_t>(other._ceiling) - 1u);
    return ceiling < static_cast<std::uint32_t>(_base);
}

inline void TrillionNumber::assignSum(const TrillionNumber& a, const TrillionNumber& b)
{
    if (!a.withinBase(b))
    {
        assignPlainSum(a, b);
        return;
    }
    _used =
        TrillionGroups::addWithin(a._groups, b._groups, std::max(a._used, b._used), _base, _groups);
    _ceiling = _base;
}

inline void TrillionNumber::assignDifference(const TrillionNumber& a, const TrillionNumber& b)
{
    if (!a.withinBase(b))
    {
        assignPlainDifference(a, b);
        return;
    }
    _used = TrillionGroups::subtractWithin(a._groups, b._groups, std::max(a._used, b._used), _base,
                                           _groups);
    _ceiling = _base;
}

inline TrillionNumber TrillionNumber::operator+(const TrillionNumber& other) const
{
    TrillionNumber result{Unwritten{}};
    result.assignSum(*this, other);
    return result;
}

inline TrillionNumber TrillionNumber::operator-(const TrillionNumber& other) const
{
    TrillionNumber result{Unwritten{}};
    result.assignDifference(*this, other);
    return result;
}

inline int TrillionNumber::compare(const TrillionNumber& other) const
{
    // A group that may be negative needs the signed order group by group;
    // non-negative groups order by the count in use first.
    if (_ceiling == 0 || other._ceiling == 0)
        return TrillionGroups::compare(_groups, other._groups);
    return TrillionGroups::compareWithin(_groups, _used, other._groups, other._used);
}

inline bool TrillionNumber::operator>(const TrillionNumber& other) const
{
    return compare(other) > 0;
}

inline bool TrillionNumber::operator>=(const TrillionNumber& other) const
{
    return compare(other) >= 0;
}

inline bool TrillionNumber::operator<(const TrillionNumber& other) const
{
    return compare(other) < 0;
}

inline bool TrillionNumber::operator<=(const TrillionNumber& other) const
{
    return compare(other) <= 0;
}
