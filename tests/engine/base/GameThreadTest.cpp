/*
 * Checks that work posted to the game thread waits for runPending, which runs it in order and
 * returns how many items it ran. The queue is shared by the whole program, so each test first
 * binds the current thread and clears leftovers.
 */
#include "engine/base/GameThread.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using engine::GameThread;

TEST(GameThread, runsWorkFromOtherThreadsInArrivalOrderOnceEach)
{
    GameThread::bindToCurrentThread();
    GameThread::clear();
    std::vector<int> seen;
    std::thread worker(
        [&]
        {
            for (int i = 0; i < 3; ++i)
                GameThread::post([&seen, i] { seen.push_back(i); });
        });
    // Joining first guarantees that all three items are queued, which makes the count exact.
    worker.join();

    EXPECT_EQ(GameThread::runPending(), 3);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(GameThread::runPending(), 0);
}

TEST(GameThread, workQueuedWhileRunningWaitsForTheNextRun)
{
    GameThread::bindToCurrentThread();
    GameThread::clear();
    int runs = 0;
    GameThread::post(
        [&]
        {
            ++runs;
            GameThread::post([&] { ++runs; });
        });
    EXPECT_EQ(GameThread::runPending(), 1);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(GameThread::runPending(), 1);
    EXPECT_EQ(runs, 2);
}
