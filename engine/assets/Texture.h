#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/RefCounted.h"
#include "engine/base/Size.h"

typedef struct _cairo_surface cairo_surface_t;

namespace engine
{
class Image;

// A picture ready for drawing: premultiplied pixels in a cairo image surface,
// or no pixels at all for a placeholder (a manifest picture without art, drawn
// as a labelled box) and for the empty 0 × 0 texture. Sizes are in points.
class Texture final : public RefCounted
{
public:
    Texture() = default;
    ~Texture() override;

    // Autoreleased, or null when the image is empty.
    static Texture* createWithImage(const Image& image);
    // Autoreleased; `name` is what the placeholder shows.
    static Texture* createPlaceholder(Size size, const std::string& name);
    // The shared empty 0 × 0 texture; never released.
    static Texture* empty();

    [[nodiscard]] bool initWithImage(const Image& image);

    [[nodiscard]] Size size() const
    {
        return _size;
    }
    [[nodiscard]] bool hasArt() const
    {
        return _surface != nullptr;
    }
    [[nodiscard]] bool isPlaceholder() const
    {
        return _surface == nullptr && (_size.width > 0.0f || _size.height > 0.0f);
    }
    // The placeholder's label (its picture name); "" for textures with art.
    [[nodiscard]] const std::string& name() const
    {
        return _name;
    }
    // Null without art. Owned by the texture.
    [[nodiscard]] cairo_surface_t* surface() const
    {
        return _surface;
    }

    // The pixels multiplied by a colour, kept for reuse; the plain surface for
    // white. Null without art. Owned by the texture.
    [[nodiscard]] cairo_surface_t* tintedSurface(Rgb tint) const;

    // Nearest (aliased) or smooth filtering when drawn scaled; smooth by default.
    void setAliased()
    {
        _aliased = true;
    }
    void setAntialiased()
    {
        _aliased = false;
    }
    [[nodiscard]] bool isAliased() const
    {
        return _aliased;
    }

private:
    struct Tinted
    {
        Rgb _tint;
        cairo_surface_t* _surface = nullptr;
    };
    void dropTinted() const;

    cairo_surface_t* _surface = nullptr;
    mutable std::vector<Tinted> _tinted;
    Size _size;
    std::string _name;
    bool _aliased = false;
};
} // namespace engine
