#include "core/bridge/CommonFunction.h"

#include <gtest/gtest.h>

#include "engine/jni/Jni.h"
#include "tests/core/bridge/BridgeOperationTable.h"

namespace
{
void ignore() {}

// This process never starts a VM: the game runs without its Java side.
TEST(CommonFunctionWithoutVm, everyOperationAnswersItsDefault)
{
    ASSERT_FALSE(engine::jni::isAvailable());
    CommonFunction* bridge = CommonFunction::getInstance();
    EXPECT_EQ(bridge, CommonFunction::getInstance());
    EXPECT_EQ(bridge->getJavaInstance(), nullptr);
    for (const auto& operation : bridge_table::OPERATIONS)
    {
        SCOPED_TRACE(operation._expectedCall);
        EXPECT_EQ(operation._invoke(*bridge), operation._default);
    }
    for (const auto& operation : bridge_table::SILENT_OPERATIONS)
    {
        SCOPED_TRACE(operation._name);
        EXPECT_EQ(operation._invoke(*bridge), operation._result);
    }
    bridge->setCommonCallback(nullptr);
    bridge->setAdsVideoCallback(&ignore, &ignore, &ignore, &ignore, &ignore);
    bridge->setAdsInterstitialCallback(&ignore, &ignore, &ignore, &ignore, &ignore);
}
} // namespace
