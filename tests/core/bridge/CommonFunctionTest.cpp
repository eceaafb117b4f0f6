#include "core/bridge/CommonFunction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/GameThread.h"
#include "engine/base/Log.h"
#include "engine/jni/Jni.h"
#include "tests/core/bridge/BridgeOperationTable.h"
#include "tests/core/bridge/JavaSideStandIn.h"

using bridge_table::OPERATIONS;
using bridge_table::SILENT_OPERATIONS;
using engine::GameThread;
namespace jni = engine::jni;

namespace
{
const std::string GET_INSTANCE = "getInstance()";
// A VM option sets a Java side answer for the whole run; a test's own answer still wins.
constexpr const char* MODEL_OPTION = "-Dcommonfunction.getModelName=Model from the run";

std::vector<std::string> received;

void onCommon(const std::string& key, const std::string& value)
{
    received.push_back(key + "=" + value);
}

void onOtherCommon(const std::string& key, const std::string&)
{
    received.push_back("other " + key);
}

template <int Index> void record()
{
    constexpr const char* NAMES[] = {"ready",   "started",   "reward",   "closed",   "failed",
                                     "ready 2", "started 2", "reward 2", "closed 2", "failed 2"};
    received.emplace_back(NAMES[Index]);
}

class CommonFunctionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GameThread::bindToCurrentThread();
        ASSERT_TRUE(jni::startVM({GAME_JAVA_CLASSES, {MODEL_OPTION}, {}}));
        JavaSideStandIn::reset();
        JavaSideStandIn::setEventDelayMillis(0);
        GameThread::clear();
        received.clear();
        _bridge = CommonFunction::getInstance();
    }

    void TearDown() override
    {
        engine::setLogSink({});
    }

    // Runs the events the stand-in has sent so far on the game thread.
    int deliverEvents()
    {
        EXPECT_TRUE(JavaSideStandIn::awaitEvents());
        return GameThread::runPending();
    }

    CommonFunction* _bridge = nullptr;
};

TEST_F(CommonFunctionTest, everyOperationCallsItsJavaMethodAndPassesTheResultBack)
{
    JNIEnv* env = jni::env();
    jclass standIn = jni::findClass(JavaSideStandIn::CLASS);
    ASSERT_NE(standIn, nullptr);
    for (const auto& operation : OPERATIONS)
    {
        SCOPED_TRACE(operation._expectedCall);
        // The Java side offers exactly this name and signature.
        EXPECT_NE(env->GetMethodID(standIn, operation._javaName, operation._signature), nullptr);
        jni::checkException();

        JavaSideStandIn::reset();
        if (operation._answer)
            JavaSideStandIn::setAnswer(operation._javaName, operation._answer);
        const std::string result = operation._invoke(*_bridge);

        EXPECT_EQ(JavaSideStandIn::takeCalls(),
                  (std::vector<std::string>{GET_INSTANCE, operation._expectedCall}));
        EXPECT_EQ(result, operation._expectedResult ? operation._expectedResult : "");
        EXPECT_FALSE(env->ExceptionCheck());
    }
    env->DeleteLocalRef(standIn);
}

TEST_F(CommonFunctionTest, operationsReleaseTheTextsTheyPassToJava)
{
    for (const auto& operation : OPERATIONS)
        operation._invoke(*_bridge);
    ASSERT_GT(JavaSideStandIn::textArgumentCount(), 20);
    EXPECT_EQ(JavaSideStandIn::liveTextArguments(), 0);
}

TEST_F(CommonFunctionTest, theJavaSideTakesAnswersFromVmOptions)
{
    EXPECT_EQ(_bridge->getModelName(), "Model from the run");
}

TEST_F(CommonFunctionTest, aNullTextFromJavaIsTheEmptyText)
{
    JavaSideStandIn::setAnswerNull("getPackageName");
    JavaSideStandIn::setAnswerNull("getScheduledNotifications");
    JavaSideStandIn::setAnswerNull("getRegion");
    EXPECT_EQ(_bridge->getPackageName(), "");
    EXPECT_EQ(_bridge->getScheduledNotifications(), "");
    EXPECT_EQ(_bridge->getRegion(), 2);
}

TEST_F(CommonFunctionTest, everyOperationAnswersItsDefaultWhenJavaGivesNoObject)
{
    for (const auto& operation : OPERATIONS)
    {
        SCOPED_TRACE(operation._expectedCall);
        JavaSideStandIn::reset();
        JavaSideStandIn::setInstanceAvailable(false);
        if (operation._answer)
            JavaSideStandIn::setAnswer(operation._javaName, operation._answer);

        EXPECT_EQ(operation._invoke(*_bridge), operation._default);
        EXPECT_EQ(JavaSideStandIn::takeCalls(), std::vector<std::string>{GET_INSTANCE});
    }
}

