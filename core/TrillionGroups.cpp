#include "core/TrillionGroups.h"

#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <cpuid.h>
#include <immintrin.h>
#endif

namespace
{
// Four groups a block, eight blocks: plain vector types that both compilers
// map onto the target's SIMD registers (or scalar code where there are none).
using Lanes = std::int32_t __attribute__((vector_size(16)));
constexpr int LANES = 4;
constexpr int BLOCKS = TRILLION_GROUP_COUNT / LANES;
static_assert(BLOCKS * LANES == TRILLION_GROUP_COUNT);

template <int Count> using Blocks = std::array<Lanes, Count>;

// Lane l of entry n is 1 when bit l of n is set: a 4-bit carry mask as lanes.
constexpr Lanes carryLanes(int bits)
{
    return Lanes{bits & 1, (bits >> 1) & 1, (bits >> 2) & 1, (bits >> 3) & 1};
}
constexpr std::array<Lanes, 16> CARRY_LANES{
    carryLanes(0),  carryLanes(1),  carryLanes(2),  carryLanes(3), carryLanes(4),  carryLanes(5),
    carryLanes(6),  carryLanes(7),  carryLanes(8),  carryLanes(9), carryLanes(10), carryLanes(11),
    carryLanes(12), carryLanes(13), carryLanes(14), carryLanes(15)};

Lanes loadBlock(const TrillionGroups::Groups& groups, int block)
{
    Lanes lanes;
    std::memcpy(&lanes, groups.data() + block * LANES, sizeof lanes);
    return lanes;
}

void storeBlock(TrillionGroups::Groups& groups, int block, Lanes lanes)
{
    std::memcpy(groups.data() + block * LANES, &lanes, sizeof lanes);
}

Lanes broadcast(std::int32_t value)
{
    return Lanes{} + value;
}

// The blocks above the first Count are zero.
template <int Count> void clearAbove(TrillionGroups::Groups& groups)
{
#pragma GCC unroll 8
    for (int k = Count; k < BLOCKS; ++k)
        storeBlock(groups, k, Lanes{});
}

// Lane masks (all ones or zero) of Count blocks as bits, bit i for group i.
template <int Count> std::uint32_t maskBits(const Blocks<Count>& masks)
{
    std::uint32_t bits = 0;
#if defined(__SSE2__)
    if constexpr (Count % 4 == 0)
    {
        // Saturating packs keep all-ones and zero lanes as they are: four
        // blocks narrow to sixteen bytes and one byte mask.
#pragma GCC unroll 2
        for (int q = 0; q < Count / 4; ++q)
        {
            const __m128i low = _mm_packs_epi32(reinterpret_cast<__m128i>(masks[4 * q]),
                                                reinterpret_cast<__m128i>(masks[4 * q + 1]));
            const __m128i high = _mm_packs_epi32(reinterpret_cast<__m128i>(masks[4 * q + 2]),
                                                 reinterpret_cast<__m128i>(masks[4 * q + 3]));
            const auto bytes =
                static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_packs_epi16(low, high)));
            bits |= bytes << (16 * q);
        }
        return bits;
    }
#pragma GCC unroll 2
    for (int k = 0; k < Count; ++k)
    {
        const auto lanes = static_cast<std::uint32_t>(
            _mm_movemask_ps(_mm_castsi128_ps(reinterpret_cast<__m128i>(masks[k]))));
        bits |= lanes << (LANES * k);
    }
#else
#pragma GCC unroll 8
    for (int k = 0; k < Count; ++k)
    {
        const Lanes lanes = masks[k] & Lanes{1, 2, 4, 8};
        bits |= static_cast<std::uint32_t>(lanes[0] | lanes[1] | lanes[2] | lanes[3])
                << (LANES * k);
    }
#endif
    return bits;
}

// True when some lane of the mask is set.
bool anyLane(Lanes mask)
{
#if defined(__SSE2__)
    return _mm_movemask_ps(_mm_castsi128_ps(reinterpret_cast<__m128i>(mask))) != 0;
#else
    return (mask[0] | mask[1] | mask[2] | mask[3]) != 0;
#endif
}

// Each group's carry mask moved up to the group above it: lane 0 takes the
// top lane of the block below.
Lanes carriedUp(Lanes below, Lanes block)
{
#if defined(__SSE2__)
    return reinterpret_cast<Lanes>(
        _mm_or_si128(_mm_slli_si128(reinterpret_cast<__m128i>(block), 4),
                     _mm_srli_si128(reinterpret_cast<__m128i>(below), 12)));
#else
    return __builtin_shufflevector(below, block, 3, 4, 5, 6);
#endif
}

// Carry-lookahead over the groups: a group generates a carry (or borrow) on
// its own, or propagates the one coming in. As bits, generate + (generate |
// propagate) is a binary addition whose carries are exactly the groups' carries.
// Bit i of the answer is the carry into group i; bit 32 is the one out of the top.
std::uint64_t carriesIn(std::uint32_t generate, std::uint32_t propagate)
{
    const std::uint64_t a = generate | propagate;
    const std::uint64_t b = generate;
    return (a + b) ^ a ^ b;
}

