/*
 * Passes functions between threads through one mutex-guarded queue. post appends from any thread,
 * and runPending takes the whole queue at once and runs it on the caller's thread.
 */
#include "engine/base/GameThread.h"

#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace engine
{
namespace
{
struct Queue
{
    std::mutex _mutex;
    std::deque<std::function<void()>> _pending;
    // Until bindToCurrentThread is called, the thread that first touches the queue counts as the
    // game thread.
    std::thread::id _gameThread = std::this_thread::get_id();
};

Queue& queue()
{
    static Queue instance;
    return instance;
}
} // namespace

void GameThread::post(std::function<void()> fn)
{
    if (!fn)
        return;
    Queue& q = queue();
    std::lock_guard lock(q._mutex);
    q._pending.push_back(std::move(fn));
}

bool GameThread::isGameThread()
{
    Queue& q = queue();
    std::lock_guard lock(q._mutex);
    return q._gameThread == std::this_thread::get_id();
}

void GameThread::bindToCurrentThread()
{
    Queue& q = queue();
    std::lock_guard lock(q._mutex);
    q._gameThread = std::this_thread::get_id();
}

int GameThread::runPending()
{
    Queue& q = queue();
    {
        // Most frames have nothing queued; building the batch would allocate.
        std::lock_guard lock(q._mutex);
        if (q._pending.empty())
            return 0;
    }
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(q._mutex);
        batch.swap(q._pending);
    }
    // Runs without the lock, so a function may call post without deadlocking. Its new work lands
    // in the emptied queue, and clear no longer reaches this batch.
    for (auto& fn : batch)
        fn();
    return static_cast<int>(batch.size());
}

void GameThread::clear()
{
    Queue& q = queue();
    std::lock_guard lock(q._mutex);
    q._pending.clear();
}
} // namespace engine
