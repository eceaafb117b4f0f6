/*
 * Tests how an address begins, letter case aside, without parsing the rest.
 */
#include "engine/platform/UrlScheme.h"

#include <cctype>

namespace engine
{
bool startsWithIgnoringCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    // Only text is lowered, so a capital in prefix would never match.
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    return true;
}

bool isWebAddress(std::string_view url)
{
    return startsWithIgnoringCase(url, "http://") || startsWithIgnoringCase(url, "https://");
}
} // namespace engine
