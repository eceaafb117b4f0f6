/*
 * Generates small picture files from constants, so tests know each pixel's expected colour without
 * shipped assets. writeInto() fixes the paths, then builds the pictures from blocks of plain
 * colour and describes the first one in a property list as two frames. The header's constants are
 * the single source for sizes and colours, so the files and the tests' expectations change
 * together.
 */
#include "engine/testing/HarnessFixtures.h"

#include <fstream>
#include <vector>

#include "engine/assets/Image.h"
#include "engine/base/Format.h"
#include "engine/render/PngWriter.h"

namespace engine::testing
{
namespace
{
int pixels(float extent)
{
    return static_cast<int>(extent);
}

// A PNG of side-by-side blocks, one colour each, `block` wide.
bool writeBlocks(const std::string& path, const std::vector<Rgba>& colors, Size block)
{
    const int blockWidth = pixels(block.width);
    const int width = blockWidth * static_cast<int>(colors.size());
    const int height = pixels(block.height);
    std::vector<unsigned char> rgba;
    rgba.reserve(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            // With blocks 16 wide, columns 0 to 15 take colour 0 and columns 16 to 31 take colour
            // 1.
            const Rgba& color = colors[static_cast<std::size_t>(x / blockWidth)];
            rgba.insert(rgba.end(), {color.r, color.g, color.b, color.a});
        }
    Image image;
    return image.initWithRgba(width, height, std::move(rgba)) && PngWriter::write(image, path);
}

std::string frameEntry(const char* name, int x)
{
    const int side = pixels(HarnessFixtures::FRAME_SIZE.width);
    // The second frame gets the rectangle {{16,0},{16,16}}. Zero offset and a source size equal to
    // the frame mean nothing was trimmed.
    return format("<key>%s</key><dict><key>frame</key><string>{{%d,0},{%d,%d}}</string>"
                  "<key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
                  "<key>sourceSize</key><string>{%d,%d}</string></dict>",
                  name, x, side, side, side, side);
}

bool writeSheet(const std::string& plistPath, const std::string& textureName)
{
    const int side = pixels(HarnessFixtures::FRAME_SIZE.width);
    const std::string text =
        "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>" +
        frameEntry(HarnessFixtures::FIRST_FRAME, 0) +
        frameEntry(HarnessFixtures::SECOND_FRAME, side) +
        "</dict><key>metadata</key><dict><key>textureFileName</key><string>" + textureName +
        "</string></dict></dict></plist>";
    std::ofstream out(plistPath, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

std::vector<Rgba> digitGreys()
{
    std::vector<Rgba> greys;
    for (int digit = 0; digit < HarnessFixtures::DIGIT_COUNT; ++digit)
    {
        // Digit 0 gets 25 and digit 9 gets 250, so a pixel's grey tells which digit was drawn. The
        // header's static_assert keeps the cast from wrapping.
        const auto grey = static_cast<std::uint8_t>(HarnessFixtures::DIGIT_GREY_STEP * (digit + 1));
        greys.emplace_back(grey, grey, grey, 255);
    }
    return greys;
}
} // namespace

bool HarnessFixtures::writeInto(const std::string& folder)
{
    _sheet = folder + "fixture_sheet.plist";
    _sheetTexture = folder + "fixture_sheet.png";
    _digitAtlas = folder + "fixture_digits.png";
    _png = folder + "fixture.png";
    // The property list is written only once its texture exists. The atlas and the single picture
    // are tried even if the sheet failed.
    const bool sheetWritten =
        writeBlocks(_sheetTexture, {FIRST_FRAME_COLOR, SECOND_FRAME_COLOR}, FRAME_SIZE) &&
        writeSheet(_sheet, "fixture_sheet.png");
    const bool atlasWritten = writeBlocks(_digitAtlas, digitGreys(), DIGIT_CELL);
    const bool pngWritten = writeBlocks(_png, {PNG_COLOR}, PNG_SIZE);
    return sheetWritten && atlasWritten && pngWritten;
}
} // namespace engine::testing
