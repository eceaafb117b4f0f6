#pragma once

#include <functional>

namespace engine
{
// The queue of work handed to the game thread from anywhere: HTTP, capture and
// preload completions, natives from the Java side, plug-in events. The director
// runs it once per frame (step b); work queued while it runs waits a frame.
class GameThread final
{
public:
    // Any thread. Runs fn on the game thread at the next step b, in arrival order.
    static void post(std::function<void()> fn);

    // True on the thread that last called bindToCurrentThread (the director's).
    static bool isGameThread();
    static void bindToCurrentThread();

    // Game thread: runs what was queued before this call; answers how many ran.
    static int runPending();

    // Drops everything queued (test resets).
    static void clear();
};
} // namespace engine
