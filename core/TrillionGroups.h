#pragma once

#include <array>
#include <cstdint>

#include "core/TrillionUnitNames.h"

// The group arithmetic behind TrillionNumber, on the raw array of 32 signed
// groups, group 0 the lowest. Groups within [0, base) take a block-parallel
// path (carries found for all groups at once); any other group content takes
// the plain group-by-group loop, so the results are the same for every input.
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
};
