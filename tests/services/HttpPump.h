#pragma once

#include <chrono>
#include <thread>

#include "engine/platform/HttpClient.h"
#include "engine/testing/Harness.h"

// Steps the harness (which delivers HTTP completions at step b) until every sent request has
// had its completion run; false after the time-out.
inline bool deliverAllReplies(engine::testing::Harness& harness, double timeoutSeconds = 20.0)
{
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    while (engine::HttpClient::instance()->pendingCount() > 0)
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        harness.step();
    }
    return true;
}