Lanes carryOfBlock(std::uint64_t carries, int block)
{
    return CARRY_LANES[(carries >> (LANES * block)) & 15u];
}

// The fewest blocks, rounded up to 1, 2, 4 or 8, that hold `groups` groups.
int blocksFor(int groups)
{
    const int blocks = (groups + LANES - 1) / LANES;
    if (blocks <= 2)
        return blocks <= 1 ? 1 : 2;
    return blocks <= 4 ? 4 : BLOCKS;
}

int countInUse(const TrillionGroups::Groups& groups)
{
    int used = TRILLION_GROUP_COUNT;
    while (used > 0 && groups[used - 1] == 0)
        --used;
    return used;
}

// The count in use of a sum of values with `used` groups in use: the top group
// sums to at least 1, so it stays in use, and a carry out of it is the next
// group's whole value. Only a carry dropped out of the top needs a look.
int countAfterSum(const TrillionGroups::Groups& sum, int used)
{
    if (used < TRILLION_GROUP_COUNT)
        return used + (sum[static_cast<std::size_t>(used)] != 0 ? 1 : 0);
    return sum[TRILLION_GROUP_COUNT - 1] != 0 ? used : countInUse(sum);
}

// With every pair of groups within [0, base) a sum is at most 2 x base - 2, so a
// carry is 0 or 1 and the lookahead is exact.
template <int Count>
int addLookahead(const TrillionGroups::Groups& a, const TrillionGroups::Groups& b, int used,
                 std::int32_t base, TrillionGroups::Groups& sum)
{
    const Lanes top = broadcast(base - 1);
    Blocks<Count> sums;
    Blocks<Count> generate;
    Blocks<Count> propagate;
#pragma GCC unroll 8
    for (int k = 0; k < Count; ++k)
    {
        sums[k] = loadBlock(a, k) + loadBlock(b, k);
        generate[k] = sums[k] > top;
        propagate[k] = sums[k] == top;
    }
    const std::uint64_t carries = carriesIn(maskBits<Count>(generate), maskBits<Count>(propagate));
    const Lanes lanesBase = broadcast(base);
#pragma GCC unroll 8
    for (int k = 0; k < Count; ++k)
    {
        const Lanes t = sums[k] + carryOfBlock(carries, k);
        storeBlock(sum, k, t - ((t > top) & lanesBase));
    }
    clearAbove<Count>(sum);
    return countAfterSum(sum, used);
}

// A difference of groups within [0, base) lies in (-base, base): a borrow is
// 0 or 1. Groups above the first Count blocks are 0 - 0 and pass a borrow on,
// so the borrow out of the blocks is the one out of the top: a < b.
template <int Count>
int subtractLookahead(const TrillionGroups::Groups& a, const TrillionGroups::Groups& b,
                      std::int32_t base, TrillionGroups::Groups& difference)
{
    Blocks<Count> differences;
    Blocks<Count> generate;
    Blocks<Count> propagate;
#pragma GCC unroll 8
    for (int k = 0; k < Count; ++k)
    {
        differences[k] = loadBlock(a, k) - loadBlock(b, k);
        generate[k] = differences[k] < Lanes{};
        propagate[k] = differences[k] == Lanes{};
    }
    const std::uint64_t borrows = carriesIn(maskBits<Count>(generate), maskBits<Count>(propagate));
    if (((borrows >> (LANES * Count)) & 1u) != 0)
    {
        difference.fill(0);
        return 0;
    }
    const Lanes lanesBase = broadcast(base);
    Blocks<Count> nonZero;
#pragma GCC unroll 8
    for (int k = 0; k < Count; ++k)
    {
        const Lanes t = differences[k] - carryOfBlock(borrows, k);
        const Lanes group = t + ((t < Lanes{}) & lanesBase);
        nonZero[k] = group != Lanes{};
        storeBlock(difference, k, group);
    }
    clearAbove<Count>(difference);
    return std::bit_width(maskBits<Count>(nonZero));
}

// Most sums carry at most one group up: each group takes the carry its lower
// neighbour generates on its own. A carry that would run on (a group summing to
// base - 1 that takes one) shows as a group equal to the base, and then the
// lookahead runs. Nothing is stored before that is known, as the sum may be
// written over an operand.
template <int Count>
int addBlocks(const TrillionGroups::Groups& a, const TrillionGroups::Groups& b, int used,
              std::int32_t base, TrillionGroups::Groups& sum)
{
    const Lanes top = broadcast(base - 1);
    const Lanes lanesBase = broadcast(base);
    Blocks<Count> groups;
    Lanes below{};
    Lanes runsOn{};
#pragma GCC unroll 8
    for (int k = 0; k < Count; ++k)
    {
        const Lanes s = loadBlock(a, k) + loadBlock(b, k);
        const Lanes generate = s > top;
        groups[k] = s - carriedUp(below, generate) - (generate & lanesBase);
        runsOn |= groups[k] == lanesBase;
        below = generate;
    }
    if (anyLane(runsOn))
        return addLookahead<Count>(a, b, used, base, sum);
#pragma GCC unroll 8
    for (int k = 0; k < Count; ++k)
        storeBlock(sum, k, groups[k]);
    clearAbove<Count>(sum);
    return countAfterSum(sum, used);
}

