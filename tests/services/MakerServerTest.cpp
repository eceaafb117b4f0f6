#include "tests/fakes/MakerServerProcess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "engine/platform/HttpClient.h"
#include "engine/platform/HttpRequest.h"
#include "engine/platform/HttpResponse.h"
#include "engine/testing/Harness.h"
#include "tests/services/HttpPump.h"

namespace
{
struct Answer
{
    int _status = 0;
    bool _succeeded = false;
    std::string _body;
};

class MakerServerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(_server.isRunning());
        engine::HttpClient::instance()->setCaFile(_server.caFile());
    }

    Answer fetch(const std::string& path,
                 engine::HttpRequest::Method method = engine::HttpRequest::Method::GET)
    {
        Answer answer;
        engine::HttpRequest* request = engine::HttpRequest::create();
        request->setUrl(_server.url(path));
        request->setMethod(method);
        request->setCompletion(
            [&answer](engine::HttpClient*, engine::HttpResponse* response)
            {
                answer._status = response->responseCode();
                answer._succeeded = response->succeeded();
                answer._body.assign(response->data().begin(), response->data().end());
            });
        engine::HttpClient::instance()->send(request);
        EXPECT_TRUE(deliverAllReplies(_harness));
        return answer;
    }

    engine::testing::Harness _harness;
    MakerServerProcess _server;
};

bool isJsonObject(const std::string& body)
{
    rapidjson::Document document;
    document.Parse(body.c_str(), body.size());
    return !document.HasParseError() && document.IsObject();
}
} // namespace

TEST_F(MakerServerTest, answersEveryEndpointNormallyAndOthersWithAnError)
{
    using Method = engine::HttpRequest::Method;
    struct Case
    {
        const char* _path;
        Method _method;
        int _status;
        const char* _contains;
    };
    const Case cases[] = {
        {"/ad/ios/NewSpirelord/getInterstitialRateAndroid.php", Method::GET, 200, "\"imobile\":50"},
        {"/ad/top/banner.php?os=android&pn=p&cat=1&l=en", Method::GET, 200, "/ad/top/img/app3.png"},
        {"/ad/top/img/app1.png", Method::GET, 200, "PNG"},
        {"/ad/ios/NewSpirelord/ad_floor_android.php", Method::GET, 200, "function $("},
        {"/ad/ios/NewSpirelord/ad_status_android.php", Method::GET, 200, "function $("},
        {"/ad/ios/NewSpirelord/ad_shop_android.php", Method::GET, 200, "function $("},
        {"/app/apps2.php?l=en&os=android&pn=p", Method::GET, 200, "<html>"},
        {"/ad/android/house_top/?pn=p&l=en", Method::GET, 200, "<html>"},
        {"/ad/ios/NewSpirelord/ev_tovrin.php", Method::GET, 200, "\"flag\":true"},
        {"/orbel/post/post_android.php", Method::POST, 200, "\"USERID\":"},
        {"/frondhollow/getCurrentTime.php", Method::POST, 200, "\"timeInString\":\"1798675200\""},
        {"/orbel/post/post_android.php", Method::GET, 405, ""},
        {"/elsewhere.php", Method::GET, 404, ""},
    };
    _server.setScenario(R"({"serverTime":1798675200})");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c._path);
        const Answer answer = fetch(c._path, c._method);
        EXPECT_TRUE(answer._succeeded);
        EXPECT_EQ(answer._status, c._status);
        EXPECT_NE(answer._body.find(c._contains), std::string::npos) << answer._body;
    }
    const auto requests = _server.requests();
    ASSERT_EQ(requests.size(), std::size(cases));
    EXPECT_EQ(requests[1]._path, "/ad/top/banner.php");
    EXPECT_EQ(requests[1]._query, "os=android&pn=p&cat=1&l=en");
}

TEST_F(MakerServerTest, appliesTheFaultsOfTheScenario)
{
    _server.setScenario(R"({"serverDate":"20261226","serverTime":1798675200,"endpoints":{
        "/ad/ios/NewSpirelord/ev_tovrin.php":{"fault":"wrongTypes"},
        "/ad/ios/NewSpirelord/getInterstitialRateAndroid.php":{"fault":"malformed","status":203},
        "/ad/top/banner.php":{"fault":"oversize","oversizeBytes":100000},
        "/frondhollow/getCurrentTime.php":{"json":{"timeInString":"5"},"basicAuth":"u:p"}}})");
    const Answer retyped = fetch("/ad/ios/NewSpirelord/ev_tovrin.php");
    EXPECT_EQ(retyped._body, R"({"server_date":20261226,"server_time":1798675200,)"
                             R"("start_date":20261226,"end_date":20261226,"flag":"true"})");
    const Answer cut = fetch("/ad/ios/NewSpirelord/getInterstitialRateAndroid.php");
    EXPECT_EQ(cut._status, 203);
    EXPECT_FALSE(isJsonObject(cut._body));
    const Answer big = fetch("/ad/top/banner.php");
    EXPECT_EQ(big._body.size(), 100000u);
    EXPECT_TRUE(isJsonObject(big._body)); // only its size is wrong
    EXPECT_EQ(fetch("/frondhollow/getCurrentTime.php", engine::HttpRequest::Method::POST)._status,
              401);
}
