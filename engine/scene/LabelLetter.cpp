/*
 * Setting a colour goes to the sprite and then raises a flag that nothing here clears again.
 */
#include "engine/scene/LabelLetter.h"

#include "engine/base/Create.h"

namespace engine
{
LabelLetter* LabelLetter::create()
{
    auto* letter = new LabelLetter();
    return autoreleasedOrNull(letter, letter->init());
}

void LabelLetter::setColor(const Rgb& color)
{
    Sprite::setColor(color);
    _hasOwnColor = true;
}
} // namespace engine