TEST_F(CommonFunctionTest, aThrowingJavaMethodIsLoggedClearedAndAnswersTheDefault)
{
    std::vector<std::string> lines;
    engine::setLogSink([&](std::string_view, std::string_view line) { lines.emplace_back(line); });
    for (const auto& operation : OPERATIONS)
    {
        SCOPED_TRACE(operation._expectedCall);
        JavaSideStandIn::reset();
        if (operation._answer)
            JavaSideStandIn::setAnswer(operation._javaName, operation._answer);
        JavaSideStandIn::setThrowing(operation._javaName);
        lines.clear();

        EXPECT_EQ(operation._invoke(*_bridge), operation._default);
        EXPECT_FALSE(jni::env()->ExceptionCheck());
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("stand-in failure in " + std::string(operation._javaName)),
                  std::string::npos);
    }
    // The bridge keeps working afterwards.
    JavaSideStandIn::reset();
    JavaSideStandIn::setAnswer("getPackageName", "after");
    EXPECT_EQ(_bridge->getPackageName(), "after");
}

TEST_F(CommonFunctionTest, aThrowingGetInstanceGivesNoObjectAndEveryDefault)
{
    engine::setLogSink([](std::string_view, std::string_view) {});
    JavaSideStandIn::setThrowing("getInstance");
    EXPECT_EQ(_bridge->getJavaInstance(), nullptr);
    EXPECT_FALSE(jni::env()->ExceptionCheck());
    for (const auto& operation : OPERATIONS)
    {
        SCOPED_TRACE(operation._expectedCall);
        EXPECT_EQ(operation._invoke(*_bridge), operation._default);
    }
}

TEST_F(CommonFunctionTest, operationsThatNeverCallJavaMakeNoCallAtAll)
{
    JavaSideStandIn::setAnswer("getIDFA", "should not be asked");
    for (const auto& operation : SILENT_OPERATIONS)
    {
        SCOPED_TRACE(operation._name);
        EXPECT_EQ(operation._invoke(*_bridge), operation._result);
        EXPECT_EQ(JavaSideStandIn::takeCalls(), std::vector<std::string>{});
    }
}

TEST_F(CommonFunctionTest, regionTextMapsExactlyToItsNumber)
{
    const std::pair<const char*, int> cases[] = {
        {"JP", 0}, {"CN", 1}, {"US", 2}, {"jp", 2}, {"cn", 2}, {"JP ", 2}, {" CN", 2}, {"", 2},
    };
    for (auto [region, expected] : cases)
    {
        SCOPED_TRACE(region);
        JavaSideStandIn::setAnswer("getRegion", region);
        EXPECT_EQ(_bridge->getRegion(), expected);
    }
}

// A bridge whose Java object comes from elsewhere, and whose alert the game replaces.
class OverridingBridge final : public CommonFunction
{
public:
    jobject getJavaInstance() override
    {
        ++_instanceRequests;
        return _hideJava ? nullptr : CommonFunction::getJavaInstance();
    }

    void showAlert(const std::string& title, const std::string&, const std::string&,
                   const std::string&, const std::string&) override
    {
        _alerts.push_back(title);
    }

    bool _hideJava = false;
    int _instanceRequests = 0;
    std::vector<std::string> _alerts;
};

TEST_F(CommonFunctionTest, operationsReachJavaThroughTheOverridableSlots)
{
    OverridingBridge bridge;
    bridge._hideJava = true;
    JavaSideStandIn::setAnswer("isTablet", "true");
    EXPECT_FALSE(bridge.isTablet());
    EXPECT_EQ(bridge._instanceRequests, 1);
    EXPECT_EQ(JavaSideStandIn::takeCalls(), std::vector<std::string>{});

    bridge._hideJava = false;
    EXPECT_TRUE(bridge.isTablet());

    bridge.showDialogAds("Rate us", "Message", "Later", "OK", "https://example.com");
    EXPECT_EQ(bridge._alerts, std::vector<std::string>{"Rate us"});
    EXPECT_EQ(JavaSideStandIn::takeCalls(), (std::vector<std::string>{GET_INSTANCE, "isTablet()"}));
}

