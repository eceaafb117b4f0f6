#pragma once

#include "engine/actions/Animation.h"
#include "engine/actions/IntervalAction.h"
#include "engine/base/RefPtr.h"

namespace engine
{
class Sprite;

// Plays an animation on a sprite. At its start it remembers the sprite's frame
// and shows frame 0; frame i shows from i × delay within each loop and the last
// frame stays at the end. When it stops, finished or not, an animation with
// the restore flag brings the remembered frame back. On a node that is not a
// sprite it only takes its time.
class PlayAnimation final : public IntervalAction
{
public:
    // Null when animation is null.
    static PlayAnimation* create(Animation* animation);
    [[nodiscard]] PlayAnimation* clone() const override;

    [[nodiscard]] Animation* animation() const
    {
        return _animation.get();
    }

    void start(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    explicit PlayAnimation(Animation* animation);
    void show(std::size_t index);

    RefPtr<Animation> _animation;
    Sprite* _sprite = nullptr;
    RefPtr<PictureFrame> _original;
    std::size_t _shown = 0;
};
} // namespace engine
