#include "core/TrillionGroups.h"

#include <cstring>
#include <limits>

namespace
{
// Four groups a block, eight blocks: plain vector types that both compilers
// map onto the target's SIMD registers (or scalar code where there are none).
using Lanes = std::int32_t __attribute__((vector_size(16)));
using UnsignedLanes = std::uint32_t __attribute__((vector_size(16)));
constexpr int LANES = 4;
constexpr int BLOCKS = TRILLION_GROUP_COUNT / LANES;
static_assert(BLOCKS * LANES == TRILLION_GROUP_COUNT);

using Blocks = std::array<Lanes, BLOCKS>;

// Bit i of a 32-bit mask stands for group i.
constexpr UnsignedLanes laneBits(int block)
{
    const auto first = static_cast<unsigned>(block * LANES);
    return UnsignedLanes{1u << first, 1u << (first + 1), 1u << (first + 2), 1u << (first + 3)};
}
constexpr std::array<UnsignedLanes, BLOCKS> LANE_BITS{laneBits(0), laneBits(1), laneBits(2),
                                                      laneBits(3), laneBits(4), laneBits(5),
                                                      laneBits(6), laneBits(7)};

Blocks load(const TrillionGroups::Groups& groups)
{
    Blocks blocks;
#pragma GCC unroll 8
    for (int k = 0; k < BLOCKS; ++k)
        std::memcpy(&blocks[k], groups.data() + k * LANES, sizeof(Lanes));
    return blocks;
}

TrillionGroups::Groups store(const Blocks& blocks)
{
    TrillionGroups::Groups groups;
#pragma GCC unroll 8
    for (int k = 0; k < BLOCKS; ++k)
        std::memcpy(groups.data() + k * LANES, &blocks[k], sizeof(Lanes));
    return groups;
}

// Lane masks (all ones or zero) of the eight blocks packed into 32 bits.
template <typename MaskOf> std::uint32_t packMask(MaskOf maskOf)
{
    UnsignedLanes bits{};
#pragma GCC unroll 8
    for (int k = 0; k < BLOCKS; ++k)
        bits |= reinterpret_cast<UnsignedLanes>(maskOf(k)) & LANE_BITS[k];
    return bits[0] | bits[1] | bits[2] | bits[3];
}

// The lanes of block k whose bit is set in mask, as all ones or zero.
Lanes unpackMask(std::uint32_t mask, int k)
{
    const UnsignedLanes spread{mask, mask, mask, mask};
    return reinterpret_cast<Lanes>((spread & LANE_BITS[k]) != 0u);
}

// True when some lane of the mask is set.
bool anyLane(Lanes mask)
{
    return (mask[0] | mask[1] | mask[2] | mask[3]) != 0;
}

// Carry-lookahead over the 32 groups: a group generates a carry (or borrow) on
// its own, or propagates the one coming in. As bits, generate + (generate |
// propagate) is a binary addition whose carries are exactly the groups' carries.
// Bit i of the answer is the carry into group i; bit 32 is the one out of the top.
std::uint64_t carriesIn(std::uint32_t generate, std::uint32_t propagate)
{
    const std::uint64_t a = generate | propagate;
    const std::uint64_t b = generate;
    return (a + b) ^ a ^ b;
}

// Two's-complement wrap of the plain loops' 32-bit arithmetic, without UB.
std::int32_t wrap32(std::int64_t value)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

TrillionGroups::Groups addLoop(const TrillionGroups::Groups& a, const TrillionGroups::Groups& b,
                               std::int32_t base)
{
    TrillionGroups::Groups sum;
    std::int32_t carry = 0;
    for (int i = 0; i < TRILLION_GROUP_COUNT; ++i)
    {
        std::int32_t t = wrap32(std::int64_t{a[i]} + b[i] + carry);
        carry = 0;
        if (t >= base)
        {
            carry = t / base;
            t %= base;
        }
        sum[i] = t;
    }
    return sum;
}

TrillionGroups::Groups subtractLoop(const TrillionGroups::Groups& a,
                                    const TrillionGroups::Groups& b, std::int32_t base)
{
    TrillionGroups::Groups difference;
    std::int32_t borrow = 0;
    for (int i = 0; i < TRILLION_GROUP_COUNT; ++i)
    {
        std::int32_t t = wrap32(std::int64_t{a[i]} - b[i] - borrow);
        borrow = 0;
        if (t < 0)
        {
            t = wrap32(std::int64_t{t} + base);
            borrow = 1;
        }
        difference[i] = t;
    }
    return difference;
}
} // namespace

