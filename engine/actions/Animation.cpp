/*
 * Builds frame lists that playing actions read, with null frames dropped on every path because all
 * of them go through addFrame.
 */
#include "engine/actions/Animation.h"

#include "engine/assets/TextureCache.h"

namespace engine
{
Animation* Animation::create()
{
    auto* animation = new Animation();
    animation->autorelease();
    return animation;
}

Animation* Animation::createWithFrames(const std::vector<PictureFrame*>& frames, float delayPerUnit,
                                       unsigned int loops)
{
    Animation* animation = create();
    for (PictureFrame* frame : frames)
        animation->addFrame(frame);
    animation->_delayPerUnit = delayPerUnit;
    animation->_loops = loops;
    return animation;
}

void Animation::addFrame(PictureFrame* frame)
{
    if (frame != nullptr)
        _frames.emplace_back(frame);
}

void Animation::addFrameWithFile(const std::string& file)
{
    addFrame(PictureFrame::createWithTexture(TextureCache::instance().addImage(file)));
}

float Animation::duration() const
{
    // Counts only the frames kept: 2 loops of 5 frames at 0.1 s give 1 s.
    return static_cast<float>(_loops) * static_cast<float>(_frames.size()) * _delayPerUnit;
}
} // namespace engine
