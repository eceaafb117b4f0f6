#pragma once

#include <string>

#include "engine/scene/SpriteMenuItem.h"

namespace engine
{
class PictureFrame;

// A sprite menu item made from image files or frames; "" (or null) means no
// picture. Missing files show the empty picture rather than failing.
class ImageMenuItem final : public SpriteMenuItem
{
public:
    static ImageMenuItem* create(const std::string& normalFile, const std::string& selectedFile,
                                 Callback callback);
    static ImageMenuItem* create(const std::string& normalFile, const std::string& selectedFile,
                                 const std::string& disabledFile, Callback callback);

    void setNormalFrame(PictureFrame* frame);
    void setSelectedFrame(PictureFrame* frame);
    void setDisabledFrame(PictureFrame* frame);

private:
    ImageMenuItem() = default;
};
} // namespace engine