TrillionGroups::Groups TrillionGroups::add(const Groups& a, const Groups& b, std::int32_t base)
{
    // With every pair summing to at most 2 x base - 2 (always so for groups in
    // [0, base)), a carry is 0 or 1 and the lookahead is exact; any other
    // content takes the plain loop.
    const Blocks x = load(a);
    const Blocks y = load(b);
    Blocks sum;
    Lanes tooLarge{};
#pragma GCC unroll 8
    for (int k = 0; k < BLOCKS; ++k)
    {
        const Lanes wrapped = reinterpret_cast<Lanes>(reinterpret_cast<UnsignedLanes>(x[k]) +
                                                      reinterpret_cast<UnsignedLanes>(y[k]));
        sum[k] = wrapped;
        // A wrapped sum shows as a sign different from both addends'.
        tooLarge |= (wrapped > 2 * base - 2) | (((x[k] ^ wrapped) & (y[k] ^ wrapped)) < 0);
    }
    if (anyLane(tooLarge))
        return addLoop(a, b, base);
    const std::uint64_t carries = carriesIn(packMask([&](int k) { return sum[k] >= base; }),
                                            packMask([&](int k) { return sum[k] == base - 1; }));
    const auto carryIn = static_cast<std::uint32_t>(carries);
    const auto carryOut = static_cast<std::uint32_t>(carries >> 1);
#pragma GCC unroll 8
    for (int k = 0; k < BLOCKS; ++k)
        sum[k] = sum[k] - unpackMask(carryIn, k) - (unpackMask(carryOut, k) & base);
    return store(sum);
}

TrillionGroups::Groups TrillionGroups::subtract(const Groups& a, const Groups& b, std::int32_t base)
{
    // A borrow is 0 or 1 for any difference, so the lookahead is exact unless a
    // difference leaves the 32-bit range (or is its very bottom).
    const Blocks x = load(a);
    const Blocks y = load(b);
    Blocks difference;
    Lanes overflow{};
#pragma GCC unroll 8
    for (int k = 0; k < BLOCKS; ++k)
    {
        const Lanes wrapped = reinterpret_cast<Lanes>(reinterpret_cast<UnsignedLanes>(x[k]) -
                                                      reinterpret_cast<UnsignedLanes>(y[k]));
        difference[k] = wrapped;
        overflow |= (((x[k] ^ y[k]) & (x[k] ^ wrapped)) < 0) |
                    (wrapped == std::numeric_limits<std::int32_t>::min());
    }
    if (anyLane(overflow))
        return subtractLoop(a, b, base);
    const std::uint64_t borrows = carriesIn(packMask([&](int k) { return difference[k] < 0; }),
                                            packMask([&](int k) { return difference[k] == 0; }));
    const auto borrowIn = static_cast<std::uint32_t>(borrows);
    const auto borrowOut = static_cast<std::uint32_t>(borrows >> 1);
#pragma GCC unroll 8
    for (int k = 0; k < BLOCKS; ++k)
    {
        difference[k] = difference[k] + unpackMask(borrowIn, k) + (unpackMask(borrowOut, k) & base);
    }
    return store(difference);
}

int TrillionGroups::compare(const Groups& a, const Groups& b)
{
    // The masks of greater and smaller groups never share a bit, so the one
    // with the higher top bit, the larger as a number, holds the deciding group.
    const Blocks x = load(a);
    const Blocks y = load(b);
    const std::uint32_t greater = packMask([&](int k) { return x[k] > y[k]; });
    const std::uint32_t smaller = packMask([&](int k) { return x[k] < y[k]; });
    return (greater > smaller) - (greater < smaller);
}
