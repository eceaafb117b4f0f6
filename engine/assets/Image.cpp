/*
 * Turns PNG or JPEG data, or ready RGBA bytes, into one buffer of width × height × 4 bytes without
 * row padding. Loading by name reads the file and hands its bytes to the in-memory path, which
 * picks the decoder by the leading bytes. The old picture is dropped before a new one is set, and
 * a failed decode is cleared again, so the size and the buffer agree. The PNG library reports
 * errors by return value, the JPEG library through a callback that jumps back into readJpeg.
 */
#include "engine/assets/Image.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>
#include <png.h>

#include "engine/assets/Files.h"
#include "engine/base/Log.h"

namespace engine
{
namespace
{
constexpr unsigned char PNG_SIGNATURE[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr unsigned char JPEG_SIGNATURE[] = {0xff, 0xd8, 0xff};

bool startsWith(const unsigned char* bytes, std::size_t size, const unsigned char* prefix,
                std::size_t prefixSize)
{
    // The length is tested first so that memcmp does not read past a short buffer.
    return size >= prefixSize && std::memcmp(bytes, prefix, prefixSize) == 0;
}

// Both decoders ask this before allocating, which caps the buffer at 4096 × 4096 × 4 = 67,108,864
// bytes. A side of 4096 passes; 0 and 4097 fail.
bool sizeAllowed(long width, long height)
{
    return width > 0 && height > 0 && width <= Image::MAX_SIDE && height <= Image::MAX_SIDE;
}

struct JpegError
{
    // Has to stay the first member: jpegFail receives a pointer to it and casts that to the whole
    // JpegError.
    jpeg_error_mgr _manager;
    std::jmp_buf _jump;
};

// The library requires that error_exit does not return, and its default handler ends the process.
// The jump makes setjmp in readJpeg return 1.
void jpegFail(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->_jump, 1);
}

void jpegSilence(j_common_ptr, int) {}

// Only references and the library's own state change after setjmp, so the jump
// back leaves nothing indeterminate.
bool readJpeg(const unsigned char* bytes, std::size_t size, std::vector<unsigned char>& pixels,
              int& width, int& height)
{
    jpeg_decompress_struct info;
    JpegError error;
    // The error manager is set before the decompressor is created because creation can already
    // report an error through it.
    info.err = jpeg_std_error(&error._manager);
    error._manager.error_exit = jpegFail;
    error._manager.emit_message = jpegSilence;
    if (setjmp(error._jump) != 0)
    {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    // The library reads straight from bytes without a copy, so they have to stay alive until
    // decoding ends.
    jpeg_mem_src(&info, bytes, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    if (!sizeAllowed(info.image_width, info.image_height))
    {
        jpeg_destroy_decompress(&info);
        return false;
    }
    // Reading the header sets a default output format, so this choice has to come after it and
    // before decompression starts. The alpha byte is filled as opaque.
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    const std::size_t stride = static_cast<std::size_t>(info.output_width) * 4;
    pixels.resize(stride * info.output_height);
    // Each read advances output_scanline, which moves both the loop and the target row. At width
    // 10 the stride is 40, so row 3 starts at byte 120.
    while (info.output_scanline < info.output_height)
    {
        JSAMPROW row = pixels.data() + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    width = static_cast<int>(info.output_width);
    height = static_cast<int>(info.output_height);
    jpeg_destroy_decompress(&info);
    return true;
}
} // namespace

bool Image::initWithFile(const std::string& path)
{
    const std::vector<unsigned char> data = Files::instance().readData(path);
    if (data.empty())
    {
        clear();
        logTag("assets", "cannot read image %s", path.c_str());
        return false;
    }
    return initWithData(data.data(), data.size());
}

bool Image::initWithData(const unsigned char* bytes, std::size_t size)
{
    clear();
    if (bytes == nullptr)
        return false;
    bool decoded = false;
    if (startsWith(bytes, size, PNG_SIGNATURE, sizeof PNG_SIGNATURE))
        decoded = decodePng(bytes, size);
    else if (startsWith(bytes, size, JPEG_SIGNATURE, sizeof JPEG_SIGNATURE))
        decoded = decodeJpeg(bytes, size);
    else
        logTag("assets", "image data is neither PNG nor JPEG");
    // A JPEG that fails midway can leave _rgba sized and partly filled while the width is still 0;
    // this empties it.
    if (!decoded)
        clear();
    return decoded;
}

bool Image::initWithRgba(int width, int height, std::vector<unsigned char> rgba)
{
    clear();
    // The buffer has to match exactly: 2 × 3 pixels need 24 bytes, and 23 or 25 are refused.
    if (!sizeAllowed(width, height) ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        return false;
    _width = width;
    _height = height;
    _rgba = std::move(rgba);
    return true;
}

bool Image::decodePng(const unsigned char* bytes, std::size_t size)
{
    png_image image;
    std::memset(&image, 0, sizeof image);
    // The simplified PNG interface needs a zeroed structure with its version set before the first
    // call.
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, bytes, size) == 0)
    {
        logTag("assets", "PNG decode failed: %s", image.message);
        return false;
    }
    if (!sizeAllowed(image.width, image.height))
    {
        logTag("assets", "PNG of %u x %u is too large", image.width, image.height);
        // Stopping between begin and finish leaves the library's read state allocated, so it is
        // freed here.
        png_image_free(&image);
        return false;
    }
    // The format has to be set before PNG_IMAGE_SIZE, which derives the byte count from it: 10 × 5
    // pixels in RGBA take 200 bytes.
    image.format = PNG_FORMAT_RGBA;
    std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0)
    {
        logTag("assets", "PNG decode failed: %s", image.message);
        png_image_free(&image);
        return false;
    }
    _width = static_cast<int>(image.width);
    _height = static_cast<int>(image.height);
    _rgba = std::move(pixels);
    return true;
}

bool Image::decodeJpeg(const unsigned char* bytes, std::size_t size)
{
    if (!readJpeg(bytes, size, _rgba, _width, _height))
    {
        logTag("assets", "JPEG decode failed or the picture is larger than %d x %d", MAX_SIDE,
               MAX_SIDE);
        return false;
    }
    return true;
}

void Image::clear()
{
    _width = 0;
    _height = 0;
    _rgba.clear();
}
} // namespace engine
