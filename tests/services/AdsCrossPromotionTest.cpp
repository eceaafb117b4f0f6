/*
 * Exercises the pop-up that promotes another app, from the request for the list to the tap that
 * opens the app's page. The list's reply makes the manager pick one entry by the launch counter
 * and create an AdsCrossPromotion, which then fetches the picture and builds the layer from its
 * reply. A local server process plays the ad server and can be told to answer wrongly, while some
 * tests hand a reply straight to the handlers. A temporary asset folder supplies the frame and the
 * close button. Banner 0 is kept wanted, so hiding and restoring it shows in the bridge calls.
 */
#include "services/AdsCrossPromotion.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/FrameCache.h"
#include "engine/base/Color.h"
#include "engine/jni/Jni.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/testing/AssetFolder.h"
#include "engine/ui/Button.h"
#include "services/AdsManager.h"
#include "tests/fakes/MakerServerProcess.h"
#include "tests/services/AdsTestSupport.h"

using ads_test::reply;

namespace
{
const std::string LIST_PATH = "/ad/top/banner.php";
const std::string PICTURE_PATH = "/ad/top/img/app1.png";
// Every picture shares one scenario rule.
const std::string PICTURES_RULE = "/ad/top/img/";
// The size of the frame picture that is written below; the tap positions are worked out from it,
// with the frame centred on (320, 480).
constexpr float FRAME_WIDTH = 400.0f;
constexpr float FRAME_HEIGHT = 500.0f;

// Builds the JSON list the server would send, with one AppN entry for each number. For 2 and 3 the
// keys are App2 and App3, and the pages are page2.example and page3.example, so the chosen entry
// can be told from its page. A comma is put in once the body is longer than its opening brace.
std::string listOf(const std::vector<int>& apps)
{
    std::string body = "{";
    for (int app : apps)
    {
        const std::string n = std::to_string(app);
        body += (body.size() > 1 ? "," : "") + std::string("\"App") + n +
                "\":{\"img\":\"https://127.0.0.1:1/img" + n + "\",\"URL\":\"https://page" + n +
                ".example/\"}";
    }
    return body + "}";
}

// Gives each test its own server process, asset folder and running scene, on top of the Java side
// of the base fixture.
class AdsCrossPromotionTest : public ads_test::AdsJavaFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(engine::jni::startVM({GAME_JAVA_CLASSES, {}, {}}));
        AdsJavaFixture::SetUp();
        ASSERT_TRUE(_server.isRunning());
        // Must come before the first request: the client checks the local server's certificate
        // against this file.
        engine::HttpClient::instance()->setCaFile(_server.caFile());
        _assets = std::make_unique<engine::testing::AssetFolder>();
        // The pop-up finds its frame through the localised texts, not by a fixed name, so the text
        // and the picture it names have to fit together.
        _assets->writeText("localized_en.json",
                           R"({"IMAGE_ADS_CROSS_PROMOTION_BG": "Ads/frame_en.png"})");
        _assets->writePng("Ads/frame_en.png", static_cast<int>(FRAME_WIDTH),
                          static_cast<int>(FRAME_HEIGHT), engine::Rgba());
        _assets->writePng("Ads/none.png", 1, 1, engine::Rgba{0, 0, 0, 0});
        _assets->writeManifest(
            R"({"version":1,"frames":{"btn_close_off.png":[40,40],"btn_close_on.png":[40,40]}})");
        _scene = engine::Scene::create();
        _harness->runScene(_scene);
    }

    void TearDown() override
    {
        // The base is taken down first, so the asset files are still there for whatever it touches
        // while closing.
        AdsJavaFixture::TearDown();
        _assets.reset();
    }

    // A manager on the given launch, with dialog ads on and banner 0 wanted on screen.
    AdsManager& managerOnLaunch(int launchCounter)
    {
        // Any manager obtained earlier is gone after this, so references to it must not be used
        // again.
        AdsManager::destroyInstance();
        // A new manager adds one to the stored counter, hence one less is stored: for launch 3 the
        // store holds 2. This must be written before getInstance creates the manager.
        DataManager::getInstance()->saveData(AdsManager::LAUNCH_COUNTER_KEY, launchCounter - 1,
                                             true);
        AdsManager& manager = *AdsManager::getInstance();
        EXPECT_EQ(manager.getLaunchCounter(), launchCounter);
        manager.setHasDialogAds(true);
        manager.createBannerAdmob(0, "unit", 0, 0, 0, 0, 0, 0, 0, 0, false);
        manager.showBanner(0);
        return manager;
    }

    // Asks for the list at the stand-in and waits for the pop-up's picture reply.
    AdsManager& promote(int launchCounter)
    {
        AdsManager& manager = managerOnLaunch(launchCounter);
        manager.createCrossPromotionAd(_server.url(LIST_PATH + "?os=android&pn=x&cat=1&l=en"));
        // Two waits, because the request for the picture starts only once the list's reply has
        // been handled. If the list brought no picture, the second has nothing to wait for.
        EXPECT_TRUE(settleHttp());
        EXPECT_TRUE(settleHttp());
        return manager;
    }

    // Compares the path alone; the query is kept apart in the request, so a list asked for with
    // any parameters is counted.
    int requestsTo(const std::string& path) const
    {
        int count = 0;
        for (const MakerServerProcess::Request& request : _server.requests())
            count += request._path == path ? 1 : 0;
        return count;
    }

    MakerServerProcess _server;
    std::unique_ptr<engine::testing::AssetFolder> _assets;
    engine::Scene* _scene = nullptr;
};

