/*
 * Gives a test its own asset root on disk and writes text, pictures and a manifest into it. The
 * root is process-wide state in Files, so two live folders would compete for it. File names are
 * relative to the root, and the picture writers share one path through writeSplitPng().
 */
#include "engine/testing/AssetFolder.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <vector>

#include <unistd.h>

#include "engine/assets/Files.h"
#include "engine/assets/FrameCache.h"
#include "engine/assets/Image.h"
#include "engine/assets/Manifest.h"
#include "engine/assets/TextureCache.h"
#include "engine/render/PngWriter.h"

namespace engine::testing
{
namespace
{
namespace fs = std::filesystem;

std::atomic<int> folderCount{0};

void resetAssets()
{
    Manifest::instance().reset();
    FrameCache::instance().reset();
    TextureCache::instance().reset();
}

void makeParent(const std::string& path)
{
    // The error_code overload keeps a failure from throwing; the write that follows then fails
    // instead.
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
}
} // namespace

AssetFolder::AssetFolder()
{
    // The process id separates parallel test runs and the counter separates folders within one
    // run. An earlier process may have had the same id, so leftovers are deleted first.
    const fs::path path =
        fs::temp_directory_path() /
        ("assets_" + std::to_string(::getpid()) + "_" + std::to_string(folderCount.fetch_add(1)));
    std::error_code error;
    fs::remove_all(path, error);
    fs::create_directories(path, error);
    _root = path.string() + "/";
    Files::instance().setAssetRoot(_root);
    resetAssets();
}

AssetFolder::~AssetFolder()
{
    resetAssets();
    Files::instance().reset();
    std::error_code error;
    fs::remove_all(_root, error);
}

void AssetFolder::writeText(const std::string& name, const std::string& text) const
{
    makeParent(_root + name);
    std::ofstream(_root + name, std::ios::binary | std::ios::trunc) << text;
}

void AssetFolder::writePng(const std::string& name, int width, int height, Rgba color) const
{
    writeSplitPng(name, width, height, color, color);
}

void AssetFolder::writeSplitPng(const std::string& name, int width, int height, Rgba left,
                                Rgba right) const
{
    std::vector<unsigned char> rgba;
    rgba.reserve(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            // Integer division gives an odd column to the right: width 5 has 2 left and 3 right
            // columns.
            const Rgba& color = x < width / 2 ? left : right;
            rgba.insert(rgba.end(), {color.r, color.g, color.b, color.a});
        }
    Image image;
    if (!image.initWithRgba(width, height, std::move(rgba)))
        return;
    makeParent(_root + name);
    [[maybe_unused]] const bool written = PngWriter::write(image, _root + name);
}

void AssetFolder::writeManifest(const std::string& json) const
{
    writeText("manifest.json", json);
    // Without the reset, a manifest already read would hide the new text.
    Manifest::instance().reset();
}
} // namespace engine::testing
