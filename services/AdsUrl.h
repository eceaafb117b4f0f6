#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// The address rules of the ad views: which navigations a page may make in place, which
// addresses may go to the system browser, and query values made safe for an address.
class AdsUrl final
{
public:
    // The scheme and host of an absolute address, both lower case; the port, path and
    // user-info are not kept.
    struct Origin
    {
        std::string _scheme;
        std::string _host;
    };

    // Null for an address that is not absolute ("scheme:"), that holds white space or control
    // characters, or whose http or https authority has no host or an escaped one.
    [[nodiscard]] static std::optional<Origin> parse(std::string_view url);
    // The lower-case host of an http or https address; "" when there is none.
    [[nodiscard]] static std::string hostOf(std::string_view url);

    // True for an http or https address whose host equals one of the allowed hosts or ends
    // with "." and one of them (user-info never counts). Empty entries allow nothing.
    [[nodiscard]] static bool isAllowed(std::string_view url,
                                        std::span<const std::string> allowedHosts);
    // True for an http or https address, or one of the platform store's own scheme.
    [[nodiscard]] static bool isBrowsable(std::string_view url);
    // Opens the address in the system browser when it is browsable; otherwise drops it with a
    // debug line. Answers whether it was handed on.
    static bool openInBrowser(const std::string& url);

    // RFC 3986 percent-encoding of everything but the unreserved characters.
    [[nodiscard]] static std::string encodeQueryValue(std::string_view value);
};