TEST_F(AdsCrossPromotionTest, theLaunchCounterRotatesThroughTheListedApps)
{
    struct Case
    {
        std::vector<int> _apps;
        int _counter;
        int _picked;
    };
    // The picks agree with (counter - 1) modulo the length of the list. On launch 4 with three
    // apps, 3 mod 3 = 0 gives the first; on launch 3 with apps 2 and 3, 2 mod 2 = 0 gives app 2.
    // For the counter -6 the remainder has to be brought above zero: -7 mod 3 = 2, the third
    // entry.
    const Case cases[] = {
        {{1, 2, 3}, 1, 1},
        {{1, 2, 3}, 2, 2},
        {{1, 2, 3}, 3, 3},
        {{1, 2, 3}, 4, 1},
        {{1, 2, 3}, 6, 3},
        {{2, 3}, 1, 2},
        {{2, 3}, 2, 3},
        {{2, 3}, 3, 2},
        {{3}, 1, 3},
        {{3}, 5, 3},
        // A damaged stored counter still picks an entry of the list.
        {{1, 2, 3}, -6, 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(listOf(c._apps) + " on launch " + std::to_string(c._counter));
        AdsManager& manager = managerOnLaunch(c._counter);
        // The reply goes straight to the handler. It lives only to the end of this statement, so
        // the chosen page must have been copied by then.
        manager.onCrossPromotionAdsHttpRequestCompleted(nullptr, reply(200, listOf(c._apps)).get());
        ASSERT_NE(manager.getCrossPromotion(), nullptr);
        EXPECT_EQ(manager.getCrossPromotion()->getUrl(),
                  "https://page" + std::to_string(c._picked) + ".example/");
    }
}

TEST_F(AdsCrossPromotionTest, aPromotedAppShowsOverTheSceneAndItsPictureOpensThePage)
{
    AdsManager& manager = promote(1);
    ASSERT_TRUE(manager.isCrossPromotionAdShowing());
    AdsCrossPromotion* promotion = manager.getCrossPromotion();
    engine::Node* layer = promotion->getLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->parent(), _scene);
    EXPECT_EQ(layer->zOrder(), AdsManager::AD_Z_ORDER);
    // Drops the calls made so far; the banner is hidden only in the course of the opening
    // animation, after this point.
    bridgeCalls();
    _harness->stepSeconds(AdsCrossPromotion::ANIMATION_SECONDS + 0.1f);
    EXPECT_FLOAT_EQ(layer->scale(), 1.0f);
    EXPECT_EQ(bridgeCalls(), std::vector<std::string>{"hideAdmobBanner(0)"});

    // The stand-in's picture is one point square, at the middle of the frame's lower part.
    const engine::Vec2 picture(320.0f, 480.0f - FRAME_HEIGHT / 2 + 40.0f + 0.5f);
    _harness->tap(picture);
    // The pop-up counts as closed from the tap on, while its layer stays in the scene until the
    // closing animation has run.
    EXPECT_FALSE(promotion->isShowing());
    EXPECT_TRUE(manager.isLeavingApp());
    EXPECT_EQ(_harness->openedURLs(), std::vector<std::string>{_server.url("/app/promoted1")});
    _harness->stepSeconds(AdsCrossPromotion::ANIMATION_SECONDS + 0.1f);
    // The layer has left the scene but can still be asked for its parent, so the promotion must
    // still be holding it.
    EXPECT_EQ(layer->parent(), nullptr);
    EXPECT_EQ(bridgeCalls(), std::vector<std::string>{"showAdmobBanner(0)"});
    // A picture tap ends the pop-up for good.
    _harness->tap(picture);
    EXPECT_EQ(_harness->openedURLs().size(), 1u);
}