// The same for a borrow: a group whose difference is 0 and that lends one shows
// as a negative group, and a borrow out of the top of the blocks (a < b) leaves
// the top lane generating; both go to the lookahead.
template <int Count>
int subtractBlocks(const TrillionGroups::Groups& a, const TrillionGroups::Groups& b,
                   std::int32_t base, TrillionGroups::Groups& difference)
{
    const Lanes lanesBase = broadcast(base);
    Blocks<Count> groups;
    Blocks<Count> nonZero;
    Lanes below{};
    Lanes runsOn{};
#pragma GCC unroll 8
    for (int k = 0; k < Count; ++k)
    {
        const Lanes d = loadBlock(a, k) - loadBlock(b, k);
        const Lanes generate = d < Lanes{};
        groups[k] = d + carriedUp(below, generate) + (generate & lanesBase);
        runsOn |= groups[k] < Lanes{};
        nonZero[k] = groups[k] != Lanes{};
        below = generate;
    }
    if (anyLane(runsOn) || below[LANES - 1] != 0)
        return subtractLookahead<Count>(a, b, base, difference);
#pragma GCC unroll 8
    for (int k = 0; k < Count; ++k)
        storeBlock(difference, k, groups[k]);
    clearAbove<Count>(difference);
    return std::bit_width(maskBits<Count>(nonZero));
}

#if defined(__SSE2__)
// Groups within [0, base) fit 16 bits, and so do their sums and differences:
// packed eight to a register the same carries take half the work. Count is the
// number of registers of eight groups. Both answer -1 where a carry or borrow
// runs on (or a < b), for the block forms to take over; nothing is stored then.
constexpr int NARROW_LANES = 8;

__m128i loadNarrow(const TrillionGroups::Groups& groups, int vector)
{
    const auto* data = reinterpret_cast<const __m128i*>(groups.data() + vector * NARROW_LANES);
    return _mm_packs_epi32(_mm_loadu_si128(data), _mm_loadu_si128(data + 1));
}

void storeNarrow(TrillionGroups::Groups& groups, int vector, __m128i lanes)
{
    auto* data = reinterpret_cast<__m128i*>(groups.data() + vector * NARROW_LANES);
    _mm_storeu_si128(data, _mm_unpacklo_epi16(lanes, _mm_setzero_si128()));
    _mm_storeu_si128(data + 1, _mm_unpackhi_epi16(lanes, _mm_setzero_si128()));
}

__m128i carriedUpNarrow(__m128i below, __m128i vector)
{
    return _mm_or_si128(_mm_slli_si128(vector, 2), _mm_srli_si128(below, 14));
}

template <int Count>
int addNarrow(const TrillionGroups::Groups& a, const TrillionGroups::Groups& b, int used,
              std::int32_t base, TrillionGroups::Groups& sum)
{
    const __m128i top = _mm_set1_epi16(static_cast<std::int16_t>(base - 1));
    const __m128i lanesBase = _mm_set1_epi16(static_cast<std::int16_t>(base));
    __m128i groups[Count];
    __m128i below = _mm_setzero_si128();
    __m128i runsOn = _mm_setzero_si128();
#pragma GCC unroll 4
    for (int v = 0; v < Count; ++v)
    {
        const __m128i s = _mm_add_epi16(loadNarrow(a, v), loadNarrow(b, v));
        const __m128i generate = _mm_cmpgt_epi16(s, top);
        groups[v] = _mm_sub_epi16(_mm_sub_epi16(s, carriedUpNarrow(below, generate)),
                                  _mm_and_si128(generate, lanesBase));
        runsOn = _mm_or_si128(runsOn, _mm_cmpeq_epi16(groups[v], lanesBase));
        below = generate;
    }
    if (_mm_movemask_epi8(runsOn) != 0)
        return -1;
#pragma GCC unroll 4
    for (int v = 0; v < Count; ++v)
        storeNarrow(sum, v, groups[v]);
    clearAbove<Count * 2>(sum);
    return countAfterSum(sum, used);
}

