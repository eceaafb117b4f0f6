#pragma once

#include <string>

#include "engine/base/Rect.h"
#include "engine/base/RefCounted.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"

namespace engine
{
class Texture;

// A part of a texture shown as one picture. The rectangle is in texture
// points from the top-left corner and has the picture's unrotated size; a
// rotated frame is stored turned a quarter clockwise in the texture, so it
// covers rect.height × rect.width there. A trimmed frame sits in its original
// size with its centre moved by the offset (x right, y up).
class PictureFrame final : public RefCounted
{
public:
    // Autoreleased; a null texture becomes the empty one.
    static PictureFrame* create(Texture* texture, const Rect& rect);
    static PictureFrame* create(Texture* texture, const Rect& rect, bool rotated, Vec2 offset,
                                Size originalSize);
    // A whole texture as one frame.
    static PictureFrame* createWithTexture(Texture* texture);
    // The shared empty 0 × 0 frame; never released.
    static PictureFrame* empty();

    [[nodiscard]] Texture* texture() const
    {
        return _texture.get();
    }
    [[nodiscard]] const Rect& rect() const
    {
        return _rect;
    }
    [[nodiscard]] bool isRotated() const
    {
        return _rotated;
    }
    [[nodiscard]] Vec2 offset() const
    {
        return _offset;
    }
    [[nodiscard]] Size originalSize() const
    {
        return _originalSize;
    }
    // Where the trimmed rectangle lies inside the original size, in a y-down
    // box from its top-left corner.
    [[nodiscard]] Rect trimmedBox() const;
    // The name the frame cache first listed it under; "" for unnamed frames.
    [[nodiscard]] const std::string& name() const
    {
        return _name;
    }
    void setName(const std::string& name)
    {
        _name = name;
    }
    [[nodiscard]] bool isEmpty() const
    {
        return _originalSize.width <= 0.0f || _originalSize.height <= 0.0f;
    }

private:
    PictureFrame() = default;

    RefPtr<Texture> _texture;
    Rect _rect;
    bool _rotated = false;
    Vec2 _offset;
    Size _originalSize;
    std::string _name;
};
} // namespace engine
