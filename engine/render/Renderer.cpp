/*
 * Paints the running scene, or any node tree, into a cairo surface and returns the pixels as an
 * image together with the draw list. Layers are painted first, each followed by its colour cover;
 * then come the nodes that asked to lie above the game picture, and last the statistics. The
 * surface and the placeholder labels are kept between renders. The pixel conversion spoils the
 * surface's contents, so each render has to start by painting all of it.
 */
#include "engine/render/Renderer.h"

#include <cmath>
#include <cstdint>

#include <cairo.h>

#include "engine/base/Format.h"
#include "engine/render/TextEngine.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/Director.h"
#include "engine/scene/FadeTransition.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/View.h"

namespace engine
{
namespace
{
constexpr float STATS_TEXT_PIXELS = 14.0f;

unsigned char straight(std::uint32_t channel, std::uint32_t alpha)
{
    // Undoes the premultiplication, rounding to nearest: channel 64 at alpha 128 gives (16320 +
    // 64) / 128 = 128. Alpha 0 holds no colour and would divide by zero.
    return static_cast<unsigned char>(alpha == 0 ? 0 : (channel * 255 + alpha / 2) / alpha);
}

// Cairo keeps premultiplied native-endian ARGB; images are straight RGBA bytes.
// The surface is converted in place (the next render paints it over anyway),
// then copied out row by row. Frames are opaque, so the division is rare.
std::vector<unsigned char> straightRgba(cairo_surface_t* surface)
{
    // Finishes pending drawing before the pixels are read directly.
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    std::vector<unsigned char> rgba;
    rgba.reserve(rowBytes * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
    {
        // Rows are stride bytes apart, which may exceed rowBytes; the padding is not copied.
        unsigned char* row = data + std::ptrdiff_t(y) * stride;
        auto* pixels = reinterpret_cast<std::uint32_t*>(row);
        for (int x = 0; x < width; ++x)
        {
            // out points at these same four bytes, so the whole pixel must be read before the
            // first write. Shifting the 32-bit value works in either byte order.
            const std::uint32_t pixel = pixels[x];
            const std::uint32_t alpha = pixel >> 24;
            const std::uint32_t red = (pixel >> 16) & 0xff;
            const std::uint32_t green = (pixel >> 8) & 0xff;
            const std::uint32_t blue = pixel & 0xff;
            unsigned char* out = row + std::ptrdiff_t(x) * 4;
            const bool opaque = alpha == 0xff;
            out[0] = opaque ? static_cast<unsigned char>(red) : straight(red, alpha);
            out[1] = opaque ? static_cast<unsigned char>(green) : straight(green, alpha);
            out[2] = opaque ? static_cast<unsigned char>(blue) : straight(blue, alpha);
            out[3] = static_cast<unsigned char>(alpha);
        }
        rgba.insert(rgba.end(), row, row + rowBytes);
    }
    // Tells cairo that its pixels were changed without its knowledge.
    cairo_surface_mark_dirty(surface);
    return rgba;
}

int pixels(float extent)
{
    // Rounds to whole pixels but never below 1, so 0.4 still gives a surface of one pixel and a
    // non-zero scale.
    return std::max(1, static_cast<int>(std::lround(extent)));
}

// Frame count and frame rate at the bottom left, over everything.
void paintStats(cairo_t* cairo, const Director& director, int frameHeight)
{
    const double elapsed = director.elapsedTime();
    // An average over the whole elapsed time, not the current rate; 0 before time has passed.
    const double rate = elapsed > 0.0 ? static_cast<double>(director.frameCount()) / elapsed : 0.0;
    TextStyle style;
    style._family = TextEngine::DEFAULT_FAMILY;
    style._size = STATS_TEXT_PIXELS;
    const TextLayout text(format("%llu frames  %.1f fps",
                                 static_cast<unsigned long long>(director.frameCount()), rate),
                          style);
    // Drops the last matrix so that the numbers below are pixels, with y down from the top.
    cairo_identity_matrix(cairo);
    cairo_set_source_rgba(cairo, 0.0, 0.0, 0.0, 0.6);
    // Four pixels wider than the text, which starts 2 pixels in, leaving 2 on each side.
    cairo_rectangle(cairo, 0.0, frameHeight - text.height(), text.width() + 4.0, text.height());
    cairo_fill(cairo);
    cairo_set_source_rgb(cairo, 1.0, 1.0, 1.0);
    text.fill(cairo, 2.0f, static_cast<float>(frameHeight) - text.height(), text.width(), 0.0f);
}

void paintCover(cairo_t* cairo, const Renderer::Cover& cover)
{
    if (cover._opacity == 0)
        return;
    cairo_identity_matrix(cairo);
    cairo_set_source_rgba(cairo, cover._color.r / 255.0, cover._color.g / 255.0,
                          cover._color.b / 255.0, cover._opacity / 255.0);
    // Covers the whole surface, so whatever was painted before it is tinted and whatever follows
    // is not.
    cairo_paint(cairo);
}
} // namespace

Renderer::~Renderer()
{
    if (_surface != nullptr)
        cairo_surface_destroy(_surface);
}

cairo_surface_t* Renderer::surfaceOf(int width, int height)
{
    // A surface of the same size is reused with its old contents. It stays owned by the renderer,
    // so callers must not destroy it.
    if (_surface != nullptr && cairo_image_surface_get_width(_surface) == width &&
        cairo_image_surface_get_height(_surface) == height)
        return _surface;
    if (_surface != nullptr)
        cairo_surface_destroy(_surface);
    _surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    return _surface;
}

RenderResult Renderer::render()
{
    const Director& director = Director::instance();
    const Size window = director.winSize();
    const View* view = director.view();
    // Without a view the frame equals the window, about one pixel per point.
    const Size frame = view != nullptr ? view->frameSize() : window;
    std::vector<Layer> layers;
    // During a fade only the scene visible at that moment is drawn, under the fade colour at its
    // current opacity.
    if (const FadeTransition* fade = director.transition())
        layers.push_back(
            Layer{fade->visibleScene(), Cover{fade->fadeColor(), fade->overlayOpacity()}});
    else
        layers.push_back(Layer{director.runningScene(), Cover{}});
    return renderLayers(layers, frame, window, director.isShowingStats());
}

RenderResult Renderer::renderTree(const Node& root, Size frameSize, Size windowSize)
{
    return renderLayers({Layer{&root, Cover{}}}, frameSize, windowSize);
}

RenderResult Renderer::renderLayers(const std::vector<Layer>& layers, Size frameSize,
                                    Size windowSize, bool showStats)
{
    const int width = pixels(frameSize.width);
    const int height = pixels(frameSize.height);
    cairo_surface_t* surface = surfaceOf(width, height);
    cairo_t* cairo = cairo_create(surface);
    // Hides the previous frame and makes the background opaque, which lets most pixels skip the
    // division in straightRgba().
    cairo_set_source_rgb(cairo, 0.0, 0.0, 0.0);
    cairo_paint(cairo);
    const float scaleX =
        windowSize.width > 0.0f ? static_cast<float>(width) / windowSize.width : 1.0f;
    const float scaleY =
        windowSize.height > 0.0f ? static_cast<float>(height) / windowSize.height : 1.0f;
    // Flips y, as the world counts up and pixels count down. A 480 x 320 window in a 960 x 640
    // frame has scale 2: world y = 0 lands on pixel 640 and y = 320 on 0.
    const AffineTransform worldToPixel{scaleX,  0.0f, 0.0f,
                                       -scaleY, 0.0f, static_cast<float>(height)};
    RenderResult result;
    DrawContext context(cairo, worldToPixel, result._drawList, _placeholderLabels);
    // Nodes set aside by drawNode() while the layers are painted; being drawn after the covers,
    // they are not dimmed by a fade.
    std::vector<const Node*> covering;
    for (const Layer& layer : layers)
    {
        if (layer._root != nullptr)
            drawNode(*layer._root, context, &covering);
        paintCover(cairo, layer._cover);
    }
    // Passing null draws them in place instead of collecting them again, so the list does not
    // change during the loop. They also escape the clips of their ancestors, closed by now.
    for (const Node* node : covering)
        drawNode(*node, context, nullptr);
    if (showStats)
        paintStats(cairo, Director::instance(), height);
    cairo_destroy(cairo);
    const bool copied = result._image.initWithRgba(width, height, straightRgba(surface));
    // A failed copy gives an empty image, while the draw list is still returned.
    if (!copied)
        result._image = Image();
    return result;
}

void Renderer::drawNode(const Node& node, DrawContext& context,
                        std::vector<const Node*>* covering) const
{
    // Skips the whole subtree. A zero scale has no inverse, and cairo would refuse such a matrix
    // and stay in an error state for the rest of the frame.
    if (!node.isVisible() || node.scaleX() == 0.0f || node.scaleY() == 0.0f)
        return;
    if (covering != nullptr && node.coversGamePicture())
    {
        covering->push_back(&node);
        return;
    }
    context.beginNode(node);
    node.draw(context);
    // Read once, so that the push here and the pop at the end always match.
    const bool clips = node.clipsChildren();
    if (clips)
    {
        context.beginNode(node);
        // Set after the node's own draw(), which is therefore not cut to its content size.
        context.pushClip(Rect(Vec2(), node.contentSize()));
    }
    // These go before the ordinary children and so lie beneath them.
    for (const Node* child : node.rendererChildren())
        drawNode(*child, context, covering);
    for (const Node* child : node.children())
        drawNode(*child, context, covering);
    // The children pointed the context at themselves, so it must return to this node. The clip is
    // still open and applies to drawAboveChildren() too.
    context.beginNode(node);
    node.drawAboveChildren(context);
    if (clips)
        context.popClip();
}
} // namespace engine