template <int Count>
int subtractNarrow(const TrillionGroups::Groups& a, const TrillionGroups::Groups& b,
                   std::int32_t base, TrillionGroups::Groups& difference)
{
    const __m128i lanesBase = _mm_set1_epi16(static_cast<std::int16_t>(base));
    const __m128i zero = _mm_setzero_si128();
    __m128i groups[Count];
    __m128i below = zero;
    __m128i runsOn = zero;
    std::uint64_t nonZero = 0;
#pragma GCC unroll 4
    for (int v = 0; v < Count; ++v)
    {
        const __m128i d = _mm_sub_epi16(loadNarrow(a, v), loadNarrow(b, v));
        const __m128i generate = _mm_cmplt_epi16(d, zero);
        groups[v] = _mm_add_epi16(_mm_add_epi16(d, carriedUpNarrow(below, generate)),
                                  _mm_and_si128(generate, lanesBase));
        runsOn = _mm_or_si128(runsOn, _mm_cmplt_epi16(groups[v], zero));
        // Two mask bits a group.
        const auto zeroBits =
            static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi16(groups[v], zero)));
        nonZero |= std::uint64_t{~zeroBits & 0xFFFFu} << (2 * NARROW_LANES * v);
        below = generate;
    }
    // The top lane still lending is a borrow out of the top: a < b.
    if (_mm_movemask_epi8(_mm_or_si128(runsOn, _mm_srli_si128(below, 14))) != 0)
        return -1;
#pragma GCC unroll 4
    for (int v = 0; v < Count; ++v)
        storeNarrow(difference, v, groups[v]);
    clearAbove<Count * 2>(difference);
    return static_cast<int>(std::bit_width(nonZero) / 2);
}
#endif

#if defined(__x86_64__)
// Where the processor has 256-bit integer registers (checked once at start-up,
// the library itself being built for the plain instruction set), a sum takes
// eight groups a register in four registers, without narrowing. Answers -1
// where a carry runs on, as addNarrow does.
constexpr int WIDE_LANES = 8;
// Every processor with these registers also counts leading zeros in one step.
#define WIDE_TARGET "avx2,lzcnt,bmi"

__attribute__((target(WIDE_TARGET))) __m256i loadWide(const TrillionGroups::Groups& groups,
                                                      int vector)
{
    return _mm256_loadu_si256(
        reinterpret_cast<const __m256i*>(groups.data() + vector * WIDE_LANES));
}

// The first Count registers of groups, zero above them.
template <int Count>
__attribute__((target(WIDE_TARGET))) void storeWide(TrillionGroups::Groups& groups,
                                                    const __m256i (&registers)[Count])
{
#pragma GCC unroll 4
    for (int v = 0; v < TRILLION_GROUP_COUNT / WIDE_LANES; ++v)
    {
        auto* out = reinterpret_cast<__m256i*>(groups.data() + v * WIDE_LANES);
        _mm256_storeu_si256(out, v < Count ? registers[v] : _mm256_setzero_si256());
    }
}

__attribute__((target(WIDE_TARGET))) __m256i carriedUpWide(__m256i below, __m256i vector)
{
    // Low half: the top lane of `below` under lanes 0..2; high half: lanes 3..6.
    const __m256i across = _mm256_permute2x128_si256(below, vector, 0x21);
    return _mm256_alignr_epi8(vector, across, 12);
}

template <int Count>
__attribute__((target(WIDE_TARGET))) int addWide(const TrillionGroups::Groups& a,
                                                 const TrillionGroups::Groups& b, int used,
                                                 std::int32_t base, TrillionGroups::Groups& sum)
{
    const __m256i top = _mm256_set1_epi32(base - 1);
    const __m256i lanesBase = _mm256_set1_epi32(base);
    __m256i groups[Count];
    __m256i below = _mm256_setzero_si256();
    __m256i runsOn = _mm256_setzero_si256();
#pragma GCC unroll 4
    for (int v = 0; v < Count; ++v)
    {
        const __m256i s = _mm256_add_epi32(loadWide(a, v), loadWide(b, v));
        const __m256i generate = _mm256_cmpgt_epi32(s, top);
        groups[v] = _mm256_sub_epi32(_mm256_sub_epi32(s, carriedUpWide(below, generate)),
                                     _mm256_and_si256(generate, lanesBase));
        runsOn = _mm256_or_si256(runsOn, _mm256_cmpeq_epi32(groups[v], lanesBase));
        below = generate;
    }
    if (_mm256_testz_si256(runsOn, runsOn) == 0)
        return -1;
    storeWide<Count>(sum, groups);
    return countAfterSum(sum, used);
}

