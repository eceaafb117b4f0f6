#pragma once

#include <string>

#include "engine/assets/PictureFrame.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine
{
class Texture;

// A node showing one picture: a frame (content size = its original size) or a
// whole texture (content size = the texture's). A missing picture shows the
// empty 0 × 0 frame, never null. Anchored at its centre.
class Sprite : public Node
{
public:
    static Sprite* create();
    // An image file through the texture cache (disk, then manifest).
    static Sprite* create(const std::string& file);
    static Sprite* createWithFrameName(const std::string& frameName);
    static Sprite* createWithFrame(PictureFrame* frame);
    static Sprite* createWithTexture(Texture* texture);

    void setFrame(const std::string& frameName);
    void setFrame(PictureFrame* frame);
    [[nodiscard]] PictureFrame* frame() const
    {
        return _frame.get();
    }
    void setTexture(const std::string& file);
    void setTexture(Texture* texture);
    [[nodiscard]] Texture* texture() const;
    // The file or frame name last set, for the draw list and placeholders.
    [[nodiscard]] const std::string& pictureName() const
    {
        return _pictureName;
    }

    // Mirrors the picture, not the children.
    void setFlippedX(bool flipped)
    {
        _flippedX = flipped;
    }
    [[nodiscard]] bool isFlippedX() const
    {
        return _flippedX;
    }
    void setFlippedY(bool flipped)
    {
        _flippedY = flipped;
    }
    [[nodiscard]] bool isFlippedY() const
    {
        return _flippedY;
    }

    void draw(DrawContext& context) const override;

protected:
    Sprite();
    // Sets the frame and the name without touching the content size.
    void showFrame(PictureFrame* frame, const std::string& name);

private:
    RefPtr<PictureFrame> _frame;
    std::string _pictureName;
    bool _flippedX = false;
    bool _flippedY = false;
};
} // namespace engine
