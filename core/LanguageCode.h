#pragma once

#include <algorithm>
#include <array>
#include <string_view>

// The game's language numbers, derived from the device locale. Only the four
// supported numbers have a string table; any other device language gets a
// number outside that set, which the game treats as English.
class LanguageCode final
{
public:
    static constexpr int ENGLISH = 0;
    static constexpr int TRADITIONAL_CHINESE = 1;
    static constexpr int SIMPLIFIED_CHINESE = 2;
    static constexpr int JAPANESE = 10;
    // Every device language the game has no table for.
    static constexpr int OTHER = 3;

    // "ja" is Japanese; "zh" is Simplified Chinese when the country contains
    // "CN" and Traditional otherwise; "en" is English; anything else is OTHER.
    [[nodiscard]] static int fromLocale(std::string_view language, std::string_view country);

    // The device's number, from the application's language and country
    // settings (English before an application exists).
    [[nodiscard]] static int device();

    // The languages that have a string table.
    static constexpr std::array<int, 4> SUPPORTED = {ENGLISH, TRADITIONAL_CHINESE,
                                                     SIMPLIFIED_CHINESE, JAPANESE};

    [[nodiscard]] static constexpr bool isSupported(int code)
    {
        return std::ranges::find(SUPPORTED, code) != SUPPORTED.end();
    }
};
