#pragma once

#include <vector>

#include "engine/assets/Image.h"
#include "engine/base/Size.h"
#include "engine/render/DrawContext.h"
#include "engine/render/DrawItem.h"

typedef struct _cairo_surface cairo_surface_t;

namespace engine
{
class Node;

// What one render produced: the picture (RGBA, the frame size in pixels) and
// the draw list in drawing order.
struct RenderResult
{
    Image _image;
    std::vector<DrawItem> _drawList;
};

// The software renderer: draws node trees with cairo into an image of the
// frame size, scaled by frame / window with y flipped, on opaque black. A
// hidden or zero-scaled node hides its subtree; a node draws itself, then its
// renderer children, then its children, each in z order, then what it draws
// above its children. Nodes covering the game picture (web views) are drawn
// last, over every layer. Game thread only.
class Renderer final
{
public:
    Renderer() = default;
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // One fade layer over a tree: the colour at an opacity (0 leaves it out).
    struct Cover
    {
        Rgb _color;
        std::uint8_t _opacity = 0;
    };
    struct Layer
    {
        const Node* _root = nullptr;
        Cover _cover;
    };

    // The director's picture: the running scene or, during a fade, the scene
    // of its current half under the fade colour.
    [[nodiscard]] RenderResult render();
    // The trees in order, for a frame of `frameSize` pixels showing a window
    // of `windowSize` points; with showStats, the director's frame count and
    // rate at the bottom left.
    [[nodiscard]] RenderResult renderLayers(const std::vector<Layer>& layers, Size frameSize,
                                            Size windowSize, bool showStats = false);
    [[nodiscard]] RenderResult renderTree(const Node& root, Size frameSize, Size windowSize);

private:
    // Nodes covering the game picture go to `covering` (when given) instead
    // of being drawn in place.
    void drawNode(const Node& node, DrawContext& context, std::vector<const Node*>* covering) const;
    // The drawing surface, kept between renders of one size.
    cairo_surface_t* surfaceOf(int width, int height);

    cairo_surface_t* _surface = nullptr;
    DrawContext::LabelCache _placeholderLabels;
};
} // namespace engine