TEST_F(CommonFunctionTest, videoEventsFromAJavaThreadArriveOnTheGameThreadInOrder)
{
    _bridge->setAdsVideoCallback(&record<0>, &record<1>, &record<2>, &record<3>, &record<4>);
    _bridge->createAdmobVideo("video-unit");
    _bridge->showAdmobVideo();
    ASSERT_TRUE(JavaSideStandIn::awaitEvents());
    EXPECT_TRUE(received.empty());

    EXPECT_EQ(GameThread::runPending(), 4);
    EXPECT_EQ(received, (std::vector<std::string>{"ready", "started", "reward", "closed"}));
    EXPECT_TRUE(_bridge->isAdmobVideoReady());

    received.clear();
    JavaSideStandIn::setAdsFailing(true);
    _bridge->showAdfurikunVideo();
    deliverEvents();
    EXPECT_EQ(received, std::vector<std::string>{"failed"});
}

TEST_F(CommonFunctionTest, interstitialEventsReachTheirOwnCallbacks)
{
    _bridge->setAdsVideoCallback(nullptr, nullptr, nullptr, nullptr, nullptr);
    _bridge->setAdsInterstitialCallback(&record<0>, &record<1>, &record<2>, &record<3>, &record<4>);
    _bridge->createImobile("spot", false);
    _bridge->showImobile("spot", true);
    deliverEvents();
    EXPECT_EQ(received, (std::vector<std::string>{"ready", "started", "closed"}));

    received.clear();
    JavaSideStandIn::setAdsFailing(true);
    _bridge->showNendFullBoard("board", false);
    _bridge->showAdmobVideo();
    deliverEvents();
    EXPECT_EQ(received, std::vector<std::string>{"failed"});
}

TEST_F(CommonFunctionTest, settingCallbacksAgainReplacesAllFive)
{
    _bridge->setAdsVideoCallback(&record<0>, &record<1>, &record<2>, &record<3>, &record<4>);
    _bridge->setAdsVideoCallback(&record<5>, &record<6>, &record<7>, &record<8>, &record<9>);
    _bridge->createYomobVideo("scene");
    _bridge->showYomobVideo();
    JavaSideStandIn::setAdsFailing(true);
    _bridge->showYomobVideo();
    deliverEvents();
    EXPECT_EQ(received, (std::vector<std::string>{"ready 2", "started 2", "reward 2", "closed 2",
                                                  "failed 2"}));

    received.clear();
    _bridge->setAdsVideoCallback(nullptr, nullptr, nullptr, nullptr, nullptr);
    _bridge->showYomobVideo();
    EXPECT_EQ(deliverEvents(), 1);
    EXPECT_TRUE(received.empty());
}

TEST_F(CommonFunctionTest, commonCallbackGetsTheTextsOnTheGameThread)
{
    _bridge->setCommonCallback(&onCommon);
    const std::pair<bool, std::string> results[] = {
        {true, "1"}, {true, ""}, {true, "共有 \xF0\x9F\x98\x80"}, {false, ""}};
    for (const auto& [isText, result] : results)
    {
        if (isText)
            JavaSideStandIn::setShareResult(result);
        else
            JavaSideStandIn::setShareResultNull();
        _bridge->showGameShare();
    }
    ASSERT_TRUE(JavaSideStandIn::awaitEvents());
    EXPECT_TRUE(received.empty());
    GameThread::runPending();
    EXPECT_EQ(received,
              (std::vector<std::string>{
                  "GameShare=1", "GameShare=", "GameShare=共有 \xF0\x9F\x98\x80", "GameShare="}));

    received.clear();
    _bridge->setCommonCallback(&onOtherCommon);
    _bridge->showGameShare();
    deliverEvents();
    EXPECT_EQ(received, std::vector<std::string>{"other GameShare"});

    received.clear();
    _bridge->setCommonCallback(nullptr);
    _bridge->showGameShare();
    EXPECT_EQ(deliverEvents(), 1);
    EXPECT_TRUE(received.empty());
}

TEST_F(CommonFunctionTest, aNativeCalledOnTheGameThreadRunsItsCallbackAtOnce)
{
    _bridge->setAdsVideoCallback(&record<0>, &record<1>, &record<2>, &record<3>, &record<4>);
    jni::MethodInfo reward;
    ASSERT_TRUE(jni::staticMethod(reward, JavaSideStandIn::CLASS, "onAdsVideoReward", "()V"));
    reward._env->CallStaticVoidMethod(reward._classId, reward._methodId);
    EXPECT_FALSE(jni::checkException());
    reward._env->DeleteLocalRef(reward._classId);

    EXPECT_EQ(received, std::vector<std::string>{"reward"});
    EXPECT_EQ(GameThread::runPending(), 0);
}
} // namespace
