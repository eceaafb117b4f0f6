#pragma once

#include <string>

#include "engine/base/Color.h"

namespace engine::testing
{
// A temporary asset root for tests: made empty, installed as the asset root
// with the manifest and the picture caches reset, and removed again (with the
// defaults restored) on destruction.
class AssetFolder final
{
public:
    AssetFolder();
    ~AssetFolder();
    AssetFolder(const AssetFolder&) = delete;
    AssetFolder& operator=(const AssetFolder&) = delete;

    // Absolute, ending in "/".
    [[nodiscard]] const std::string& root() const
    {
        return _root;
    }
    // Writes a file under the root, making its folders.
    void writeText(const std::string& name, const std::string& text) const;
    // A PNG of one colour.
    void writePng(const std::string& name, int width, int height, Rgba color) const;
    // A PNG whose left and right halves have different colours.
    void writeSplitPng(const std::string& name, int width, int height, Rgba left, Rgba right) const;
    // Writes manifest.json and makes the manifest read it at its next query.
    void writeManifest(const std::string& json) const;

private:
    std::string _root;
};
} // namespace engine::testing
