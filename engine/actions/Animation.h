#pragma once

#include <string>
#include <vector>

#include "engine/assets/PictureFrame.h"
#include "engine/base/RefCounted.h"
#include "engine/base/RefPtr.h"

namespace engine
{
// A reusable description of a frame animation, which several PlayAnimation
// actions may share. Repeated frames, and one texture as several frames, are
// allowed. Times are in seconds.
class Animation final : public RefCounted
{
public:
    static Animation* create();
    // Null entries are skipped.
    static Animation* createWithFrames(const std::vector<PictureFrame*>& frames, float delayPerUnit,
                                       unsigned int loops = 1);

    void addFrame(PictureFrame* frame);
    // A whole image file (through the texture cache) as one frame.
    void addFrameWithFile(const std::string& file);
    [[nodiscard]] const std::vector<RefPtr<PictureFrame>>& frames() const
    {
        return _frames;
    }

    void setDelayPerUnit(float delay)
    {
        _delayPerUnit = delay;
    }
    [[nodiscard]] float delayPerUnit() const
    {
        return _delayPerUnit;
    }
    void setLoops(unsigned int loops)
    {
        _loops = loops;
    }
    [[nodiscard]] unsigned int loops() const
    {
        return _loops;
    }
    // Whether the sprite's earlier frame comes back when a run ends; off by default.
    void setRestoreOriginalFrame(bool restore)
    {
        _restoreOriginalFrame = restore;
    }
    [[nodiscard]] bool restoresOriginalFrame() const
    {
        return _restoreOriginalFrame;
    }
    // loops × frames × delay.
    [[nodiscard]] float duration() const;

private:
    Animation() = default;

    std::vector<RefPtr<PictureFrame>> _frames;
    float _delayPerUnit = 0.0f;
    unsigned int _loops = 1;
    bool _restoreOriginalFrame = false;
};
} // namespace engine