// The same for a difference, as subtractNarrow answers.
template <int Count>
__attribute__((target(WIDE_TARGET))) int
subtractWide(const TrillionGroups::Groups& a, const TrillionGroups::Groups& b, std::int32_t base,
             TrillionGroups::Groups& difference)
{
    const __m256i lanesBase = _mm256_set1_epi32(base);
    const __m256i zero = _mm256_setzero_si256();
    __m256i groups[Count];
    __m256i below = zero;
    __m256i runsOn = zero;
    std::uint32_t zeroBits = 0;
#pragma GCC unroll 4
    for (int v = 0; v < Count; ++v)
    {
        const __m256i d = _mm256_sub_epi32(loadWide(a, v), loadWide(b, v));
        const __m256i generate = _mm256_cmpgt_epi32(zero, d);
        groups[v] = _mm256_add_epi32(_mm256_add_epi32(d, carriedUpWide(below, generate)),
                                     _mm256_and_si256(generate, lanesBase));
        runsOn = _mm256_or_si256(runsOn, _mm256_cmpgt_epi32(zero, groups[v]));
        const __m256i isZero = _mm256_cmpeq_epi32(groups[v], zero);
        zeroBits |= static_cast<std::uint32_t>(_mm256_movemask_ps(_mm256_castsi256_ps(isZero)))
                    << (WIDE_LANES * v);
        below = generate;
    }
    // The top lane still lending is a borrow out of the top: a < b.
    runsOn = _mm256_or_si256(runsOn,
                             _mm256_srli_si256(_mm256_permute2x128_si256(below, below, 0x81), 12));
    if (_mm256_testz_si256(runsOn, runsOn) == 0)
        return -1;
    storeWide<Count>(difference, groups);
    constexpr std::uint32_t inRegisters =
        Count * WIDE_LANES == TRILLION_GROUP_COUNT ? ~0u : (1u << (Count * WIDE_LANES)) - 1u;
    return std::bit_width(~zeroBits & inRegisters);
}

// Non-negative groups, as compareBlocks takes them. The groups where a is
// greater and those where b is never share a bit: as numbers, the one holding
// the highest bit is the larger, with no group to look up afterwards.
template <int Count>
__attribute__((target(WIDE_TARGET))) int compareWide(const TrillionGroups::Groups& a,
                                                     const TrillionGroups::Groups& b)
{
    std::uint32_t greater = 0;
    std::uint32_t less = 0;
#pragma GCC unroll 4
    for (int v = 0; v < Count; ++v)
    {
        const __m256i x = loadWide(a, v);
        const __m256i y = loadWide(b, v);
        greater |= static_cast<std::uint32_t>(
                       _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpgt_epi32(x, y))))
                   << (WIDE_LANES * v);
        less |= static_cast<std::uint32_t>(
                    _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpgt_epi32(y, x))))
                << (WIDE_LANES * v);
    }
    return (greater > less) - (greater < less);
}

// All 32 groups: the equal lanes narrow to one byte each, so a single mask
// holds them and the highest differing group is looked up, fewer steps than
// two masks a register.
__attribute__((target(WIDE_TARGET))) int compareWideAll(const TrillionGroups::Groups& a,
                                                        const TrillionGroups::Groups& b)
{
    __m256i equal[TRILLION_GROUP_COUNT / WIDE_LANES];
#pragma GCC unroll 4
    for (int v = 0; v < TRILLION_GROUP_COUNT / WIDE_LANES; ++v)
        equal[v] = _mm256_cmpeq_epi32(loadWide(a, v), loadWide(b, v));
    // The packs work within each 128-bit half: the bytes come out as groups
    // 0-3, 8-11, 16-19, 24-27, then 4-7, 12-15, 20-23, 28-31, four to a lane.
    const __m256i bytes = _mm256_packs_epi16(_mm256_packs_epi32(equal[0], equal[1]),
                                             _mm256_packs_epi32(equal[2], equal[3]));
    const __m256i ordered =
        _mm256_permutevar8x32_epi32(bytes, _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7));
    const auto differing = ~static_cast<std::uint32_t>(_mm256_movemask_epi8(ordered));
    if (differing == 0)
        return 0;
    const int group = std::bit_width(differing) - 1;
    return a[static_cast<std::size_t>(group)] > b[static_cast<std::size_t>(group)] ? 1 : -1;
}
#undef WIDE_TARGET

// With 512-bit registers all 32 groups fill two, and a comparison of a whole
// register is a 16-bit mask: the carries of every group come out of one exact
// lookahead on the masks, with no second pass. Values of up to 16 groups use
// one register.
#define FULL_TARGET "avx512f,avx512bw"
constexpr int FULL_LANES = 16;

__attribute__((target(FULL_TARGET))) __m512i loadFull(const TrillionGroups::Groups& groups,
                                                      int half)
{
    return _mm512_loadu_si512(groups.data() + half * FULL_LANES);
}

__attribute__((target(FULL_TARGET))) void storeFull(TrillionGroups::Groups& groups, int half,
                                                    __m512i lanes)
{
    _mm512_storeu_si512(groups.data() + half * FULL_LANES, lanes);
}

// The masks of the low and high register as one, bit i for group i.
__attribute__((target(FULL_TARGET))) __mmask64 joinedMasks(__mmask16 low, __mmask16 high)
{
    return _mm512_kunpackw(high, low);
}

// carriesIn, kept in the mask registers: `atLeast` is generate | propagate.
__attribute__((target(FULL_TARGET))) __mmask64 carriesInMasks(__mmask64 atLeast, __mmask64 generate)
{
    return _kxor_mask64(_kadd_mask64(atLeast, generate), _kxor_mask64(atLeast, generate));
}

