#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Size.h"

namespace engine::testing
{
// Tiny asset files every harness writes into a temporary folder of its own:
// a two-frame sheet, a digit atlas and one PNG. Paths are absolute, so they
// load whatever the asset root is.
class HarnessFixtures final
{
public:
    // The sheet's texture: the left half is the first frame, the right half the second.
    static constexpr const char* FIRST_FRAME = "fixture_first.png";
    static constexpr const char* SECOND_FRAME = "fixture_second.png";
    static constexpr Size FRAME_SIZE{16.0f, 16.0f};
    static constexpr Rgba FIRST_FRAME_COLOR{255, 0, 0, 255};
    static constexpr Rgba SECOND_FRAME_COLOR{0, 0, 255, 255};

    // Ten cells in a row for "0" to "9"; cell i is grey at DIGIT_GREY_STEP x (i + 1).
    static constexpr Size DIGIT_CELL{8.0f, 12.0f};
    static constexpr char DIGIT_FIRST_CHAR = '0';
    static constexpr int DIGIT_COUNT = 10;
    static constexpr int DIGIT_GREY_STEP = 25;
    static_assert(DIGIT_GREY_STEP * DIGIT_COUNT <= 255);

    static constexpr Size PNG_SIZE{4.0f, 4.0f};
    static constexpr Rgba PNG_COLOR{0, 255, 0, 255};

    // Writes the files into `folder` (ending in "/"); false when one could not be written.
    [[nodiscard]] bool writeInto(const std::string& folder);

    [[nodiscard]] const std::string& sheet() const
    {
        return _sheet;
    }
    [[nodiscard]] const std::string& sheetTexture() const
    {
        return _sheetTexture;
    }
    [[nodiscard]] const std::string& digitAtlas() const
    {
        return _digitAtlas;
    }
    [[nodiscard]] const std::string& png() const
    {
        return _png;
    }

private:
    std::string _sheet;
    std::string _sheetTexture;
    std::string _digitAtlas;
    std::string _png;
};
} // namespace engine::testing
