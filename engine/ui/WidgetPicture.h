#pragma once

#include <string>

#include "engine/base/Types.h"

namespace engine
{
class Sprite;
} // namespace engine

namespace engine::ui
{
// Shows a widget picture on the sprite: an image file or a sheet frame by kind.
// An empty name shows nothing (0 x 0), and a missing picture becomes the empty
// frame with the loaders' warning rather than a crash.
void showWidgetPicture(Sprite& sprite, const std::string& name, TextureKind kind);

// Whether the sprite shows a picture with an area.
[[nodiscard]] bool hasWidgetPicture(const Sprite& sprite);
} // namespace engine::ui
