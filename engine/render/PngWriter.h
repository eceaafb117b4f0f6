#pragma once

#include <string>
#include <vector>

namespace engine
{
class Image;

// Encodes an image as an 8-bit RGBA PNG.
class PngWriter final
{
public:
    // Empty on failure (an empty image included).
    [[nodiscard]] static std::vector<unsigned char> encode(const Image& image);
    // Writes to the path as given (relative to the working directory). False
    // with one warning on failure.
    [[nodiscard]] static bool write(const Image& image, const std::string& path);
};
} // namespace engine
