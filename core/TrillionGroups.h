#pragma once

#include <array>
#include <cstdint>

#include "core/TrillionUnitNames.h"

// The group arithmetic behind TrillionNumber, on the raw array of 32 signed
// groups, group 0 the lowest. Two forms of each operation: the plain
// group-by-group one, exact for any group content, and a block-parallel one
// (carries found for all groups at once) for groups within [0, base), on as
// few registers as the groups in use fill.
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
    // highest non-zero group + 1, 0 for zero). Each runs in the widest registers
    // the processor has, found once at start-up.

    // The same sum as add.
    [[nodiscard]] static int addWithin(const Groups& a, const Groups& b, int used,
                                       std::int32_t base, Groups& sum);
    // a - b, or zero when a < b.
    [[nodiscard]] static int subtractWithin(const Groups& a, const Groups& b, int used,
                                            std::int32_t base, Groups& difference);
    // The same answer as compare, given each value's count in use: the counts
    // decide first, then the groups.
    [[nodiscard]] static int compareWithin(const Groups& a, int usedA, const Groups& b, int usedB);

    // The registers the forms work in.
    enum class Registers
    {
        Narrow, // 128 bits, on every processor of the instruction set
        Wide,   // 256 bits
        Full,   // 512 bits: all 32 groups in two registers
    };
    // Chooses the forms for the widest registers up to `widest` that the
    // processor has (the widest it has, by default); tests narrow the choice to
    // check each form on one machine. Answers the registers chosen before.
    static Registers useRegisters(Registers widest);

private:
    // The forms in 128-bit blocks, on every processor of the instruction set.
    static int addInBlocks(const Groups& a, const Groups& b, int used, std::int32_t base,
                           Groups& sum);
    static int subtractInBlocks(const Groups& a, const Groups& b, int used, std::int32_t base,
                                Groups& difference);
    static int compareInBlocks(const Groups& a, int usedA, const Groups& b, int usedB);
#if defined(__x86_64__)
    // The same in 256-bit registers, built for the processors that have them
    // (all of which also count leading zeros in one instruction).
    __attribute__((target("avx2,lzcnt,bmi"))) static int
    addInWideBlocks(const Groups& a, const Groups& b, int used, std::int32_t base, Groups& sum);
    __attribute__((target("avx2,lzcnt,bmi"))) static int
    subtractInWideBlocks(const Groups& a, const Groups& b, int used, std::int32_t base,
                         Groups& difference);
    __attribute__((target("avx2,lzcnt,bmi"))) static int
    compareInWideBlocks(const Groups& a, int usedA, const Groups& b, int usedB);
    // And in 512-bit registers.
    __attribute__((target("avx512f,avx512bw"))) static int
    addInFullRegisters(const Groups& a, const Groups& b, int used, std::int32_t base, Groups& sum);
    __attribute__((target("avx512f,avx512bw"))) static int
    subtractInFullRegisters(const Groups& a, const Groups& b, int used, std::int32_t base,
                            Groups& difference);
    __attribute__((target("avx512f,avx512bw"))) static int
    compareInFullRegisters(const Groups& a, int usedA, const Groups& b, int usedB);
#endif

    static Registers _registers;
};

// The choice of form is inline, so that the caller's one call reaches the form
// itself: a branch that goes the same way for the whole run costs less than a
// second jump or a call through a pointer. Most processors this runs on have
// the 512-bit registers, so their path is the one laid out straight.
inline int TrillionGroups::addWithin(const Groups& a, const Groups& b, int used, std::int32_t base,
                                     Groups& sum)
{
#if defined(__x86_64__)
    if (_registers == Registers::Full) [[likely]]
        return addInFullRegisters(a, b, used, base, sum);
    if (_registers == Registers::Wide)
        return addInWideBlocks(a, b, used, base, sum);
#endif
    return addInBlocks(a, b, used, base, sum);
}

inline int TrillionGroups::subtractWithin(const Groups& a, const Groups& b, int used,
                                          std::int32_t base, Groups& difference)
{
#if defined(__x86_64__)
    if (_registers == Registers::Full) [[likely]]
        return subtractInFullRegisters(a, b, used, base, difference);
    if (_registers == Registers::Wide)
        return subtractInWideBlocks(a, b, used, base, difference);
#endif
    return subtractInBlocks(a, b, used, base, difference);
}

inline int TrillionGroups::compareWithin(const Groups& a, int usedA, const Groups& b, int usedB)
{
#if defined(__x86_64__)
    if (_registers == Registers::Full) [[likely]]
        return compareInFullRegisters(a, usedA, b, usedB);
    if (_registers == Registers::Wide)
        return compareInWideBlocks(a, usedA, b, usedB);
#endif
    return compareInBlocks(a, usedA, b, usedB);
}