// The lane-wise unsigned minimum. The zero-masked form, because GCC 12 warns
// about the undefined source operand of the plain intrinsic.
__attribute__((target(FULL_TARGET))) __m512i unsignedMin(__m512i a, __m512i b)
{
    return _mm512_maskz_min_epu32(static_cast<__mmask16>(0xFFFFu), a, b);
}

// A group that took its carry (or lent its borrow) is back within [0, base)
// after one unsigned minimum: of t and t - base (t + base) only the one in range
// is the smaller as an unsigned number.
__attribute__((target(FULL_TARGET))) __m512i withCarry(__m512i sums, __mmask16 carries,
                                                       __m512i lanesBase)
{
    const __m512i in = _mm512_mask_add_epi32(sums, carries, sums, _mm512_set1_epi32(1));
    return unsignedMin(in, _mm512_sub_epi32(in, lanesBase));
}

__attribute__((target(FULL_TARGET))) __m512i withBorrow(__m512i differences, __mmask16 borrows,
                                                        __m512i lanesBase)
{
    const __m512i in =
        _mm512_mask_sub_epi32(differences, borrows, differences, _mm512_set1_epi32(1));
    return unsignedMin(in, _mm512_add_epi32(in, lanesBase));
}

// The group above the top one in use holds exactly the carry out of the top.
__attribute__((target(FULL_TARGET))) int addFull(const TrillionGroups::Groups& a,
                                                 const TrillionGroups::Groups& b, int used,
                                                 std::int32_t base, TrillionGroups::Groups& sum)
{
    const __m512i top = _mm512_set1_epi32(base - 1);
    const __m512i lanesBase = _mm512_set1_epi32(base);
    const __m512i low = _mm512_add_epi32(loadFull(a, 0), loadFull(b, 0));
    if (used < FULL_LANES)
    {
        const std::uint32_t atLeast = _mm512_cmpge_epi32_mask(low, top);
        const std::uint32_t generate = _mm512_cmpgt_epi32_mask(low, top);
        const auto carries = static_cast<std::uint32_t>(carriesIn(generate, atLeast ^ generate));
        storeFull(sum, 0, withCarry(low, static_cast<__mmask16>(carries), lanesBase));
        storeFull(sum, 1, _mm512_setzero_si512());
        return used + static_cast<int>((carries >> used) & 1u);
    }
    const __m512i high = _mm512_add_epi32(loadFull(a, 1), loadFull(b, 1));
    const __mmask64 carries = carriesInMasks(
        joinedMasks(_mm512_cmpge_epi32_mask(low, top), _mm512_cmpge_epi32_mask(high, top)),
        joinedMasks(_mm512_cmpgt_epi32_mask(low, top), _mm512_cmpgt_epi32_mask(high, top)));
    storeFull(sum, 0, withCarry(low, static_cast<__mmask16>(carries), lanesBase));
    storeFull(
        sum, 1,
        withCarry(high, static_cast<__mmask16>(_kshiftri_mask64(carries, FULL_LANES)), lanesBase));
    if (used < TRILLION_GROUP_COUNT)
        return used + static_cast<int>((_cvtmask64_u64(carries) >> used) & 1u);
    return countAfterSum(sum, used);
}

// Groups above those in use are 0 - 0 and pass a borrow on, so the borrow out
// of the registers is the one out of the top: a < b.
__attribute__((target(FULL_TARGET))) int subtractFull(const TrillionGroups::Groups& a,
                                                      const TrillionGroups::Groups& b, int used,
                                                      std::int32_t base,
                                                      TrillionGroups::Groups& difference)
{
    const __m512i zero = _mm512_setzero_si512();
    const __m512i lanesBase = _mm512_set1_epi32(base);
    const __m512i low = _mm512_sub_epi32(loadFull(a, 0), loadFull(b, 0));
    if (used <= FULL_LANES)
    {
        const std::uint32_t atMost = _mm512_cmple_epi32_mask(low, zero);
        const std::uint32_t generate = _mm512_cmplt_epi32_mask(low, zero);
        const std::uint64_t borrows = carriesIn(generate, atMost ^ generate);
        if ((borrows >> FULL_LANES) != 0)
        {
            difference.fill(0);
            return 0;
        }
        const __m512i groups = withBorrow(low, static_cast<__mmask16>(borrows), lanesBase);
        storeFull(difference, 0, groups);
        storeFull(difference, 1, zero);
        return std::bit_width(static_cast<unsigned>(_mm512_test_epi32_mask(groups, groups)));
    }
    const __m512i high = _mm512_sub_epi32(loadFull(a, 1), loadFull(b, 1));
    const __mmask64 borrows = carriesInMasks(
        joinedMasks(_mm512_cmple_epi32_mask(low, zero), _mm512_cmple_epi32_mask(high, zero)),
        joinedMasks(_mm512_cmplt_epi32_mask(low, zero), _mm512_cmplt_epi32_mask(high, zero)));
    if ((_cvtmask64_u64(borrows) >> TRILLION_GROUP_COUNT) != 0)
    {
        difference.fill(0);
        return 0;
    }
    const __m512i lowGroups = withBorrow(low, static_cast<__mmask16>(borrows), lanesBase);
    const __m512i highGroups =
        withBorrow(high, static_cast<__mmask16>(_kshiftri_mask64(borrows, FULL_LANES)), lanesBase);
    storeFull(difference, 0, lowGroups);
    storeFull(difference, 1, highGroups);
    const __mmask64 nonZero = joinedMasks(_mm512_test_epi32_mask(lowGroups, lowGroups),
                                          _mm512_test_epi32_mask(highGroups, highGroups));
    return std::bit_width(_cvtmask64_u64(nonZero));
}

