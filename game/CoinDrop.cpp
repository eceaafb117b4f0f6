/*
 * Reads a floor's coins from the table or compounds them from its last entry.
 */
#include "game/CoinDrop.h"

#include <algorithm>
#include <cstddef>

#include "game/TowerTable.h"

TrillionNumber CoinDrop::ofFloor(int floor)
{
    if (floor <= COIN_DROP_TABLED_FLOORS)
    {
        const int index = std::max(floor, 1) - 1;
        return TrillionNumber(long{MONSTER_COIN_DROP[static_cast<std::size_t>(index)]});
    }
    TrillionNumber coins(long{MONSTER_COIN_DROP.back()});
    // Floor 12 multiplies twice, for above = 10 and 11.
    for (int above = COIN_DROP_TABLED_FLOORS; above < floor; ++above)
        coins *= COIN_DROP_GROWTH;
    return coins;
}
