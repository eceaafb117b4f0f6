#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/render/DrawItem.h"
#include "engine/render/TextLayout.h"

typedef struct _cairo cairo_t;

namespace engine
{
class Node;
class PictureFrame;

// How a picture is drawn: mirrored, multiplied by a colour, at an opacity.
struct PictureStyle
{
    bool _flipX = false;
    bool _flipY = false;
    Rgb _color = WHITE;
    std::uint8_t _opacity = 255;
    DrawKind _kind = DrawKind::SPRITE;
    std::string _name;   // recorded in the draw list
    bool _record = true; // false when the caller records one entry for many pictures
};

// What a node's draw() draws with. The renderer points it at each node in
// turn; coordinates are that node's local points (origin bottom left, y up).
// Every drawing call also appends an entry to the draw list.
class DrawContext final
{
public:
    using LabelCache = std::map<std::string, std::unique_ptr<TextLayout>>;

    DrawContext(cairo_t* cairo, const AffineTransform& worldToPixel, std::vector<DrawItem>& list,
                LabelCache& placeholderLabels);

    // Renderer side: the node whose draw() runs next.
    void beginNode(const Node& node);
    [[nodiscard]] const Node& node() const
    {
        return *_node;
    }
    [[nodiscard]] const AffineTransform& nodeToPixel() const
    {
        return _nodeToPixel;
    }

    // The frame fills `box`; a frame without art draws as a placeholder and
    // the empty frame draws nothing.
    void drawPicture(const PictureFrame& frame, const Rect& box, const PictureStyle& style);
    // A translucent grey outlined box with the name in small text.
    void drawPlaceholder(const Rect& box, const std::string& name, std::uint8_t opacity,
                         DrawKind kind, bool recorded = true);
    void fillRect(const Rect& box, Rgba color);
    void strokeRect(const Rect& box, Rgba color, float lineWidth);

    // Clips what follows until popClip to the box.
    void pushClip(const Rect& box);
    void popClip();

    // A y-down space for `box` (origin at its top-left corner) for text and
    // free drawing through cairo; leaveBox restores the node's space.
    cairo_t* enterBox(const Rect& box);
    void leaveBox();

    void record(DrawKind kind, const std::string& content, const Rect& box, Rgb color,
                std::uint8_t opacity, bool placeholder);

private:
    void applyNodeMatrix();

    cairo_t* _cairo;
    AffineTransform _worldToPixel;
    std::vector<DrawItem>& _list;
    LabelCache& _placeholderLabels;
    const Node* _node = nullptr;
    AffineTransform _nodeToWorld;
    AffineTransform _nodeToPixel;
};
} // namespace engine
