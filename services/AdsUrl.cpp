/*
 * Splits an address into scheme and host and judges from those two alone whether it may open in
 * place or go to the system browser. Both decisions and hostOf go through parse, so an address it
 * rejects ends as a refusal or an empty host. openInBrowser asks isBrowsable before it hands
 * anything on. No state is kept between calls, and encodeQueryValue works on its own.
 */
#include "services/AdsUrl.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/base/Log.h"
#include "engine/platform/Application.h"

namespace
{
constexpr std::string_view STORE_SCHEME = "market";
constexpr std::array<std::string_view, 2> WEB_SCHEMES = {"http", "https"};
constexpr std::string_view AUTHORITY_PREFIX = "//";
// Browsers end an http authority at a backslash too, so it must end ours.
constexpr std::string_view AUTHORITY_END = "/?#\\";
constexpr std::string_view HEX_DIGITS = "0123456789ABCDEF";

std::string lowerCase(std::string_view text)
{
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool isWebScheme(std::string_view scheme)
{
    return std::ranges::find(WEB_SCHEMES, scheme) != WEB_SCHEMES.end();
}

bool isSchemeText(std::string_view scheme)
{
    // The first character must be a letter, so a relative "/a:b", with "/a" before its colon, is
    // not taken for an absolute address.
    if (scheme.empty() || std::isalpha(static_cast<unsigned char>(scheme.front())) == 0)
        return false;
    return std::ranges::all_of(
        scheme,
        [](unsigned char c) { return std::isalnum(c) != 0 || c == '+' || c == '-' || c == '.'; });
}

bool hasUnsafeCharacters(std::string_view url)
{
    // The unsigned parameter matters: as a negative signed char, a UTF-8 byte would compare below
    // the space and be refused.
    return std::ranges::any_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

// The host of an authority: after the last "@", before the port; an IPv6 literal keeps its
// brackets.
std::optional<std::string> hostOfAuthority(std::string_view authority)
{
    const std::size_t at = authority.rfind('@');
    if (at != std::string_view::npos)
        authority.remove_prefix(at + 1);
    std::string_view host = authority;
    if (host.starts_with('['))
    {
        // Brackets are handled before the port because the literal itself holds colons: "[::1]:80"
        // gives "[::1]".
        const std::size_t close = host.find(']');
        if (close == std::string_view::npos)
            return std::nullopt;
        host = host.substr(0, close + 1);
    }
    else
        host = host.substr(0, host.find(':'));
    // An escaped host such as "ex%61mple.com" is refused, not decoded, because it would be
    // compared with the allowed hosts as spelled.
    if (host.empty() || host.find('%') != std::string_view::npos)
        return std::nullopt;
    return lowerCase(host);
}

bool hostMatches(std::string_view host, std::string_view allowed)
{
    // Every text ends with the empty one, so without this test an empty entry would match a host
    // with a trailing dot.
    if (allowed.empty())
        return false;
    if (host == allowed)
        return true;
    // The size test keeps the index in range. Against "example.com", "ads.example.com" has its dot
    // at 15 - 11 - 1 = 3 and matches; "badexample.com" has "d" at 2 and does not.
    return host.size() > allowed.size() && host.ends_with(allowed) &&
           host[host.size() - allowed.size() - 1] == '.';
}
} // namespace

std::optional<AdsUrl::Origin> AdsUrl::parse(std::string_view url)
{
    if (hasUnsafeCharacters(url))
        return std::nullopt;
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos || !isSchemeText(url.substr(0, colon)))
        return std::nullopt;
    Origin origin{lowerCase(url.substr(0, colon)), {}};
    // Other schemes succeed with an empty host, which lets store addresses through without an
    // authority; callers must check the scheme themselves.
    if (!isWebScheme(origin._scheme))
        return origin;
    std::string_view rest = url.substr(colon + 1);
    if (!rest.starts_with(AUTHORITY_PREFIX))
        return std::nullopt;
    rest.remove_prefix(AUTHORITY_PREFIX.size());
    const std::optional<std::string> host =
        hostOfAuthority(rest.substr(0, rest.find_first_of(AUTHORITY_END)));
    if (!host)
        return std::nullopt;
    origin._host = *host;
    return origin;
}

std::string AdsUrl::hostOf(std::string_view url)
{
    const std::optional<Origin> origin = parse(url);
    return origin ? origin->_host : std::string();
}

bool AdsUrl::isAllowed(std::string_view url, std::span<const std::string> allowedHosts)
{
    const std::optional<Origin> origin = parse(url);
    if (!origin || !isWebScheme(origin->_scheme))
        return false;
    return std::ranges::any_of(allowedHosts, [&](const std::string& allowed)
                               { return hostMatches(origin->_host, lowerCase(allowed)); });
}

bool AdsUrl::isBrowsable(std::string_view url)
{
    const std::optional<Origin> origin = parse(url);
    return origin && (isWebScheme(origin->_scheme) || origin->_scheme == STORE_SCHEME);
}

bool AdsUrl::openInBrowser(const std::string& url)
{
    engine::Application* application = engine::Application::instance();
    if (!isBrowsable(url) || application == nullptr)
    {
        engine::logTag("ads", "an address that is no web or store page was not opened");
        return false;
    }
    return application->openURL(url);
}

std::string AdsUrl::encodeQueryValue(std::string_view value)
{
    std::string encoded;
    encoded.reserve(value.size());
    for (const unsigned char c : value)
    {
        if (std::isalnum(c) != 0 || c == '-' || c == '.' || c == '_' || c == '~')
        {
            encoded += static_cast<char>(c);
            continue;
        }
        // The high four bits come first: "/" is 0x2F and becomes "%2F".
        encoded += '%';
        encoded += HEX_DIGITS[c >> 4];
        encoded += HEX_DIGITS[c & 0x0f];
    }
    return encoded;
}
