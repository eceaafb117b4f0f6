#pragma once

// The unit system shared by every big number of the process: the digit-group
// base and the unit names printed after each group. Chosen from the language
// (Japanese uses the myriad units, every other language the English letters).
enum class UnitSeparatorType : int
{
    English = 0,  // base 1000: K, M, B, T, a ... z, aa
    Japanese = 1, // base 10000: 万, 億, 兆 ...
};
