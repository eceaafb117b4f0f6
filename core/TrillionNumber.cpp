/*
 * Turns longs and decimal text into digit groups and back, scales and divides values, and carries
 * out sums and differences whose groups may lie outside the current base. Each routine that writes
 * groups also leaves a matching _used and _ceiling, directly or through recount, because the
 * inline operators pick their path and range from those two. The base is shared by the whole
 * process, so groups mean something only under the unit system they were written in. Arithmetic
 * and comparison with a long build a temporary number and reuse the number-to-number forms.
 */
#include "core/TrillionNumber.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/TrillionText.h"

UnitSeparatorType TrillionNumber::_unitSeparatorType = UnitSeparatorType::English;
std::int32_t TrillionNumber::_base = TRILLION_NUMBER_SEPERATOR[0];

namespace
{
constexpr std::array<int, 2> GROUP_DIGITS{3, 4};
// Ratio window: how many top groups take part, and the weight of the highest.
constexpr std::array<int, 2> RATIO_GROUPS{3, 2};
constexpr std::array<double, 2> RATIO_TOP_WEIGHT{1e9, 1e8};
// Room for 32 groups of a 32-bit value with sign, and the longest unit name.
constexpr int TEXT_CAPACITY = TRILLION_GROUP_COUNT * 16;

int typeIndex(UnitSeparatorType type)
{
    return type == UnitSeparatorType::Japanese ? 1 : 0;
}

// Float to int as the device's conversion does it: toward zero, saturating at
// the 32-bit limits, NaN as 0.
std::int32_t truncToInt32(float value)
{
    if (std::isnan(value))
        return 0;
    // The limits are tested before the cast because converting an out-of-range float to an integer
    // is undefined. 2147483648.0f is exact, while the largest 32-bit value has no exact float.
    if (value >= 2147483648.0f)
        return std::numeric_limits<std::int32_t>::max();
    if (value <= -2147483648.0f)
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

// Two's-complement wrap of 32-bit group arithmetic, without signed overflow.
std::int32_t wrap32(std::int64_t value)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

} // namespace

void TrillionNumber::init(UnitSeparatorType type)
{
    setUnitType(type);
}

void TrillionNumber::setUnitType(UnitSeparatorType type)
{
    // The two must change together: text widths and unit names follow the type, while carries
    // follow the base.
    _unitSeparatorType = type;
    _base = TRILLION_NUMBER_SEPERATOR[typeIndex(type)];
}

UnitSeparatorType TrillionNumber::getUnitType()
{
    return _unitSeparatorType;
}

std::int32_t TrillionNumber::base()
{
    return _base;
}

TrillionNumber::TrillionNumber(long value)
{
    *this = value;
}

TrillionNumber::TrillionNumber(std::string_view decimalText)
{
    *this = decimalText;
}

// Splits the value by repeated remainder: in base 1000, 1234567 gives 567, then 234, then a rest
// of 1 that fills group 2 and makes _used 3. Stopping at the first rest below the base is enough
// since the higher groups were cleared.
TrillionNumber& TrillionNumber::operator=(long value)
{
    _groups.fill(0);
    _ceiling = _base;
    long rest = value < 0 ? 0 : value;
    for (int i = 0; i < GROUP_COUNT; ++i)
    {
        if (rest < _base)
        {
            _groups[i] = static_cast<std::int32_t>(rest);
            _used = rest == 0 ? i : i + 1;
            break;
        }
        _groups[i] = static_cast<std::int32_t>(rest % _base);
        rest /= _base;
    }
    return *this;
}

TrillionNumber& TrillionNumber::operator=(std::string_view decimalText)
{
    // The groups are filled while the argument is evaluated, before recount runs over them. A
    // chunk such as "-12" leaves a negative group, which recount answers with a ceiling of 0.
    recount(TrillionText::readGroups(decimalText, GROUP_DIGITS[typeIndex(_unitSeparatorType)],
                                     _groups));
    return *this;
}

// Picks the smallest ceiling that fits: a highest group of 999 gives 1000, 1000 gives 10000, and
// 10000 or more leaves 0.
void TrillionNumber::recount(int limit)
{
    int used = 0;
    std::int32_t lowest = 0;
    std::int32_t highest = 0;
    for (int i = 0; i < limit; ++i)
    {
        const std::int32_t group = _groups[i];
        used = group != 0 ? i + 1 : used;
        lowest = std::min(lowest, group);
        highest = std::max(highest, group);
    }
    _used = used;
    _ceiling = 0;
    if (lowest < 0)
        return;
    for (std::int32_t ceiling : TRILLION_NUMBER_SEPERATOR)
    {
        if (highest < ceiling)
        {
            _ceiling = ceiling;
            return;
        }
    }
}

void TrillionNumber::assignPlainSum(const TrillionNumber& a, const TrillionNumber& b)
{
    _groups = TrillionGroups::add(a._groups, b._groups, _base);
    recount(GROUP_COUNT);
}

void TrillionNumber::assignPlainDifference(const TrillionNumber& a, const TrillionNumber& b)
{
    // The comparison comes before any write because operator-= passes this same object as a.
    if (a.compare(b) < 0)
        _groups.fill(0);
    else
        _groups = TrillionGroups::subtract(a._groups, b._groups, _base);
    recount(GROUP_COUNT);
}

TrillionNumber TrillionNumber::operator+(long other) const
{
    return *this + TrillionNumber(other);
}

TrillionNumber TrillionNumber::operator-(long other) const
{
    return *this - TrillionNumber(other);
}

TrillionNumber TrillionNumber::operator+=(const TrillionNumber& other)
{
    assignSum(*this, other);
    return *this;
}

TrillionNumber TrillionNumber::operator+=(long other)
{
    return *this += TrillionNumber(other);
}

TrillionNumber TrillionNumber::operator-=(const TrillionNumber& other)
{
    assignDifference(*this, other);
    return *this;
}

TrillionNumber TrillionNumber::operator-=(long other)
{
    return *this -= TrillionNumber(other);
}

// Works upward, adding to each group its own product, the fraction dropped from the group above,
// and the carry. In base 1000, 1500 x 1.5 starts from groups 500 and 1: group 0 gets 750 plus the
// 500 left over from 1.5 thousand, 1250 in all, so 250 stays and 1 is carried; group 1 gets 1 + 1
// = 2, giving 2250.
TrillionNumber TrillionNumber::operator*(float factor) const
{
    const std::int32_t groupBase = base();
    int top = GROUP_COUNT - 1;
    while (top > 0 && _groups[top] == 0)
        --top;
    TrillionNumber result;
    std::int32_t carry = 0;
    std::int32_t own = truncToInt32(static_cast<float>(_groups[0]) * factor);
    // Above the top group only the carry is left to place; once it is spent
    // the remaining groups of the result stay 0.
    int i = 0;
    for (; i < GROUP_COUNT && (i <= top || carry != 0); ++i)
    {
        std::int64_t t = std::int64_t{carry} + own;
        own = 0;
        if (i < GROUP_COUNT - 1)
        {
            // The fraction of the next group's product belongs to this group.
            // Taking it as the next group's scaled product less the base times
            // that group's own product keeps one unit from being counted in
            // both groups when the two single-precision products round apart.
            const std::int32_t next = _groups[i + 1];
            // For a group within the current base this product stays below 100000000; the wrap
            // matters only for groups far outside it.
            const float scaled = static_cast<float>(wrap32(std::int64_t{groupBase} * next));
            own = truncToInt32(static_cast<float>(next) * factor);
            std::int64_t part =
                std::int64_t{truncToInt32(scaled * factor)} - std::int64_t{groupBase} * own;
            // The difference can turn negative when the scaled product saturates or the factor is
            // negative; it then counts as 0, and the upper limit keeps the fraction below one unit
            // of the next group.
            part = part < 0 ? 0 : (part >= groupBase ? groupBase - 1 : part);
            t += part;
        }
        const std::int32_t t32 = wrap32(t);
        result._groups[i] = t32 % groupBase;
        carry = t32 / groupBase;
    }
    result.recount(i);
    return result;
}

TrillionNumber TrillionNumber::operator*=(float factor)
{
    *this = *this * factor;
    return *this;
}

// Both sums use the same window and weights, so the common scale cancels. In base 1000, 2500000 /
// 1000000 has top 2 and weights 1e9, 1e6 and 1e3: 2.5e9 / 1e9 = 2.5. An operand wholly below the
// window sums to 0, so 1000000000000 / 1 gives 0.
float TrillionNumber::operator/(const TrillionNumber& other) const
{
    const int top = std::max(getMaxUnitNameIndex(), other.getMaxUnitNameIndex());
    const int type = typeIndex(_unitSeparatorType);
    const int count = std::min(top + 1, RATIO_GROUPS[type]);
    const double groupBase = TRILLION_NUMBER_SEPERATOR[type];
    float sumThis = 0.0f;
    float sumOther = 0.0f;
    double weight = RATIO_TOP_WEIGHT[type];
    for (int k = 0; k < count; ++k)
    {
        sumThis = static_cast<float>(sumThis + _groups[top - k] * weight);
        sumOther = static_cast<float>(sumOther + other._groups[top - k] * weight);
        weight /= groupBase;
    }
    if (sumOther == 0.0f || sumThis == 0.0f)
        return 0.0f;
    return sumThis / sumOther;
}

// Only the groups are compared, since equal values can differ in _ceiling: in base 10000 a 5 from
// a long has 10000, a 5 from text 1000.
bool TrillionNumber::operator==(const TrillionNumber& other) const
{
    return _groups == other._groups;
}

bool TrillionNumber::operator!=(const TrillionNumber& other) const
{
    return _groups != other._groups;
}

// A negative long becomes 0 in the temporary, so a zero value is not greater than -1.
bool TrillionNumber::operator>(long other) const
{
    return compare(TrillionNumber(other)) > 0;
}

bool TrillionNumber::operator>=(long other) const
{
    return compare(TrillionNumber(other)) >= 0;
}

bool TrillionNumber::operator<(long other) const
{
    return compare(TrillionNumber(other)) < 0;
}

bool TrillionNumber::operator<=(long other) const
{
    return compare(TrillionNumber(other)) <= 0;
}

bool TrillionNumber::operator==(long other) const
{
    return _groups == TrillionNumber(other)._groups;
}

bool TrillionNumber::operator!=(long other) const
{
    return _groups != TrillionNumber(other)._groups;
}

// Negative groups are passed over, so the answer can lie below _used - 1.
int TrillionNumber::getMaxUnitNameIndex() const
{
    for (int i = GROUP_COUNT - 1; i > 0; --i)
    {
        if (_groups[i] > 0)
            return i;
    }
    return 0;
}

int TrillionNumber::getUnitValue(int index) const
{
    if (index < 0 || index >= GROUP_COUNT)
        return 0;
    return _groups[index];
}

std::string TrillionNumber::getUnitName(int index) const
{
    if (index < 0 || index >= GROUP_COUNT)
        return {};
    return std::string(TRILLION_UNIT_NAME_ARRAY[typeIndex(_unitSeparatorType)][index]);
}

// In base 1000, 1000005 with count 2 gives "1M5": the zero thousands group is skipped without
// using up the count, and group 0 has an empty name.
std::string TrillionNumber::toUnitString(int count) const
{
    const auto& names = TRILLION_UNIT_NAME_ARRAY[typeIndex(_unitSeparatorType)];
    char text[TEXT_CAPACITY];
    int length = 0;
    int shown = 0;
    for (int i = GROUP_COUNT - 1; i >= 0; --i)
    {
        if (_groups[i] <= 0)
            continue;
        length += TrillionText::appendGroup(text + length, _groups[i], 1);
        names[i].copy(text + length, names[i].size());
        length += static_cast<int>(names[i].size());
        if (++shown >= count)
            break;
    }
    if (length == 0)
        return "0";
    return std::string(text, static_cast<std::size_t>(length));
}

std::string TrillionNumber::toNumString() const
{
    const int width = GROUP_DIGITS[typeIndex(_unitSeparatorType)];
    int top = GROUP_COUNT - 1;
    while (top >= 0 && _groups[top] <= 0)
        --top;
    if (top < 0)
        return "0";
    char text[TEXT_CAPACITY];
    int length = TrillionText::appendGroup(text, _groups[top], 1);
    // Lower groups are padded to the full width so their zeros keep their places: 1000005 in base
    // 1000 joins "1", "000" and "005".
    for (int i = top - 1; i >= 0; --i)
        length += TrillionText::appendGroup(text + length, _groups[i], width);
    return std::string(text, static_cast<std::size_t>(length));
}
