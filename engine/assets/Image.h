#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine
{
// A decoded picture: straight (not premultiplied) RGBA bytes, rows from the
// top. PNG and JPEG are detected from the data; other formats, decode errors
// and sizes above MAX_SIDE on either side fail with one warning and leave the
// image empty. Pixels equal points.
class Image final
{
public:
    static constexpr int MAX_SIDE = 4096;

    // The name resolves through the search paths.
    [[nodiscard]] bool initWithFile(const std::string& path);
    [[nodiscard]] bool initWithData(const unsigned char* bytes, std::size_t size);
    // Takes RGBA bytes as they are (width × height × 4 of them).
    [[nodiscard]] bool initWithRgba(int width, int height, std::vector<unsigned char> rgba);

    [[nodiscard]] int width() const
    {
        return _width;
    }
    [[nodiscard]] int height() const
    {
        return _height;
    }
    [[nodiscard]] bool isEmpty() const
    {
        return _width == 0 || _height == 0;
    }
    [[nodiscard]] const std::vector<unsigned char>& rgba() const
    {
        return _rgba;
    }

private:
    bool decodePng(const unsigned char* bytes, std::size_t size);
    bool decodeJpeg(const unsigned char* bytes, std::size_t size);
    void clear();

    int _width = 0;
    int _height = 0;
    std::vector<unsigned char> _rgba;
};
} // namespace engine
