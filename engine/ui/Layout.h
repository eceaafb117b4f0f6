#pragma once

#include "engine/ui/Widget.h"

namespace engine::ui
{
enum class Arrangement
{
    ABSOLUTE, // children stay where they are put
    VERTICAL, // children stacked top-down in order, flush left
};

// A widget that holds other nodes in a box of its content size, optionally
// clipping them. It arranges its children when one is added or removed or when
// it is resized, at the latest before the next draw or hit test inside it, or
// at once on arrangeNow().
class Layout : public Widget
{
public:
    static Layout* create();
    [[nodiscard]] std::string description() const override;

    void setArrangement(Arrangement arrangement);
    [[nodiscard]] Arrangement arrangement() const
    {
        return _arrangement;
    }
    // Clips drawing and hits of the children to the layout's box.
    void setClipping(bool clipping)
    {
        _clipping = clipping;
    }
    [[nodiscard]] bool isClipping() const
    {
        return _clipping;
    }
    [[nodiscard]] bool clipsChildren() const override
    {
        return _clipping;
    }

    void arrangeNow();
    // Arranges before the children are drawn.
    void draw(DrawContext& context) const override;

    using Node::addChild;
    void addChild(Node* child, int z, int tag) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren(bool cleanup = true) override;

protected:
    Layout();

    void fitRenderers() override;
    [[nodiscard]] Widget* newCloneInstance() const override;
    void copyOwnProperties(const Widget* source) override;

private:
    void arrangeVertically();

    Arrangement _arrangement = Arrangement::ABSOLUTE;
    bool _clipping = false;
};
} // namespace engine::ui
