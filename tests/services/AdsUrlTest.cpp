#include "services/AdsUrl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
const std::vector<std::string> HOSTS = {"ad.maker.example", "i-mobile.co.jp", ""};

TEST(AdsUrl, onlyTheAllowedHostsAndTheirSubdomainsLoadInPlace)
{
    struct Case
    {
        const char* _url;
        bool _allowed;
    };
    const Case cases[] = {
        {"https://ad.maker.example/ad/page.php", true},
        {"http://ad.maker.example", true},
        {"https://AD.Maker.Example:8443/x?y#z", true},
        {"https://spad.i-mobile.co.jp/ad", true},
        {"https://a.b.i-mobile.co.jp/ad", true},
        // Foreign hosts, however they name ours.
        {"https://evil.example/ad.maker.example", false},
        {"https://evil.example/?u=https://ad.maker.example/", false},
        {"https://ad.maker.example.evil.example/", false},
        {"https://evilad.maker.example/", false},
        {"https://xi-mobile.co.jp/", false},
        {"https://ad.maker.example@evil.example/", false},
        {"https://ad.maker.example:443@evil.example/", false},
        {"https://evil.example\\@ad.maker.example/", false},
        {"https://evil.example#@ad.maker.example/", false},
        {"https://ad%2emaker.example/", false},
        // User-info never counts, in either direction.
        {"https://user:pass@ad.maker.example/", true},
        // Other schemes and broken addresses.
        {"ftp://ad.maker.example/", false},
        {"javascript:location='https://ad.maker.example'", false},
        {"file:///ad.maker.example", false},
        {"https:ad.maker.example", false},
        {" https://ad.maker.example/", false},
        {"https://ad.maker.example/\n", false},
        {"//ad.maker.example/", false},
        {"", false},
        {"https://", false},
        {"https://[::1]/", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c._url);
        EXPECT_EQ(AdsUrl::isAllowed(c._url, HOSTS), c._allowed);
    }
}

TEST(AdsUrl, theBrowserGetsOnlyWebAndStoreAddresses)
{
    struct Case
    {
        const char* _url;
        bool _browsable;
    };
    const Case cases[] = {
        {"https://other.example/page", true},
        {"HTTP://other.example/", true},
        {"market://details?id=com.example", true},
        {"javascript:alert(1)", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"file:///data/data/app/secret", false},
        {"tel:123", false},
        {"https:///no-host", false},
        {"", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c._url);
        EXPECT_EQ(AdsUrl::isBrowsable(c._url), c._browsable);
    }
}

TEST(AdsUrl, hostOfAnswersTheLowerCaseHostOfWebAddressesOnly)
{
    EXPECT_EQ(AdsUrl::hostOf("https://u@Click.Example:99/p"), "click.example");
    EXPECT_EQ(AdsUrl::hostOf("market://details?id=x"), "");
    EXPECT_EQ(AdsUrl::hostOf("not an address"), "");
}

TEST(AdsUrl, queryValuesKeepOnlyTheUnreservedCharacters)
{
    EXPECT_EQ(AdsUrl::encodeQueryValue("com.example-app_1~"), "com.example-app_1~");
    EXPECT_EQ(AdsUrl::encodeQueryValue("a&b=c d/e?f#g%"), "a%26b%3Dc%20d%2Fe%3Ff%23g%25");
    EXPECT_EQ(AdsUrl::encodeQueryValue("\xE6\x97\xA5"), "%E6%97%A5");
    EXPECT_EQ(AdsUrl::encodeQueryValue(""), "");
}
} // namespace