TEST_F(AdsCrossPromotionTest, theListAddressNamesTheAppAndTheDeviceLanguage)
{
    ServiceSettings::getInstance().set(ServiceSetting::AdServerUrl, "https://ad.example");
    // A name with a slash and a space shows that it is percent-encoded: they become %2F and %20,
    // so the name cannot break up the address.
    JavaSideStandIn::setAnswer("getPackageName", "com.example/a b");
    // Chinese is sent as cn, and a language without a list of its own, such as French, falls back
    // to en. The region is the same throughout, so the language alone decides.
    const std::pair<const char*, const char*> cases[] = {
        {"ja", "ja"}, {"zh", "cn"}, {"en", "en"}, {"fr", "en"}};
    for (const auto& [language, code] : cases)
    {
        SCOPED_TRACE(language);
        setDeviceLanguage(language, "CN");
        EXPECT_EQ(AdsManager::crossPromotionListUrl(),
                  std::string("https://ad.example/ad/top/banner.php?os=android&pn=com.example%2Fa"
                              "%20b&cat=1&l=") +
                      code);
    }
}

TEST_F(AdsCrossPromotionTest, tapsBehindThePopUpAreSwallowedAndCloseEndsIt)
{
    int behindClicks = 0;
    engine::ui::Button* behind = engine::ui::Button::create("Ads/frame_en.png");
    // The button is as large as the frame and reaches up to y = 350, while the frame's lower edge
    // is at 480 - 250 = 230. The tap at y = 100 therefore lies outside the frame and can be caught
    // only by the blocker behind it.
    behind->setPosition(320.0f, 100.0f);
    behind->onClick([&](engine::ui::Widget*) { ++behindClicks; });
    _scene->addChild(behind);
    AdsManager& manager = promote(2);
    ASSERT_TRUE(manager.isCrossPromotionAdShowing());
    _harness->stepSeconds(AdsCrossPromotion::ANIMATION_SECONDS + 0.1f);
    bridgeCalls();

    _harness->tap(engine::Vec2(320.0f, 100.0f));
    EXPECT_EQ(behindClicks, 0);
    // The close button sits at the frame's top right corner.
    _harness->tap(
        engine::Vec2(320.0f + FRAME_WIDTH / 2 - 10.0f, 480.0f + FRAME_HEIGHT / 2 - 20.0f));
    EXPECT_FALSE(manager.isCrossPromotionAdShowing());
    _harness->stepSeconds(AdsCrossPromotion::ANIMATION_SECONDS + 0.1f);
    // Closing brings the banner back but, unlike the picture, opens no page and does not mark the
    // app as left.
    EXPECT_EQ(bridgeCalls(), std::vector<std::string>{"showAdmobBanner(0)"});
    EXPECT_TRUE(_harness->openedURLs().empty());
    EXPECT_FALSE(manager.isLeavingApp());
    // The same tap as before now arrives, so the blocker went away with the pop-up.
    _harness->tap(engine::Vec2(320.0f, 100.0f));
    EXPECT_EQ(behindClicks, 1);
}

