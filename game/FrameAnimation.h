#pragma once

#include <string>

namespace engine
{
class Animation;
}

// The battle's frame animations: count frames named by a printf pattern with
// one number, from first on, each shown for delay seconds.
class FrameAnimation final
{
public:
    // Never null; a frame missing from the sheets shows as the empty frame.
    static engine::Animation* create(const std::string& pattern, int first, int count, float delay);
};
