#pragma once

#include <array>
#include <cstdint>

#include "core/TrillionUnitNames.h"

// The group arithmetic behind TrillionNumber, on the raw array of 32 signed
// groups, group 0 the lowest. Two forms of each operation: the plain
// group-by-group one, exact for any group content, and a block-parallel one
// (carries found for all groups at once) for groups within [0, base) that
// touches only the blocks holding the groups in use.
class TrillionGroups final
{
public:
    using Groups = std::array<std::int32_t, TRILLION_GROUP_COUNT>;

    // Group by group with a carry; a carry out of the top group is dropped.
    [[nodiscard]] static Groups add(const Groups& a, const Groups& b, std::int32_t base);
    // a - b with a borrow; the caller has made sure that a >= b.
    [[nodiscard]] static Groups subtract(const Groups& a, const Groups& b, std::int32_t base);
    // -1, 0 or 1, decided by the highest differing group (signed).
    [[nodiscard]] static int compare(const Groups& a, const Groups& b);

    // The forms below take groups within [0, base) in a and b, all 0 from index
    // `used` up, and answer the count of groups in use of what they write (the
    // highest non-zero group + 1, 0 for zero). Each is chosen once at start-up
    // for the processor, so it is called as a function.
    using AddForm = int (*)(const Groups& a, const Groups& b, int used, std::int32_t base,
                            Groups& sum);
    using SubtractForm = int (*)(const Groups& a, const Groups& b, int used, std::int32_t base,
                                 Groups& difference);
    using CompareForm = int (*)(const Groups& a, const Groups& b, int used);

    // The same sum as add.
    static AddForm addWithin;
    // a - b, or zero when a < b.
    static SubtractForm subtractWithin;
    // The same answer as compare, for two values whose groups from index
    // `used` up are equal.
    static CompareForm compareWithin;

    // Whether the block forms may use 256-bit registers where the processor has
    // them (on by default); tests turn them off to check the other forms on the
    // same machine. Answers the setting before.
    static bool useWideRegisters(bool use);
};