TEST_F(AdsCrossPromotionTest, noPromotionOnTheFirstLaunchOrWithoutDialogAds)
{
    AdsManager& first = managerOnLaunch(0);
    first.createCrossPromotionAd(_server.url(LIST_PATH));
    // Launch 2 would allow a promotion, so here the switch for dialog ads is the one reason for
    // silence. The manager called first no longer exists from here on.
    AdsManager& off = managerOnLaunch(2);
    off.setHasDialogAds(false);
    off.createCrossPromotionAd(_server.url(LIST_PATH));
    // Waits before counting, so that a request sent by mistake would have reached the server.
    EXPECT_TRUE(settleHttp());
    EXPECT_EQ(requestsTo(LIST_PATH), 0);
}

TEST_F(AdsCrossPromotionTest, theChinaReleaseAsksForItsOwnStore)
{
    // The answer is set before the manager is created, so it holds from the manager's first
    // question on.
    JavaSideStandIn::setAnswer("isChinaRelease", "true");
    AdsManager& manager = managerOnLaunch(1);
    manager.createCrossPromotionAd(_server.url(LIST_PATH + "?os=android&pn=x&cat=1&l=cn"));
    EXPECT_TRUE(settleHttp());
    const std::vector<MakerServerProcess::Request> requests = _server.requests();
    ASSERT_FALSE(requests.empty());
    // The address is kept as given and the store is added as one more parameter at its end.
    EXPECT_EQ(requests.front()._query, "os=android&pn=x&cat=1&l=cn&s=taptap");
}

TEST_F(AdsCrossPromotionTest, everyServerFaultLeavesTheGameAsItWas)
{
    // _path and _rule say which server answer is spoilt and how; _popUp and _picture say what the
    // player still gets to see.
    struct Case
    {
        const char* _name;
        std::string _path;
        const char* _rule;
        bool _popUp;
        bool _picture;
    };
    const Case cases[] = {
        {"list status", LIST_PATH, R"({"status":500})", false, false},
        {"list malformed", LIST_PATH, R"({"fault":"malformed"})", false, false},
        {"list wrong types", LIST_PATH, R"({"fault":"wrongTypes"})", false, false},
        {"list oversize", LIST_PATH, R"({"fault":"oversize"})", false, false},
        {"list not an object", LIST_PATH, R"({"body":"[1,2,3]"})", false, false},
        {"list without apps", LIST_PATH, R"({"json":{"Other":{}}})", false, false},
        {"picture status", PICTURES_RULE, R"({"status":404})", false, false},
        {"picture oversize", PICTURES_RULE, R"({"fault":"oversize","oversizeBytes":5242880})",
         false, false},
        // A picture that does not decode still gives the frame and its close button.
        {"picture malformed", PICTURES_RULE, R"({"fault":"malformed"})", true, false},
        {"picture not an image", PICTURES_RULE, R"({"body":"<html></html>"})", true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c._name);
        // Puts the rule under its path, giving for example
        // {"endpoints":{"/ad/top/banner.php":{"status":500}}}. It must be set before promote sends
        // the first request.
        _server.setScenario(std::string(R"({"endpoints":{")") + c._path + "\":" + c._rule + "}}");
        AdsManager& manager = promote(1);
        EXPECT_EQ(manager.isCrossPromotionAdShowing(), c._popUp);
        // A useless list leaves no promotion at all, whereas a failed picture may leave one
        // without a layer; both end as null here.
        engine::Node* layer =
            manager.getCrossPromotion() ? manager.getCrossPromotion()->getLayer() : nullptr;
        EXPECT_EQ(layer != nullptr, c._popUp);
        if (layer != nullptr)
        {
            // Blocker and frame; the frame holds the close button and, with a picture, it.
            ASSERT_EQ(layer->childCount(), 2u);
            EXPECT_EQ(layer->children()[1]->childCount(), c._picture ? 2u : 1u);
        }
        // The bad replies must not touch the manager's other ad settings either.
        EXPECT_EQ(manager.getNendWeight(), AdsManager::DEFAULT_WEIGHT);
        EXPECT_EQ(_harness->openedURLs().size(), 0u);
    }
}

