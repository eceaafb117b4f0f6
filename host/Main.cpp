#include <cstdio>

// The first form of the host: replaced by the full host as the engine grows.
int main()
{
    std::puts("engine-host: nothing to run yet");
    return 0;
}
