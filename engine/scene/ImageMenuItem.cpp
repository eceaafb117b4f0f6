/*
 * Turns file names and picture frames into sprites and hands them to the image slots of the base
 * class, with a null sprite standing for no picture.
 */
#include "engine/scene/ImageMenuItem.h"

#include <utility>

#include "engine/base/Create.h"

namespace engine
{
namespace
{
Sprite* spriteForFile(const std::string& file)
{
    return file.empty() ? nullptr : Sprite::create(file);
}

Sprite* spriteForFrame(PictureFrame* frame)
{
    return frame == nullptr ? nullptr : Sprite::createWithFrame(frame);
}
} // namespace

ImageMenuItem* ImageMenuItem::create(const std::string& normalFile, const std::string& selectedFile,
                                     Callback callback)
{
    // The empty name reaches spriteForFile in the longer overload and becomes a null disabled
    // picture.
    return create(normalFile, selectedFile, "", std::move(callback));
}

ImageMenuItem* ImageMenuItem::create(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile, Callback callback)
{
    auto* item = new ImageMenuItem();
    // The result of initWithImages decides whether the caller gets the item or null.
    return autoreleasedOrNull(
        item, item->initWithImages(spriteForFile(normalFile), spriteForFile(selectedFile),
                                   spriteForFile(disabledFile), std::move(callback)));
}

void ImageMenuItem::setNormalFrame(PictureFrame* frame)
{
    // Each call makes a new sprite; a null frame passes null on to the setter.
    setNormalImage(spriteForFrame(frame));
}

void ImageMenuItem::setSelectedFrame(PictureFrame* frame)
{
    setSelectedImage(spriteForFrame(frame));
}

void ImageMenuItem::setDisabledFrame(PictureFrame* frame)
{
    setDisabledImage(spriteForFrame(frame));
}
} // namespace engine
