#include "core/TrillionNumber.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/TrillionText.h"

UnitSeparatorType TrillionNumber::_unitSeparatorType = UnitSeparatorType::English;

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
    _unitSeparatorType = type;
}

void TrillionNumber::setUnitType(UnitSeparatorType type)
{
    _unitSeparatorType = type;
}

UnitSeparatorType TrillionNumber::getUnitType()
{
    return _unitSeparatorType;
}

std::int32_t TrillionNumber::base()
{
    return TRILLION_NUMBER_SEPERATOR[typeIndex(_unitSeparatorType)];
}

TrillionNumber::TrillionNumber(long value) : _groups(splitLong(value)) {}

TrillionNumber::TrillionNumber(std::string_view decimalText)
{
    *this = decimalText;
}

TrillionNumber& TrillionNumber::operator=(long value)
{
    _groups = splitLong(value);
    return *this;
}

TrillionNumber& TrillionNumber::operator=(std::string_view decimalText)
{
    TrillionText::readGroups(decimalText, GROUP_DIGITS[typeIndex(_unitSeparatorType)], _groups);
    return *this;
}

TrillionNumber::Groups TrillionNumber::splitLong(long value)
{
    Groups groups{};
    const long groupBase = base();
    long rest = value < 0 ? 0 : value;
    for (int i = 0; i < GROUP_COUNT; ++i)
    {
        if (rest < groupBase)
        {
            groups[i] = static_cast<std::int32_t>(rest);
            break;
        }
        groups[i] = static_cast<std::int32_t>(rest % groupBase);
        rest /= groupBase;
    }
    return groups;
}

int TrillionNumber::compareGroups(const Groups& a, const Groups& b)
{
    return TrillionGroups::compare(a, b);
}

TrillionNumber::Groups TrillionNumber::add(const Groups& a, const Groups& b)
{
    return TrillionGroups::add(a, b, base());
}

TrillionNumber::Groups TrillionNumber::subtract(const Groups& a, const Groups& b)
{
    if (compareGroups(a, b) < 0)
        return Groups{};
    return TrillionGroups::subtract(a, b, base());
}

TrillionNumber TrillionNumber::operator+(const TrillionNumber& other) const
{
    TrillionNumber result;
    result._groups = add(_groups, other._groups);
    return result;
}

TrillionNumber TrillionNumber::operator+(long other) const
{
    TrillionNumber result;
    result._groups = add(_groups, splitLong(other));
    return result;
}

TrillionNumber TrillionNumber::operator-(const TrillionNumber& other) const
{
    TrillionNumber result;
    result._groups = subtract(_groups, other._groups);
    return result;
}

TrillionNumber TrillionNumber::operator-(long other) const
{
    TrillionNumber result;
    result._groups = subtract(_groups, splitLong(other));
    return result;
}

TrillionNumber TrillionNumber::operator+=(const TrillionNumber& other)
{
    _groups = add(_groups, other._groups);
    return *this;
}

TrillionNumber TrillionNumber::operator+=(long other)
{
    _groups = add(_groups, splitLong(other));
    return *this;
}

TrillionNumber TrillionNumber::operator-=(const TrillionNumber& other)
{
    _groups = subtract(_groups, other._groups);
    return *this;
}

TrillionNumber TrillionNumber::operator-=(long other)
{
    _groups = subtract(_groups, splitLong(other));
    return *this;
}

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
    for (int i = 0; i < GROUP_COUNT && (i <= top || carry != 0); ++i)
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
            const float scaled = static_cast<float>(wrap32(std::int64_t{groupBase} * next));
            own = truncToInt32(static_cast<float>(next) * factor);
            std::int64_t part =
                std::int64_t{truncToInt32(scaled * factor)} - std::int64_t{groupBase} * own;
            part = part < 0 ? 0 : (part >= groupBase ? groupBase - 1 : part);
            t += part;
        }
        const std::int32_t t32 = wrap32(t);
        result._groups[i] = t32 % groupBase;
        carry = t32 / groupBase;
    }
    return result;
}

TrillionNumber TrillionNumber::operator*=(float factor)
{
    *this = *this * factor;
    return *this;
}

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

bool TrillionNumber::operator>(const TrillionNumber& other) const
{
    return compareGroups(_groups, other._groups) > 0;
}

bool TrillionNumber::operator>=(const TrillionNumber& other) const
{
    return compareGroups(_groups, other._groups) >= 0;
}

bool TrillionNumber::operator<(const TrillionNumber& other) const
{
    return compareGroups(_groups, other._groups) < 0;
}

bool TrillionNumber::operator<=(const TrillionNumber& other) const
{
    return compareGroups(_groups, other._groups) <= 0;
}

bool TrillionNumber::operator==(const TrillionNumber& other) const
{
    return _groups == other._groups;
}

bool TrillionNumber::operator!=(const TrillionNumber& other) const
{
    return _groups != other._groups;
}

bool TrillionNumber::operator>(long other) const
{
    return compareGroups(_groups, splitLong(other)) > 0;
}

bool TrillionNumber::operator>=(long other) const
{
    return compareGroups(_groups, splitLong(other)) >= 0;
}

bool TrillionNumber::operator<(long other) const
{
    return compareGroups(_groups, splitLong(other)) < 0;
}

bool TrillionNumber::operator<=(long other) const
{
    return compareGroups(_groups, splitLong(other)) <= 0;
}

bool TrillionNumber::operator==(long other) const
{
    return _groups == splitLong(other);
}

bool TrillionNumber::operator!=(long other) const
{
    return _groups != splitLong(other);
}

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
    for (int i = top - 1; i >= 0; --i)
        length += TrillionText::appendGroup(text + length, _groups[i], width);
    return std::string(text, static_cast<std::size_t>(length));
}
