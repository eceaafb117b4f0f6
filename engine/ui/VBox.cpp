/*
 * Builds a Layout whose constructor fixes the arrangement to vertical, so a clone from
 * newCloneInstance already stacks downwards before any property is copied to it.
 */
#include "engine/ui/VBox.h"

#include "engine/base/Create.h"

namespace engine::ui
{
VBox* VBox::create()
{
    auto* box = new VBox();
    return autoreleasedOrNull(box, box->init());
}

VBox* VBox::create(const Size& size)
{
    VBox* box = create();
    if (box)
        box->setContentSize(size);
    return box;
}

VBox::VBox()
{
    setArrangement(Arrangement::VERTICAL);
}

std::string VBox::description() const
{
    return "VBox";
}

Widget* VBox::newCloneInstance() const
{
    return VBox::create();
}
} // namespace engine::ui
