// Big numbers read from arbitrary text (a damaged save), then printed, compared
// and combined: no operation may read outside the groups or overflow.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/TrillionNumber.h"

namespace
{
// base 10000 x group 9999 x 20 still fits a signed 32-bit integer.
constexpr float MAX_EXACT_FACTOR = 20.0f;

bool groupsWithinBase(const TrillionNumber& value)
{
    for (int i = 0; i < TrillionNumber::GROUP_COUNT; ++i)
    {
        const int group = value.getUnitValue(i);
        if (group < 0 || group >= TrillionNumber::base())
            return false;
    }
    return true;
}

void exercise(const std::string& text, float factor)
{
    const TrillionNumber value(text);
    const std::string decimal = value.toNumString();
    // A value whose groups are all within the base reads back from its text.
    if (groupsWithinBase(value) && TrillionNumber(decimal) != value)
        std::abort();
    (void)value.toUnitString(3);
    (void)value.getUnitName(value.getMaxUnitNameIndex());

    const TrillionNumber other(decimal);
    const TrillionNumber sum = value + other;
    const TrillionNumber difference = value - other;
    if (groupsWithinBase(value) && difference != 0L)
        std::abort();
    (void)(sum > value);
    (void)(sum / value);
    const TrillionNumber product = value * factor;
    // Within the factors whose products stay in 32 bits, groups stay in the base.
    if (groupsWithinBase(value) && factor >= 0.0f && factor <= MAX_EXACT_FACTOR &&
        !groupsWithinBase(product))
        std::abort();
    (void)product.toNumString();
    (void)(product - 12345L).toUnitString(2);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < sizeof(float))
        return 0;
    float factor = 0.0f;
    std::memcpy(&factor, data, sizeof factor);
    const std::string text(reinterpret_cast<const char*>(data) + sizeof factor,
                           size - sizeof factor);
    TrillionNumber::setUnitType(UnitSeparatorType::English);
    exercise(text, factor);
    TrillionNumber::setUnitType(UnitSeparatorType::Japanese);
    exercise(text, factor);
    return 0;
}
