#pragma once

namespace engine
{
enum class HAlign
{
    LEFT = 0,
    CENTER = 1,
    RIGHT = 2,
};

enum class VAlign
{
    TOP = 0,
    CENTER = 1,
    BOTTOM = 2,
};

// Where a picture name points: an image file or a frame of a loaded sheet.
enum class TextureKind
{
    LOCAL = 0,
    SHEET = 1,
};

enum class TextEffect
{
    NORMAL,
    OUTLINE,
    SHADOW,
    GLOW,
};

enum class Overflow
{
    NONE,
    SHRINK,
};

enum class KeyCode
{
    NONE,
    BACK,
};

// Declared only so that signatures naming it compile; it has no operations.
class RenderTexture;
} // namespace engine
