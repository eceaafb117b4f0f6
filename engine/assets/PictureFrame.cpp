/*
 * Builds frames over a texture, with the empty texture standing in for null, and works out where a
 * trimmed picture sits in its original size.
 */
#include "engine/assets/PictureFrame.h"

#include "engine/assets/Texture.h"

namespace engine
{
PictureFrame* PictureFrame::create(Texture* texture, const Rect& rect)
{
    return create(texture, rect, false, Vec2(), rect.size);
}

PictureFrame* PictureFrame::create(Texture* texture, const Rect& rect, bool rotated, Vec2 offset,
                                   Size originalSize)
{
    auto* frame = new PictureFrame();
    frame->_texture = texture != nullptr ? texture : Texture::empty();
    frame->_rect = rect;
    frame->_rotated = rotated;
    frame->_offset = offset;
    frame->_originalSize = originalSize;
    frame->autorelease();
    return frame;
}

PictureFrame* PictureFrame::createWithTexture(Texture* texture)
{
    Texture* shown = texture != nullptr ? texture : Texture::empty();
    return create(shown, Rect(Vec2(), shown->size()));
}

PictureFrame* PictureFrame::empty()
{
    // Built without create, so it is not autoreleased and the static pointer stays valid.
    static PictureFrame* const frame = []
    {
        auto* made = new PictureFrame();
        made->_texture = Texture::empty();
        return made;
    }();
    return frame;
}

// The offset's y points up and the box's y down, hence the minus. Original 100 × 80, rectangle 60
// × 40 and offset (5, 10) give left 25 and top 10.
Rect PictureFrame::trimmedBox() const
{
    const Size size = _rect.size;
    const float left = (_originalSize.width - size.width) / 2.0f + _offset.x;
    const float top = (_originalSize.height - size.height) / 2.0f - _offset.y;
    return Rect(left, top, size.width, size.height);
}
} // namespace engine