// The groups where a is greater and those where b is, as for compareWide.
__attribute__((target(FULL_TARGET))) int compareFull(const TrillionGroups::Groups& a,
                                                     const TrillionGroups::Groups& b, int used)
{
    const __m512i aLow = loadFull(a, 0);
    const __m512i bLow = loadFull(b, 0);
    if (used <= FULL_LANES)
    {
        const unsigned greater = _mm512_cmpgt_epi32_mask(aLow, bLow);
        const unsigned less = _mm512_cmplt_epi32_mask(aLow, bLow);
        return (greater > less) - (greater < less);
    }
    const __m512i aHigh = loadFull(a, 1);
    const __m512i bHigh = loadFull(b, 1);
    const std::uint64_t greater = _cvtmask64_u64(
        joinedMasks(_mm512_cmpgt_epi32_mask(aLow, bLow), _mm512_cmpgt_epi32_mask(aHigh, bHigh)));
    const std::uint64_t less = _cvtmask64_u64(
        joinedMasks(_mm512_cmplt_epi32_mask(aLow, bLow), _mm512_cmplt_epi32_mask(aHigh, bHigh)));
    return (greater > less) - (greater < less);
}
#undef FULL_TARGET

#endif

bool hasFullRegisters()
{
#if defined(__x86_64__)
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx512f") != 0 && __builtin_cpu_supports("avx512bw") != 0;
#else
    return false;
#endif
}

bool hasWideRegisters()
{
#if defined(__x86_64__)
    // The leading-zero count is an extended feature bit of its own.
    unsigned eax = 0;
    unsigned ebx = 0;
    unsigned ecx = 0;
    unsigned edx = 0;
    const bool leadingZeros =
        __get_cpuid(0x80000001u, &eax, &ebx, &ecx, &edx) != 0 && (ecx & bit_LZCNT) != 0;
    __builtin_cpu_init();
    return leadingZeros && __builtin_cpu_supports("avx2") != 0 &&
           __builtin_cpu_supports("bmi") != 0;
#else
    return false;
#endif
}

// Non-negative groups compare as their order as numbers: the highest differing
// group decides.
template <int Count>
int compareBlocks(const TrillionGroups::Groups& a, const TrillionGroups::Groups& b)
{
    Blocks<Count> equal;
#pragma GCC unroll 8
    for (int k = 0; k < Count; ++k)
        equal[k] = loadBlock(a, k) == loadBlock(b, k);
    constexpr std::uint32_t inBlocks = Count == BLOCKS ? ~0u : (1u << (LANES * Count)) - 1u;
    const std::uint32_t differing = ~maskBits<Count>(equal) & inBlocks;
    if (differing == 0)
        return 0;
    const int group = std::bit_width(differing) - 1;
    return a[group] > b[group] ? 1 : -1;
}

// Two's-complement wrap of the plain loops' 32-bit arithmetic, without UB.
std::int32_t wrap32(std::int64_t value)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}
} // namespace