TEST_F(AdsCrossPromotionTest, onlyWebPicturesAreFetchedAndOnlyWebPagesOpened)
{
    _server.setScenario(R"({"endpoints":{")" + LIST_PATH +
                        R"(":{"json":{"App1":{"img":"file:///etc/passwd","URL":"x"}}}}})");
    promote(1);
    // A picture address that is not a web address is never requested. The promotion object exists
    // all the same, but without a picture reply it builds no layer.
    EXPECT_EQ(requestsTo(PICTURE_PATH), 0);
    EXPECT_EQ(AdsManager::getInstance()->getCrossPromotion()->getLayer(), nullptr);

    // The raw strings need the x delimiter because the page address holds a closing bracket
    // followed by a quote, which would end a plain raw string early.
    const std::string list = R"x({"App1":{"img":")x" + _server.url(PICTURE_PATH) +
                             R"x(","URL":"javascript:alert(1)"}})x";
    AdsManager& manager = managerOnLaunch(1);
    manager.onCrossPromotionAdsHttpRequestCompleted(nullptr, reply(200, list).get());
    // Here the picture has a web address and is really fetched, so the pop-up appears; only the
    // page behind it is of the wrong kind.
    ASSERT_TRUE(settleHttp());
    ASSERT_TRUE(manager.isCrossPromotionAdShowing());
    // Does what a tap on the picture would do, without waiting for the opening animation.
    manager.getCrossPromotion()->adsBtnCallback();
    EXPECT_TRUE(_harness->openedURLs().empty());
    EXPECT_FALSE(manager.isLeavingApp());
}

TEST_F(AdsCrossPromotionTest, aHugeOrMissingPictureOrFrameChangesWhatIsBuilt)
{
    // A picture over the side limit decodes as no picture.
    _assets->writePng("huge.png", AdsCrossPromotion::MAX_PICTURE_SIDE + 1, 1, engine::Rgba());
    std::ifstream file(_assets->root() + "huge.png", std::ios::binary);
    const std::string huge{std::istreambuf_iterator<char>(file), {}};
    // The promotion is built without a manager, and its picture handler is given the file's bytes
    // as a successful reply.
    AdsCrossPromotion promotion("", "https://page.example/");
    promotion.onAdsImageHttpRequestCompleted(nullptr, reply(200, huge).get());
    ASSERT_NE(promotion.getLayer(), nullptr);
    // The frame holds just the close button. The oversized picture costs the picture, not the
    // pop-up.
    EXPECT_EQ(promotion.getLayer()->children()[1]->childCount(), 1u);

    // Without its frame picture there is no pop-up at all.
    _assets->writeText("localized_en.json", R"({"IMAGE_ADS_CROSS_PROMOTION_BG": "Ads/no.png"})");
    // The texts are read again only by a new LocaleManager, so it is dropped after every change to
    // the file. Without this the old frame name would stay in use.
    LocaleManager::destroyInstance();
    AdsCrossPromotion unframed("", "https://page.example/");
    unframed.createAds(nullptr);
    EXPECT_EQ(unframed.getLayer(), nullptr);
    // This time the text itself is missing, not the file it names. The same object is asked again
    // and must still build nothing.
    _assets->writeText("localized_en.json", R"({})");
    LocaleManager::destroyInstance();
    unframed.createAds(nullptr);
    EXPECT_EQ(unframed.getLayer(), nullptr);

    // Nor without a close button: a pop-up that swallows every tap and cannot be closed would
    // lock the game.
    _assets->writeText("localized_en.json",
                       R"({"IMAGE_ADS_CROSS_PROMOTION_BG": "Ads/frame_en.png"})");
    LocaleManager::destroyInstance();
    _assets->writeManifest(R"({"version":1,"frames":{}})");
    // Frames already loaded would outlast the new manifest, so the cache is emptied as well;
    // otherwise the close button would still be found.
    engine::FrameCache::instance().reset();
    AdsCrossPromotion unclosable("", "https://page.example/");
    unclosable.createAds(nullptr);
    EXPECT_EQ(unclosable.getLayer(), nullptr);
}
} // namespace
