/*
 * Checks that images decode from PNG and JPEG bytes, from raw RGBA and from files, and that input
 * refused by a fresh image leaves it empty. Two helpers build the inputs in memory: jpegOf
 * compresses a flat grey picture with libjpeg, and solid fills an RGBA image that PngWriter can
 * encode. Only the last test goes through the search paths, using an AssetFolder.
 */
#include "engine/assets/Image.h"

#include <cstdio>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <jpeglib.h>

#include "engine/assets/Files.h"
#include "engine/render/PngWriter.h"
#include "engine/testing/AssetFolder.h"

using engine::Image;
using engine::PngWriter;

namespace
{
std::vector<unsigned char> jpegOf(int width, int height)
{
    jpeg_compress_struct info;
    jpeg_error_mgr error;
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    // With a null buffer and zero size, libjpeg allocates the output itself. Both variables are
    // final only after jpeg_finish_compress, so the bytes are copied after that call and the
    // buffer is freed here.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults are chosen from in_color_space, so the input format has to be set first.
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3, 200);
    while (info.next_scanline < info.image_height)
    {
        JSAMPROW pointer = row.data();
        jpeg_write_scanlines(&info, &pointer, 1);
    }
    jpeg_finish_compress(&info);
    std::vector<unsigned char> bytes(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return bytes;
}

Image solid(int width, int height)
{
    Image image;
    std::vector<unsigned char> rgba;
    // Red holds the pixel index, 0 to 14 for a 5 x 3 image, so swapped or shifted pixels fail the
    // comparison.
    for (int i = 0; i < width * height; ++i)
        rgba.insert(rgba.end(), {static_cast<unsigned char>(i), 20, 30, 200});
    EXPECT_TRUE(image.initWithRgba(width, height, std::move(rgba)));
    return image;
}
} // namespace

TEST(Image, pngRoundTripsThroughTheWriter)
{
    const Image original = solid(5, 3);
    const std::vector<unsigned char> png = PngWriter::encode(original);
    Image decoded;
    ASSERT_TRUE(decoded.initWithData(png.data(), png.size()));
    EXPECT_EQ(decoded.width(), 5);
    EXPECT_EQ(decoded.height(), 3);
    EXPECT_EQ(decoded.rgba(), original.rgba());
}

TEST(Image, jpegIsDetectedFromTheData)
{
    const std::vector<unsigned char> jpeg = jpegOf(7, 4);
    Image image;
    ASSERT_TRUE(image.initWithData(jpeg.data(), jpeg.size()));
    EXPECT_EQ(image.width(), 7);
    EXPECT_EQ(image.height(), 4);
    // JPEG is lossy, so the grey of 200 may drift a little. It stores no alpha, so the decoder has
    // to supply 255.
    EXPECT_NEAR(image.rgba()[0], 200, 2);
    EXPECT_EQ(image.rgba()[3], 255);
}

TEST(Image, rejectsOtherFormatsBrokenDataAndOversizePictures)
{
    std::vector<unsigned char> truncated = PngWriter::encode(solid(8, 8));
    truncated.resize(truncated.size() / 2);
    std::vector<unsigned char> brokenJpeg = jpegOf(4, 4);
    brokenJpeg.resize(20);
    // A well-formed JPEG one pixel over the limit, so only its size can be the reason for refusal.
    const std::vector<unsigned char> tooWide = jpegOf(Image::MAX_SIDE + 1, 1);
    const std::vector<unsigned char> gif = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0};
    for (const std::vector<unsigned char>* bytes :
         {&std::as_const(truncated), &std::as_const(brokenJpeg), &tooWide, &gif})
    {
        Image image;
        EXPECT_FALSE(image.initWithData(bytes->data(), bytes->size()));
        EXPECT_TRUE(image.isEmpty());
        EXPECT_TRUE(image.rgba().empty());
    }
    Image image;
    EXPECT_FALSE(image.initWithData(nullptr, 0));
    // A 2 x 2 image needs 2 * 2 * 4 = 16 bytes, not three. The call after it passes a buffer of
    // the right length, which leaves the width as the only fault.
    EXPECT_FALSE(image.initWithRgba(2, 2, {1, 2, 3}));
    EXPECT_FALSE(image.initWithRgba(Image::MAX_SIDE + 1, 1,
                                    std::vector<unsigned char>((Image::MAX_SIDE + 1) * 4)));
}

TEST(Image, filesResolveThroughTheSearchPaths)
{
    engine::testing::AssetFolder assets;
    assets.writePng("pics/dot.png", 2, 2, {1, 2, 3, 255});
    engine::Files::instance().addSearchPath("pics/");
    Image image;
    ASSERT_TRUE(image.initWithFile("dot.png"));
    EXPECT_EQ(image.width(), 2);
    EXPECT_FALSE(image.initWithFile("absent.png"));
    EXPECT_FALSE(PngWriter::write(image, "/no/such/folder/out.png"));
}
