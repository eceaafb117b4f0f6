#include "core/bridge/CommonFunction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/GameThread.h"
#include "engine/base/Log.h"
#include "engine/jni/Jni.h"
#include "tests/core/bridge/BridgeOperationTable.h"

namespace jni = engine::jni;

namespace
{
int calls = 0;

void count()
{
    ++calls;
}

void countCommon(const std::string&, const std::string&)
{
    ++calls;
}

// This process's Java side has the bridge class and its object, but none of its methods or
// natives.
class CommonFunctionBareClassTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::GameThread::bindToCurrentThread();
        ASSERT_TRUE(jni::startVM({GAME_TEST_JAVA_BARE, {}, {}}));
    }

    void TearDown() override
    {
        engine::setLogSink({});
    }
};

TEST_F(CommonFunctionBareClassTest, everyOperationAnswersItsDefaultWhenTheMethodIsMissing)
{
    CommonFunction* bridge = CommonFunction::getInstance();
    jobject instance = bridge->getJavaInstance();
    ASSERT_NE(instance, nullptr);
    jni::env()->DeleteLocalRef(instance);
    std::vector<std::string> lines;
    engine::setLogSink([&](std::string_view, std::string_view line) { lines.emplace_back(line); });
    for (const auto& operation : bridge_table::OPERATIONS)
    {
        SCOPED_TRACE(operation._expectedCall);
        EXPECT_EQ(operation._invoke(*bridge), operation._default);
        EXPECT_FALSE(jni::env()->ExceptionCheck());
    }
    // A missing method is an older Java side, not an error to report.
    EXPECT_EQ(lines, std::vector<std::string>{});
}

TEST_F(CommonFunctionBareClassTest, registeringNativesTheClassLacksLeavesNoExceptionPending)
{
    CommonFunction* bridge = CommonFunction::getInstance();
    bridge->setCommonCallback(&countCommon);
    EXPECT_FALSE(jni::env()->ExceptionCheck());
    bridge->setAdsInterstitialCallback(&count, &count, &count, &count, &count);
    EXPECT_FALSE(jni::env()->ExceptionCheck());
    bridge->setAdsVideoCallback(&count, &count, &count, &count, &count);
    EXPECT_FALSE(jni::env()->ExceptionCheck());
    EXPECT_EQ(bridge->getPackageName(), "");
    EXPECT_EQ(calls, 0);
}
} // namespace
