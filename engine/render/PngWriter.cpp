/*
 * Turns an image into PNG bytes in memory with libpng's simplified interface, and write() puts
 * those bytes into a file. Encoding comes first, so an image that cannot be encoded leaves an
 * existing file untouched.
 */
#include "engine/render/PngWriter.h"

#include <cstring>
#include <fstream>

#include <png.h>

#include "engine/assets/Image.h"
#include "engine/base/Log.h"

namespace engine
{
namespace
{
png_image describe(const Image& image)
{
    png_image description;
    // libpng expects the unused fields, its internal pointer among them, to be zero.
    std::memset(&description, 0, sizeof description);
    description.version = PNG_IMAGE_VERSION;
    description.width = static_cast<png_uint_32>(image.width());
    description.height = static_cast<png_uint_32>(image.height());
    description.format = PNG_FORMAT_RGBA;
    return description;
}
} // namespace

std::vector<unsigned char> PngWriter::encode(const Image& image)
{
    if (image.isEmpty())
        return {};
    png_image description = describe(image);
    png_alloc_size_t size = 0;
    // With a null buffer this only reports the size needed. The row stride of 0 means rows without
    // gaps.
    if (png_image_write_to_memory(&description, nullptr, &size, 0, image.rgba().data(), 0,
                                  nullptr) == 0)
        return {};
    std::vector<unsigned char> bytes(size);
    if (png_image_write_to_memory(&description, bytes.data(), &size, 0, image.rgba().data(), 0,
                                  nullptr) == 0)
        return {};
    // The second call set size to the bytes it really wrote.
    bytes.resize(size);
    return bytes;
}

bool PngWriter::write(const Image& image, const std::string& path)
{
    const std::vector<unsigned char> bytes = encode(image);
    if (bytes.empty())
    {
        logTag("render", "cannot encode a PNG for %s", path.c_str());
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Catches a failed open too, since writing to an unopened stream sets its error state.
    if (!out)
    {
        logTag("render", "cannot write %s", path.c_str());
        return false;
    }
    return true;
}
} // namespace engine
