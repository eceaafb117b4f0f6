/*
 * Marks itself dirty whenever its children or arrangement change and leaves the placing to
 * fitRenderers(), so several changes in a row need only one arrangement.
 */
#include "engine/ui/Layout.h"

#include "engine/base/Create.h"
#include "engine/ui/Stacking.h"

namespace engine::ui
{
Layout* Layout::create()
{
    auto* layout = new Layout();
    return autoreleasedOrNull(layout, layout->init());
}

Layout::Layout()
{
    // The qualified call avoids virtual dispatch during construction; the anchor is the box's
    // origin corner.
    Node::setAnchorPoint({0.0f, 0.0f});
}

std::string Layout::description() const
{
    return "Layout";
}

void Layout::setArrangement(Arrangement arrangement)
{
    _arrangement = arrangement;
    setRenderersDirty();
}

void Layout::addChild(Node* child, int z, int tag)
{
    Widget::addChild(child, z, tag);
    setRenderersDirty();
}

void Layout::removeChild(Node* child, bool cleanup)
{
    Widget::removeChild(child, cleanup);
    setRenderersDirty();
}

void Layout::removeAllChildren(bool cleanup)
{
    Widget::removeAllChildren(cleanup);
    setRenderersDirty();
}

// For callers that read child positions straight after a change, without waiting for a draw.
void Layout::arrangeNow()
{
    setRenderersDirty();
    fitNow();
}

void Layout::draw(DrawContext& context) const
{
    // Children may have changed size since the last arrangement.
    const_cast<Layout*>(this)->setRenderersDirty();
    Widget::draw(context);
}

// ABSOLUTE moves nothing, so switching back from VERTICAL leaves the children where the last
// stacking put them.
void Layout::fitRenderers()
{
    if (_arrangement == Arrangement::VERTICAL)
        arrangeVertically();
}

void Layout::arrangeVertically()
{
    stackTopDown(children(), contentSize().height);
}

Widget* Layout::newCloneInstance() const
{
    return Layout::create();
}

void Layout::copyOwnProperties(const Widget* source)
{
    const auto* layout = dynamic_cast<const Layout*>(source);
    if (!layout)
        return;
    // Both fields are set before the single dirty mark, so the next fit uses the copied
    // arrangement.
    _arrangement = layout->_arrangement;
    _clipping = layout->_clipping;
    setRenderersDirty();
}
} // namespace engine::ui
