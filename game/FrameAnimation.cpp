/*
 * Expands a numbered name pattern into frames from the shared cache and wraps them in an engine
 * animation.
 */
#include "game/FrameAnimation.h"

#include <vector>

#include "engine/actions/Animation.h"
#include "engine/assets/FrameCache.h"
#include "engine/base/Format.h"

engine::Animation* FrameAnimation::create(const std::string& pattern, int first, int count,
                                          float delay)
{
    std::vector<engine::PictureFrame*> frames;
    // first 1 and count 3 look up numbers 1, 2 and 3.
    for (int i = first; i < first + count; ++i)
        frames.push_back(engine::FrameCache::instance().frame(engine::format(pattern.c_str(), i)));
    return engine::Animation::createWithFrames(frames, delay);
}
