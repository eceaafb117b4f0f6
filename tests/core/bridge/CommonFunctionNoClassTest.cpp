#include "core/bridge/CommonFunction.h"

#include <gtest/gtest.h>

#include "engine/base/GameThread.h"
#include "engine/jni/Jni.h"
#include "tests/core/bridge/BridgeOperationTable.h"

namespace jni = engine::jni;

namespace
{
void ignore() {}

// This process runs a VM whose class path lacks the bridge class.
TEST(CommonFunctionNoClass, everyOperationAnswersItsDefaultAndSettersCopeWithTheMissingClass)
{
    engine::GameThread::bindToCurrentThread();
    ASSERT_TRUE(jni::startVM({GAME_TEST_JAVA_PROBE, {}, {}}));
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
} // namespace
