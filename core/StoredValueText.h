#pragma once

#include <string>

// The text forms of the save store's typed values and their lenient readers.
// Writers: decimal integers, "%.7g" for float (widened to double), "%.16g"
// for double, "1"/"0" for bool. Readers take a decimal number from the start of
// the text (leading blanks, an optional sign, up to the first character that
// cannot continue it) and answer a fixed value when there is none.
class StoredValueText final
{
public:
    [[nodiscard]] static std::string fromInt(int value);
    [[nodiscard]] static std::string fromLong(long value);
    [[nodiscard]] static std::string fromLongLong(long long value);
    [[nodiscard]] static std::string fromFloat(float value);
    [[nodiscard]] static std::string fromDouble(double value);
    [[nodiscard]] static std::string fromBool(bool value);

    // -1 when no number could be read or it does not fit the type.
    [[nodiscard]] static int toInt(const std::string& text);
    [[nodiscard]] static long toLong(const std::string& text);
    [[nodiscard]] static long long toLongLong(const std::string& text);
    // 0 when no number could be read; a fraction and an exponent are read too.
    [[nodiscard]] static float toFloat(const std::string& text);
    [[nodiscard]] static double toDouble(const std::string& text);
    // False only for text that reads as the int 0; everything else is true.
    [[nodiscard]] static bool toBool(const std::string& text);
};
