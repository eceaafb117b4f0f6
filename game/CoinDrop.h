#pragma once

#include "core/TrillionNumber.h"

// Coins of one kill by the floor of the whole climb (counted from 1 across the
// towers): the tabled drop up to floor 10, then 8% more for every floor above.
class CoinDrop final
{
public:
    // A floor below 1 pays as floor 1.
    [[nodiscard]] static TrillionNumber ofFloor(int floor);
};
