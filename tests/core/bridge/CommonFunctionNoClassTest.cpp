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
void ignore() {}

// This process runs a VM whose class path lacks the bridge class.
class CommonFunctionNoClass : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::GameThread::bindToCurrentThread();
        ASSERT_TRUE(jni::startVM({GAME_TEST_JAVA_PROBE, {}, {}}));
    }

    void TearDown() override
    {
        engine::setLogSink({});
    }
};

TEST_F(CommonFunctionNoClass, everyOperationAnswersItsDefaultAndSettersCopeWithTheMissingClass)
{
    CommonFunction* bridge = CommonFunction::getInstance();
    EXPECT_EQ(bridge->getJavaInstance(), nullptr);
    for (const auto& operation : bridge_table::OPERATIONS)
    {
        SCOPED_TRACE(operation._expectedCall);
        EXPECT_EQ(operation._invoke(*bridge), operation._default);
    }
    bridge->setCommonCallback(nullptr);
    bridge->setAdsVideoCallback(&ignore, &ignore, &ignore, &ignore, &ignore);
    bridge->setAdsInterstitialCallback(&ignore, &ignore, &ignore, &ignore, &ignore);
    EXPECT_FALSE(jni::env()->ExceptionCheck());
}

// An app without the Java side is a normal set-up, not an error to report.
TEST_F(CommonFunctionNoClass, theMissingClassIsNeverLogged)
{
    std::vector<std::string> lines;
    engine::setLogSink([&](std::string_view, std::string_view line) { lines.emplace_back(line); });
    CommonFunction* bridge = CommonFunction::getInstance();
    for (const auto& operation : bridge_table::OPERATIONS)
        operation._invoke(*bridge);
    bridge->setCommonCallback(nullptr);
    bridge->setAdsVideoCallback(&ignore, &ignore, &ignore, &ignore, &ignore);
    bridge->setAdsInterstitialCallback(&ignore, &ignore, &ignore, &ignore, &ignore);
    EXPECT_EQ(lines, std::vector<std::string>{});
}
} // namespace
