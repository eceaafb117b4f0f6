/*
 * Turns the device's language and country settings into one of the game's language numbers, with
 * English while no application exists.
 */
#include "core/LanguageCode.h"

#include "engine/platform/Application.h"

namespace
{
static_assert(!LanguageCode::isSupported(LanguageCode::OTHER));

constexpr std::string_view SIMPLIFIED_CHINESE_COUNTRY = "CN";
} // namespace

int LanguageCode::fromLocale(std::string_view language, std::string_view country)
{
    if (language == "ja")
        return JAPANESE;
    // The search is case-sensitive and matches "CN" anywhere in the country, so "zh" with "TW",
    // "cn" or no country gives Traditional.
    if (language == "zh")
        return country.find(SIMPLIFIED_CHINESE_COUNTRY) != std::string_view::npos
                   ? SIMPLIFIED_CHINESE
                   : TRADITIONAL_CHINESE;
    if (language == "en")
        return ENGLISH;
    return OTHER;
}

int LanguageCode::device()
{
    const engine::Application* application = engine::Application::instance();
    if (application == nullptr)
        return ENGLISH;
    return fromLocale(application->languageCode(), application->countryCode());
}
