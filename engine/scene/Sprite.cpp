/*
 * Shows one picture, taken from a frame or a whole texture. The setters all end in showFrame,
 * which swaps null for the empty frame, so draw and texture can dereference the frame unchecked.
 * showFrame leaves the content size alone; each setter sets it afterwards from the picture now
 * shown.
 */
#include "engine/scene/Sprite.h"

#include "engine/assets/FrameCache.h"
#include "engine/assets/PictureFrame.h"
#include "engine/assets/Texture.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Create.h"
#include "engine/render/DrawContext.h"

namespace engine
{
namespace
{
// What the draw list and placeholders call a frame set by pointer.
std::string frameName(const PictureFrame* frame)
{
    if (frame == nullptr)
        return {};
    // A frame without a name of its own goes by its texture's name.
    return frame->name().empty() ? frame->texture()->name() : frame->name();
}

// Shared by the create functions; the setup runs only when init succeeded, and otherwise the
// result is null.
template <typename Setup> Sprite* made(Sprite* sprite, Setup&& setup)
{
    Sprite* result = autoreleasedOrNull(sprite, sprite->init());
    if (result != nullptr)
        setup(*result);
    return result;
}
} // namespace

// Starts on the empty frame, so a sprite that never gets a picture can still be drawn.
Sprite::Sprite() : _frame(PictureFrame::empty())
{
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

Sprite* Sprite::create()
{
    return made(new Sprite(), [](Sprite&) {});
}

Sprite* Sprite::create(const std::string& file)
{
    return made(new Sprite(), [&file](Sprite& sprite) { sprite.setTexture(file); });
}

Sprite* Sprite::createWithFrameName(const std::string& frameName)
{
    return made(new Sprite(), [&frameName](Sprite& sprite) { sprite.setFrame(frameName); });
}

Sprite* Sprite::createWithFrame(PictureFrame* frame)
{
    return made(new Sprite(), [frame](Sprite& sprite) { sprite.setFrame(frame); });
}

Sprite* Sprite::createWithTexture(Texture* texture)
{
    return made(new Sprite(), [texture](Sprite& sprite) { sprite.setTexture(texture); });
}

void Sprite::showFrame(PictureFrame* frame, const std::string& name)
{
    _frame = frame != nullptr ? frame : PictureFrame::empty();
    _pictureName = name;
}

void Sprite::setFrame(const std::string& frameName)
{
    showFrame(FrameCache::instance().frame(frameName), frameName);
    // Read from _frame, not from the lookup result, which showFrame may have replaced.
    setContentSize(_frame->originalSize());
}

void Sprite::setFrame(PictureFrame* frame)
{
    showFrame(frame, frameName(frame));
    setContentSize(_frame->originalSize());
}

void Sprite::setTexture(const std::string& file)
{
    setTexture(TextureCache::instance().addImage(file));
    // Must follow the call above, which sets the name to the texture's own.
    _pictureName = file;
}

void Sprite::setTexture(Texture* texture)
{
    // Name and size are read from the substitute too, so a null texture needs no further checks.
    Texture* shown = texture != nullptr ? texture : Texture::empty();
    showFrame(PictureFrame::createWithTexture(shown), shown->name());
    setContentSize(shown->size());
}

Texture* Sprite::texture() const
{
    return _frame->texture();
}

void Sprite::draw(DrawContext& context) const
{
    PictureStyle style;
    style._flipX = _flippedX;
    style._flipY = _flippedY;
    style._color = effectiveColor();
    style._opacity = effectiveOpacity();
    style._name = _pictureName;
    context.drawPicture(*_frame, Rect(Vec2(), contentSize()), style);
}
} // namespace engine
