/*
 * Pins the text forms of stored values in both directions: typed value to text, and text back to
 * typed value. The writers are checked for exact strings, because the number of digits and the
 * switch to an exponent are part of the format. The readers take the longest valid start of a text
 * and ignore the rest; with no usable number, the integer readers answer -1 and the fraction
 * readers 0.
 */
#include "core/StoredValueText.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace
{
TEST(StoredValueText, writesTheTypedTextForms)
{
    EXPECT_EQ(StoredValueText::fromInt(-42), "-42");
    EXPECT_EQ(StoredValueText::fromInt(INT_MIN), "-2147483648");
    // This expected text assumes a 64-bit long.
    EXPECT_EQ(StoredValueText::fromLong(LONG_MAX), "9223372036854775807");
    EXPECT_EQ(StoredValueText::fromLongLong(-5), "-5");
    EXPECT_EQ(StoredValueText::fromBool(true), "1");
    EXPECT_EQ(StoredValueText::fromBool(false), "0");
    // Floats carry at most seven significant digits: 12345678 needs eight, so it is rounded and
    // takes an exponent, while 1234567 stays plain. On the small side 0.0001 is still plain and
    // 0.00001 is not.
    const std::pair<float, std::string> floats[] = {
        {0.1f, "0.1"},       {12345678.0f, "1.234568e+07"},
        {1.5e7f, "1.5e+07"}, {1234567.0f, "1234567"},
        {0.0001f, "0.0001"}, {0.00001f, "1e-05"},
        {-2.5f, "-2.5"},     {100.0f, "100"},
        {12.7f, "12.7"},
    };
    for (const auto& [value, text] : floats)
        EXPECT_EQ(StoredValueText::fromFloat(value), text);
    const std::pair<double, std::string> doubles[] = {
        {0.1, "0.1"},
        {1.0 / 3.0, "0.3333333333333333"},
        {12345678.0, "12345678"},
        {1e16, "1e+16"},
    };
    for (const auto& [value, text] : doubles)
        EXPECT_EQ(StoredValueText::fromDouble(value), text);
}

struct IntegerCase
{
    std::string _text;
    int _int;
    // Expected from both toLong and toLongLong.
    long long _long;
    bool _bool;
};

TEST(StoredValueText, readsALeadingDecimalIntegerOrAnswersMinusOne)
{
    // A value outside the target type counts as unreadable: 2147483648 gives -1 as an int but is
    // kept as a long. toBool is true for anything but 0, so unreadable text, read as -1, is true.
    const IntegerCase cases[] = {
        {"5", 5, 5, true},
        {"0", 0, 0, false},
        {"-1", -1, -1, true},
        {"2", 2, 2, true},
        {"12abc", 12, 12, true},
        {"0.5", 0, 0, false},
        {"  42", 42, 42, true},
        {"+3", 3, 3, true},
        {"-0", 0, 0, false},
        {"abc", -1, -1, true},
        {"", -1, -1, true},
        {"-", -1, -1, true},
        {"2147483647", INT_MAX, INT_MAX, true},
        {"-2147483648", INT_MIN, INT_MIN, true},
        {"2147483648", -1, 2147483648LL, true},
        {"9223372036854775807", -1, LLONG_MAX, true},
        {"9223372036854775808", -1, -1, true},
        {"00000000000000000000000", 0, 0, false},
    };
    for (const IntegerCase& c : cases)
    {
        SCOPED_TRACE(c._text);
        EXPECT_EQ(StoredValueText::toInt(c._text), c._int);
        EXPECT_EQ(StoredValueText::toLong(c._text), c._long);
        EXPECT_EQ(StoredValueText::toLongLong(c._text), c._long);
        EXPECT_EQ(StoredValueText::toBool(c._text), c._bool);
    }
}

TEST(StoredValueText, readsALeadingDecimalFractionOrAnswersZero)
{
    // An exponent mark without digits is dropped, so "1e" is 1. Hexadecimal, "nan" and "inf" are
    // not number forms here: "0x10" gives 0, not 16.
    const std::pair<std::string, double> cases[] = {
        {"0.1", 0.1},       {"1.234568e+07", 12345680.0},
        {"1.5e3x", 1500.0}, {".5", 0.5},
        {"5.", 5.0},        {"-2.5", -2.5},
        {"1e", 1.0},        {"abc", 0.0},
        {"", 0.0},          {"0x10", 0.0},
        {"nan", 0.0},       {"inf", 0.0},
        {"  7.25", 7.25},   {"-.", 0.0},
    };
    for (const auto& [text, value] : cases)
    {
        SCOPED_TRACE(text);
        EXPECT_DOUBLE_EQ(StoredValueText::toDouble(text), value);
        EXPECT_FLOAT_EQ(StoredValueText::toFloat(text), static_cast<float>(value));
    }
    // Compared exactly, since EXPECT_DOUBLE_EQ and EXPECT_FLOAT_EQ above accept neighbouring
    // values.
    EXPECT_EQ(StoredValueText::toDouble("0.3333333333333333"), 0.3333333333333333);
    EXPECT_EQ(StoredValueText::toFloat("0.1"), 0.1f);
}
} // namespace