TrillionGroups::Groups TrillionGroups::add(const Groups& a, const Groups& b, std::int32_t base)
{
    Groups sum;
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

TrillionGroups::Groups TrillionGroups::subtract(const Groups& a, const Groups& b, std::int32_t base)
{
    Groups difference;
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

int TrillionGroups::compare(const Groups& a, const Groups& b)
{
    for (int i = TRILLION_GROUP_COUNT - 1; i >= 0; --i)
    {
        if (a[i] != b[i])
            return a[i] > b[i] ? 1 : -1;
    }
    return 0;
}

// The block forms by the size of the values, without the 256-bit registers.
int TrillionGroups::addInBlocks(const Groups& a, const Groups& b, int used, std::int32_t base,
                                Groups& sum)
{
    // One group more than in use, for the carry out of the top one.
    const int groups = used + 1;
    if (groups <= LANES)
        return addBlocks<1>(a, b, used, base, sum);
#if defined(__SSE2__)
    const int narrow = groups <= NARROW_LANES       ? addNarrow<1>(a, b, used, base, sum)
                       : groups <= 2 * NARROW_LANES ? addNarrow<2>(a, b, used, base, sum)
                                                    : addNarrow<4>(a, b, used, base, sum);
    if (narrow >= 0)
        return narrow;
#endif
    switch (blocksFor(groups))
    {
    case 1:
        return addBlocks<1>(a, b, used, base, sum);
    case 2:
        return addBlocks<2>(a, b, used, base, sum);
    case 4:
        return addBlocks<4>(a, b, used, base, sum);
    default:
        return addBlocks<BLOCKS>(a, b, used, base, sum);
    }
}

int TrillionGroups::subtractInBlocks(const Groups& a, const Groups& b, int used, std::int32_t base,
                                     Groups& difference)
{
    if (used <= LANES)
        return subtractBlocks<1>(a, b, base, difference);
#if defined(__SSE2__)
    const int narrow = used <= NARROW_LANES       ? subtractNarrow<1>(a, b, base, difference)
                       : used <= 2 * NARROW_LANES ? subtractNarrow<2>(a, b, base, difference)
                                                  : subtractNarrow<4>(a, b, base, difference);
    if (narrow >= 0)
        return narrow;
#endif
    switch (blocksFor(used))
    {
    case 1:
        return subtractBlocks<1>(a, b, base, difference);
    case 2:
        return subtractBlocks<2>(a, b, base, difference);
    case 4:
        return subtractBlocks<4>(a, b, base, difference);
    default:
        return subtractBlocks<BLOCKS>(a, b, base, difference);
    }
}

int TrillionGroups::compareInBlocks(const Groups& a, int usedA, const Groups& b, int usedB)
{
    if (usedA != usedB)
        return usedA > usedB ? 1 : -1;
    switch (blocksFor(usedA))
    {
    case 1:
        return compareBlocks<1>(a, b);
    case 2:
        return compareBlocks<2>(a, b);
    case 4:
        return compareBlocks<4>(a, b);
    default:
        return compareBlocks<BLOCKS>(a, b);
    }
}

#if defined(__x86_64__)
// The same with the 256-bit registers. Being whole functions built for them,
// each size's form is inlined here and the game's call reaches it directly.
int TrillionGroups::addInWideBlocks(const Groups& a, const Groups& b, int used, std::int32_t base,
                                    Groups& sum)
{
    const int groups = used + 1;
    const int wide = groups <= WIDE_LANES       ? addWide<1>(a, b, used, base, sum)
                     : groups <= 2 * WIDE_LANES ? addWide<2>(a, b, used, base, sum)
                                                : addWide<4>(a, b, used, base, sum);
    return wide >= 0 ? wide : addInBlocks(a, b, used, base, sum);
}

int TrillionGroups::subtractInWideBlocks(const Groups& a, const Groups& b, int used,
                                         std::int32_t base, Groups& difference)
{
    const int wide = used <= WIDE_LANES       ? subtractWide<1>(a, b, base, difference)
                     : used <= 2 * WIDE_LANES ? subtractWide<2>(a, b, base, difference)
                                              : subtractWide<4>(a, b, base, difference);
    return wide >= 0 ? wide : subtractInBlocks(a, b, used, base, difference);
}

int TrillionGroups::compareInWideBlocks(const Groups& a, int usedA, const Groups& b, int usedB)
{
    if (usedA != usedB)
        return usedA > usedB ? 1 : -1;
    if (usedA <= WIDE_LANES)
        return compareWide<1>(a, b);
    return usedA <= WIDE_LANES * 2 ? compareWide<2>(a, b) : compareWideAll(a, b);
}

// And with the 512-bit registers.
int TrillionGroups::addInFullRegisters(const Groups& a, const Groups& b, int used,
                                       std::int32_t base, Groups& sum)
{
    return addFull(a, b, used, base, sum);
}

int TrillionGroups::subtractInFullRegisters(const Groups& a, const Groups& b, int used,
                                            std::int32_t base, Groups& difference)
{
    return subtractFull(a, b, used, base, difference);
}

int TrillionGroups::compareInFullRegisters(const Groups& a, int usedA, const Groups& b, int usedB)
{
    if (usedA != usedB)
        return usedA > usedB ? 1 : -1;
    return compareFull(a, b, usedA);
}
#endif

// Constant-initialised, so any value computed during static initialisation
// finds a form; wider registers take over where the processor has them.
TrillionGroups::Registers TrillionGroups::_registers = TrillionGroups::Registers::Narrow;

namespace
{
[[maybe_unused]] const TrillionGroups::Registers REGISTERS_CHOSEN =
    TrillionGroups::useRegisters(TrillionGroups::Registers::Full);
} // namespace

TrillionGroups::Registers TrillionGroups::useRegisters(Registers widest)
{
    const Registers before = _registers;
    _registers = Registers::Narrow;
    if (widest == Registers::Full && hasFullRegisters())
        _registers = Registers::Full;
    else if (widest != Registers::Narrow && hasWideRegisters())
        _registers = Registers::Wide;
    return before;
}
